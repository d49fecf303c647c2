// The controller's buttons and left stick turned into the game's keys.
#include "platform/pad_mapa.h"

#include <GL/freeglut.h>

#include <cstdlib>
#include <sstream>

std::optional<KlawiszPada> KlawiszPrzycisku(SDL_GameControllerButton przycisk)
{
    switch (przycisk) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KlawiszPada{true, GLUT_KEY_LEFT};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KlawiszPada{true, GLUT_KEY_UP};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KlawiszPada{true, GLUT_KEY_RIGHT};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KlawiszPada{true, GLUT_KEY_DOWN};
    case SDL_CONTROLLER_BUTTON_A: return KlawiszPada{false, 13};   // Enter
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_START: return KlawiszPada{false, 27};   // Esc
    case SDL_CONTROLLER_BUTTON_X: return KlawiszPada{false, 'f'};
    case SDL_CONTROLLER_BUTTON_Y: return KlawiszPada{false, 'm'};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KlawiszPada{true, GLUT_KEY_PAGE_UP};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KlawiszPada{true, GLUT_KEY_PAGE_DOWN};
    default: return std::nullopt;
    }
}

namespace {

bool JestMapowaniem(const std::string& linia)
{
    const size_t przecinek = linia.find(',');
    const std::string guid = linia.substr(0, przecinek);
    const bool szesnastkowy = guid.size() == 32 && guid.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return (szesnastkowy || guid == "xinput") && przecinek != std::string::npos &&
           linia.find(',', przecinek + 1) != std::string::npos && linia.find(",platform:") != std::string::npos;
}

// The arrow of a stick position, or 0 inside the dead zone. On a diagonal exactly between two
// directions the one already held stays, so that a stick held there does not press twice.
int KierunekGalki(int x, int y, int dotad)
{
    const int ax = std::abs(x);
    const int ay = std::abs(y);
    if (ax <= STREFA_MARTWA && ay <= STREFA_MARTWA)
        return 0;
    const int poziomy = x < 0 ? GLUT_KEY_LEFT : GLUT_KEY_RIGHT;
    const int pionowy = y < 0 ? GLUT_KEY_UP : GLUT_KEY_DOWN;   // SDL's y grows downwards
    if (ax == ay)
        return dotad == pionowy ? pionowy : poziomy;
    return ax > ay ? poziomy : pionowy;
}

} // namespace

int ZlaLiniaMapowan(const std::string& baza)
{
    std::istringstream wejscie(baza);
    std::string linia;
    for (int numer = 1; std::getline(wejscie, linia); ++numer) {
        const size_t poczatek = linia.find_first_not_of(" \t\r");
        if (poczatek == std::string::npos || linia[poczatek] == '#')
            continue;
        if (!JestMapowaniem(linia.substr(poczatek)))
            return numer;
    }
    return 0;
}

std::optional<KlawiszPada> GalkaPada::Ruch(SDL_GameControllerAxis os, int wartosc)
{
    if (os == SDL_CONTROLLER_AXIS_LEFTX)
        X = wartosc;
    else if (os == SDL_CONTROLLER_AXIS_LEFTY)
        Y = wartosc;
    else
        return std::nullopt;
    const int nowy = KierunekGalki(X, Y, Kierunek);
    const bool zmiana = nowy != Kierunek;
    Kierunek = nowy;
    if (!zmiana || nowy == 0)
        return std::nullopt;
    return KlawiszPada{true, nowy};
}
