// The 2D overlays: heads-up line, frame-rate line, level banner and best scores (text), and the
// menu entries and end picture (textured squares), each in the state that shows it.
#include "render/nakladki.h"

#include "render/cieniowanie.h"
#include "render/czcionka.h"
#include "render/gl.h"
#include "render/glify.h"
#include "render/siatka.h"
#include "render/tekstury.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "state/jezyk.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <algorithm>
#include <cstdio>

namespace {

// Numbers go through a stack buffer: nothing is allocated per frame. Returns where the pen ends.
int DrukujLiczbe(int x, int y, long long liczba)
{
    char bufor[24];
    const int cyfry = std::snprintf(bufor, sizeof bufor, "%lld", liczba);
    glPrint(x, y, bufor, 0);
    return x + KROK_ZNAKU * cyfry;
}

// A label and its number 5 units after the label's pen ends. The label stands at x, or further
// right when what came before reaches it (a longer word in another language, a long number).
// Returns where the number's pen ends.
constexpr int ODSTEP_POL = 15;
int Pole(int x, int y, const char* etykieta, long long liczba, int poprzedni = -ODSTEP_POL)
{
    x = std::max(x, poprzedni + ODSTEP_POL);
    glPrint(x, y, etykieta, 0);
    return DrukujLiczbe(x + KROK_ZNAKU * static_cast<int>(DlugoscNapisu(etykieta)) + 5, y, liczba);
}

// Text is added onto the frame (blend source alpha, one) and blending goes off after each group.
void ZacznijNapisy(float r, float g, float b)
{
    glEnable(GL_BLEND);
    KolorDruku(r, g, b, 0.9f);
}

void PasekStanu()
{
    ZacznijNapisy(1.0f, 0.4f, 0.0f);
    // TRANSLATORS: the heads-up line: level, lives, score and bonus seconds, each followed by its
    // number; words as long as these keep the line as it is, and the line must fit the screen.
    int koniec = Pole(0, 460, _("plansza:"), Mapa.LicznikPliku);
    koniec = Pole(130, 460, _("zycia:"), Zorbit.Zycia, koniec);
    koniec = Pole(240, 460, _("punkty:"), Punkty, koniec);
    if (Przezroczysty)
        Pole(400, 460, _("bonus:"), BonusCzas, koniec);
    glDisable(GL_BLEND);
}

void LiniaKlatek()
{
    ZacznijNapisy(1.0f, 1.0f, 0.0f);
    Pole(0, 435, _("fps:"), fps);
    glDisable(GL_BLEND);
}

void NapisPlanszy()
{
    ZacznijNapisy(1.0f, 0.0f, 0.5f);
    Pole(270, 270, _("plansza:"), Mapa.LicznikPliku);
    glDisable(GL_BLEND);
}

// One upright 128x32 picture with its lower-left corner at (x, y) of the overlay space, unlit,
// depth-tested at the middle of the depth range.
void Obrazek(SlotTekstury slot, float jasnosc, int x, int y)
{
    const float kolor[4] = {jasnosc, jasnosc, jasnosc, 1.0f};
    UstawWyglad(kolor, false, texture[slot]);
    ProstokatNakladki(x, y, 128, 32);
}

float JasnoscWpisu(uint32_t wpis)
{
    return WyborMenu == wpis ? 1.0f : 0.5f;
}

// The best five of the set below the end picture: rank, score, level reached, date and name
// (its first 16 bytes), a row every 24 units; this game's row yellow behind a '>'.
constexpr std::size_t WIERSZE_KONCA = 5;
constexpr int WYNIKI_X = 95;
constexpr int WYNIKI_Y = 228;
constexpr int ODSTEP_WIERSZY = 24;

void WierszWyniku(std::size_t i)
{
    const Wynik& w = NajlepszeWyniki[i];
    const bool tejGry = static_cast<int>(i) == WierszGry;
    char linia[128];
    std::snprintf(linia, sizeof linia, "%c%2zu %6u %3u  %s  %.16s", tejGry ? '>' : ' ', i + 1,
                  static_cast<unsigned>(w.Punkty), static_cast<unsigned>(w.Plansza), w.Data.c_str(),
                  w.Gracz.c_str());
    ZacznijNapisy(1.0f, 1.0f, tejGry ? 0.0f : 1.0f);
    glPrint(WYNIKI_X, WYNIKI_Y - ODSTEP_WIERSZY * static_cast<int>(i), linia, 0);
}

void EkranKonca()
{
    for (std::size_t i = 0; i < NajlepszeWyniki.size() && i < WIERSZE_KONCA; ++i)
        WierszWyniku(i);
    glDisable(GL_BLEND);
    Obrazek(TEKSTURA_KONCA, 1.0f, 256, 260);
}

void MenuWpisy()
{
    Obrazek(TEKSTURA_WYJSCIA, JasnoscWpisu(2), 256, 250);
    Obrazek(TEKSTURA_NOWEJ_GRY, JasnoscWpisu(1), 256, 290);
}

} // namespace

void RysujNakladki()
{
    if (Stan != Intro && Stan != Menu)
        PasekStanu();
    if (Klatki)
        LiniaKlatek();
    if (Stan == KoniecTemp)
        EkranKonca();
    if (Stan == Menu || Stan == MenuGra)
        MenuWpisy();
    if (Stan == NextPlanszaTemp)
        NapisPlanszy();
}
