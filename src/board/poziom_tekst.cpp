// The level rules on a board's text: sizes, characters, the border, the starts, pellets and
// what the player can reach; and the compiled cells of a clean board.
#include "board/poziom_tekst.h"

#include "board/mapa.h"
#include "platform/tekst.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <utility>

namespace {

using Wiersze = std::vector<std::string_view>;
using Miejsce = std::pair<int, int>;   // row, column, 0-based

// The character of each cell code in a level's text.
constexpr std::pair<char, int8_t> ZNAKI[] = {{' ', KOD_PODLOGA}, {'#', KOD_SCIANA}, {'.', KOD_JEDZENIE},
                                             {'G', KOD_START_DUCHA}, {'B', KOD_BONUS}, {'P', KOD_START_ZORBITA}};

bool Znany(char z)
{
    return std::any_of(std::begin(ZNAKI), std::end(ZNAKI), [z](const auto& p) { return p.first == z; });
}


// A character as the fault names it, quoted: control bytes escaped, any byte past ASCII as the
// replacement character (the text is read as ASCII).
std::string Cytat(char z)
{
    const unsigned char b = static_cast<unsigned char>(z);
    if (b >= 0x80)
        return "'\xEF\xBF\xBD'";
    if (z == '\'')
        return "\"'\"";
    if (z == '\\')
        return "'\\\\'";
    if (z == '\t' || z == '\r')
        return z == '\t' ? "'\\t'" : "'\\r'";
    if (ZnakSterujacy(z)) {
        char kod[8];
        std::snprintf(kod, sizeof kod, "'\\x%02x'", b);
        return kod;
    }
    return std::string("'") + z + "'";
}

std::string Liczba(std::size_t n)
{
    return std::to_string(n);
}

void BledyRozmiaru(const Wiersze& wiersze, std::vector<BladPoziomu>& bledy)
{
    for (std::size_t r = 0; r < wiersze.size() && r < MAX; ++r) {
        const std::size_t dlugosc = wiersze[r].size();
        if (dlugosc != MAX)
            bledy.push_back({static_cast<int>(r) + 1, static_cast<int>(std::min<std::size_t>(dlugosc, MAX)) + 1,
                             "row has " + Liczba(dlugosc) + " cells, expected " + Liczba(MAX)});
    }
    if (wiersze.size() != MAX)
        bledy.push_back({static_cast<int>(std::min<std::size_t>(wiersze.size(), MAX)) + 1, 1,
                         "board has " + Liczba(wiersze.size()) + " rows, expected " + Liczba(MAX)});
}

void BledyZnakow(const Wiersze& wiersze, std::vector<BladPoziomu>& bledy)
{
    for (std::size_t r = 0; r < wiersze.size(); ++r)
        for (std::size_t c = 0; c < wiersze[r].size(); ++c)
            if (!Znany(wiersze[r][c]))
                bledy.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1,
                                 "unknown character " + Cytat(wiersze[r][c])});
}

std::vector<Miejsce> Komorki(const Wiersze& s, char znak)
{
    std::vector<Miejsce> m;
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            if (s[r][c] == znak)
                m.emplace_back(r, c);
    return m;
}

BladPoziomu W(const Miejsce& m, std::string powod)
{
    return {m.first + 1, m.second + 1, std::move(powod)};
}

void BledyRamki(const Wiersze& s, std::vector<BladPoziomu>& bledy)
{
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            if ((r == 0 || r == MAX - 1 || c == 0 || c == MAX - 1) && s[r][c] != '#')
                bledy.push_back(W({r, c}, "border cell is not a wall '#'"));
}

void BledyStartow(const Wiersze& s, std::vector<BladPoziomu>& bledy)
{
    const std::vector<Miejsce> gracze = Komorki(s, 'P');
    if (gracze.empty())
        bledy.push_back({1, 1, "no player start 'P'"});
    for (std::size_t i = 1; i < gracze.size(); ++i)
        bledy.push_back(W(gracze[i], "another player start 'P' (the first is at " + Liczba(gracze[0].first + 1)
                                         + ":" + Liczba(gracze[0].second + 1) + ")"));
    const std::vector<Miejsce> duchy = Komorki(s, 'G');
    for (std::size_t i = MAX_DUCHOW; i < duchy.size(); ++i)
        bledy.push_back(W(duchy[i], "more than " + Liczba(MAX_DUCHOW) + " ghost starts 'G'"));
    if (Komorki(s, '.').empty())
        bledy.push_back({1, 1, "no pellet '.'"});
}

// The cells the player can walk to from start: every cell but a wall lets it pass.
std::vector<std::vector<bool>> Osiagalne(const Wiersze& s, const Miejsce& start)
{
    std::vector<std::vector<bool>> byl(MAX, std::vector<bool>(MAX, false));
    std::deque<Miejsce> kolejka{start};
    byl[start.first][start.second] = true;
    while (!kolejka.empty()) {
        const auto [r, c] = kolejka.front();
        kolejka.pop_front();
        for (const Miejsce& n : {Miejsce{r + 1, c}, Miejsce{r - 1, c}, Miejsce{r, c + 1}, Miejsce{r, c - 1}}) {
            if (n.first < 0 || n.first >= MAX || n.second < 0 || n.second >= MAX || byl[n.first][n.second]
                || s[n.first][n.second] == '#')
                continue;
            byl[n.first][n.second] = true;
            kolejka.push_back(n);
        }
    }
    return byl;
}

void BledyZasiegu(const Wiersze& s, std::vector<BladPoziomu>& bledy)
{
    const std::vector<Miejsce> gracze = Komorki(s, 'P');
    if (gracze.size() != 1)
        return;
    const std::vector<std::vector<bool>> zasieg = Osiagalne(s, gracze[0]);
    for (const auto& [znak, nazwa] : {std::pair<char, const char*>{'.', "pellet"}, {'B', "bonus"}})
        for (const Miejsce& m : Komorki(s, znak))
            if (!zasieg[m.first][m.second])
                bledy.push_back(W(m, std::string(nazwa) + " cannot be reached from the player start"));
}

// Reads at most NAJDLUZSZY_TEKST_POZIOMU + 1 bytes; an empty string and the reason when it cannot.
std::string Przeczytaj(const std::string& sciezka, std::string& tekst)
{
    errno = 0;
    FILE* plik = std::fopen(sciezka.c_str(), "rb");
    if (plik == nullptr)
        return std::strerror(errno);
    tekst.resize(NAJDLUZSZY_TEKST_POZIOMU + 1);
    tekst.resize(std::fread(tekst.data(), 1, tekst.size(), plik));
    const int blad = std::ferror(plik) ? errno : 0;
    std::fclose(plik);
    if (blad != 0)
        return std::strerror(blad);
    if (tekst.size() > NAJDLUZSZY_TEKST_POZIOMU)
        return "over " + Liczba(NAJDLUZSZY_TEKST_POZIOMU) + " bytes, too long for a board";
    return "";
}

} // namespace

std::vector<std::string_view> LiniePoziomu(std::string_view tekst)
{
    std::vector<std::string_view> wiersze;
    Linie linie(tekst);
    for (std::string_view w; linie.Nastepna(w);)
        wiersze.push_back(w);
    return wiersze;
}

int8_t KodZnaku(char znak)
{
    for (const auto& p : ZNAKI)
        if (p.first == znak)
            return p.second;
    return KOD_PODLOGA;
}

std::vector<BladPoziomu> SprawdzPoziom(std::string_view tekst)
{
    const Wiersze wiersze = LiniePoziomu(tekst);
    std::vector<BladPoziomu> bledy;
    BledyRozmiaru(wiersze, bledy);
    BledyZnakow(wiersze, bledy);
    if (bledy.empty()) {
        BledyRamki(wiersze, bledy);
        BledyStartow(wiersze, bledy);
        BledyZasiegu(wiersze, bledy);
    }
    std::stable_sort(bledy.begin(), bledy.end(), [](const BladPoziomu& a, const BladPoziomu& b) {
        return std::make_pair(a.Wiersz, a.Kolumna) < std::make_pair(b.Wiersz, b.Kolumna);
    });
    return bledy;
}

bool SprawdzPlikPoziomu(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                        std::string& tekst)
{
    const std::string powod = Przeczytaj(sciezka, tekst);
    if (!powod.empty()) {
        bledy.push_back(nazwa + ":1:1: cannot read the file (" + powod + ")");
        return false;
    }
    const std::vector<BladPoziomu> znalezione = SprawdzPoziom(tekst);
    for (const BladPoziomu& b : znalezione)
        bledy.push_back(nazwa + ":" + Liczba(b.Wiersz) + ":" + Liczba(b.Kolumna) + ": " + b.Powod);
    return znalezione.empty();
}

bool CzytajPoziomTekstowy(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                          std::string& komorki)
{
    std::string tekst;
    if (!SprawdzPlikPoziomu(sciezka, nazwa, bledy, tekst))
        return false;
    komorki = SkompilujPoziom(tekst);
    return true;
}
