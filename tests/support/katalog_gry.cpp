// Temporary game directories for tests.
#include "support/katalog_gry.h"

#include "board/mapa.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

// The starting directory is taken before the constructor changes into the new one, so the
// destructor can go back.
KatalogGry::KatalogGry() : poprzedni_(fs::current_path())
{
    std::string wzor = (fs::temp_directory_path() / "zorbit-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of wzor's own buffer and creates that unique directory; on
    // failure the constructor throws.
    if (mkdtemp(wzor.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    sciezka_ = wzor;
    fs::create_directories(sciezka_ / "data" / "mapy");
    fs::create_directories(sciezka_ / "data" / "sfx");
    fs::current_path(sciezka_);
}

KatalogGry::~KatalogGry()
{
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing; it leaves the directory before
    // removing it.
    fs::current_path(poprzedni_, ec);
    fs::remove_all(sciezka_, ec);
}

void KatalogGry::ZapiszMape(const std::string& nazwa, const std::string& bajty) const
{
    std::ofstream plik(sciezka_ / "data" / "mapy" / nazwa, std::ios::binary);
    plik << bajty;
}

std::string KatalogGry::Plansza(const char* const wiersze[MAX])
{
    std::string bajty;
    for (int r = 0; r < MAX; ++r) {
        // A row stops at its terminating NUL or after MAX characters, so "#." gives three bytes
        // with its line feed; all MAX rows are read.
        for (int c = 0; c < MAX && wiersze[r][c] != '\0'; ++c)
            bajty += static_cast<char>(KodZnaku(wiersze[r][c]));
        bajty += '\n';
    }
    return bajty;
}
