// The level editor's frame in the 640x480 overlay space: the board, the side frame, the status.
#include "render/edytor.h"

#include "render/cieniowanie.h"
#include "render/czcionka.h"
#include "render/ekran.h"
#include "render/gl.h"
#include "render/glify.h"
#include "render/siatka.h"
#include "render/tekstury.h"

#include "platform/okno.h"

#include <cstddef>

namespace {

constexpr int KOMORKA = 17;                  // a cell's side
constexpr int PLANSZA_X = 8, PLANSZA_Y = 40;  // the board's lower left corner
constexpr int RAMKA_X = 445;                  // the side frame's left edge
constexpr int PALETA_Y = 410, ODSTEP_PALETY = 30, PROBKA = 20;
constexpr int ZNAKOW_STATUSU = 63;            // the status line's characters a line (10 units each)

int SzerokoscOkna = 640, WysokoscOkna = 480;

// A piece's texture and the share of the cell it covers, drawn over the floor.
struct Wyglad {
    SlotTekstury slot;
    int bok;
};

Wyglad WygladZnaku(char z)
{
    switch (z) {
    case '#': return {TEKSTURA_SCIANY, KOMORKA};
    case '.': return {TEKSTURA_JEDZENIA, 7};
    case 'B': return {TEKSTURA_BONUSU, 11};
    case 'G': return {TEKSTURA_DUCHA, 13};
    case 'P': return {TEKSTURA_ZORBITA, 13};
    default: return {TEKSTURA_PODLOGI, 0};
    }
}

// A picture of side bok centred in the box at (x, y) of side pole.
void Obrazek(SlotTekstury slot, int x, int y, int pole, int bok)
{
    const float bialy[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    UstawWyglad(bialy, false, texture[slot]);
    ProstokatNakladki(x + (pole - bok) / 2, y + (pole - bok) / 2, bok, bok);
}

void Ramka(int x, int y, int bok, float r, float g, float b)
{
    const float kolor[4] = {r, g, b, 1.0f};
    UstawWyglad(kolor, false, 0);
    ProstokatNakladki(x, y, bok, 2);
    ProstokatNakladki(x, y + bok - 2, bok, 2);
    ProstokatNakladki(x, y, 2, bok);
    ProstokatNakladki(x + bok - 2, y, 2, bok);
}

// A piece as the board shows it: the floor, then the piece's picture over it.
void Klocek(char z, int x, int y, int pole)
{
    Obrazek(TEKSTURA_PODLOGI, x, y, pole, pole);
    const Wyglad w = WygladZnaku(z);
    if (w.bok > 0)
        Obrazek(w.slot, x, y, pole, w.bok * pole / KOMORKA);
}

void Plansza(const ObrazEdytora& o)
{
    for (int l = 0; l < MAX; ++l)
        for (int c = 0; c < MAX; ++c) {
            const int x = PLANSZA_X + c * KOMORKA, y = PLANSZA_Y + (MAX - 1 - l) * KOMORKA;
            Klocek(o.Znaki[l][c], x, y, KOMORKA);
            if (o.Bledy[l][c])
                Ramka(x, y, KOMORKA, 1.0f, 0.0f, 0.0f);
        }
}

void Paleta(const ObrazEdytora& o)
{
    for (int i = 0; i < ILE_KLOCKOW; ++i) {
        const int y = PALETA_Y - i * ODSTEP_PALETY;
        Klocek(ZNAKI_PALETY[i], RAMKA_X, y, PROBKA);
        if (i == o.Wybrany)
            Ramka(RAMKA_X - 3, y - 3, PROBKA + 6, 1.0f, 1.0f, 0.0f);
    }
}

void Napis(int x, int y, const std::string& tekst, float r, float g, float b)
{
    glEnable(GL_BLEND);
    KolorDruku(r, g, b, 0.9f);
    glPrint(x, y, tekst.c_str(), 0);
    glDisable(GL_BLEND);
}

void Napisy(const ObrazEdytora& o)
{
    Napis(RAMKA_X, 450, o.Nazwa, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < ILE_KLOCKOW; ++i)
        Napis(RAMKA_X + PROBKA + 8, PALETA_Y - i * ODSTEP_PALETY + 4,
              std::to_string(i + 1) + " " + _(NAZWY_PALETY[i]), 1.0f, i == o.Wybrany ? 1.0f : 0.7f, 0.4f);
    int y = 200;
    for (const WierszKlawiszy& k : KLAWISZE_EDYTORA) {
        Napis(RAMKA_X + (k.wciety ? KROK_ZNAKU : 0), y, _(k.tekst), 0.8f, 0.8f, 0.8f);
        y -= 18;
    }
    // Two lines for a long status, broken at a space.
    std::string s = o.Status;
    std::size_t ciecie = s.size() <= ZNAKOW_STATUSU ? s.size() : s.rfind(' ', ZNAKOW_STATUSU);
    if (ciecie == std::string::npos || ciecie == 0)
        ciecie = ZNAKOW_STATUSU;
    Napis(4, 20, s.substr(0, ciecie), 1.0f, 1.0f, 0.0f);
    if (ciecie < s.size())
        Napis(4, 4, s.substr(ciecie + (s[ciecie] == ' ' ? 1 : 0), ZNAKOW_STATUSU), 1.0f, 1.0f, 0.0f);
}

} // namespace

void RysujEdytor(const ObrazEdytora& o)
{
    glClearColor(0.12f, 0.12f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);   // the game's, for a play from the editor
    glDisable(GL_DEPTH_TEST);   // flat: what comes later covers what came before
    Plansza(o);
    Paleta(o);
    Napisy(o);
    glEnable(GL_DEPTH_TEST);
    ZamienBufory();
}

void RozmiarEdytora(int w, int h)
{
    SzerokoscOkna = w > 0 ? w : 1;
    WysokoscOkna = h > 0 ? h : 1;
    ZmianaRozmiaru(w, h);
}

namespace {

// A window point in the overlay space.
void WNakladce(int x, int y, double& ox, double& oy)
{
    ox = x * 640.0 / SzerokoscOkna;
    oy = 480.0 - y * 480.0 / WysokoscOkna;
}

} // namespace

bool KomorkaPodPunktem(int x, int y, int& linia, int& znak)
{
    double ox = 0, oy = 0;
    WNakladce(x, y, ox, oy);
    const double c = (ox - PLANSZA_X) / KOMORKA, r = (oy - PLANSZA_Y) / KOMORKA;
    if (c < 0 || r < 0 || c >= MAX || r >= MAX)
        return false;
    znak = static_cast<int>(c);
    linia = MAX - 1 - static_cast<int>(r);
    return true;
}

int KlocekPodPunktem(int x, int y)
{
    double ox = 0, oy = 0;
    WNakladce(x, y, ox, oy);
    for (int i = 0; i < ILE_KLOCKOW; ++i) {
        const int y0 = PALETA_Y - i * ODSTEP_PALETY - 4;
        if (ox >= RAMKA_X - 4 && ox < 640 && oy >= y0 && oy < y0 + PROBKA + 8)
            return i;
    }
    return -1;
}
