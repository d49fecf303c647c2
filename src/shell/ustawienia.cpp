// The settings file: "key = value" lines read over the start values, written back whole with
// a comment block at the top, and the switches of the game they are copied to and from.
#include "shell/ustawienia.h"

#include "platform/pliki_gracza.h"
#include "platform/tekst.h"
#include "state/jezyk.h"
#include "state/stan.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <ostream>

namespace {

constexpr std::size_t NAJWIEKSZY_PLIK = 64 * 1024;

constexpr const char* OPIS =
    "# Zorbit3D settings, one \"key = value\" a line; a line starting with # is a comment.\n"
    "# The game writes this file again when it saves its settings: comments are not kept,\n"
    "# keys it does not know are. A value it cannot read is reported and the default used.\n"
    "#   sound = on | off          sound effects (the m key)\n"
    "#   camera-height = 8 .. 18   the follow camera's height (Page Up, Page Down); 9 at first\n"
    "#   show-fps = on | off       the frame-rate line (the f key)\n"
    "#   fps-limit = 0 .. 1000     frames a second at most, 0 for no limit; without this line,\n"
    "#                             the display's refresh rate\n"
    "#   language = CODE           the game's language: pl, en, de, fr or es; without this line,\n"
    "#                             the one the environment asks for\n";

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

// One line: "" when it was read (or is blank or a comment), else the problem.
std::string CzytajLinie(std::string_view linia, Ustawienia& u)
{
    const auto sterujacy = [](char c) { return c != '\t' && ZnakSterujacy(c); };
    if (std::any_of(linia.begin(), linia.end(), sterujacy))
        return "control characters";
    linia = Przytnij(linia);
    if (linia.empty() || linia[0] == '#')
        return "";
    const std::size_t rowna = linia.find('=');
    const std::string_view klucz = Przytnij(linia.substr(0, rowna));
    if (rowna == std::string_view::npos || klucz.empty())
        return "not \"key = value\"";
    const std::string_view wartosc = Przytnij(linia.substr(rowna + 1));
    const char* problem = Ustaw(klucz, wartosc, u);
    if (problem == nullptr)
        Zachowaj(klucz, wartosc, u);
    return problem != nullptr ? problem : "";
}

std::string WlWyl(bool b)
{
    return b ? "on" : "off";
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
    std::string tekst = OPIS;
    tekst += "sound = " + WlWyl(u.Dzwiek) + "\ncamera-height = " + std::to_string(u.Kamera) + "\nshow-fps = "
             + WlWyl(u.Klatki) + "\n";
    if (!u.Jezyk.empty())
        tekst += "language = " + u.Jezyk + "\n";
    if (u.LimitKlatek)
        tekst += "fps-limit = " + std::to_string(*u.LimitKlatek) + "\n";
    for (const auto& [klucz, wartosc] : u.Inne)
        tekst += klucz + " = " + wartosc + "\n";
    return tekst;
}

std::string PlikUstawien()
{
    const std::string katalog = KatalogUstawien();
    return katalog.empty() ? "" : katalog + "/ustawienia";
}

Ustawienia WczytajUstawienia(const std::string& plik, std::ostream& bledy)
{
    Ustawienia u;
    std::string tresc, blad;
    const Odczyt odczyt = plik.empty() ? Odczyt::Brak : CzytajPlikGracza(plik, NAJWIEKSZY_PLIK, tresc, blad);
    if (odczyt == Odczyt::Blad)
        bledy << "zorbit3d: " << Wstaw(_("%s; default settings used"), {blad}) << "\n";
    if (odczyt != Odczyt::Jest)
        return u;
    const std::vector<std::string> problemy = CzytajUstawienia(tresc, u);
    if (problemy.empty())
        return u;
    const std::string pierwszy = plik + ": " + problemy.front();
    bledy << "zorbit3d: "
          << (problemy.size() > 1 ? Wstaw(_("%s (and %s more bad lines); defaults used for what could not be read"),
                                         {pierwszy, std::to_string(problemy.size() - 1)})
                                  : Wstaw(_("%s; defaults used for what could not be read"), {pierwszy}))
          << "\n";
    return u;
}

bool ZapiszUstawienia(const std::string& plik, const Ustawienia& u, std::ostream& bledy)
{
    const std::string blad = plik.empty() ? _("no home folder for the settings") : ZapiszAtomowo(plik, TekstUstawien(u));
    if (!blad.empty())
        bledy << "zorbit3d: " << Wstaw(_("%s; the settings were not saved"), {blad}) << "\n";
    return blad.empty();
}

namespace {

Ustawienia Wczytane;

void ZapiszZmienione()
{
    Ustawienia u = Wczytane;
    ZbierzUstawienia(u);
    if (u.Dzwiek != Wczytane.Dzwiek || u.Kamera != Wczytane.Kamera || u.Klatki != Wczytane.Klatki)
        ZapiszUstawienia(PlikUstawien(), u, std::cerr);
}

} // namespace

Ustawienia UzyjUstawien(bool zapisujPrzyWyjsciu)
{
    Wczytane = WczytajUstawienia(PlikUstawien(), std::cerr);
    PrzyjmijUstawienia(Wczytane);
    if (zapisujPrzyWyjsciu)
        std::atexit(ZapiszZmienione);
    return Wczytane;
}

void PrzyjmijUstawienia(const Ustawienia& u)
{
    SoundOn = u.Dzwiek;
    KamY = u.Kamera;
    Klatki = u.Klatki;
}

void ZbierzUstawienia(Ustawienia& u)
{
    u.Dzwiek = SoundOn;
    u.Kamera = KamY;
    u.Klatki = Klatki;
}
