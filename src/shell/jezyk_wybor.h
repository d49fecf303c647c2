// Which language the game speaks: --lang for one run, else the settings file's "language = CODE",
// else the environment in gettext's order (LANGUAGE, then the first set of LC_ALL, LC_MESSAGES,
// LANG). The game chooses the catalog itself, so this works where only the C, C.UTF-8 and POSIX
// locales exist and plain gettext would ignore LANGUAGE.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct ZrodlaJezyka {
    std::string Opcja;        // --lang CODE, "" when not given
    std::string Ustawienie;   // the settings file's language, "" when it has none
    std::function<const char*(const char*)> Zmienna;   // the environment, as getenv
};

// The catalog code out of a locale or language name ("de_DE.UTF-8@euro" gives "de_DE", then
// "de"), the first of jezyki that fits; "" for C, POSIX and names without a catalog.
std::string KodJezyka(const std::string& nazwa, const std::vector<std::string>& jezyki, bool& znany);

// The code to use, "" for the game's own words. A code given by --lang or by the file that has no
// catalog gives the game's own words and a problem, one line to show; the environment's
// unknown names are passed over quietly, as gettext does.
std::string WybierzJezyk(const ZrodlaJezyka& z, const std::vector<std::string>& jezyki, std::string& problem);

// Start-up, before anything is said: the language of --lang (taken from a copy of argv) or of
// the settings file or of the environment, set for the whole run; a problem goes to bledy.
void UstalJezyk(int argc, char** argv, std::ostream& bledy);
