// A finger's gestures on the game's canvas as the keys they stand for: pure logic, so that it is
// tested without a touch screen. A swipe steers (the arrow of its direction), a tap is Enter, a
// two-finger tap is Esc. In a window that takes the mouse (the editor) a finger is the mouse instead.
#pragma once
#include <optional>
#include <vector>

// A key as the game's callbacks take it: an arrow (GLUT's special code) or a character.
struct KlawiszGestu {
    bool Specjalny;
    int Kod;
    bool operator==(const KlawiszGestu& k) const { return Specjalny == k.Specjalny && Kod == k.Kod; }
};

// How far a finger must travel, in the page's pixels, for a swipe rather than a tap.
constexpr float PROG_PRZESUNIECIA = 30;

class Gest {
public:
    // A finger came down: palce are on the canvas now; x, y where the first of them is.
    void Dotyk(int palce, float x, float y);
    // The first finger moved to x, y.
    void Ruch(float x, float y);
    // A finger was lifted, palce are left; the gesture's key once the last one is up, else nothing.
    std::optional<KlawiszGestu> Puszczenie(int palce);

private:
    int NajwiecejPalcow = 0;
    float StartX = 0, StartY = 0, X = 0, Y = 0;
};

// A mouse event a finger makes: a button pressed or released, or a move with it held; x, y as the
// finger's.
struct ZdarzenieMyszy {
    enum Rodzaj { Wcisniety, Puszczony, Ruch } Co;
    int Przycisk;   // MYSZ_LEWY or MYSZ_PRAWY (platform/okno.h)
    float X, Y;
    bool operator==(const ZdarzenieMyszy& z) const
    {
        return Co == z.Co && Przycisk == z.Przycisk && X == z.X && Y == z.Y;
    }
};

// How long a finger held still is a long press, and how far it may stray meanwhile, in the page's
// milliseconds and pixels.
constexpr double DLUGIE_PRZYTRZYMANIE = 500;
constexpr float PROG_DRGNIECIA = 8;

// One finger as the mouse: a tap clicks the left button and a drag paints with it held; a long
// press is the right button, held until the finger is lifted. Which button is known only once the
// finger moves, is held long enough or is lifted, so the press comes then, where the finger came down.
class PalecMyszy {
public:
    std::vector<ZdarzenieMyszy> Dotyk(float x, float y, double ms);
    std::vector<ZdarzenieMyszy> Ruch(float x, float y);
    std::vector<ZdarzenieMyszy> Czas(double ms);   // each pass of the loop: a long press turns right
    std::vector<ZdarzenieMyszy> Puszczenie();

private:
    std::vector<ZdarzenieMyszy> Wcisnij(int przycisk);

    bool Dotkniety = false;
    int Przycisk = -1;   // the button once known, else -1
    float StartX = 0, StartY = 0, X = 0, Y = 0;
    double Od = 0;
};
