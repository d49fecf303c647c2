// The best scores of the level set in play: the entry at the end of a game and the --scores listing.
#include "game/wyniki_gry.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "board/zestaw.h"
#include "game/wyniki_plik.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <iostream>
#include <string>

namespace {

bool Wpisuj = false;           // real play: a game's end enters its score
bool NaEkranieKonca = false;   // the end screen was seen at the last step

// Past the last level the level counter stands at the file that was not found, and lives are
// left: the level reached is then the last one played.
uint32_t OsiagnietaPlansza()
{
    const int32_t plansza = Zorbit.Zycia >= 1 ? Mapa.LicznikPliku - 1 : Mapa.LicznikPliku;
    return plansza > 0 ? static_cast<uint32_t>(plansza) : 0;
}

// The level set is read here, at the end of a game, rather than at start-up, which is kept short.
void WpiszGre()
{
    const std::string plik = PlikWynikow(PoziomyGry());
    if (Punkty == 0) {   // nothing to enter: the table is only shown
        NajlepszeWyniki = CzytajTabele(plik, std::cerr);
        WierszGry = -1;
        return;
    }
    PoWpisie po = Wpisz(plik, NowyWynik(Punkty, OsiagnietaPlansza()), std::cerr);
    NajlepszeWyniki = std::move(po.Tabela);
    WierszGry = po.Wiersz;
}

} // namespace

void WpisujWyniki(bool wlacz)
{
    Wpisuj = wlacz;
    NaEkranieKonca = false;
    NajlepszeWyniki.clear();
    WierszGry = -1;
}

void ZauwazKoniecGry()
{
    const bool naKoncu = Stan == KoniecTemp || Stan == Koniec;
    if (naKoncu && !NaEkranieKonca && Wpisuj)
        WpiszGre();
    if (!naKoncu && NaEkranieKonca) {
        NajlepszeWyniki.clear();
        WierszGry = -1;
    }
    NaEkranieKonca = naKoncu;
}

void DrukujWyniki(std::ostream& wy, std::ostream& bledy)
{
    wy << ListaWynikow(CzytajTabele(PlikWynikow(PoziomyGry()), bledy));
}
