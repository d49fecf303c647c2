// What a game controller's controls stand for: the keys they press. Pure logic, so that it is
// tested without a controller, and shared by SDL's controllers and the browser's gamepads.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A key as GLUT hands it to the game: a character (keyboard callback) or a special code.
struct KlawiszPada {
    bool Specjalny;   // true: an arrow or Page key (GLUT's code), false: a character
    int Kod;
    bool operator==(const KlawiszPada& k) const { return Specjalny == k.Specjalny && Kod == k.Kod; }
};

// A controller's buttons and axes in SDL's game-controller numbering (SDL_GameControllerButton,
// SDL_GameControllerAxis), which SDL's events carry and the browser's standard mapping is turned into.
enum class PrzyciskPada { A, B, X, Y, Back, Guide, Start, LewaGalka, PrawaGalka, LewyBark, PrawyBark, Gora, Dol, Lewo,
                          Prawo };
enum class OsPada { LewaX, LewaY, PrawaX, PrawaY, LewySpust, PrawySpust };

// The key a button stands for; nullopt for a button that presses nothing (guide, sticks, paddles).
std::optional<KlawiszPada> KlawiszPrzycisku(PrzyciskPada przycisk);

// The numbers of the lines of a controller database (gamecontrollerdb.txt) that are neither
// blank, nor a comment, nor a mapping as SDL reads them (GUID,name,bindings...,platform:NAME).
// SDL itself passes such lines over in silence, and the player would never learn why.
std::vector<int> ZleLinieMapowan(const std::string& baza);

// Past a third of the left stick's travel it is an arrow key.
constexpr int STREFA_MARTWA = 32767 / 3;

// The left stick as four arrows, one direction at a time: the stronger axis wins, and each
// change of direction is one press. Back inside the dead zone it lets go and presses nothing.
class GalkaPada {
public:
    // An axis moved; the arrow to press when the direction changed to a new one.
    // The axes run -32768..32767, y growing downwards.
    std::optional<KlawiszPada> Ruch(OsPada os, int wartosc);

private:
    int X = 0;
    int Y = 0;
    int Kierunek = 0;   // GLUT's arrow code, or 0 inside the dead zone
};
