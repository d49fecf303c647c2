// Gestures into keys: the fingers' most at once and the first finger's path decide.
#include "platform/gesty.h"

#include "platform/kody_klawiszy.h"
#include "platform/okno.h"

#include <cmath>

void Gest::Dotyk(int palce, float x, float y)
{
    // Only the touch that begins a gesture sets its start and current point; later fingers only
    // raise the count, so the path followed stays the first finger's.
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
    // Nothing comes until every finger is up, and a lift with no touch recorded gives nothing.
    if (palce > 0 || NajwiecejPalcow == 0)
        return std::nullopt;
    const int ile = NajwiecejPalcow;
    NajwiecejPalcow = 0;
    const float dx = X - StartX;
    const float dy = Y - StartY;   // the page's y grows downwards
    // For example, dx 18 and dy 24 give exactly 30 pixels, enough for a swipe.
    const bool przesuniecie = std::hypot(dx, dy) >= PROG_PRZESUNIECIA;
    // Two or more fingers: a tap is Esc, but a two-finger swipe gives no key.
    if (ile >= 2)
        return przesuniecie ? std::nullopt : std::optional<KlawiszGestu>(KlawiszGestu{false, KLAWISZ_ESC});
    if (!przesuniecie)
        return KlawiszGestu{false, KLAWISZ_ENTER};
    // The longer axis wins: dx 40, dy -20 is Right; a tie goes to the vertical arrow.
    if (std::fabs(dx) > std::fabs(dy))
        return KlawiszGestu{true, dx > 0 ? KLAWISZ_PRAWO : KLAWISZ_LEWO};
    return KlawiszGestu{true, dy > 0 ? KLAWISZ_DOL : KLAWISZ_GORA};
}

std::vector<ZdarzenieMyszy> PalecMyszy::Dotyk(float x, float y, double ms)
{
    Dotkniety = true;
    Przycisk = -1;
    StartX = X = x;
    StartY = Y = y;
    Od = ms;
    return {};
}

std::vector<ZdarzenieMyszy> PalecMyszy::Wcisnij(int przycisk)
{
    Przycisk = przycisk;
    return {{ZdarzenieMyszy::Wcisniety, przycisk, StartX, StartY}};
}

std::vector<ZdarzenieMyszy> PalecMyszy::Ruch(float x, float y)
{
    if (!Dotkniety)
        return {};
    std::vector<ZdarzenieMyszy> z;
    X = x;
    Y = y;
    if (Przycisk < 0) {
        // Under 8 pixels from the start counts as jitter; past it the left press comes first, at
        // the start point.
        if (std::hypot(x - StartX, y - StartY) < PROG_DRGNIECIA)
            return {};
        z = Wcisnij(MYSZ_LEWY);
    }
    z.push_back({ZdarzenieMyszy::Ruch, Przycisk, x, y});
    return z;
}

std::vector<ZdarzenieMyszy> PalecMyszy::Czas(double ms)
{
    if (!Dotkniety || Przycisk >= 0 || ms - Od < DLUGIE_PRZYTRZYMANIE)
        return {};
    return Wcisnij(MYSZ_PRAWY);
}

std::vector<ZdarzenieMyszy> PalecMyszy::Puszczenie()
{
    if (!Dotkniety)
        return {};
    // A quick tap never chose a button, so the left press and its release come together.
    std::vector<ZdarzenieMyszy> z = Przycisk < 0 ? Wcisnij(MYSZ_LEWY) : std::vector<ZdarzenieMyszy>{};
    z.push_back({ZdarzenieMyszy::Puszczony, Przycisk, X, Y});
    Dotkniety = false;
    return z;
}
