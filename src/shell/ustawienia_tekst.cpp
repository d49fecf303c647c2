// The settings file's text both ways: "key = value" lines read over the start values, and the
// text written back, the player's own lines kept as they are.
#include "shell/ustawienia.h"

#include "platform/tekst.h"
#include "state/wyniki.h"

#include <algorithm>
#include <optional>

namespace {


constexpr const char* OPIS =
    "# Zorbit3D settings, one \"key = value\" a line; a line starting with # is a comment.\n"
    "# The game writes this file again when it saves its settings, keeping comments and keys\n"
    "# it does not know. A value it cannot read is reported and the default used.\n"
    "#   sound = on | off          sound effects (the m key)\n"
    "#   camera-height = 8 .. 18   the follow camera's height (Page Up, Page Down); 9 at first\n"
    "#   show-fps = on | off       the frame-rate line (the f key)\n"
    "#   fps-limit = 0 .. 1000     frames a second at most, 0 for no limit; without this line,\n"
    "#                             the display's refresh rate\n"
    "#   language = CODE           the game's language: pl, en, de, fr or es; without this line,\n"
    "#                             the one the environment asks for\n"
    "#   name = NAME               the name your best scores are entered under; without this\n"
    "#                             line, your login name\n";

std::string_view Przytnij(std::string_view s)
{
    const std::size_t poczatek = s.find_first_not_of(" \t");
    if (poczatek == std::string_view::npos)
        return {};
    return s.substr(poczatek, s.find_last_not_of(" \t") - poczatek + 1);
}

bool Przelacznik(std::string_view w, bool& wartosc)
{
    if (w == "on" || w == "yes" || w == "true" || w == "1")
        wartosc = true;
    else if (w == "off" || w == "no" || w == "false" || w == "0")
        wartosc = false;
    else
        return false;
    return true;
}

// Sets a known key: "" when done, else the problem; nullptr for a key this game does not know.
const char* Ustaw(std::string_view klucz, std::string_view w, Ustawienia& u)
{
    if (klucz == "sound")
        return Przelacznik(w, u.Dzwiek) ? "" : "sound must be on or off";
    if (klucz == "show-fps")
        return Przelacznik(w, u.Klatki) ? "" : "show-fps must be on or off";
    if (klucz == "camera-height")
        return CzytajLiczbe(w, u.Kamera, KAMERA_NAJNIZEJ, KAMERA_NAJWYZEJ) ? "" : "camera-height must be 8..18";
    if (klucz == "fps-limit") {
        uint32_t limit = 0;
        if (!CzytajLimitKlatek(w, limit))
            return "fps-limit must be 0..1000";
        u.LimitKlatek = limit;
        return "";
    }
    if (klucz == "name") {
        u.Imie = CzysteImie(w);
        return "";
    }
    if (klucz == "language") {
        u.Jezyk = w;   // whether there is such a catalog is told where the language is chosen
        return "";
    }
    return nullptr;
}

void Zachowaj(std::string_view klucz, std::string_view w, Ustawienia& u)
{
    const auto jest = std::find_if(u.Inne.begin(), u.Inne.end(), [&](const auto& p) { return p.first == klucz; });
    if (jest != u.Inne.end())
        jest->second = w;
    else
        u.Inne.emplace_back(klucz, w);
}

enum class Linia { Pusta, Para, Zla, Sterujaca };

// A line as the file has it: blank or a comment, a "key = value" pair (klucz and wartosc set),
// something else, or a line with control characters.
Linia Rozbij(std::string_view linia, std::string_view& klucz, std::string_view& wartosc)
{
    if (!linia.empty() && linia.back() == '\r')
        linia.remove_suffix(1);
    const auto sterujacy = [](char c) { return c != '\t' && ZnakSterujacy(c); };
    if (std::any_of(linia.begin(), linia.end(), sterujacy))
        return Linia::Sterujaca;
    linia = Przytnij(linia);
    if (linia.empty() || linia[0] == '#')
        return Linia::Pusta;
    const std::size_t rowna = linia.find('=');
    klucz = Przytnij(linia.substr(0, rowna));
    if (rowna == std::string_view::npos || klucz.empty())
        return Linia::Zla;
    wartosc = Przytnij(linia.substr(rowna + 1));
    return Linia::Para;
}

// One line: "" when it was read (or is blank or a comment), else the problem.
std::string CzytajLinie(std::string_view linia, Ustawienia& u)
{
    std::string_view klucz, wartosc;
    switch (Rozbij(linia, klucz, wartosc)) {
    case Linia::Pusta: return "";
    case Linia::Zla: return "not \"key = value\"";
    case Linia::Sterujaca:
        u.Chroniony = true;   // no text of settings: rewritten, it would be lost
        return "control characters";
    case Linia::Para: break;
    }
    const char* problem = Ustaw(klucz, wartosc, u);
    if (problem == nullptr)
        Zachowaj(klucz, wartosc, u);
    return problem != nullptr ? problem : "";
}

std::string WlWyl(bool b)
{
    return b ? "on" : "off";
}

// The keys this game knows, in the order a new file lists them.
constexpr const char* KLUCZE[] = {"sound", "camera-height", "show-fps", "language", "fps-limit", "name"};

// What the file says for a key this game knows; none for another key, or for a frame limit, a
// language or a name left to the display, the environment and the login.
std::optional<std::string> Wartosc(std::string_view klucz, const Ustawienia& u)
{
    if (klucz == "sound")
        return WlWyl(u.Dzwiek);
    if (klucz == "camera-height")
        return std::to_string(u.Kamera);
    if (klucz == "show-fps")
        return WlWyl(u.Klatki);
    if (klucz == "language" && !u.Jezyk.empty())
        return u.Jezyk;
    if (klucz == "name" && !u.Imie.empty())
        return u.Imie;
    if (klucz == "fps-limit" && u.LimitKlatek)
        return std::to_string(*u.LimitKlatek);
    return std::nullopt;
}

} // namespace

bool CzytajLimitKlatek(std::string_view tekst, uint32_t& limit)
{
    return CzytajLiczbe(tekst, limit, 0, NAJWIEKSZY_LIMIT_KLATEK);
}

std::vector<std::string> CzytajUstawienia(std::string_view tekst, Ustawienia& u)
{
    std::vector<std::string> problemy;
    Linie linie(tekst);
    for (std::string_view linia; linie.Nastepna(linia);) {
        const std::string problem = CzytajLinie(linia, u);
        if (!problem.empty())
            problemy.push_back("line " + std::to_string(linie.Numer()) + ": " + problem);
    }
    return problemy;
}

std::string TekstUstawien(const Ustawienia& u)
{
    std::string tekst = u.Tekst.empty() ? OPIS : "";
    std::vector<std::string_view> widziane;   // every key the text has, known or not
    Linie linie(u.Tekst, false);                // the player's line ends as they are
    for (std::string_view linia; linie.Nastepna(linia);) {
        std::string_view klucz, wartosc;
        const bool para = Rozbij(linia, klucz, wartosc) == Linia::Para;
        const std::optional<std::string> nowa = para ? Wartosc(klucz, u) : std::nullopt;
        tekst += nowa ? std::string(klucz) + " = " + *nowa : std::string(linia);
        tekst += "\n";
        if (para)
            widziane.push_back(klucz);
    }
    const auto nowy = [&](std::string_view k) { return std::find(widziane.begin(), widziane.end(), k) == widziane.end(); };
    for (const char* klucz : KLUCZE)
        if (const std::optional<std::string> w = Wartosc(klucz, u); w && nowy(klucz))
            tekst += std::string(klucz) + " = " + *w + "\n";
    for (const auto& [klucz, wartosc] : u.Inne)
        if (nowy(klucz))
            tekst += klucz + " = " + wartosc + "\n";
    return tekst;
}
