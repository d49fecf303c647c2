// A gettext message catalog (.mo) read in place, and the catalogs compiled into the game.
#pragma once
#include <cstddef>
#include <cstdint>

// The catalogs built from po/*.po and compiled into the game (po/CMakeLists.txt writes them),
// so that they need no locale on the machine and no file beside the game.
struct KatalogWbudowany {
    const char* Kod;            // "pl", "de", ...
    const unsigned char* Mo;    // the .mo file's bytes
    std::size_t Rozmiar;
};
extern const KatalogWbudowany KATALOGI[];
extern const std::size_t ILE_KATALOGOW;

// A .mo file's strings, looked up where they lie: the bytes must outlive it.
class KatalogMo {
public:
    // False for bytes that are no .mo file or point outside themselves; the catalog stays empty.
    bool Wczytaj(const unsigned char* bajty, std::size_t rozmiar);
    // The translation of id, or nullptr when the catalog has none (or an empty one).
    const char* Znajdz(const char* id) const;

private:
    const unsigned char* bajty_ = nullptr;
    std::size_t rozmiar_ = 0;
    uint32_t ile_ = 0, oryginaly_ = 0, tlumaczenia_ = 0;
    bool odwrocone_ = false;   // written on a machine of the other byte order

    uint32_t Slowo(std::size_t przesuniecie) const;
    const char* Napis(uint32_t tabela, uint32_t i) const;
};
