// The level rules on a board's text: sizes, characters, the border, the starts, pellets and
// what the player can reach; and the compiled cells of a clean board.
#include "board/poziom_tekst.h"

#include "board/mapa.h"
#include "platform/pliki_gracza.h"
#include "platform/tekst.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <utility>

namespace {

using Wiersze = std::vector<std::string_view>;
using Miejsce = std::pair<int, int>;   // row, column, 0-based

// The character of each cell code in a level's text.
constexpr std::pair<char, int8_t> ZNAKI[] = {{' ', KOD_PODLOGA}, {'#', KOD_SCIANA}, {'.', KOD_JEDZENIE},
                                             {'G', KOD_START_DUCHA}, {'B', KOD_BONUS}, {'P', KOD_START_ZORBITA}};

// True only for the six characters of ZNAKI. BledyZnakow relies on it to refuse any other
// character, while KodZnaku would read that character as floor.
bool Znany(char z)
{
    return std::any_of(std::begin(ZNAKI), std::end(ZNAKI), [z](const auto& p) { return p.first == z; });
}


// The length of the UTF-8 character that starts s, or 0 when s does not start with a valid one
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t DlugoscZnaku(std::string_view s)
{
    // Bytes are read as unsigned so that the comparisons with 0x80 and above work even where char
    // is signed.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The lead byte sets the length: below 0x80 is 1 byte, C2 to DF is 2, E0 to EF is 3, F0 to F4
    // is 4. A continuation byte (80 to BF), C0, C1 and F5 to FF give 0.
    const std::size_t n = b(0) < 0x80 ? 1 : b(0) >= 0xC2 && b(0) <= 0xDF ? 2 : b(0) >= 0xE0 && b(0) <= 0xEF ? 3
                        : b(0) >= 0xF0 && b(0) <= 0xF4 ? 4 : 0;
    // A character cut off at the end of the row gives 0, and this check keeps the loop below
    // inside s.
    if (n == 0 || n > s.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80)
            return 0;
    // E0 followed by a byte below A0, or F0 followed by one below 90, is an overlong form. ED
    // followed by A0 or more is a surrogate, and F4 followed by 90 or more is past U+10FFFF. For
    // example, ED A0 80 gives 0.
    const bool krotka = (b(0) == 0xE0 && b(1) < 0xA0) || (b(0) == 0xF0 && b(1) < 0x90);
    const bool zakazana = (b(0) == 0xED && b(1) >= 0xA0) || (b(0) == 0xF4 && b(1) >= 0x90);
    return krotka || zakazana ? 0 : n;
}

// A row's characters, each a valid UTF-8 character or one byte that is not part of one.
std::vector<std::string_view> Znaki(std::string_view w)
{
    std::vector<std::string_view> znaki;
    while (!w.empty()) {
        // An invalid byte becomes a one-byte character, so the loop always advances. For "\xC3#",
        // the C3 is not followed by a continuation byte, so it stands alone and '#' comes next.
        const std::size_t n = std::max<std::size_t>(DlugoscZnaku(w), 1);
        znaki.push_back(w.substr(0, n));
        w.remove_prefix(n);
    }
    return znaki;
}

// A character as the fault names it, quoted: control bytes and bytes that are no UTF-8 escaped,
// a character past ASCII as itself and as its code point (a control character by its code point alone).
std::string Cytat(std::string_view znak)
{
    char kod[16];
    if (znak.size() > 1) {
        // The mask 0x7F >> size keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3,
        // 0x07 for 4. Worked example for "é" (C3 A9): 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 =
        // 0xE9, which prints "U+00E9".
        uint32_t punkt = static_cast<unsigned char>(znak[0]) & (0x7F >> znak.size());
        for (std::size_t i = 1; i < znak.size(); ++i)
            punkt = punkt << 6 | (static_cast<unsigned char>(znak[i]) & 0x3F);
        std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(punkt));
        // Znaki groups only valid, non-overlong characters, so a code point below 0xA0 here is one
        // of U+0080 to U+009F. It is given by its code point alone and never written raw.
        return punkt < 0xA0 ? kod : "'" + std::string(znak) + "' (" + kod + ")";
    }
    // There is a single byte here; Znaki never yields an empty character.
    const char z = znak[0];
    const unsigned char b = static_cast<unsigned char>(z);
    // A single quote is wrapped in double quotes, so it is not left inside single ones.
    if (z == '\'')
        return "\"'\"";
    if (z == '\\')
        return "'\\\\'";
    if (z == '\t' || z == '\r')
        return z == '\t' ? "'\\t'" : "'\\r'";
    // A byte of 0x80 or more reaches here only when it stood alone in Znaki. For example, 0xFF
    // prints as '\xff'.
    if (ZnakSterujacy(z) || b >= 0x80) {   // a byte that is no UTF-8 comes here alone
        std::snprintf(kod, sizeof kod, "'\\x%02x'", b);
        return kod;
    }
    return std::string("'") + z + "'";
}

std::string Liczba(std::size_t n)
{
    return std::to_string(n);
}

// Length counts characters, not bytes, so "é" is one cell. The fault's column is one past the
// row's last character, capped at MAX + 1. With MAX 25, a row of 20 cells gives column 21 and a
// row of 30 gives column 26.
void BledyRozmiaru(const Wiersze& wiersze, std::vector<BladPoziomu>& bledy)
{
    for (std::size_t r = 0; r < wiersze.size() && r < MAX; ++r) {
        const std::size_t dlugosc = Znaki(wiersze[r]).size();
        if (dlugosc != MAX)
            bledy.push_back({static_cast<int>(r) + 1, static_cast<int>(std::min<std::size_t>(dlugosc, MAX)) + 1,
                             "row has " + Liczba(dlugosc) + " cells, expected " + Liczba(MAX)});
    }
    if (wiersze.size() != MAX)
        bledy.push_back({static_cast<int>(std::min<std::size_t>(wiersze.size(), MAX)) + 1, 1,
                         "board has " + Liczba(wiersze.size()) + " rows, expected " + Liczba(MAX)});
}

// Every row is scanned, even past MAX. Every multi-byte character is unknown, since ZNAKI holds
// only ASCII.
void BledyZnakow(const Wiersze& wiersze, std::vector<BladPoziomu>& bledy)
{
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        const std::vector<std::string_view> znaki = Znaki(wiersze[r]);
        for (std::size_t c = 0; c < znaki.size(); ++c)
            if (znaki[c].size() > 1 || !Znany(znaki[c][0]))
                bledy.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1,
                                 "unknown character " + Cytat(znaki[c])});
    }
}

// s[r][c] is indexed directly, so this needs the size and character checks to have passed: MAX
// rows of exactly MAX one-byte characters. Places come in reading order, so the first is the
// topmost, leftmost.
std::vector<Miejsce> Komorki(const Wiersze& s, char znak)
{
    std::vector<Miejsce> m;
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            if (s[r][c] == znak)
                m.emplace_back(r, c);
    return m;
}

// Turns a 0-based place into a 1-based fault position.
BladPoziomu W(const Miejsce& m, std::string powod)
{
    return {m.first + 1, m.second + 1, std::move(powod)};
}

// Each edge cell is visited once, so a corner that is not a wall gives one fault, not two.
void BledyRamki(const Wiersze& s, std::vector<BladPoziomu>& bledy)
{
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            if ((r == 0 || r == MAX - 1 || c == 0 || c == MAX - 1) && s[r][c] != '#')
                bledy.push_back(W({r, c}, "border cell is not a wall '#'"));
}

// A missing start is reported at 1:1. Each further 'P' names the first 'P', and only ghost starts
// past the first MAX_DUCHOW, in reading order, are faults.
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
    // This is a breadth-first search. A cell is marked when it is queued, so it is queued at most
    // once. The start is 'P', never a wall.
    std::vector<std::vector<bool>> byl(MAX, std::vector<bool>(MAX, false));
    std::deque<Miejsce> kolejka{start};
    byl[start.first][start.second] = true;
    while (!kolejka.empty()) {
        const auto [r, c] = kolejka.front();
        kolejka.pop_front();
        for (const Miejsce& n : {Miejsce{r + 1, c}, Miejsce{r - 1, c}, Miejsce{r, c + 1}, Miejsce{r, c - 1}}) {
            // The bounds test is needed: BledyRamki adds faults without stopping this check, so a
            // gap in the border would otherwise lead the search off the board.
            if (n.first < 0 || n.first >= MAX || n.second < 0 || n.second >= MAX || byl[n.first][n.second]
                || s[n.first][n.second] == '#')
                continue;
            byl[n.first][n.second] = true;
            kolejka.push_back(n);
        }
    }
    return byl;
}

// With no start or several starts, BledyStartow has already reported it, and no single start
// exists to search from. Only pellets and bonuses must be reachable; floor and ghost starts may be
// walled off.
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

// The whole text; an empty string and the reason when it cannot be read.
std::string Przeczytaj(const std::string& sciezka, std::string& tekst)
{
    std::string blad;
    // Any result but Odczyt::Jest counts as a failure, and blad carries its text.
    return CzytajPlikGracza(sciezka, NAJWIEKSZY_PLIK_POZIOMU, tekst, blad) == Odczyt::Jest ? "" : blad;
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
    // An unknown character reads as floor, so SkompilujPoziom still yields MAX * MAX codes for any
    // text.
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
    // The border, start and reach checks index s[r][c] without bounds, so they run only once sizes
    // and characters are clean.
    if (bledy.empty()) {
        BledyRamki(wiersze, bledy);
        BledyStartow(wiersze, bledy);
        BledyZasiegu(wiersze, bledy);
    }
    // The sort is stable, so faults at one place keep the order their checks found them. The 1:1
    // faults (no 'P', no pellet) sort first.
    std::stable_sort(bledy.begin(), bledy.end(), [](const BladPoziomu& a, const BladPoziomu& b) {
        return std::make_pair(a.Wiersz, a.Kolumna) < std::make_pair(b.Wiersz, b.Kolumna);
    });
    return bledy;
}

bool SprawdzPoziomTekstowy(std::string_view tekst, const std::string& nazwa, std::vector<std::string>& bledy,
                           std::string& komorki)
{
    // Faults are appended to bledy without clearing it. komorki is left untouched when a fault is
    // found.
    const std::vector<BladPoziomu> znalezione = SprawdzPoziom(tekst);
    for (const BladPoziomu& b : znalezione)
        bledy.push_back(nazwa + ":" + Liczba(b.Wiersz) + ":" + Liczba(b.Kolumna) + ": " + b.Powod);
    if (!znalezione.empty())
        return false;
    komorki = SkompilujPoziom(tekst);
    return true;
}

bool SprawdzPlikPoziomu(const std::string& sciezka, const std::string& nazwa, std::vector<std::string>& bledy,
                        std::string& tekst)
{
    const std::string powod = Przeczytaj(sciezka, tekst);
    if (!powod.empty()) {
        bledy.push_back(nazwa + ":1:1: cannot read the file (" + powod + ")");
        return false;
    }
    std::string komorki;
    // The cells compiled here are dropped; CzytajPoziomTekstowy compiles them again from tekst.
    return SprawdzPoziomTekstowy(tekst, nazwa, bledy, komorki);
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
