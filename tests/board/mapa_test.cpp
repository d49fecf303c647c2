// Level files, their names and the start-cell scan.
#include "actors/duch.h"
#include "actors/rozstaw.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "support/katalog_gry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test gets a zeroed board and pellet count, and then the file name is set; that order
// matters, because Mapa.Inicjalizuj points NazwaPliku back at the intro map.
class MapaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(Tablica, 0, sizeof Tablica);
        IleJedzenia = 0;
        Stan = Gra;
        Mapa.Inicjalizuj();
        Mapa.NazwaPliku = "data/mapy/t.map";
    }
    // The file is saved as "t.map" inside dir's tree. NazwaPliku stays relative
    // ("data/mapy/t.map"), so loading reads the copy just written.
    bool Wczytaj(const std::string& bajty)
    {
        dir.ZapiszMape("t.map", bajty);
        return Mapa.WczytajMape();
    }
    KatalogGry dir;
};

// 625 cells numbered 0..4 cycling, as raw bytes, with optional separator after each row.
std::string Wzor(const std::string& poWierszu)
{
    // Cell n = r*MAX + c holds a pellet when n is divisible by 3 and a wall otherwise, so 625
    // cells give 209 pellets.
    std::string s;
    for (int r = 0; r < MAX; ++r) {
        for (int c = 0; c < MAX; ++c)
            s += static_cast<char>(((r * MAX + c) % 3 == 0) ? KOD_JEDZENIE : KOD_SCIANA);
        // The separator also follows the last row, so trailing white space must be skipped too.
        s += poWierszu;
    }
    return s;
}

// The board loaded with no separators is the reference. Before each reload the board is filled
// with 7, so any cell the load skipped would show up. The count is zeroed because loading adds to
// it rather than replacing it.
TEST_F(MapaTest, KonceLiniiNieZmieniajaPlanszy)
{
    ASSERT_TRUE(Wczytaj(Wzor("")));
    int8_t bez[MAX][MAX];
    std::memcpy(bez, Tablica, sizeof bez);
    const uint32_t pelletsBez = IleJedzenia;
    for (const char* koniec : {"\n", "\r\n", " \t"}) {
        IleJedzenia = 0;
        std::memset(Tablica, 7, sizeof Tablica);
        ASSERT_TRUE(Wczytaj(Wzor(koniec))) << koniec;
        EXPECT_EQ(0, std::memcmp(bez, Tablica, sizeof bez)) << "separator " << int(koniec[0]);
        EXPECT_EQ(pelletsBez, IleJedzenia);
    }
    EXPECT_EQ(209u, pelletsBez);   // every third of 625 cells
}

// The space moves the pellet's byte from 3 to 4, but white space is not a cell, so it still lands
// on cell 3. With the two tabs the byte is 6 and three white bytes are skipped. All 625 wall bytes
// are still read, so the last cell is a wall.
TEST_F(MapaTest, SpacjaWWierszuPrzesuwaDalszeKomorki)
{
    std::string bajty(625, KOD_SCIANA);
    bajty[3] = KOD_JEDZENIE;
    bajty.insert(2, " ");
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(KOD_JEDZENIE, Tablica[0][3]);
    bajty.insert(1, "\t\t");   // two more: the pellet still lands on column 3
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(KOD_JEDZENIE, Tablica[0][3]);
    EXPECT_EQ(KOD_SCIANA, Tablica[MAX - 1][MAX - 1]);
}

// 600 bytes fill cells 0..599. Cell 599 is row 23, column 24. Row 24 had walls written beforehand,
// and the load turns it to floor.
TEST_F(MapaTest, KrotkiPlikDopelniaZerami)
{
    std::string bajty(600, KOD_JEDZENIE);
    std::memset(Tablica, KOD_SCIANA, sizeof Tablica);
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(600u, IleJedzenia);
    EXPECT_EQ(KOD_JEDZENIE, Tablica[MAX - 2][MAX - 1]);
    for (int c = 0; c < MAX; ++c)
        EXPECT_EQ(KOD_PODLOGA, Tablica[MAX - 1][c]);
}

// An empty file still loads successfully: every cell becomes floor.
TEST_F(MapaTest, PustyPlikToSamaPodloga)
{
    std::memset(Tablica, KOD_SCIANA, sizeof Tablica);
    ASSERT_TRUE(Wczytaj(""));
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            ASSERT_EQ(KOD_PODLOGA, Tablica[r][c]);
    EXPECT_EQ(0u, IleJedzenia);
}

// Only the first 625 cells are read, so the 50 pellets after them add nothing.
TEST_F(MapaTest, DluzszyPlikCzytaTylko625Komorek)
{
    std::string bajty(625, KOD_SCIANA);
    bajty += std::string(50, KOD_JEDZENIE);
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(0u, IleJedzenia);
}

// A directory opens on Linux but every read fails: it counts as no file at all.
TEST_F(MapaTest, BrakPlikuNiczegoNieRusza)
{
    // Both names must fail and leave the prefilled board and the count of 17 as they were.
    std::filesystem::create_directory(dir.Sciezka() / "data/mapy/katalog.map");
    for (const char* nazwa : {"data/mapy/nie-ma.map", "data/mapy/katalog.map"}) {
        std::memset(Tablica, KOD_JEDZENIE, sizeof Tablica);
        IleJedzenia = 17;
        Mapa.NazwaPliku = nazwa;
        EXPECT_FALSE(Mapa.WczytajMape()) << nazwa;
        EXPECT_EQ(17u, IleJedzenia) << nazwa;
        EXPECT_EQ(KOD_JEDZENIE, Tablica[12][12]) << nazwa;
        EXPECT_EQ(KOD_JEDZENIE, Tablica[0][0]) << nazwa;
    }
}

// ASCII digits are raw codes, not numbers. None of them counts as a pellet, and the start scan
// finds no ghost and no player cell, so the player keeps 7.0.
TEST_F(MapaTest, CyfryZamiastBajtowNicNieZnacza)
{
    std::string bajty(625, '1');
    bajty[30] = '2';
    bajty[40] = '3';
    bajty[50] = '5';
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(0u, IleJedzenia);
    EXPECT_EQ('1', Tablica[0][0]);   // code 49: walkable, no wall
    Zorbit.PozX = Zorbit.PozZ = 7.0f;
    EXPECT_EQ(0, InicjalizujDuchy());
    EXPECT_EQ(7.0f, Zorbit.PozX);
}

// The loader adds to what IleJedzenia already holds: 5 + 1 = 6.
TEST_F(MapaTest, PastylkiDodajaSieDoLicznika)
{
    IleJedzenia = 5;
    std::string bajty(625, KOD_PODLOGA);
    bajty[100] = KOD_JEDZENIE;
    ASSERT_TRUE(Wczytaj(bajty));
    EXPECT_EQ(6u, IleJedzenia);
}

// GetNazwaPliku first moves the counter on (9 to 10) and stores the built name. In Intro it
// returns the intro map and leaves the counter alone. Inicjalizuj clears the counter and the turn,
// but not the bonus phase.
TEST(NazwaPliku, KolejneNumeryIIntro)
{
    Mapa.LicznikPliku = 9;
    Stan = Menu;
    EXPECT_EQ("data/mapy/10.map", Mapa.GetNazwaPliku());
    EXPECT_EQ(10, Mapa.LicznikPliku);
    EXPECT_EQ("data/mapy/10.map", Mapa.NazwaPliku);
    Stan = Intro;
    EXPECT_EQ("data/mapy/intro.map", Mapa.GetNazwaPliku());
    EXPECT_EQ(10, Mapa.LicznikPliku);
    Mapa.KatObrotu = 33;
    Mapa.FazaBonusu = 1.5f;
    Mapa.Inicjalizuj();
    EXPECT_EQ(0, Mapa.LicznikPliku);
    EXPECT_EQ(0u, Mapa.KatObrotu);
    EXPECT_EQ(1.5f, Mapa.FazaBonusu);
    EXPECT_EQ("data/mapy/intro.map", Mapa.NazwaPliku);
}

// Cells are scanned row by row and only 30 ghosts are placed. Ghost 29 is i=29, which is row
// 1+29/20=2 and column 1+9=10. Of two player cells, the later one in the scan (row 20) wins.
TEST(StartDuchow, TrzydziestuDuchowIOstatniGracz)
{
    std::memset(Tablica, KOD_PODLOGA, sizeof Tablica);
    for (int i = 0; i < 31; ++i)
        Tablica[1 + i / 20][1 + i % 20] = KOD_START_DUCHA;
    Tablica[5][6] = KOD_START_ZORBITA;
    Tablica[20][3] = KOD_START_ZORBITA;
    EXPECT_EQ(30, InicjalizujDuchy());
    EXPECT_FLOAT_EQ(1.5f, Duch[0].PozX);
    EXPECT_FLOAT_EQ(1.5f, Duch[0].PozZ);
    EXPECT_FLOAT_EQ(2.5f, Duch[29].PozX);   // the 30th cell: row 2, column 10
    EXPECT_FLOAT_EQ(10.5f, Duch[29].PozZ);
    EXPECT_FLOAT_EQ(20.5f, Zorbit.PozX);
    EXPECT_FLOAT_EQ(3.5f, Zorbit.PozZ);
    EXPECT_EQ(KOD_START_DUCHA, Tablica[2][11]);   // the 31st stays a plain walkable cell
}

// The turn gains whole degrees per frame, dropping the fraction; the phase keeps it.
TEST(Animacja, KrokAnimacji)
{
    // Degrees are the frame time divided by 10, truncated: 9→0, 16→1, 25→2. The phase grows by
    // 0.005 per ms with nothing dropped.
    const struct {
        uint32_t opoznienie, kat;
    } przypadki[] = {{0, 0}, {9, 0}, {10, 1}, {16, 1}, {25, 2}, {1000, 100}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opoznienie);
        Mapa.KatObrotu = 7;
        Mapa.FazaBonusu = 1.0f;
        Opoznienie = p.opoznienie;
        Mapa.Animuj();
        EXPECT_EQ(Mapa.KatObrotu, 7 + p.kat);
        EXPECT_FLOAT_EQ(Mapa.FazaBonusu, 1.0f + 0.005f * p.opoznienie);
    }
    // Nine 9 ms frames turn nothing at all.
    Mapa.KatObrotu = 0;
    Opoznienie = 9;
    for (int i = 0; i < 9; ++i)
        Mapa.Animuj();
    EXPECT_EQ(Mapa.KatObrotu, 0u);
}

// 20 ms gives 2 degrees, and 0xFFFFFFFF + 2 wraps round to 1 in 32 bits.
TEST(Animacja, KatZawijaSieJakLiczba32Bitowa)
{
    Mapa.KatObrotu = 0xFFFFFFFFu;
    Opoznienie = 20;
    Mapa.Animuj();
    EXPECT_EQ(Mapa.KatObrotu, 1u);
}

} // namespace
