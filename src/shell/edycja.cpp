// The editor's window: its callbacks on the editor session and the drawing, and the play of its
// level (F5) on the game's callbacks, as --levels would play a folder holding just that level.
#include "shell/edycja.h"

#include "board/mapa.h"
#include "board/zestaw.h"
#include "game/edytor_sesja.h"
#include "game/klatka.h"
#include "game/klawisze.h"
#include "game/przebieg.h"
#include "game/rozruch.h"
#include "game/wyniki_gry.h"
#include "platform/dzwiek.h"
#include "platform/okno.h"
#include "platform/pliki_gracza.h"
#include "platform/zegar.h"
#include "render/edytor.h"
#include "render/ekran.h"
#include "shell/katalog_danych.h"
#include "shell/okno_gry.h"
#include "shell/ustawienia.h"
#include "state/jezyk.h"
#include "state/stan.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace {

struct {
    int* argc = nullptr;
    char** argv = nullptr;
} Okno;

std::string KatalogGry()   // where F5 puts the level it plays, as 1.txt
{
    const std::string stan = KatalogStanu();
    return stan.empty() ? "" : stan + "/gra-z-edytora";
}

void Rysuj()
{
    RysujEdytor(Edytor.Obraz());
}

// After each event: a frame, and the status line on standard output too when it changed, for a
// terminal beside the window.
std::string Pokazany;

void Wypisz()
{
    if (Edytor.Status() != Pokazany) {
        Pokazany = Edytor.Status();
        std::cout << Pokazany << std::endl;
    }
}

void Pokaz()
{
    Wypisz();
    ZadajPrzerysowania();
}

void WywolaniaEdytora();

void Graj()
{
    const std::string katalog = KatalogGry();
    std::string blad = katalog.empty() ? "no home folder" : ZapiszAtomowo(katalog + "/1.txt", Edytor.Plansza().Tekst());
    std::vector<std::string> bledy;
    if (blad.empty())
        blad = WybierzPoziomyGracza(katalog, bledy);
    if (!blad.empty() || !bledy.empty()) {
        std::cerr << "zorbit3d: " << Wstaw(_("the level cannot be played: %s"), {blad.empty() ? bledy.front() : blad})
                  << "\n";
        return;
    }
    Wywolania w;
    w.rysuj = Klatka;
    w.klawisz = Klawisze;
    w.specjalny = KlawiszeSpec;
    w.krok = IdleStep;
    w.rozmiar = RozmiarEdytora;
    w.klawiszePrzegladarki = true;   // F5 in the page plays on; it never reloads the editor away
    ZarejestrujWywolania(w);
    GrajZEdytora(WywolaniaEdytora);
    Stan = Menu;   // as "Nowa gra" in the menu starts a game: level 1, not the intro board
    NowaGra();
}

void Po(PoKlawiszu co)
{
    if (co == PoKlawiszu::Wyjdz)
        ZakonczProgram(0);
    if (co == PoKlawiszu::Graj)
        Graj();
    Pokaz();
}

void Klawisz(unsigned char c, int, int)
{
    Po(Edytor.Klawisz(c));
}

void Specjalny(int key, int, int)
{
    Po(Edytor.Specjalny(key));
}

void Mysz(int przycisk, bool wcisniety, int x, int y)
{
    int linia = 0, znak = 0;
    if (!wcisniety)
        Edytor.Pusc();
    else if (przycisk == MYSZ_LEWY && KlocekPodPunktem(x, y) >= 0)
        Edytor.Wybierz(KlocekPodPunktem(x, y));
    else if ((przycisk == MYSZ_LEWY || przycisk == MYSZ_PRAWY) && KomorkaPodPunktem(x, y, linia, znak))
        Edytor.Nacisnij(przycisk == MYSZ_LEWY, linia, znak);
    Pokaz();
}

void RuchMyszy(int x, int y)
{
    int linia = 0, znak = 0;
    if (KomorkaPodPunktem(x, y, linia, znak)) {
        Edytor.Przeciagnij(linia, znak);
        Pokaz();
    }
}

// The page's download: the level as drawn, under its file's name.
void DoPobrania(std::string& nazwa, std::string& tekst)
{
    nazwa = std::filesystem::path(Edytor.Plik()).filename().string();
    tekst = Edytor.Plansza().Tekst();
}

void Wgrany(const std::string& sciezka, const std::string& nazwa)
{
    Edytor.Wgraj(sciezka, nazwa);
    Pokaz();
}

Wywolania Edytora()
{
    Wywolania w;
    w.rysuj = Rysuj;
    w.klawisz = Klawisz;
    w.specjalny = Specjalny;
    w.mysz = Mysz;
    w.ruchMyszy = RuchMyszy;
    w.rozmiar = RozmiarEdytora;
    w.klawiszePrzegladarki = true;
    w.doPobrania = DoPobrania;
    w.wgrany = Wgrany;
    return w;
}

// Back from a play: the game's own levels again, the editor's callbacks.
void WywolaniaEdytora()
{
    PlanszaNaStarcie();
    WpisujWyniki(false);
    ZarejestrujWywolania(Edytora());
    Pokaz();
}

void OknoEdytora()
{
    OtworzOknoGry(*Okno.argc, Okno.argv, false, Edytora());
}

} // namespace

int Edytuj(const std::string& sciezka, int& argc, char** argv)
{
    const std::string pelna = std::filesystem::path(SciezkaBezwzgledna(sciezka)).lexically_normal().string();
    const bool katalog = CzymJest(pelna) == Rodzaj::Katalog;
    Edytor.Otworz(katalog ? pelna : "", katalog ? "" : pelna, KatalogStanu());
    std::cout << Edytor.Plik() << "\n";
    Wypisz();
    WejdzDoKatalogDanych(std::cerr);
    UzyjUstawien(false);   // the player's sound and view; a play from the editor changes no file
    WpisujWyniki(false);   // every edit is a new level set: no best scores
    Okno = {&argc, argv};
    Rozruch(SekundyKalendarza(), OknoEdytora);
    PetlaGlowna();
    return 0;
}
