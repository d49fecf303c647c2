// The controller's buttons and left stick turned into the game's keys.
#include "platform/pad_mapa.h"

#include "platform/kody_klawiszy.h"
#include "platform/tekst.h"

#include <cstdlib>

// Arrows and shoulder buttons come back as special codes and the face buttons as characters; B,
// Back and Start all press the same Esc.
std::optional<KlawiszPada> KlawiszPrzycisku(PrzyciskPada przycisk)
{
    switch (przycisk) {
    case PrzyciskPada::Lewo: return KlawiszPada{true, KLAWISZ_LEWO};
    case PrzyciskPada::Gora: return KlawiszPada{true, KLAWISZ_GORA};
    case PrzyciskPada::Prawo: return KlawiszPada{true, KLAWISZ_PRAWO};
    case PrzyciskPada::Dol: return KlawiszPada{true, KLAWISZ_DOL};
    case PrzyciskPada::A: return KlawiszPada{false, KLAWISZ_ENTER};
    case PrzyciskPada::B:
    case PrzyciskPada::Back:
    case PrzyciskPada::Start: return KlawiszPada{false, KLAWISZ_ESC};
    case PrzyciskPada::X: return KlawiszPada{false, KLAWISZ_KLATKI};
    case PrzyciskPada::Y: return KlawiszPada{false, KLAWISZ_DZWIEK};
    case PrzyciskPada::LewyBark: return KlawiszPada{true, KLAWISZ_PGUP};
    case PrzyciskPada::PrawyBark: return KlawiszPada{true, KLAWISZ_PGDN};
    default: return std::nullopt;
    }
}

namespace {

// A line passes when its first field is 32 hex digits or the word xinput, it has a second comma,
// and ",platform:" appears anywhere in it; the bindings themselves are not checked. E.g.
// "xinput,X,platform:Linux" passes, while a 31-digit GUID fails.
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
    // Centred only while both axes stay within 10922 (32767/3); one axis past that is enough for
    // an arrow.
    if (ax <= STREFA_MARTWA && ay <= STREFA_MARTWA)
        return 0;
    const int poziomy = x < 0 ? KLAWISZ_LEWO : KLAWISZ_PRAWO;
    const int pionowy = y < 0 ? KLAWISZ_GORA : KLAWISZ_DOL;   // SDL's y grows downwards
    // Example: x=20000, y=-20000 keeps the up arrow when up was held, and gives right when nothing
    // was held.
    if (ax == ay)
        return dotad == pionowy ? pionowy : poziomy;
    return ax > ay ? poziomy : pionowy;
}

} // namespace

std::vector<int> ZleLinieMapowan(const std::string& baza)
{
    std::vector<int> zle;
    Linie linie(baza);
    for (std::string_view linia; linie.Nastepna(linia);) {
        // Leading spaces, tabs and carriage returns are skipped first, so an indented # line still
        // counts as a comment.
        const size_t poczatek = linia.find_first_not_of(" \t\r");
        if (poczatek == std::string_view::npos || linia[poczatek] == '#')
            continue;
        if (!JestMapowaniem(std::string(linia.substr(poczatek))))
            zle.push_back(linie.Numer());
    }
    return zle;
}

std::optional<KlawiszPada> GalkaPada::Ruch(OsPada os, int wartosc)
{
    if (os == OsPada::LewaX)
        X = wartosc;
    else if (os == OsPada::LewaY)
        Y = wartosc;
    else
        return std::nullopt;
    // Each axis keeps its last value, so a Y move is judged against the X last seen; other axes
    // change no state.
    const int nowy = KierunekGalki(X, Y, Kierunek);
    const bool zmiana = nowy != Kierunek;
    Kierunek = nowy;
    // Back in the dead zone Kierunek becomes 0, so leaving it again in the same direction presses
    // once more.
    if (!zmiana || nowy == 0)
        return std::nullopt;
    return KlawiszPada{true, nowy};
}
