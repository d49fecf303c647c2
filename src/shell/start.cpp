// Start-up, step by step, ending in GLUT's main loop: a game as ever, a recorded one, or a replay.
#include "shell/start.h"

#include "demo/demo_nagrywanie.h"
#include "demo/demo_odtwarzanie.h"
#include "game/klatka.h"
#include "game/klawisze.h"
#include "game/przebieg.h"
#include "game/rozruch.h"
#include "game/wyniki_gry.h"
#include "platform/dzwiek.h"
#include "platform/okno.h"
#include "platform/pad.h"
#include "platform/zegar.h"
#include "render/ekran.h"
#include "state/jezyk.h"
#include "state/stan.h"
#include "shell/dialog.h"
#include "shell/edycja.h"
#include "shell/jezyk_wybor.h"
#include "shell/katalog_danych.h"
#include "shell/okno_gry.h"
#include "shell/opcje.h"
#include "shell/poziomy_gracza.h"
#include "shell/ustawienia.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The console question, unless the command line has answered it.
bool PelnyEkran(TrybOkna tryb)
{
    if (tryb == TrybOkna::Zapytaj)
        return ZapytajOTryb(std::cin, std::cout) == "1";
    return tryb == TrybOkna::PelnyEkran;
}

// What the window needs from the command line, for the start-up step that opens it.
struct {
    int* argc = nullptr;
    char** argv = nullptr;
    bool pelnyEkran = false;
    bool nagrywaj = false;
} Okno;

void (*Klawisz)(unsigned char, int, int) = Klawisze;   // the game's, or the recording one
void (*Krok)() = IdleStep;                              // the game's, or the recording one

// A step of play, then the settings it changed written at once: a closed page has no exit.
void KrokIZapis()
{
    Krok();
    ZapiszZmienioneUstawienia();
}

// A window hidden in play pauses the game as Esc does, through the key callback, so that a
// demo being recorded keeps it as the key it is.
void PauzaPoUkryciu()
{
    if (Stan == Gra)
        Klawisz(KLAWISZ_ESC, 0, 0);
}

// The sound and the controllers open once the first frame is up, so that the player sees the
// window without waiting for SDL and its audio libraries to load.
void PoPierwszejKlatce()
{
    UruchomDzwiek();
    UruchomPady();
}

// The game's window and callbacks, the recording ones when a demo is being written; the
// controllers press their keys through the same callbacks.
void OknoIWywolania()
{
    Klawisz = Okno.nagrywaj ? NagrywajKlawisze : Klawisze;
    Wywolania w;
    w.rysuj = Okno.nagrywaj ? NagrywajWyswietlaj : Klatka;
    w.klawisz = Klawisz;
    w.specjalny = Okno.nagrywaj ? NagrywajKlawiszeSpec : KlawiszeSpec;
    UstawOdbiorcePadow(w.klawisz, w.specjalny);
    Krok = Okno.nagrywaj ? NagrywajIdleStep : IdleStep;
    w.krok = KrokIZapis;
    w.poPierwszejKlatce = PoPierwszejKlatce;
    w.ukryte = PauzaPoUkryciu;
    w.imie = ZmienImie;
    OtworzOknoGry(*Okno.argc, Okno.argv, Okno.pelnyEkran, w);
}

// The game's last step, which the platform runs however play ends: the settings, then the demo.
void KoniecGry()
{
    ZapiszZmienioneUstawienia();
    ZamknijNagranie();
}

int Zagraj(const Opcje& opcje, int& argc, char** argv)
{
    const unsigned ziarno = SekundyKalendarza();
    Okno = {&argc, argv, false, !opcje.Nagraj.empty()};
    if (Okno.nagrywaj) {
        const std::string blad = OtworzNagranie(opcje.Nagraj);
        if (!blad.empty()) {
            std::cerr << "zorbit3d: " << blad << "\n";
            return 2;
        }
    }
    PrzyKoncu(KoniecGry);
    Okno.pelnyEkran = PelnyEkran(opcje.Tryb);
    const Ustawienia u = UzyjUstawien(true);
    PokazImie(u.Imie.c_str());
    UstawLimitKlatek(opcje.LimitKlatek ? static_cast<int>(*opcje.LimitKlatek)
                     : u.LimitKlatek   ? static_cast<int>(*u.LimitKlatek)
                                       : LIMIT_EKRANU);
    WpisujWyniki(true);   // real play: each game's end enters its score
    Rozruch(ziarno, OknoIWywolania);
    if (Okno.nagrywaj)
        ZapiszPoczatek(ziarno);
    PetlaGlowna();   // returns when the window is closed
    return 0;
}

// In a replay GLUT's own redraws draw nothing: a frame is drawn where the demo has one, since
// each frame's step moves the caught animation on.
void BezRysowania() {}

int Odtworz(const Opcje& opcje, int& argc, char** argv)
{
    const std::string blad = WczytajDemo(opcje.Odtworz);
    if (!blad.empty()) {
        std::cerr << "zorbit3d: " << blad << "\n";
        return 2;
    }
    PrzyKoncu(DrukujPodsumowanie);   // also when the demo's game leaves through its menu
    if (opcje.Zrzut || opcje.Skrot) {
        ZacznijOdtwarzanie(false, opcje.Zrzut ? &std::cout : nullptr, opcje.Skrot ? &std::cout : nullptr);
        ZakonczProgram(OdtworzBezOkna());
    }
    UzyjUstawien(false);   // the player's sound and view; the demo's keys never reach the file
    UstawLimitKlatek(0);   // the demo's own pace: a frame where the demo has one
    Wywolania w;
    w.rysuj = BezRysowania;
    w.krok = OdtworzWTempie;
    w.poPierwszejKlatce = UruchomDzwiek;
    OtworzOknoGry(argc, argv, opcje.Tryb == TrybOkna::PelnyEkran, w);
    ZacznijOdtwarzanie(true, nullptr);
    PetlaGlowna();
    return 0;
}

// --check-level FILE... and --compile-level DIR FILE...: the words GLUT would have had are the files.
int SprawdzPlikiZLinii(const Opcje& opcje, int argc, char** argv)
{
    const std::vector<std::string> pliki(argv + 1, argv + argc);
    if (pliki.empty()) {
        std::cerr << "zorbit3d: " << _("--check-level and --compile-level need level files") << "\n";
        return 2;
    }
    if (opcje.Z11) {
        if (pliki.size() == 1)
            return PrzepiszZWersji11(pliki[0], std::cout);
        std::cerr << "zorbit3d: " << _("--from-1.1 takes one level file") << "\n";
        return 2;
    }
    return SprawdzPlikiPoziomow(pliki, opcje.KompilujDo, std::cout, std::cerr);
}

} // namespace

int UruchomGre(int argc, char** argv)
{
    UstalJezyk(argc, argv, std::cerr);
    Opcje opcje = CzytajOpcje(argc, argv);
    UstalSciezkiDema(opcje);
    if (!opcje.Blad.empty()) {
        std::cerr << "zorbit3d: " << Wstaw(_("%s (zorbit3d --help lists the options)"), {opcje.Blad}) << "\n";
        return 2;
    }
    if (opcje.Pomoc || opcje.Wersja) {
        opcje.Pomoc ? DrukujUzycie(std::cout) : DrukujWersje(std::cout);
        return 0;
    }
    if (opcje.SprawdzPoziomy || !opcje.KompilujDo.empty())
        return SprawdzPlikiZLinii(opcje, argc, argv);
    if (!opcje.Edytuj.empty())
        return Edytuj(opcje.Edytuj, argc, argv);
    // Before anything is asked or opened: a level that cannot be played stops the start here.
    if (!opcje.Poziomy.empty() && !UzyjPoziomowGracza(opcje.Poziomy, std::cerr))
        return 2;
    WejdzDoKatalogDanych(std::cerr);   // after the demo paths and the levels' folder are made absolute
    if (opcje.Wyniki) {
        DrukujWyniki(std::cout, std::cerr);   // the table of the levels the game would play
        return 0;
    }
    return opcje.Odtworz.empty() ? Zagraj(opcje, argc, argv) : Odtworz(opcje, argc, argv);
}
