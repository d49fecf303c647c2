// A throw-away working directory with its own data/mapy, for tests that read level files.
#pragma once
#include "board/poziom_tekst.h"
#include "state/stan.h"

#include <cstdint>
#include <filesystem>
#include <string>

class KatalogGry {
public:
    KatalogGry();    // makes the directory with data/mapy and data/sfx and changes into it
    ~KatalogGry();   // changes back and removes it

    // Writes data/mapy/<nazwa> with exactly these bytes.
    void ZapiszMape(const std::string& nazwa, const std::string& bajty) const;
    // MAX rows of MAX characters of a level text (see KodZnaku) turned into the raw cell bytes of a level
    // file, a line feed after each row.
    static std::string Plansza(const char* const wiersze[MAX]);

    const std::filesystem::path& Sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
    std::filesystem::path poprzedni_;
};
