// libFuzzer target for the level rules: any bytes as a level text are judged without a fault of
// our own, each fault lies on the text, and a board found clean compiles into MAX * MAX cell codes
// with one player start and at least one pellet.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/mapa.h"
#include "board/poziom_tekst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar)
{
    const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
    const int wierszy = static_cast<int>(std::count(tekst.begin(), tekst.end(), '\n')) + 1;
    const auto bledy = SprawdzPoziom(tekst);
    for (const BladPoziomu& b : bledy)
        if (b.Wiersz < 1 || b.Wiersz > std::max(wierszy, MAX + 1) || b.Kolumna < 1 || b.Powod.empty())
            std::abort();
    if (!bledy.empty())
        return 0;
    const std::string komorki = SkompilujPoziom(tekst);
    if (komorki.size() != static_cast<size_t>(MAX * MAX) || std::count(komorki.begin(), komorki.end(), KOD_START_ZORBITA) != 1
        || std::count(komorki.begin(), komorki.end(), KOD_JEDZENIE) == 0
        || std::any_of(komorki.begin(), komorki.end(), [](char k) { return k < KOD_PODLOGA || k > KOD_START_ZORBITA; }))
        std::abort();
    return 0;
}
