// A finger's gestures on the game's canvas as the keys they stand for: pure logic, so that it is
// tested without a touch screen. A swipe steers (the arrow of its direction), a tap is Enter, a
// two-finger tap is Esc.
#pragma once
#include <optional>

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
