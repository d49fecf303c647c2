// The demo file: what is written reads back the same, runs of an event fold into one line,
// every kind of bad file is refused with the line at fault, and the level files are summed.
#include "demo/demo.h"
#include "support/katalog_gry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using R = RodzajZdarzenia;

// Drains the reader by calling Nastepne until it returns false. The caller then checks Blad to
// tell a clean end from a fault, since both stop the loop.
std::vector<Zdarzenie> CzytajWszystko(CzytnikDema& c)
{
    std::vector<Zdarzenie> z;
    Zdarzenie e{};
    while (c.Nastepne(e))
        z.push_back(e);
    return z;
}

constexpr const char* NAGLOWEK = "zorbit3d-demo 1 crc32 intro.map=- 1.map=0000abcd\nseed 7\nstart 250\n";

TEST(Demo, ZapisanyCzytaSieTakSamoAPowtorzeniaIdaJednaLinia)
{
    // The seed 4000000000 is past the signed 32-bit range but fits an unsigned one. The absent
    // intro is written as "-", and the sum 0xcbf43926 as eight lowercase hex digits.
    const NaglowekDema n{WERSJA_DEMA, {{"intro.map", false, 0}, {"1.map", true, 0xcbf43926}}, 4000000000u, 231};
    // Equal neighbours fold: the three Krok 0 become "i 0 x3" and the two Klawisz 13 become "k 13
    // x2". The Obraz and the Timer break the runs. The last Krok carries 4294967295, the largest
    // unsigned 32-bit value.
    const std::vector<Zdarzenie> zdarzenia = {
        {R::Obraz, 0},  {R::Krok, 0},       {R::Krok, 0},      {R::Krok, 0},  {R::Klawisz, 13},
        {R::Klawisz, 13}, {R::Specjalny, 101}, {R::Timer, 0}, {R::Obraz, 0}, {R::Krok, 4294967295u},
    };
    std::ostringstream wy;
    ZapiszNaglowek(wy, n);
    ZapisDema zapis(wy);
    for (const Zdarzenie& z : zdarzenia)
        zapis.Dopisz(z);
    // A run is known to be over only when a different event or the end comes, so the final "i
    // 4294967295" line appears after Dokoncz.
    zapis.Dokoncz();
    EXPECT_EQ(wy.str(),
              "zorbit3d-demo 1 crc32 intro.map=- 1.map=cbf43926\nseed 4000000000\nstart 231\n"
              "d\ni 0 x3\nk 13 x2\ns 101\nt 0\nd\ni 4294967295\n");

    const std::string tekst = wy.str();
    CzytnikDema c(tekst, "a.demo");
    NaglowekDema przeczytany;
    // The header must be read before any event; on failure Blad holds the one-line reason.
    ASSERT_TRUE(c.Naglowek(przeczytany)) << c.Blad();
    EXPECT_EQ(przeczytany.Poziomy, n.Poziomy);
    EXPECT_EQ(przeczytany.Ziarno, n.Ziarno);
    EXPECT_EQ(przeczytany.Start, n.Start);
    // Reading expands each folded line back into its separate events, so all ten come back in
    // order.
    EXPECT_EQ(CzytajWszystko(c), zdarzenia);
    EXPECT_EQ(c.Blad(), "");
}

TEST(Demo, DlugiCiagDzieliSieNaLinie)
{
    std::ostringstream wy;
    ZapisDema zapis(wy);
    // Two steps past the cap: the first line carries NAJDLUZSZY_CIAG as its count, and the two
    // left over go into a second line.
    for (uint32_t i = 0; i < NAJDLUZSZY_CIAG + 2; ++i)
        zapis.Dopisz({R::Krok, 0});
    zapis.Dokoncz();
    EXPECT_EQ(wy.str(), "i 0 x" + std::to_string(NAJDLUZSZY_CIAG) + "\ni 0 x2\n");
}

TEST(Demo, WindowsoweKonceLiniiIBrakOstatniegoNieSzkodza)
{
    // Every line ends in CR LF except the last, "d", which has no line end at all; both still
    // read.
    const std::string tekst = "zorbit3d-demo 1 crc32 intro.map=-\r\nseed 1\r\nstart 0\r\nk 27\r\nd";
    CzytnikDema c(tekst, "a.demo");
    NaglowekDema n;
    ASSERT_TRUE(c.Naglowek(n)) << c.Blad();
    EXPECT_EQ(CzytajWszystko(c), (std::vector<Zdarzenie>{{R::Klawisz, 27}, {R::Obraz, 0}}));
    EXPECT_EQ(c.Blad(), "");
}

// Each bad file gives one line: the file, the line at fault and what is wrong with it.
TEST(Demo, ZlePlikiMowiaCoIGdzie)
{
    const struct {
        std::string tekst;
        const char* blad;
    } przypadki[] = {
        {"", "a.demo: empty, not a Zorbit3D demo"},
        {"\x89PNG\r\n", "a.demo:1: not a Zorbit3D demo"},
        {"zorbit3d-demo 2 sha1 whatever\n", "a.demo: demo format version 2, this game plays version 1"},
        {"zorbit3d-demo 1 md5\n", "a.demo:1: level checksums \"crc32\" expected"},
        {"zorbit3d-demo 1 crc32 1.map=12345\n", "a.demo:1: cannot read the level file \"1.map=12345\""},
        {"zorbit3d-demo 1 crc32 =-\n", "a.demo:1: cannot read the level file \"=-\""},
        {"zorbit3d-demo 1 crc32\nseed 1\n", "a.demo:2: the header ends early"},
        {"zorbit3d-demo 1 crc32\nstart 1\nseed 1\n", "a.demo:2: \"seed NUMBER\" expected, not \"start 1\""},
        {"zorbit3d-demo 1 crc32\nseed -1\n", "a.demo:2: \"seed NUMBER\" expected, not \"seed -1\""},
        {std::string(NAGLOWEK) + "k 256\n", "a.demo:4: cannot read the event \"k 256\""},
        {std::string(NAGLOWEK) + "d\nx 5\n", "a.demo:5: cannot read the event \"x 5\""},
        {std::string(NAGLOWEK) + "d 3\n", "a.demo:4: cannot read the event \"d 3\""},
        {std::string(NAGLOWEK) + "i\n", "a.demo:4: cannot read the event \"i\""},
        {std::string(NAGLOWEK) + "i 4294967296\n", "a.demo:4: cannot read the event \"i 4294967296\""},
        {std::string(NAGLOWEK) + "t 2147483648\n", "a.demo:4: cannot read the event \"t 2147483648\""},
        {std::string(NAGLOWEK) + "i 5 x1\n", "a.demo:4: cannot read the event \"i 5 x1\""},
        {std::string(NAGLOWEK) + "i 5 x\n", "a.demo:4: cannot read the event \"i 5 x\""},
        {std::string(NAGLOWEK) + "i 5 x2 x2\n", "a.demo:4: cannot read the event \"i 5 x2 x2\""},
        {std::string(NAGLOWEK) + "i 0 x100001\n", "a.demo:4: cannot read the event \"i 0 x100001\""},
        {std::string(NAGLOWEK) + "\n", "a.demo:4: cannot read the event \"\""},
        {std::string(NAGLOWEK) + "k\x01\xff" + std::string(60, 'z') + "\n",
         "a.demo:4: cannot read the event \"k??zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        CzytnikDema c(p.tekst, "a.demo");
        NaglowekDema n;
        // Events are read only after a good header; either way Blad gives exactly the expected
        // line.
        if (c.Naglowek(n))
            CzytajWszystko(c);
        EXPECT_EQ(c.Blad(), p.blad);
    }
}

TEST(Demo, Crc32JakZlib)
{
    // "123456789" gives the usual CRC-32 check value, and empty input gives 0.
    EXPECT_EQ(Crc32("123456789", 9), 0xcbf43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    // The third argument carries on from an earlier sum, so summing in two pieces equals summing
    // once.
    EXPECT_EQ(Crc32("6789", 4, Crc32("12345", 5)), 0xcbf43926u);   // in pieces as in one
}

// The game reads the intro and the numbered levels up to the first gap; nothing past it counts.
TEST(Demo, PoziomyDoPierwszejLuki)
{
    KatalogGry katalog;
    // 2.map is empty but present, with sum 0. 3.map is missing, so 4.map past the gap is not
    // listed, and inny.map has no number.
    katalog.ZapiszMape("1.map", "123456789");
    katalog.ZapiszMape("2.map", "");
    katalog.ZapiszMape("4.map", "past the gap");
    katalog.ZapiszMape("inny.map", "not a level");
    // With no intro.map the first entry still appears, marked absent with sum 0.
    const std::vector<PlikPoziomu> bez = PoziomyGry();
    EXPECT_EQ(bez, (std::vector<PlikPoziomu>{{"intro.map", false, 0}, {"1.map", true, 0xcbf43926}, {"2.map", true, 0}}));

    katalog.ZapiszMape("intro.map", "x");
    EXPECT_EQ(PoziomyGry().front().Jest, true);
}

TEST(Demo, RoznicaPoziomowMowiKtory)
{
    // Levels as the demo recorded them; each case below changes one thing.
    const std::vector<PlikPoziomu> demo = {{"intro.map", true, 1}, {"1.map", true, 2}, {"2.map", true, 3}};
    const struct {
        std::vector<PlikPoziomu> tutaj;
        const char* roznica;
    } przypadki[] = {
        {demo, ""},
        {{{"intro.map", true, 1}, {"1.map", true, 9}, {"2.map", true, 3}}, "1.map differs"},
        {{{"intro.map", true, 1}, {"1.map", true, 2}}, "2.map is missing"},
        {{{"intro.map", false, 0}, {"1.map", true, 2}, {"2.map", true, 3}}, "intro.map is missing"},
        {{{"intro.map", true, 1}, {"1.map", true, 2}, {"2.map", true, 3}, {"3.map", true, 4}}, "3.map is new"},
    };
    // A changed sum "differs", a file absent here "is missing", and a file only here "is new".
    for (const auto& p : przypadki)
        EXPECT_EQ(RoznicaPoziomow(demo, p.tutaj), p.roznica);
    // Absent in the demo but present here counts as new, not as differing.
    EXPECT_EQ(RoznicaPoziomow({{"intro.map", false, 0}}, {{"intro.map", true, 5}}), "intro.map is new");
}

} // namespace
