// The best-scores table of one set of levels: the ten best games, best first; its file's text
// and its listing for the terminal. Pure: the file itself is the game loop's (game/wyniki_plik.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t ILE_WYNIKOW = 10;      // entries the table keeps
constexpr std::size_t NAJDLUZSZY_GRACZ = 64; // bytes of a player's name

struct Wynik {
    uint32_t Punkty = 0;
    uint32_t Plansza = 0;   // the level reached
    std::string Data;       // YYYY-MM-DD, local time
    std::string Gracz;      // the login name: no control characters but tabs
    bool operator==(const Wynik& o) const
    {
        return Punkty == o.Punkty && Plansza == o.Plansza && Data == o.Data && Gracz == o.Gracz;
    }
};

extern std::vector<Wynik> NajlepszeWyniki;   // this set's table, as the end screen shows it
extern int WierszGry;                         // this game's row in NajlepszeWyniki, -1 when it did not enter
extern std::string ImieGracza;                // the name games are entered under (CzysteImie); "" for the login

// Whether c may stand in a name (a tab may: the name is the last field of its line).
bool ZnakGracza(char c);

// A name as an entry holds it, from the login or from what the player typed: without spaces at
// its ends, every control character (a tab too) made '?', cut to NAJDLUZSZY_GRACZ bytes without
// splitting a UTF-8 character.
std::string CzysteImie(std::string_view imie);

// Puts w in its place: below every entry with at least its score, so that an equal score keeps
// the earlier game first; the table is then cut to ten. w's row, or -1 when a zero score or
// too low a one kept it out.
int WstawWynik(std::vector<Wynik>& tabela, const Wynik& w);

// The file: a first line "zorbit3d-scores 1", then an entry a line, best first:
// score TAB level TAB date TAB name, each line ending in a line feed.
std::string TekstWynikow(const std::vector<Wynik>& tabela);
// Reads the file's text; any line out of that shape, out of order, or an eleventh entry makes the
// whole table damaged: false, with what is wrong (and the line's number) in blad.
bool CzytajWyniki(std::string_view tekst, std::vector<Wynik>& tabela, std::string& blad);

// zorbit3d --scores: a header line, then one aligned line an entry.
std::string ListaWynikow(const std::vector<Wynik>& tabela);
