// The replay's summary and dump lines, read from the game's globals.
#include "demo/demo_zrzut.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "state/stan.h"

#include <ostream>
#include <sstream>

namespace {

// Stan indexes NAZWY_STANOW directly; a value at or past the table's end prints as its number
// instead.
std::string NazwaStanu()
{
    const auto n = static_cast<std::size_t>(Stan);
    return n < std::size(NAZWY_STANOW) ? NAZWY_STANOW[n] : std::to_string(Stan);
}

// The int cast cuts each coordinate toward zero, so an actor at 4.7, 2.2 prints as 4,2: the cell
// it stands in, not its exact place.
void DopiszKomorke(std::ostream& wy, float x, float z)
{
    wy << ' ' << static_cast<int>(x) << ',' << static_cast<int>(z);
}

} // namespace

std::string Podsumowanie()
{
    return "level " + std::to_string(Mapa.LicznikPliku) + ", score " + std::to_string(Punkty) + ", lives "
        + std::to_string(Zorbit.Zycia);
}

std::string LiniaZrzutu(uint32_t sekunda)
{
    std::ostringstream wy;
    wy << sekunda << ' ' << NazwaStanu() << " level " << Mapa.LicznikPliku << " score " << Punkty << " lives "
       << Zorbit.Zycia << " pellets " << IleJedzenia << " bonus " << BonusCzas << " player";
    DopiszKomorke(wy, Zorbit.PozX, Zorbit.PozZ);
    wy << " ghosts";
    // Bounded by MAX_DUCHOW as well as IleDuchow, so a count larger than the Duch array never
    // reads past its end.
    for (uint32_t i = 0; i < IleDuchow && i < MAX_DUCHOW; ++i)
        DopiszKomorke(wy, Duch[i].PozX, Duch[i].PozZ);
    return wy.str();
}

void ZrzutSekund::PoKroku(std::ostream& wy)
{
    // Whole seconds since start-up: Start 1000 and Czas 3500 give 2. Ostatnia starts at 0, so
    // second 0 is never written and the first line is second 1.
    const uint32_t sekunda = (Czas - Start) / 1000;
    if (sekunda <= Ostatnia)
        return;
    Ostatnia = sekunda;
    wy << LiniaZrzutu(sekunda) << '\n';
}
