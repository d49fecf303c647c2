// The level rules on a board's text: every kind of fault with its place and reason, the order
// they come in, and the cells of a clean board.
#include "board/mapa.h"
#include "board/poziom_tekst.h"
#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Zmiany = std::vector<std::tuple<int, int, char>>;   // row, column (0-based), character

// A small clean board (player top left, two pellets, a ghost, a bonus) with changes applied.
std::string Plansza(const Zmiany& zmiany = {})
{
    std::vector<std::string> w(MAX, "#" + std::string(MAX - 2, ' ') + "#");
    w.front() = w.back() = std::string(MAX, '#');
    w[1][1] = 'P';
    w[1][2] = w[1][3] = '.';
    w[5][5] = 'G';
    w[9][9] = 'B';
    for (const auto& [r, c, z] : zmiany)
        w[r][c] = z;
    std::string tekst;
    for (const std::string& wiersz : w)
        tekst += wiersz + "\n";
    return tekst;
}

// Walls round the cell (r, c) on all four sides.
Zmiany Zamknij(int r, int c, Zmiany z = {})
{
    for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        z.emplace_back(r + dr, c + dc, '#');
    return z;
}

// The board's cell (r, c) replaced by the bytes of one character.
std::string Utf8(std::string tekst, int r, int c, const char* znak)
{
    return tekst.replace(static_cast<std::size_t>(r * (MAX + 1) + c), 1, znak);
}

std::vector<std::string> Opisy(const std::string& tekst)
{
    std::vector<std::string> o;
    for (const BladPoziomu& b : SprawdzPoziom(tekst))
        o.push_back(std::to_string(b.Wiersz) + ":" + std::to_string(b.Kolumna) + ": " + b.Powod);
    return o;
}

Zmiany TrzydziesciDuchow()
{
    // In rows 3 and 4: the board's own ghost at 6:6 becomes the 31st.
    Zmiany z;
    for (int i = 0; i < 30; ++i)
        z.emplace_back(3 + i / 20, 2 + i % 20, 'G');
    return z;
}

TEST(PoziomTekst, KazdyBladZMiejscemIPowodem)
{
    std::string krotki = Plansza();
    krotki.erase(0, 1);
    std::string dlugi = Plansza({{3, 24, ' '}});
    dlugi.replace(dlugi.find(" \n"), 2, "##\n");
    const struct {
        const char* nazwa;
        std::string tekst;
        std::vector<std::string> bledy;
    } przypadki[] = {
        {"border gap", Plansza({{0, 7, ' '}}), {"1:8: border cell is not a wall '#'"}},
        {"border pellet", Plansza({{12, 24, '.'}}), {"13:25: border cell is not a wall '#'"}},
        {"no player", Plansza({{1, 1, ' '}}), {"1:1: no player start 'P'"}},
        {"two players", Plansza({{7, 3, 'P'}}), {"8:4: another player start 'P' (the first is at 2:2)"}},
        {"31 ghosts", Plansza(TrzydziesciDuchow()), {"6:6: more than 30 ghost starts 'G'"}},
        {"no pellet", Plansza({{1, 2, ' '}, {1, 3, ' '}}), {"1:1: no pellet '.'"}},
        {"walled-in pellet", Plansza(Zamknij(6, 6, {{6, 6, '.'}})),
         {"7:7: pellet cannot be reached from the player start"}},
        {"walled-in bonus", Plansza(Zamknij(9, 9)), {"10:10: bonus cannot be reached from the player start"}},
        // Without a player nothing is unreachable; the missing pellet still counts.
        {"no player, nothing else", Plansza({{1, 1, ' '}, {1, 2, ' '}, {1, 3, ' '}}),
         {"1:1: no player start 'P'", "1:1: no pellet '.'"}},
        {"letter", Plansza({{4, 6, 'x'}}), {"5:7: unknown character 'x'"}},
        {"digit", Plansza({{4, 6, '2'}}), {"5:7: unknown character '2'"}},
        {"tab", Plansza({{2, 2, '\t'}}), {"3:3: unknown character '\\t'"}},
        {"quote", Plansza({{2, 2, '\''}}), {"3:3: unknown character \"'\""}},
        {"backslash", Plansza({{2, 2, '\\'}}), {"3:3: unknown character '\\\\'"}},
        {"control byte", Plansza({{2, 2, '\x1b'}}), {"3:3: unknown character '\\x1b'"}},
        {"byte that is no UTF-8", Plansza({{2, 2, '\xc3'}}), {"3:3: unknown character '\\xc3'"}},
        {"CR inside a row", Plansza({{2, 2, '\r'}}), {"3:3: unknown character '\\r'"}},
        // A character past ASCII is one cell, named whole; a row of 25 such characters is 25 cells long.
        {"accented letter", Utf8(Plansza(), 2, 2, "\xC3\xA9"), {"3:3: unknown character '\xC3\xA9' (U+00E9)"}},
        {"four-byte character", Utf8(Plansza(), 2, 2, "\xF0\x9F\x91\xBB"),
         {"3:3: unknown character '\xF0\x9F\x91\xBB' (U+1F47B)"}},
        {"C1 control character", Utf8(Plansza(), 2, 2, "\xC2\x85"), {"3:3: unknown character U+0085"}},
        {"overlong form", Utf8(Plansza(), 2, 2, "\xC0\xAE"),
         {"3:3: unknown character '\\xc0'", "3:4: unknown character '\\xae'",
          "3:26: row has 26 cells, expected 25"}},
        {"short row", krotki, {"1:25: row has 24 cells, expected 25"}},
        {"long row", dlugi, {"4:26: row has 26 cells, expected 25"}},
        {"24 rows", Plansza().substr(MAX + 1), {"25:1: board has 24 rows, expected 25"}},
        {"26 rows", Plansza() + std::string(MAX, '#') + "\n", {"26:1: board has 26 rows, expected 25"}},
        {"empty file", "", {"1:1: board has 0 rows, expected 25"}},
        // Sizes and characters come alone: the border gap and the second P wait until they are fixed.
        {"size before the rest", Plansza({{0, 7, ' '}, {7, 3, 'P'}}) + "\n",
         {"26:1: board has 26 rows, expected 25"}},
        // Past the 25th row the lengths are not counted, the characters are.
        {"row past the board", Plansza() + "x\n",
         {"26:1: board has 26 rows, expected 25", "26:1: unknown character 'x'"}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Opisy(p.tekst), p.bledy) << p.nazwa;
}

TEST(PoziomTekst, WszystkieBledyNarazWKolejnosciMiejsc)
{
    EXPECT_EQ(Opisy(Plansza(Zamknij(8, 8, {{0, 3, '.'}, {24, 3, ' '}, {8, 8, '.'}}))),
              (std::vector<std::string>{"1:4: border cell is not a wall '#'",
                                        "9:9: pellet cannot be reached from the player start",
                                        "25:4: border cell is not a wall '#'"}));
}

// The text reads as the play camera shows the board: its first line is the far side (the board's
// high column numbers), its first character the left (high row numbers).
TEST(PoziomTekst, KomorkiJakJeWidziKamera)
{
    const std::string komorki = SkompilujPoziom(Plansza({{2, 7, 'B'}}));
    ASSERT_EQ(komorki.size(), static_cast<std::size_t>(MAX * MAX));
    const auto kod = [&](int x, int z) { return komorki[x * MAX + z]; };
    const struct {
        int x, z;
        int8_t kod;
    } komorka[] = {
        {23, 23, KOD_START_ZORBITA},   // line 2, character 2
        {22, 23, KOD_JEDZENIE},        // line 2, character 3
        {21, 23, KOD_JEDZENIE},
        {20, 23, KOD_PODLOGA},
        {23, 22, KOD_PODLOGA},
        {17, 22, KOD_BONUS},           // line 3, character 8
        {19, 19, KOD_START_DUCHA},
        {15, 15, KOD_BONUS},
        {0, 7, KOD_SCIANA},
        {24, 7, KOD_SCIANA},
    };
    for (const auto& k : komorka)
        EXPECT_EQ(kod(k.x, k.z), k.kod) << k.x << "," << k.z;
    for (int l = 0; l < MAX; ++l)
        for (int c = 0; c < MAX; ++c) {
            const auto [x, z] = KomorkaZnaku(l, c);
            EXPECT_EQ(ZnakKomorki(x, z), std::make_pair(l, c));
        }
}

// A 1.1 text, where line l, character c was the cell [l][c], written anew plays the same board.
TEST(PoziomTekst, TekstZWersji11GraTeSamaPlansze)
{
    const std::string stary = Plansza({{2, 7, 'B'}, {3, 20, 'G'}});
    std::string komorki11;
    for (char z : stary)
        if (z != '\n')
            komorki11 += static_cast<char>(KodZnaku(z));
    const std::string nowy = TekstZWersji11(stary);
    EXPECT_TRUE(SprawdzPoziom(nowy).empty());
    EXPECT_EQ(SkompilujPoziom(nowy), komorki11);
    EXPECT_EQ(TekstZWersji11(nowy), stary);   // a reflection: twice is the text again
}

TEST(PoziomTekst, KonceWierszyCrlfIBezOstatniego)
{
    std::string crlf;
    for (char z : Plansza())
        crlf += z == '\n' ? std::string("\r\n") : std::string(1, z);
    const std::string bezKonca = Plansza().substr(0, Plansza().size() - 1);
    for (const std::string& tekst : {crlf, bezKonca}) {
        EXPECT_TRUE(SprawdzPoziom(tekst).empty());
        EXPECT_EQ(SkompilujPoziom(tekst), SkompilujPoziom(Plansza()));
    }
    // A second line break at the end is a 26th, empty row.
    EXPECT_EQ(Opisy(Plansza() + "\n"), (std::vector<std::string>{"26:1: board has 26 rows, expected 25"}));
}

TEST(PoziomTekst, PlikNazwanyJakPodalGracz)
{
    KatalogTymczasowy k;
    KatalogTymczasowy::Zapisz(k / "1.txt", Plansza({{7, 3, 'P'}}));
    KatalogTymczasowy::Zapisz(k / "dlugi.txt", std::string(NAJWIEKSZY_PLIK_POZIOMU + 1, '#'));
    KatalogTymczasowy::Zapisz(k / "czysty.txt", Plansza());
    std::filesystem::create_directory(k / "katalog.txt");
    const struct {
        std::string plik;
        std::string blad;
    } przypadki[] = {
        {"1.txt", "moje/1.txt:8:4: another player start 'P' (the first is at 2:2)"},
        {"nie-ma.txt", "moje/nie-ma.txt:1:1: cannot read the file (No such file or directory)"},
        {"katalog.txt", "moje/katalog.txt:1:1: cannot read the file (not a regular file)"},
        {"dlugi.txt", "moje/dlugi.txt:1:1: cannot read the file (over 65536 bytes)"},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> bledy;
        std::string komorki = "bez zmian";
        EXPECT_FALSE(CzytajPoziomTekstowy(k / p.plik, "moje/" + p.plik, bledy, komorki));
        EXPECT_EQ(bledy, std::vector<std::string>{p.blad});
        EXPECT_EQ(komorki, "bez zmian");
    }
    std::vector<std::string> bledy;
    std::string komorki;
    EXPECT_TRUE(CzytajPoziomTekstowy(k / "czysty.txt", "czysty.txt", bledy, komorki));
    EXPECT_TRUE(bledy.empty());
    EXPECT_EQ(komorki, SkompilujPoziom(Plansza()));
}

} // namespace
