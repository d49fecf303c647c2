// The command line: our own long options, taken out of argv before GLUT sees the rest.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

enum class TrybOkna { Zapytaj, Okno, PelnyEkran };

struct Opcje {
    TrybOkna Tryb = TrybOkna::Zapytaj;  // --window / --fullscreen answer the console question
    bool Pomoc = false;                 // --help
    bool Wersja = false;                // --version
    bool Wyniki = false;                // --scores: the best scores of the levels it would play
    std::string Nagraj;                 // --record FILE: the demo to write
    std::string Odtworz;                // --replay FILE: the demo to play back
    bool Zrzut = false;                 // --dump (with --replay): no window, the state once a game second
    bool Skrot = false;                 // --state-hash (with --replay): no window, a hash of the state every step
    std::optional<uint32_t> LimitKlatek;  // --fps-limit N: at most N frames a second, 0 for no limit
    std::string Poziomy;                // --levels DIR: the player's own levels
    bool SprawdzPoziomy = false;        // --check-level: the words left in argv are level texts to check
    std::string KompilujDo;             // --compile-level DIR: check them and write DIR/NAME.map
    std::string Jezyk;                  // --lang CODE: the language of this run
    std::string Edytuj;                 // --edit PATH: the level editor on a folder of level texts or one text
    bool Z11 = false;                   // --from-1.1 (with --check-level): a 1.1 level text written anew
    std::string Blad;                   // set when the line cannot be used: what is wrong, in one line
};

// Start-up: reads our options (those starting with "--") and removes them from argv, leaving
// GLUT's own X options (-display, -geometry, ...) and other words in place for glutInit; any
// other word starting with '-' is an unknown option.
Opcje CzytajOpcje(int& argc, char** argv);

// Start-up, before anything may change the working directory: the demo files as absolute
// paths, so that they still name the same files afterwards (the --levels folder is made absolute
// where it is chosen, board/zestaw.h).
void UstalSciezkiDema(Opcje& o);

// --help on standard output, or after a wrong option on standard error.
void DrukujUzycie(std::ostream& wy);

// --version: the name and the version, one line.
void DrukujWersje(std::ostream& wy);
