// The best scores of the level set in play: the entry at the end of a game and the --scores listing.
#include "game/wyniki_gry.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "board/zestaw.h"
#include "game/wyniki_plik.h"
#include "platform/pliki_gracza.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

bool Wpisuj = false;           // real play: a game's end enters its score
bool NaEkranieKonca = false;   // the end screen was seen at the last step
unsigned EkranKonca = 0;       // counts the end screens left, so that a late entry knows its own

// Past the last level the level counter stands at the file that was not found, and lives are
// left: the level reached is then the last one played.
uint32_t OsiagnietaPlansza()
{
    const int32_t plansza = Zorbit.Zycia >= 1 ? Mapa.LicznikPliku - 1 : Mapa.LicznikPliku;
    return plansza > 0 ? static_cast<uint32_t>(plansza) : 0;
}

void Pokaz(PoWpisie po)
{
    NajlepszeWyniki = std::move(po.Tabela);
    WierszGry = po.Wiersz;
}

// The level set is read here, at the end of a game, rather than at start-up, which is kept short.
// The entry (or, for a game without points, the reading of the table it only shows) runs once no
// other game can change the table: at once, or (in a page) a moment later, the end screen
// meanwhile showing the table as this game last read it, with this game in it.
void WpiszGre()
{
    const std::string plik = PlikWynikow(PoziomyGry());
    const Wynik w = NowyWynik(Punkty, OsiagnietaPlansza());
    const unsigned ekran = EkranKonca;
    const auto gotowe = std::make_shared<bool>(false);
    NaWylacznosc(plik, [plik, w, ekran, gotowe] {
        PoWpisie po = w.Punkty > 0 ? Wpisz(plik, w, std::cerr) : PoWpisie{CzytajTabele(plik, std::cerr), -1};
        *gotowe = true;
        if (ekran == EkranKonca)   // still this game's end screen
            Pokaz(std::move(po));
    });
    if (*gotowe)
        return;
    std::ostream nic(nullptr);   // what is wrong with the table is said when the entry runs
    PoWpisie po{CzytajTabele(plik, nic), -1};
    po.Wiersz = WstawWynik(po.Tabela, w);
    Pokaz(std::move(po));
}

} // namespace

void WpisujWyniki(bool wlacz)
{
    Wpisuj = wlacz;
    NaEkranieKonca = false;
    ++EkranKonca;
    NajlepszeWyniki.clear();
    WierszGry = -1;
}

void ZauwazKoniecGry()
{
    const bool naKoncu = Stan == KoniecTemp || Stan == Koniec;
    if (naKoncu && !NaEkranieKonca && Wpisuj)
        WpiszGre();
    if (!naKoncu && NaEkranieKonca) {
        ++EkranKonca;
        NajlepszeWyniki.clear();
        WierszGry = -1;
    }
    NaEkranieKonca = naKoncu;
}

void DrukujWyniki(std::ostream& wy, std::ostream& bledy)
{
    wy << ListaWynikow(CzytajTabele(PlikWynikow(PoziomyGry()), bledy));
}
