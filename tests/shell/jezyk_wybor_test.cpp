// Which language: --lang, the settings file, then LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
#include "shell/jezyk_wybor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The languages that have a catalog, passed to WybierzJezyk as the only ones it may pick; a source
// naming only others, such as "ja", is expected to give an empty code.
const std::vector<std::string> JEZYKI = {"pl", "en", "de", "fr", "es"};

TEST(JezykWybor, KolejnoscZrodelIZapasowe)
{
    using Srodowisko = std::map<std::string, std::string>;
    // Each case sets the three sources and what should come back: an empty kod means no catalog
    // language is chosen, and problem is the text WybierzJezyk should report, empty when the
    // choice is silent.
    const struct {
        const char* opis;
        std::string opcja, ustawienie;
        Srodowisko env;
        const char* kod;
        const char* problem;
    } przypadki[] = {
        {"nothing set", "", "", {}, "", ""},
        {"C locale alone", "", "", {{"LANG", "C.UTF-8"}}, "", ""},
        {"LANGUAGE alone, as where only C exists", "", "", {{"LANGUAGE", "de"}}, "de", ""},
        {"LANGUAGE over a C locale", "", "", {{"LANGUAGE", "fr"}, {"LC_ALL", "C.UTF-8"}}, "fr", ""},
        {"LANGUAGE's first with a catalog", "", "", {{"LANGUAGE", "ja:pt_BR:es_MX"}, {"LANG", "de_DE.UTF-8"}}, "es", ""},
        {"C in LANGUAGE ends the search", "", "", {{"LANGUAGE", "C:de"}, {"LANG", "pl_PL.UTF-8"}}, "", ""},
        {"LANGUAGE with nothing known: no catalog", "", "", {{"LANGUAGE", "ja"}, {"LANG", "pl_PL.UTF-8"}}, "", ""},
        {"empty LANGUAGE is unset", "", "", {{"LANGUAGE", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl", ""},
        {"LANG not generated on the machine", "", "", {{"LANG", "de_DE.UTF-8"}}, "de", ""},
        {"LC_ALL over LC_MESSAGES over LANG", "", "",
         {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "es", ""},
        {"LC_MESSAGES over LANG", "", "", {{"LC_MESSAGES", "fr_FR@euro"}, {"LANG", "de_DE"}}, "fr", ""},
        {"the first set decides, even without a catalog", "", "", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "de_DE"}}, "", ""},
        {"the file over the environment", "", "pl", {{"LANGUAGE", "de"}}, "pl", ""},
        {"--lang over the file", "en_GB", "pl", {{"LANGUAGE", "de"}}, "en", ""},
        {"--lang C", "C", "pl", {}, "", ""},
        {"unknown --lang: own words, and why", "xx", "pl", {{"LANGUAGE", "de"}}, "", "--lang xx"},
        {"unknown in the file", "", "klingon", {{"LANGUAGE", "de"}}, "", "language = klingon"},
    };
    for (const auto& p : przypadki) {
        ZrodlaJezyka z;
        z.Opcja = p.opcja;
        z.Ustawienie = p.ustawienie;
        // The environment is read only through this lookup, so each case sees just its own map: a
        // name missing from it gives nullptr, while an entry with an empty value, as in the empty
        // LANGUAGE case, gives a non-null empty string.
        z.Zmienna = [&](const char* nazwa) -> const char* {
            const auto jest = p.env.find(nazwa);
            return jest == p.env.end() ? nullptr : jest->second.c_str();
        };
        // Declared inside the loop, so a message from one case cannot carry into the next.
        std::string problem;
        // For example, in "LANGUAGE's first with a catalog", ja and pt_BR are not in JEZYKI but
        // es_MX is expected to give es, so LANG's de is never reached.
        EXPECT_EQ(WybierzJezyk(z, JEZYKI, problem), p.kod) << p.opis;
        EXPECT_EQ(problem, p.problem) << p.opis;
    }
}

} // namespace
