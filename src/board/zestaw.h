// The set of level files the game plays, each with the CRC-32 of its bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A level file the game may read, by its name in data/mapy, with the CRC-32 of its bytes
// (the checksum of zlib and PNG). Only the intro board may be missing.
struct PlikPoziomu {
    std::string Nazwa;
    bool Jest = false;
    uint32_t Suma = 0;
    bool operator==(const PlikPoziomu& o) const
    {
        return Nazwa == o.Nazwa && Jest == o.Jest && Suma == o.Suma;
    }
};

uint32_t Crc32(const char* dane, std::size_t ile, uint32_t crc = 0);

// The file as a demo's header and the best scores' set name it: "1.map=0e2f44b1", "intro.map=-"
// when it is missing.
std::string NazwaISuma(const PlikPoziomu& p);

// The bytes of a level file as the game plays it: a level of the player's folder as it was read
// when the folder was chosen (a number past its last is missing), any other from the disk within
// NAJWIEKSZY_PLIK_POZIOMU. False when there is none or it cannot be read whole.
bool BajtyPlikuPoziomu(const std::string& sciezka, std::string& bajty);

// The level files the game can read: data/mapy/intro.map, then 1.map, 2.map, ... (or the
// player's 1.txt, 2.txt, ...) in KatalogPoziomow, up to the first number without a file, where
// the game ends. A level text's checksum is of the board it compiles to (its cells, as a map
// file holds them), so that it names the board as played.
std::vector<PlikPoziomu> PoziomyGry();

// --levels: the numbered levels in the player's folder katalog, map files (1.map, 2.map, ...) or
// level texts (1.txt, 2.txt, ...), become the ones the game plays. Each is read whole now, and
// played and summed as read; every level text is checked by the level rules. "" when done;
// otherwise nothing changes and either the one-line reason is returned (no such folder, not a
// folder, why it cannot be listed, no level 1, both kinds of level 1) or a line for each file is
// added to bledy: "FILE: cannot read the file (reason)", or a text's "FILE:LINE:COLUMN: reason",
// FILE named under katalog as given.
std::string WybierzPoziomyGracza(const std::string& katalog, std::vector<std::string>& bledy);

