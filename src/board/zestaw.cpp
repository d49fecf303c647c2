// The set of level files the game plays, with their checksums: what a demo names and what
// the best scores are kept for.
#include "board/zestaw.h"

#include "board/mapa.h"

#include <fstream>

namespace {

bool SumaPliku(const std::string& sciezka, uint32_t& suma)
{
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik)
        return false;
    char bufor[4096];
    suma = 0;
    while (plik.read(bufor, sizeof bufor) || plik.gcount() > 0)
        suma = Crc32(bufor, static_cast<std::size_t>(plik.gcount()), suma);
    return !plik.bad();
}

std::string BezKatalogu(const std::string& sciezka)
{
    return sciezka.substr(sciezka.rfind('/') + 1);
}

} // namespace

uint32_t Crc32(const char* dane, std::size_t ile, uint32_t crc)
{
    crc = ~crc;
    for (std::size_t i = 0; i < ile; ++i) {
        crc ^= static_cast<unsigned char>(dane[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<PlikPoziomu> PoziomyGry()
{
    std::vector<PlikPoziomu> poziomy;
    for (int32_t numer = 0;; ++numer) {
        const std::string sciezka = NazwaPlikuPoziomu(numer);
        PlikPoziomu p{BezKatalogu(sciezka)};
        p.Jest = SumaPliku(sciezka, p.Suma);
        if (!p.Jest && numer > 0)
            return poziomy;   // the game ends here, whatever higher numbers there are
        poziomy.push_back(p);
    }
}

