// Where a set of levels keeps its best scores, and a game entered into that file without losing
// it or anything before it: under a lock, a damaged table set aside, the new one written atomically.
#pragma once
#include "board/zestaw.h"
#include "state/wyniki.h"

#include <iosfwd>
#include <string>
#include <vector>

// Eight hex digits naming a set of levels: the CRC-32 of its files' names and checksums, the same
// files a demo names, so that other levels (or changed ones) keep a table of their own.
std::string IdZestawu(const std::vector<PlikPoziomu>& poziomy);
// $XDG_DATA_HOME/zorbit3d/wyniki-<id>.txt; empty when there is no home folder for it.
std::string PlikWynikow(const std::vector<PlikPoziomu>& poziomy);

// The login name as the machine gives it (platform/maszyna.h), made a name an entry holds (CzysteImie).
std::string LoginGracza();
// The end screen's entry for a game: its score and level, today, and the player's name
// (ImieGracza), else this login.
Wynik NowyWynik(uint32_t punkty, uint32_t plansza);

struct PoWpisie {
    std::vector<Wynik> Tabela;   // the table as it now stands in the file
    int Wiersz = -1;             // w's row in it; -1 when it did not enter or could not be kept
};
// The end screen: enters w into the table in plik. A damaged or unreadable table is set aside
// and a new one begun; that, and a write that fails (which costs the entry), each give one line
// on bledy. Never throws.
PoWpisie Wpisz(const std::string& plik, const Wynik& w, std::ostream& bledy);

// zorbit3d --scores: the table in plik, empty when there is none; a damaged or unreadable one
// gives one line on bledy and an empty table. Nothing is written or moved.
std::vector<Wynik> CzytajTabele(const std::string& plik, std::ostream& bledy);
