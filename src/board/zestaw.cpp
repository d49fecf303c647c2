// The set of level files the game plays, with their checksums: what a demo names and what
// the best scores are kept for.
#include "board/zestaw.h"

#include "board/mapa.h"
#include "board/poziom_tekst.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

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

// A level's checksum: of a map file's bytes, of the board a level text compiles to. So a demo
// names the board as played, and a text read otherwise by another version of the game is
// another level. A faulty text is missing: the game ends there.
bool SumaPoziomu(const std::string& sciezka, bool tekst, uint32_t& suma)
{
    if (!tekst)
        return SumaPliku(sciezka, suma);
    std::vector<std::string> bledy;
    std::string komorki;
    if (!CzytajPoziomTekstowy(sciezka, sciezka, bledy, komorki))
        return false;
    suma = Crc32(komorki.data(), komorki.size());
    return true;
}

std::string BezKatalogu(const std::string& sciezka)
{
    return sciezka.substr(sciezka.rfind('/') + 1);
}

bool Jest(const fs::path& sciezka)
{
    std::error_code ec;
    return fs::exists(sciezka, ec);
}

// Which kind of level files the folder holds, told by its level 1; "" when that is clear.
std::string RodzajPoziomow(const fs::path& katalog, bool& tekst)
{
    std::error_code ec;
    if (!fs::exists(katalog, ec))
        return katalog.string() + ": no such folder";
    if (!fs::is_directory(katalog, ec))
        return katalog.string() + ": not a folder";
    const bool mapa = Jest(katalog / NazwaPoziomu(1, false));
    tekst = Jest(katalog / NazwaPoziomu(1, true));
    if (mapa && tekst)
        return katalog.string() + ": both 1.map and 1.txt; keep one kind of level file in the folder";
    if (!mapa && !tekst)
        return katalog.string() + ": no level 1 (1.map or 1.txt)";
    return "";
}

// Checks the level texts 1.txt, 2.txt, ... up to the first number without one, as the game
// would play them; false when any has a fault.
bool SprawdzTeksty(const std::string& katalog, std::vector<std::string>& bledy)
{
    bool czyste = true;
    std::string komorki;
    for (int32_t numer = 1;; ++numer) {
        const fs::path plik = fs::path(katalog) / NazwaPoziomu(numer, true);
        if (!Jest(plik))
            return czyste;
        czyste = CzytajPoziomTekstowy(plik.string(), plik.string(), bledy, komorki) && czyste;
    }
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

std::string NazwaISuma(const PlikPoziomu& p)
{
    char suma[9] = "-";
    if (p.Jest)
        std::snprintf(suma, sizeof suma, "%08x", static_cast<unsigned>(p.Suma));
    return p.Nazwa + "=" + suma;
}

std::vector<PlikPoziomu> PoziomyGry()
{
    std::vector<PlikPoziomu> poziomy;
    for (int32_t numer = 0;; ++numer) {
        const std::string sciezka = NazwaPlikuPoziomu(numer);
        PlikPoziomu p{BezKatalogu(sciezka)};
        p.Jest = SumaPoziomu(sciezka, numer > 0 && PoziomyTekstowe, p.Suma);
        if (!p.Jest && numer > 0)
            return poziomy;   // the game ends here, whatever higher numbers there are
        poziomy.push_back(p);
    }
}

std::string WybierzPoziomyGracza(const std::string& katalog, std::vector<std::string>& bledy)
{
    bool tekst = false;
    const std::string powod = RodzajPoziomow(katalog, tekst);
    if (!powod.empty())
        return powod;
    if (tekst && !SprawdzTeksty(katalog, bledy))
        return "";
    std::error_code ec;   // without a working directory the name is kept as given
    fs::path pelna = fs::absolute(katalog, ec).lexically_normal();
    if (!pelna.has_filename())
        pelna = pelna.parent_path();   // "levels/" names the same folder as "levels"
    KatalogPoziomow = ec ? katalog : pelna.string();
    PoziomyTekstowe = tekst;
    return "";
}
