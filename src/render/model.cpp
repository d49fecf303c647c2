// How the player and the ghosts are drawn: textured spheres, the see-through bonus look and the
// spinning, sinking caught look, as the game's state holds them. The ghosts go into one run.
#include "actors/duch.h"
#include "actors/zorbit.h"
#include "render/cieniowanie.h"
#include "render/gl.h"
#include "render/kula.h"
#include "render/partia.h"
#include "render/scena.h"
#include "render/tekstury.h"
#include "render/wypelnienie.h"

#include <cmath>

namespace {

// The picture turns with the heading; the sphere's pole is stood upright.
void ObrocWgKursu(Macierz& m, int32_t kat)
{
    Obroc(m, static_cast<float>(kat), 0.0f, 1.0f, 0.0f);
    Obroc(m, 180.0f, 0.0f, 1.0f, 0.0f);
    Obroc(m, 90.0f, 1.0f, 0.0f, 0.0f);
}

// Brighter in the last three bonus seconds; the alpha only shows while blending is on.
float AlfaBonusu()
{
    if (!Przezroczysty)
        return 0.4f;
    switch (BonusCzas) {
    case 2: return 0.6f;
    case 1: return 0.8f;
    case 0: return 1.0f;
    default: return 0.4f;
    }
}

} // namespace

void CDuch::Rysuj()
{
    Macierz m = KameraSceny;
    Przesun(m, PozX, 0.1f, PozZ);
    ObrocWgKursu(m, Kat);
    Skaluj(m, 1.0f, 1.0f, 2.0f);
    if (const Siatka* kula = KulaAktora(Kwadryka, 10))
        Dodaj(*kula, texture[TEKSTURA_DUCHA], BIALY, m);
}

void CZorbit::Rysuj()
{
    Oproznij();
    Macierz m = KameraSceny;
    float kolor[4] = {1.0f, 1.0f, 1.0f, AlfaBonusu()};
    if (!Zlapany) {
        // Blended, the far side of the ball adds to the picture: both faces are drawn then.
        if (Przezroczysty)
            glEnable(GL_BLEND);
        else
            OdrzucajTyly(m);
        Przesun(m, PozX, 0.5f, PozZ);
        ObrocWgKursu(m, Kat);
    } else {
        kolor[1] = 0.0f;
        kolor[3] = 1.0f;
        Przesun(m, PozX, static_cast<float>(std::sin(FazaZlapania)), PozZ);
        ObrocWgKursu(m, Kat);
        Obroc(m, ObrotZlapania, 0.0f, 0.0f, 1.0f);
        OdrzucajTyly(m);
    }
    if (const Siatka* kula = KulaAktora(Kwadryka, 15)) {
        UstawWyglad(kolor, true, texture[TEKSTURA_ZORBITA]);
        const Egzemplarz e = Umiesc(RzutSceny, m);
        ::Rysuj(*kula, &e, 1);
    }
    PrzestanOdrzucac();
    if (Przezroczysty)
        glDisable(GL_BLEND);
}
