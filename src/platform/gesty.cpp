// Gestures into keys: the fingers' most at once and the first finger's path decide.
#include "platform/gesty.h"

#include "platform/kody_klawiszy.h"

#include <cmath>

void Gest::Dotyk(int palce, float x, float y)
{
    if (NajwiecejPalcow == 0) {
        StartX = X = x;
        StartY = Y = y;
    }
    if (palce > NajwiecejPalcow)
        NajwiecejPalcow = palce;
}

void Gest::Ruch(float x, float y)
{
    X = x;
    Y = y;
}

std::optional<KlawiszGestu> Gest::Puszczenie(int palce)
{
    if (palce > 0 || NajwiecejPalcow == 0)
        return std::nullopt;
    const int ile = NajwiecejPalcow;
    NajwiecejPalcow = 0;
    const float dx = X - StartX;
    const float dy = Y - StartY;   // the page's y grows downwards
    const bool przesuniecie = std::hypot(dx, dy) >= PROG_PRZESUNIECIA;
    if (ile >= 2)
        return przesuniecie ? std::nullopt : std::optional<KlawiszGestu>(KlawiszGestu{false, KLAWISZ_ESC});
    if (!przesuniecie)
        return KlawiszGestu{false, KLAWISZ_ENTER};
    if (std::fabs(dx) > std::fabs(dy))
        return KlawiszGestu{true, dx > 0 ? KLAWISZ_PRAWO : KLAWISZ_LEWO};
    return KlawiszGestu{true, dy > 0 ? KLAWISZ_DOL : KLAWISZ_GORA};
}
