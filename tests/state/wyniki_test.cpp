// The best-scores table: order, ties and the cut at ten, the file's text both ways, every kind of
// damaged text refused whole, and the terminal listing.
#include "state/wyniki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Wynik W(uint32_t punkty, std::string gracz = "jan")
{
    return {punkty, 3, "2026-12-13", std::move(gracz)};
}

std::vector<uint32_t> Punkty(const std::vector<Wynik>& t)
{
    std::vector<uint32_t> p;
    for (const Wynik& w : t)
        p.push_back(w.Punkty);
    return p;
}

TEST(Wyniki, WstawianieWKolejnosciRownyPoWczesniejszymZeroPomijane)
{
    std::vector<Wynik> t;
    const struct {
        Wynik w;
        int wiersz;
    } kolejne[] = {{W(50, "a"), 0}, {W(70), 0}, {W(50, "b"), 2}, {W(10), 3}, {W(0), -1}, {W(90), 0}};
    for (const auto& k : kolejne)
        EXPECT_EQ(WstawWynik(t, k.w), k.wiersz) << k.w.Punkty;
    EXPECT_EQ(Punkty(t), (std::vector<uint32_t>{90, 70, 50, 50, 10}));
    EXPECT_EQ(t[2].Gracz, "a");   // the earlier of two equal scores stays first
    EXPECT_EQ(t[3].Gracz, "b");
}

// What a login or a typed name becomes in an entry: a line of the file must stay one line, and a
// cut must not leave half a letter (the font would draw a box, the file would not be UTF-8).
TEST(Wyniki, CzysteImie)
{
    const std::string dlugie = std::string(62, 'a') + "\xc5\xbc" + "b";   // 64 bytes end inside nothing
    const std::string ucinane = std::string(63, 'a') + "\xc5\xbc";     // a 64-byte cut splits the letter
    const struct {
        std::string imie, czyste;
    } przypadki[] = {
        {"anna", "anna"},
        {"  Anna Kowalska  ", "Anna Kowalska"},
        {"a\tb\nc\x7f", "a?b?c?"},
        {"   ", ""},
        {dlugie, dlugie.substr(0, 64)},
        {ucinane, std::string(63, 'a')},
        {std::string(63, 'a') + " b", std::string(63, 'a')},   // cut after the space, the space goes too
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzysteImie(p.imie), p.czyste) << p.imie;
}

TEST(Wyniki, TabelaKonczySieNaDziesieciu)
{
    std::vector<Wynik> t;
    for (uint32_t p = 100; p >= 10; p -= 10)
        WstawWynik(t, W(p));
    ASSERT_EQ(t.size(), ILE_WYNIKOW);
    EXPECT_EQ(WstawWynik(t, W(5)), -1);
    EXPECT_EQ(WstawWynik(t, W(10, "pozniej")), -1);   // equal to the last: the earlier one stays
    EXPECT_EQ(t.back().Gracz, "jan");
    EXPECT_EQ(WstawWynik(t, W(15)), 9);
    EXPECT_EQ(WstawWynik(t, W(1000)), 0);
    EXPECT_EQ(Punkty(t), (std::vector<uint32_t>{1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
}

TEST(Wyniki, PlikCzytaSieTakSamoZeSpacjamiITabulatoramiWNazwie)
{
    const std::vector<Wynik> t = {{4294967295u, 20, "2026-01-31", "jan kowalski"},
                                  {300, 1, "1999-12-01", "a\tb\t"},
                                  {300, 4294967295u, "2026-12-13", "Zo\xc3\xab"}};
    const std::string tekst = TekstWynikow(t);
    EXPECT_EQ(tekst.substr(0, tekst.find('\n', 18) + 1),
              "zorbit3d-scores 1\n4294967295\t20\t2026-01-31\tjan kowalski\n");
    std::vector<Wynik> przeczytana;
    std::string blad;
    ASSERT_TRUE(CzytajWyniki(tekst, przeczytana, blad)) << blad;
    EXPECT_EQ(przeczytana, t);

    ASSERT_TRUE(CzytajWyniki(TekstWynikow({}), przeczytana, blad)) << blad;
    EXPECT_TRUE(przeczytana.empty());
}

// Any line out of shape damages the whole table: it is then set aside, not half read.
TEST(Wyniki, UszkodzonaTabelaOdrzuconaZNumeremLinii)
{
    const std::string naglowek = "zorbit3d-scores 1\n";
    const std::string dobra = "10\t1\t2026-12-13\tjan\n";
    std::string jedenascie = naglowek;
    for (int i = 0; i < 11; ++i)
        jedenascie += dobra;
    const struct {
        std::string tekst;
        const char* blad;
    } przypadki[] = {
        {"", "empty file"},
        {"hello world\n", "line 1: not a scores file"},
        {"zorbit3d-scores 2\n", "line 1: not a scores file"},
        {naglowek + "10\t1\t2026-12-13\tja", "line 2: line cut short"},
        {naglowek + "10\t1\t2026-12-13\n", "line 2: bad player name"},   // a field missing
        {naglowek + "10\t1\n", "line 2: bad date"},
        {jedenascie, "line 12: more than ten entries"},
        {naglowek + "abc\t1\t2026-12-13\tjan\n", "line 2: bad score"},
        {naglowek + "-1\t1\t2026-12-13\tjan\n", "line 2: bad score"},
        {naglowek + "4294967296\t1\t2026-12-13\tjan\n", "line 2: bad score"},
        {naglowek + "0\t1\t2026-12-13\tjan\n", "line 2: bad score"},
        {naglowek + " 10\t1\t2026-12-13\tjan\n", "line 2: bad score"},
        {naglowek + "10\t1x\t2026-12-13\tjan\n", "line 2: bad level"},
        {naglowek + "10\t1\t2026-13-01\tjan\n", "line 2: bad date"},
        {naglowek + "10\t1\t2026-1-013\tjan\n", "line 2: bad date"},
        {naglowek + "10\t1\t2026-12-13\t\n", "line 2: bad player name"},
        {naglowek + "10\t1\t2026-12-13\tja\rn\n", "line 2: bad player name"},
        {naglowek + "10\t1\t2026-12-13\t" + std::string(NAJDLUZSZY_GRACZ + 1, 'x') + "\n", "line 2: bad player name"},
        {naglowek + dobra + "20\t1\t2026-12-13\tjan\n", "line 3: entries out of order"},
        {naglowek + std::string("\0\xff\x7f\x01\n", 5), "line 2: bad score"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "line 1: not a scores file"},
    };
    for (const auto& p : przypadki) {
        std::vector<Wynik> t = {W(1)};
        std::string blad;
        EXPECT_FALSE(CzytajWyniki(p.tekst, t, blad)) << p.blad;
        EXPECT_EQ(blad, p.blad);
        EXPECT_TRUE(t.empty()) << p.blad;
    }
}

TEST(Wyniki, ListaDlaTerminala)
{
    EXPECT_EQ(ListaWynikow({W(1234, "jan kowalski"), W(7, "ola")}),
              " #    score  level  date        player\n"
              " 1     1234      3  2026-12-13  jan kowalski\n"
              " 2        7      3  2026-12-13  ola\n");
    EXPECT_EQ(ListaWynikow({}), " #    score  level  date        player\n");
}

} // namespace
