// The game's frames of fixed scenes, drawn offscreen (Mesa through EGL) with the shipped pictures
// and boards and written as PPM pictures, for comparing two renderers pixel by pixel
// (bench/porownaj_kadry.py): the title, the menu, the level banner, play, the in-game menu, the end
// screen with best scores, play with a bonus running and the frame-rate line, and a caught ball.
//   kadry DIR   (run from the source folder: it reads data/)
#include "support/gl_kontekst.h"
#include "support/stan_testow.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "game/przebieg.h"
#include "render/ekran.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <cstdio>
#include <string>

namespace {

constexpr int SZER = 640, WYS = 480;

// Ghosts turned every way, pellets and bonuses caught mid-turn and mid-pulse.
void Ruch()
{
    for (uint32_t i = 0; i < IleDuchow; ++i) {
        Duch[i].Kat = static_cast<int32_t>(90 * (i % 4));
        Duch[i].PozX += 0.3f * static_cast<float>(i % 3);
    }
    Mapa.KatObrotu = 37;
    Mapa.FazaBonusu = 1.1f;
}

void Tytul() { Inicjalizuj(); Ruch(); }
void MenuGlowne() { Inicjalizuj(); Ruch(); Stan = Menu; }
void Baner() { Stan = Menu; NowaGra(); Ruch(); }
void Gra_() { Baner(); Stan = Gra; Zorbit.PozX = 5.5f; Zorbit.Kat = 90; }
void MenuWGrze() { Gra_(); Stan = MenuGra; WyborMenu = 2; }
void Koniec_()
{
    Gra_();
    Stan = KoniecTemp;
    NajlepszeWyniki = {{500, 3, "2026-01-02", "ala"}, {123, 2, "2026-12-13", "ola"}};
    WierszGry = 1;
}
void Bonus_() { Gra_(); Przezroczysty = true; BonusCzas = 2; Klatki = true; fps = 61; }
void Zlapany_() { Gra_(); Zorbit.Zlapany = true; Zorbit.FazaZlapania = 1.2f; Zorbit.ObrotZlapania = 40.0f; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !UtworzKontekstGL(SZER, WYS)) {
        std::fprintf(stderr, "usage: kadry DIR (and an EGL context)\n");
        return 1;
    }
    const std::string blad = PrzygotujGrafike();
    if (!blad.empty()) {
        std::fprintf(stderr, "kadry: %s\n", blad.c_str());
        return 1;
    }
    ZmianaRozmiaru(SZER, WYS);
    const struct {
        const char* nazwa;
        void (*ustaw)();
    } sceny[] = {{"tytul", Tytul}, {"menu", MenuGlowne}, {"plansza", Baner}, {"gra", Gra_},
                 {"menu_gry", MenuWGrze}, {"koniec", Koniec_}, {"bonus", Bonus_}, {"zlapany", Zlapany_}};
    for (const auto& s : sceny) {
        JakNowyProces();
        s.ustaw();
        Wyswietlaj();
        Wyswietlaj();   // behind a still camera the second frame comes from the background copy
        const std::string plik = std::string(argv[1]) + "/" + s.nazwa + ".ppm";
        if (!ZapiszPPM(plik.c_str()))
            return 1;
    }
    return 0;
}
