// The level rules: a board written as text (25 lines of 25 characters, one a cell), its faults,
// and the cell bytes of a clean one. The game, --check-level and the level tools all use these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One fault of a board, at a 1-based line and column of its text.
struct BladPoziomu {
    int Wiersz;
    int Kolumna;
    std::string Powod;
    bool operator==(const BladPoziomu& o) const
    {
        return Wiersz == o.Wiersz && Kolumna == o.Kolumna && Powod == o.Powod;
    }
};

// The cell code of a character of a level text: '#' wall, '.' pellet, 'B' bonus, 'G' ghost start,
// 'P' player start, ' ' floor; any other character reads as floor.
int8_t KodZnaku(char znak);

// A level text longer than this is not read at all: a board is under 700 bytes.
constexpr std::size_t NAJDLUZSZY_TEKST_POZIOMU = 64 * 1024;

// Every fault of a board text, in place order; none for a clean board. Wrong sizes and unknown
// characters come alone: the other checks run once those are fixed.
std::vector<BladPoziomu> SprawdzPoziom(std::string_view tekst);

// The cells of a clean board: MAX * MAX cell codes, row after row (the .map file's bytes).
std::string SkompilujPoziom(std::string_view tekst);

// Reads the level text at sciezka and checks it. Each fault becomes a line "nazwa:LINE:COLUMN:
// reason" in bledy (nazwa is the file as the player named it, a file that cannot be read one such
// line); a clean file's cells go to komorki. True when it is clean.
bool CzytajPoziomTekstowy(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                          std::string& komorki);
