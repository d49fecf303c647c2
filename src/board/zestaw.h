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

// The level files under the working directory that the game can read: intro.map, then
// 1.map, 2.map, ... up to the first number without a file, where the game ends.
std::vector<PlikPoziomu> PoziomyGry();

