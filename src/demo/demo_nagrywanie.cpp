// Recording a demo: every callback that steers the game's course writes its event first.
#include "demo/demo_nagrywanie.h"

#include "demo/demo.h"
#include "game/klatka.h"
#include "game/klawisze.h"
#include "game/przebieg.h"
#include "platform/pliki_gracza.h"
#include "platform/zegar.h"
#include "state/jezyk.h"
#include "state/stan.h"

#include <iostream>
#include <optional>

namespace {

PlikStrumienia Plik;
std::ostream* Wyjscie = nullptr;
std::optional<ZapisDema> Zapis;

void Zapisz(RodzajZdarzenia rodzaj, uint32_t wartosc = 0)
{
    if (Zapis)
        Zapis->Dopisz({rodzaj, wartosc});
}

void NagrywajTimer(int numer)
{
    Zapisz(RodzajZdarzenia::Timer, static_cast<uint32_t>(numer));
}

} // namespace

std::string OtworzNagranie(const std::string& sciezka)
{
    const std::string blad = Plik.Otworz(sciezka);
    if (blad.empty())
        NagrywajDo(&Plik);
    return blad;
}

void ZamknijNagranie()
{
    if (Wyjscie != &Plik)
        return;
    NagrywajDo(nullptr);
    const std::string blad = Plik.Zamknij();
    if (!blad.empty())
        std::cerr << "zorbit3d: " << Wstaw(_("%s; the demo could not be written completely"), {blad}) << "\n";
}

void NagrywajDo(std::ostream* wy)
{
    if (Zapis)
        Zapis->Dokoncz();
    Zapis.reset();
    Wyjscie = wy;
    if (wy)
        Zapis.emplace(*wy);
    PodgladajTimery(wy ? NagrywajTimer : nullptr);
}

void ZapiszPoczatek(unsigned ziarno)
{
    if (Wyjscie)
        ZapiszNaglowek(*Wyjscie, {WERSJA_DEMA, PoziomyGry(), ziarno, CzasStary});
}

// A key that ends the game (the menu's exit) leaves inside the callback: its line comes first.
void NagrywajKlawisze(unsigned char c, int x, int y)
{
    Zapisz(RodzajZdarzenia::Klawisz, c);
    Klawisze(c, x, y);
}

void NagrywajKlawiszeSpec(int key, int x, int y)
{
    Zapisz(RodzajZdarzenia::Specjalny, static_cast<uint32_t>(key));
    KlawiszeSpec(key, x, y);
}

// The frame time is known only once IdleStep has read the clock.
void NagrywajIdleStep()
{
    IdleStep();
    Zapisz(RodzajZdarzenia::Krok, Opoznienie);
}

void NagrywajWyswietlaj()
{
    Zapisz(RodzajZdarzenia::Obraz);
    if (Wyjscie)
        Wyjscie->flush();   // a frame at a time the file grows: a game killed outright keeps its demo so far
    Klatka();
}

void NagrywajKlatke()
{
    Zapisz(RodzajZdarzenia::Obraz);
    KrokKlatki();
}
