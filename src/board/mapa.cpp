// The board grid, the level files and their names, and the animation of pellets and bonuses.
#include "board/mapa.h"

#include "board/poziom_tekst.h"
#include "board/zestaw.h"

#include <cstring>
#include <vector>

int8_t Tablica[MAX][MAX];
uint32_t IleJedzenia;
std::string KatalogPoziomow;
bool PoziomyTekstowe;
CMapa Mapa;

void PlanszaNaStarcie()
{
    std::memset(Tablica, 0, sizeof Tablica);
    IleJedzenia = 0;
    KatalogPoziomow = KATALOG_MAP;
    PoziomyTekstowe = false;
    Mapa.KatObrotu = 0;
    Mapa.FazaBonusu = 0.0f;
    Mapa.LicznikPliku = 0;
}

namespace {

[[maybe_unused]] const bool NaStarcie = (PlanszaNaStarcie(), true);

bool BialyZnak(int b)
{
    return b == 0x09 || b == 0x0A || b == 0x0B || b == 0x0C || b == 0x0D || b == 0x20;
}

bool Tekstowy(const std::string& nazwa)
{
    const std::string_view koniec = ROZSZERZENIE_TEKSTU;
    return nazwa.size() > koniec.size() && nazwa.compare(nazwa.size() - koniec.size(), koniec.size(), koniec) == 0;
}

// The bytes of a level file to take its cells from: a map file as it is, a level text compiled.
bool BajtyPoziomu(const std::string& nazwa, std::string& bajty)
{
    if (!BajtyPlikuPoziomu(nazwa, bajty))
        return false;
    if (!Tekstowy(nazwa))
        return true;
    std::vector<std::string> bledy;
    const std::string tekst = std::move(bajty);
    // Checked at the start; a fault here would end the game there, as a missing file does.
    return SprawdzPoziomTekstowy(tekst, nazwa, bledy, bajty);
}

} // namespace

std::string NazwaPoziomu(int32_t numer, bool tekst)
{
    if (numer == 0)
        return "intro.map";
    return std::to_string(numer) + (tekst ? ROZSZERZENIE_TEKSTU : ".map");
}

void CMapa::Inicjalizuj()
{
    LicznikPliku = 0;
    KatObrotu = 0;
}

std::string NazwaPlikuPoziomu(int32_t numer)
{
    const std::string katalog = numer == 0 ? KATALOG_MAP : KatalogPoziomow;
    return katalog + "/" + NazwaPoziomu(numer, PoziomyTekstowe);
}

std::string CMapa::GetNazwaPliku()
{
    if (Stan == Intro) {
        NazwaPliku = NazwaPlikuPoziomu(0);
    } else {
        ++LicznikPliku;
        NazwaPliku = NazwaPlikuPoziomu(LicznikPliku);
    }
    return NazwaPliku;
}

bool CMapa::WczytajMape()
{
    std::string bajty;
    // A file that cannot be read whole (a folder, a device, too large) leaves the board and the
    // counter as a missing file does.
    if (!BajtyPoziomu(NazwaPliku, bajty))
        return false;
    int8_t nowa[MAX][MAX];
    uint32_t jedzenie = 0;
    std::size_t i = 0;
    for (int r = 0; r < MAX; ++r) {
        for (int c = 0; c < MAX; ++c) {
            while (i < bajty.size() && BialyZnak(static_cast<unsigned char>(bajty[i])))
                ++i;
            // Kept: any other byte is stored as it is and walks like floor; a short file ends in floor.
            nowa[r][c] = i < bajty.size() ? static_cast<int8_t>(bajty[i++]) : KOD_PODLOGA;
            if (nowa[r][c] == KOD_JEDZENIE)
                ++jedzenie;
        }
    }
    std::memcpy(Tablica, nowa, sizeof Tablica);
    IleJedzenia += jedzenie;
    return true;
}

int8_t Komorka(float x, float z)
{
    if (!(x >= 0.0f && x < MAX && z >= 0.0f && z < MAX))
        return KOD_SCIANA;
    return Tablica[static_cast<int>(x)][static_cast<int>(z)];
}

void CMapa::Animuj()
{
    // Kept: whole degrees only, so frames under 10 ms do not turn the pellets at all.
    const double kat = KatObrotu + 0.1 * Opoznienie;
    KatObrotu = static_cast<uint32_t>(static_cast<uint64_t>(kat));
    FazaBonusu = static_cast<float>(FazaBonusu + 0.005 * Opoznienie);
}
