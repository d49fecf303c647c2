// The set of level files the game plays, with their checksums: what a demo names and what
// the best scores are kept for. The player's own folder is read whole when it is chosen.
#include "board/zestaw.h"

#include "board/mapa.h"
#include "board/poziom_tekst.h"
#include "platform/pliki_gracza.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// The player's folder (--levels) as it was read at the start: its absolute path, and the bytes of
// each numbered level file by its full name. The game plays these, never the disk again.
std::string FolderWPamieci;
std::map<std::string, std::string> WPamieci;

// A level's checksum: of a map file's bytes, of the board a level text compiles to. So a demo
// names the board as played, and a text read otherwise by another version of the game is
// another level. A faulty text is missing: the game ends there.
bool SumaPoziomu(const std::string& nazwa, const std::string& bajty, bool tekst, uint32_t& suma)
{
    std::vector<std::string> bledy;
    std::string komorki;
    if (tekst && !SprawdzPoziomTekstowy(bajty, nazwa, bledy, komorki))
        return false;
    const std::string& sumowane = tekst ? komorki : bajty;
    suma = Crc32(sumowane.data(), sumowane.size());
    return true;
}

std::string BezKatalogu(const std::string& sciezka)
{
    return sciezka.substr(sciezka.rfind('/') + 1);
}

bool Ma(const std::vector<std::string>& nazwy, const std::string& nazwa)
{
    return std::binary_search(nazwy.begin(), nazwy.end(), nazwa);
}

// Which kind of level files the folder holds, told by its level 1; "" when that is clear.
std::string RodzajPoziomow(const std::string& katalog, std::vector<std::string>& nazwy, bool& tekst)
{
    const Rodzaj rodzaj = CzymJest(katalog);
    if (rodzaj == Rodzaj::Brak)
        return katalog + ": no such folder";
    if (rodzaj != Rodzaj::Katalog)
        return katalog + ": not a folder";
    const std::string blad = CzytajKatalog(katalog, nazwy);
    if (!blad.empty())
        return blad;
    const bool mapa = Ma(nazwy, NazwaPoziomu(1, false));
    tekst = Ma(nazwy, NazwaPoziomu(1, true));
    if (mapa && tekst)
        return katalog + ": both 1.map and 1.txt; keep one kind of level file in the folder";
    if (!mapa && !tekst)
        return katalog + ": no level 1 (1.map or 1.txt)";
    return "";
}

// Reads 1.EXT, 2.EXT, ... up to the first number the folder does not hold, as the game would
// play them, each level text checked by the level rules; false when any cannot be read or has a fault.
bool CzytajFolder(const std::string& katalog, const std::vector<std::string>& nazwy, bool tekst,
                  std::vector<std::string>& pliki, std::vector<std::string>& bledy)
{
    bool czyste = true;
    for (int32_t numer = 1; Ma(nazwy, NazwaPoziomu(numer, tekst)); ++numer) {
        const std::string plik = (fs::path(katalog) / NazwaPoziomu(numer, tekst)).string();
        std::string bajty, blad, komorki;
        if (CzytajPlikGracza(plik, NAJWIEKSZY_PLIK_POZIOMU, bajty, blad) != Odczyt::Jest) {
            bledy.push_back(plik + ": cannot read the file (" + blad + ")");
            czyste = false;
        } else if (tekst) {
            czyste = SprawdzPoziomTekstowy(bajty, plik, bledy, komorki) && czyste;
        }
        pliki.push_back(std::move(bajty));
    }
    return czyste;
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

bool BajtyPlikuPoziomu(const std::string& sciezka, std::string& bajty)
{
    if (!FolderWPamieci.empty() && KatalogPoziomow == FolderWPamieci && sciezka != NazwaPlikuPoziomu(0)) {
        const auto it = WPamieci.find(sciezka);
        if (it == WPamieci.end())
            return false;
        bajty = it->second;
        return true;
    }
    std::string blad;
    return CzytajPlikGracza(sciezka, NAJWIEKSZY_PLIK_POZIOMU, bajty, blad) == Odczyt::Jest;
}

std::vector<PlikPoziomu> PoziomyGry()
{
    std::vector<PlikPoziomu> poziomy;
    for (int32_t numer = 0;; ++numer) {
        const std::string sciezka = NazwaPlikuPoziomu(numer);
        PlikPoziomu p{BezKatalogu(sciezka)};
        std::string bajty;
        p.Jest = BajtyPlikuPoziomu(sciezka, bajty)
                 && SumaPoziomu(sciezka, bajty, numer > 0 && PoziomyTekstowe, p.Suma);
        if (!p.Jest && numer > 0)
            return poziomy;   // the game ends here, whatever higher numbers there are
        poziomy.push_back(p);
    }
}

std::string WybierzPoziomyGracza(const std::string& katalog, std::vector<std::string>& bledy)
{
    bool tekst = false;
    std::vector<std::string> nazwy, pliki;
    const std::string powod = RodzajPoziomow(katalog, nazwy, tekst);
    if (!powod.empty())
        return powod;
    if (!CzytajFolder(katalog, nazwy, tekst, pliki, bledy))
        return "";
    fs::path pelna = fs::path(SciezkaBezwzgledna(katalog)).lexically_normal();
    if (!pelna.has_filename())
        pelna = pelna.parent_path();   // "levels/" names the same folder as "levels"
    KatalogPoziomow = FolderWPamieci = pelna.string();
    PoziomyTekstowe = tekst;
    WPamieci.clear();
    for (std::size_t i = 0; i < pliki.size(); ++i)
        WPamieci[NazwaPlikuPoziomu(static_cast<int32_t>(i) + 1)] = std::move(pliki[i]);
    return "";
}
