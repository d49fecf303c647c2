// The level rules: a board written as text (25 lines of 25 characters, one a cell), its faults,
// and the cell bytes of a clean one. The game, --check-level and the level tools all use these.
#pragma once
#include "state/stan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A level text reads as the board lies before the play camera at the start: its first line is the
// far side of the screen, its first character the left. So line l, character c (0-based) is the
// cell Tablica[MAX-1-c][MAX-1-l]: a reflection, and the same formula leads from a cell back to
// its place in the text.
constexpr std::pair<int, int> KomorkaZnaku(int linia, int znak)
{
    return {MAX - 1 - znak, MAX - 1 - linia};
}
constexpr std::pair<int, int> ZnakKomorki(int x, int z)
{
    return KomorkaZnaku(x, z);
}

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

// The text's lines: split at line feeds, a final line break and CR line ends allowed.
std::vector<std::string_view> LiniePoziomu(std::string_view tekst);

// The cell code of a character of a level text: '#' wall, '.' pellet, 'B' bonus, 'G' ghost start,
// 'P' player start, ' ' floor; any other character reads as floor.
int8_t KodZnaku(char znak);

// Every fault of a board text, in place order; none for a clean board. Wrong sizes and unknown
// characters come alone: the other checks run once those are fixed.
std::vector<BladPoziomu> SprawdzPoziom(std::string_view tekst);

// The cells of a clean board: MAX * MAX cell codes, Tablica's row after row (the .map file's bytes).
std::string SkompilujPoziom(std::string_view tekst);

// A clean level text as version 1.1 read it (line l, character c was Tablica[l][c]), written
// anew so that it plays the same board: the mirror image of the text.
std::string TekstZWersji11(std::string_view tekst);

// Checks a level text. Each fault becomes a line "nazwa:LINE:COLUMN: reason" in bledy (nazwa is the
// file as the player named it); a clean text's cells go to komorki. True when it is clean.
bool SprawdzPoziomTekstowy(std::string_view tekst, const std::string& nazwa, std::vector<std::string>& bledy,
                           std::string& komorki);
// The same for the file at sciezka, read whole within NAJWIEKSZY_PLIK_POZIOMU (board/mapa.h); a
// file that cannot be read is one line "nazwa:1:1: cannot read the file (reason)"; the text goes to tekst.
bool SprawdzPlikPoziomu(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                        std::string& tekst);
// The same, and a clean file's cells go to komorki.
bool CzytajPoziomTekstowy(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                          std::string& komorki);
