// The board drawn from the maze's shapes: the outer strips, the cells in one of the draw orders
// (row order, or the wall blocks nearest first, then the cells kind by kind), the floor, and
// the still part from the background copy behind a still camera. Instances of one shape and
// picture in a row go to the renderer as one draw (render/partia.h).
#include "board/mapa.h"
#include "render/gl.h"
#include "render/lista.h"
#include "render/partia.h"
#include "render/scena.h"
#include "render/tekstury.h"
#include "render/tlo.h"
#include "render/wypelnienie.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float KOLOR_PODLOGI[4] = {1.0f, 0.9f, 1.0f, 1.0f};

void Dodaj(const Siatka& s, SlotTekstury slot, const Macierz& modelWidok, const float* kolor = BIALY)
{
    ::Dodaj(s, texture[slot], kolor, modelWidok);
}

void RysujMury()
{
    Macierz m = KameraSceny;
    Dodaj(Mur, TEKSTURA_MURU, m);
    Przesun(m, 0.0f, 0.0f, DLUGOSC_MURU);
    Przesun(m, 1.0f, 0.0f, 0.0f);
    Dodaj(Mur, TEKSTURA_MURU, m);

    m = KameraSceny;
    Przesun(m, 0.0f, 0.0f, BOK);
    Obroc(m, 90.0f, 0.0f, 1.0f, 0.0f);
    Dodaj(Mur, TEKSTURA_MURU, m);

    m = KameraSceny;
    Przesun(m, DLUGOSC_MURU, 0.0f, 0.0f);
    Przesun(m, 0.0f, 0.0f, DLUGOSC_MURU);
    Obroc(m, 90.0f, 0.0f, 1.0f, 0.0f);
    Dodaj(Mur, TEKSTURA_MURU, m);
}

bool NaObwodzie(int r, int c)
{
    return r == 0 || r == MAX - 1 || c == 0 || c == MAX - 1;
}

bool Rysowana(int8_t kod)
{
    return kod == KOD_SCIANA || kod == KOD_JEDZENIE || kod == KOD_BONUS;
}

// A cell of one of the drawn kinds. Pellets and bonuses float at half the wall height in the
// middle of their cell, turned by the board's angle; the bonus pulses with its scale.
void RysujKsztalt(int r, int c, float skalaBonusu, uint32_t kat)
{
    const int8_t kod = Tablica[r][c];
    // Kept: a border wall is not drawn as a block; the outer strips already cover it.
    if (kod == KOD_SCIANA && NaObwodzie(r, c))
        return;
    Macierz m = KameraSceny;
    Przesun(m, static_cast<float>(r), 0.0f, static_cast<float>(c));
    if (kod == KOD_SCIANA) {
        Dodaj(Sciana, TEKSTURA_SCIANY, m);
        return;
    }
    Przesun(m, 0.5f, 0.5f, 0.5f);
    if (kod == KOD_BONUS)
        Skaluj(m, skalaBonusu, skalaBonusu, skalaBonusu);
    Obroc(m, static_cast<float>(kat), 0.0f, 1.0f, 0.0f);
    if (kod == KOD_JEDZENIE)
        Dodaj(Jedzenie, TEKSTURA_JEDZENIA, m);
    else
        Dodaj(Bonus, TEKSTURA_BONUSU, m);
}

struct Komorka {
    float glebia;  // the centre's distance in front of the camera, along its view
    int r, c;
};

// The inner wall cells, in row order or nearest the camera first; the camera's third row
// gives each centre's depth.
const Komorka* ScianyWewnetrzne(int& ile, bool odPrzodu)
{
    static Komorka sciany[MAX * MAX];
    const float* m = KameraSceny.m;
    ile = 0;
    for (int r = 1; r < MAX - 1; ++r)
        for (int c = 1; c < MAX - 1; ++c)
            if (Tablica[r][c] == KOD_SCIANA) {
                const float x = r + 0.5f, y = 0.5f, z = c + 0.5f;
                sciany[ile++] = {-(m[2] * x + m[6] * y + m[10] * z + m[14]), r, c};
            }
    if (odPrzodu)
        std::stable_sort(sciany, sciany + ile, [](const Komorka& a, const Komorka& b) { return a.glebia < b.glebia; });
    return sciany;
}

// The wall blocks together. Not culled: a block's back face drawn before a front face that
// shares its edge wins the tie of depth on a few edge pixels, and culling would change them.
void RysujSciany()
{
    int ile = 0;
    const Komorka* sciany = ScianyWewnetrzne(ile, Wypelnienie.odPrzodu);
    for (int i = 0; i < ile; ++i)
        RysujKsztalt(sciany[i].r, sciany[i].c, 0.0f, 0);
}

void RysujRodzaj(int8_t kod, float skalaBonusu, uint32_t kat)
{
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            if (Tablica[r][c] == kod)
                RysujKsztalt(r, c, skalaBonusu, kat);
}

// In row order; or the wall blocks first (nearest the camera first, so that depth rejects
// what they hide), then the pellets, then the bonuses, so that each kind is one draw.
void RysujKomorki(float skalaBonusu, uint32_t kat)
{
    if (!Wypelnienie.odPrzodu && !Wypelnienie.poRodzajach) {
        for (int r = 0; r < MAX; ++r)
            for (int c = 0; c < MAX; ++c)
                if (Rysowana(Tablica[r][c]))
                    RysujKsztalt(r, c, skalaBonusu, kat);
        return;
    }
    RysujSciany();
    RysujRodzaj(KOD_JEDZENIE, skalaBonusu, kat);
    RysujRodzaj(KOD_BONUS, skalaBonusu, kat);
}

// Drawn first, the floor wins every tie of depth by being there first; drawn last (after the
// solids, so that depth rejects what they hide), it wins the same ties by passing on equal.
void RysujPodloge()
{
    if (!Wypelnienie.podlogaNaKoniec) {
        Dodaj(Podloga, TEKSTURA_PODLOGI, KameraSceny, KOLOR_PODLOGI);
        return;
    }
    Oproznij();
    glDepthFunc(GL_LEQUAL);
    Dodaj(Podloga, TEKSTURA_PODLOGI, KameraSceny, KOLOR_PODLOGI);
    Oproznij();
    glDepthFunc(GL_LESS);
}

// What does not move: the floor, the outer strips and the wall blocks, in the order the board
// draws them, drawn before the copy is taken. The pellets and bonuses drawn on it afterwards
// pass only where nearer, so the floor keeps each pixel it won.
void RysujNieruchome()
{
    if (!Wypelnienie.podlogaNaKoniec)
        RysujPodloge();
    RysujMury();
    RysujSciany();
    if (Wypelnienie.podlogaNaKoniec)
        RysujPodloge();
    Oproznij();
}

} // namespace

void CMapa::Rysuj()
{
    // Kept: a scale of zero or below is used as it comes: the sphere shrinks to a point or turns inside out.
    const float skala = static_cast<float>(std::sin(static_cast<double>(FazaBonusu)) + 0.3);
    const bool scianyRazem = Wypelnienie.odPrzodu || Wypelnienie.poRodzajach;
    if (scianyRazem && NieruchomeZPamieci(RysujNieruchome)) {
        RysujRodzaj(KOD_JEDZENIE, skala, KatObrotu);
        RysujRodzaj(KOD_BONUS, skala, KatObrotu);
    } else {
        if (!Wypelnienie.podlogaNaKoniec)
            RysujPodloge();
        RysujMury();
        RysujKomorki(skala, KatObrotu);
        if (Wypelnienie.podlogaNaKoniec)
            RysujPodloge();
    }
    Oproznij();
}
