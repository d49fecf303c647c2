// The frame loop and the transitions, driven by the fake clock.
#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "platform/dzwiek.h"
#include "game/przebieg.h"
#include "state/stan.h"
#include "support/katalog_gry.h"
#include "support/platform_fake.h"
#include "support/stan_testow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Playable level written as 1.map to 3.map. Its 23 by 23 interior has 529 cells; taking away P, B,
// the three G and the one inner wall leaves the 523 pellets the tests expect. The B at row 2,
// column 10 is read back as KOD_BONUS.
const char* const POZIOM[MAX] = {
    "#########################",
    "#P.......#.........G....#",
    "#.........B.............#",
    "#...........G...........#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#.......................#",
    "#......................G#",
    "#########################",
};

// Title board with two G and a P and no pellets. The P at row 3, column 12 gives the start PozX
// 3.5, PozZ 12.5 checked below, so X follows the row and Z the column, each at the cell's centre.
const char* const INTRO[MAX] = {
    "#########################", "#G                     G#", "#                       #",
    "#           P           #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#                       #", "#                       #", "#                       #",
    "#########################",
};

class Przebieg : public ::testing::Test {
protected:
    // Every test begins in Intro with intro.map loaded and all three level files present. Tests
    // that need other files remove or replace them after this has run.
    void SetUp() override
    {
        JakNowyProces();
        dir.ZapiszMape("intro.map", KatalogGry::Plansza(INTRO));
        for (const char* n : {"1.map", "2.map", "3.map"})
            dir.ZapiszMape(n, KatalogGry::Plansza(POZIOM));
        Stan = Intro;
        Inicjalizuj();
    }
    // One idle step at fake time t (ms).
    void Krok(unsigned t)
    {
        fake::czas = t;
        IdleStep();
    }
    int Fanfary() const
    {
        // Counts only plays that match both the fanfare path and SND_ASYNC, so any other sound, or
        // the fanfare played with other flags, is not counted.
        int n = 0;
        for (const auto& d : fake::dzwieki)
            n += d == fake::Dzwiek{"data/sfx/fanfary.wav", SND_ASYNC};
        return n;
    }
    KatalogGry dir;
};

TEST_F(Przebieg, InicjalizujStawiaIntro)
{
    EXPECT_EQ(Intro, Stan);
    EXPECT_EQ(1u, WyborMenu);
    EXPECT_EQ(0, Mapa.LicznikPliku);
    EXPECT_EQ("data/mapy/intro.map", Mapa.NazwaPliku);
    EXPECT_EQ(2u, IleDuchow);
    EXPECT_EQ(3, Zorbit.Zycia);
    EXPECT_FLOAT_EQ(3.5f, Zorbit.PozX);
    EXPECT_FLOAT_EQ(12.5f, Zorbit.PozZ);
}

TEST_F(Przebieg, PierwszyKrokNieRusza)
{
    // G at row 1, column 1 puts Duch[0] at PozX 1.5.
    Duch[0].KierX = 1;   // travelling, so only a zero frame time keeps it in place
    Duch[0].ChcianyKierX = 1;
    CzasStary = 4000;    // what start-up reads just before the main loop
    // Although 100 ms have passed and Opoznienie records them, the ghost must still be at 1.5
    // after this step. The step at 4200 is the first to move it.
    Krok(4100);
    EXPECT_FLOAT_EQ(1.5f, Duch[0].PozX);
    EXPECT_EQ(100u, Opoznienie);
    EXPECT_EQ(4100u, CzasStary);
    EXPECT_EQ(1, fake::przerysowania);
    Krok(4200);
    EXPECT_GT(Duch[0].PozX, 1.5f);
}

TEST_F(Przebieg, KolejnePoziomyAzDoKonca)
{
    Stan = Menu;
    NowaGra();
    EXPECT_EQ(NextPlanszaTemp, Stan);
    EXPECT_EQ(1, Mapa.LicznikPliku);
    EXPECT_EQ(523u, IleJedzenia);   // 23 x 23 inside, less P, B, three G and one wall
    EXPECT_EQ(3u, IleDuchow);
    // Files 2 and 3 load and wait on NextPlanszaTemp. 4.map does not exist, so the fourth pass
    // ends on KoniecTemp. The fanfare still plays on that pass, which brings the count to 3.
    for (int poziom = 2; poziom <= 4; ++poziom) {
        Stan = NextPlansza;   // as the last pellet leaves it
        IleJedzenia = 0;
        Krok(1000u * poziom);
        EXPECT_EQ(poziom, Mapa.LicznikPliku);
        EXPECT_EQ(poziom <= 3 ? NextPlanszaTemp : KoniecTemp, Stan) << poziom;
        EXPECT_EQ(poziom - 1, Fanfary());
    }
    EXPECT_EQ("data/mapy/4.map", Mapa.NazwaPliku);
    EXPECT_EQ(KOD_BONUS, Tablica[2][10]);   // the cleared board stays behind the end screen
    EXPECT_EQ(3, Zorbit.Zycia);
}

TEST_F(Przebieg, BezDzwiekuBezFanfar)
{
    Stan = Menu;
    NowaGra();
    // Sound is switched off only after NowaGra, so the level change alone is tested without it.
    SoundOn = false;
    Stan = NextPlansza;
    Krok(10);
    EXPECT_EQ(NextPlanszaTemp, Stan);
    EXPECT_EQ(0, Fanfary());
}

TEST_F(Przebieg, NowaGraBezPierwszegoPoziomuKonczyGre)
{
    // With no first level the game goes straight to its end screen and the score is cleared. Its
    // 40 points become 0 and LicznikPliku stops at 1.
    std::filesystem::remove(dir.Sciezka() / "data/mapy/1.map");
    Punkty = 40;
    Stan = Menu;
    NowaGra();
    EXPECT_EQ(KoniecTemp, Stan);
    EXPECT_EQ(1, Mapa.LicznikPliku);
    EXPECT_EQ(0u, Punkty);
}

// A level with no pellet is cleared as soon as it is read: the game goes on to the next
// file with its fanfare, as if the last pellet had just been eaten. An unreadable file
// (a directory) is a missing one.
struct PlanszaBezJedzenia {
    const char* opis;
    // Each slot is rewritten or removed before NowaGra runs. An empty entry writes a zero-length
    // file, which is different from nullptr, where no file is written at all.
    const char* pliki[3];   // 1.map .. 3.map: "P" a playable level, "" empty, "F" 0xFF bytes,
                            // "#" walls only, "D" a directory, nullptr no file
    bool pierwszaZjedzona;  // level 1 is played to its last pellet first
    // The number of the file that stopped the chain: the first playable level, or one past the
    // last file found.
    int32_t licznik;        // LicznikPliku once the game waits again
    StanProgramu stan;
    int fanfary;
};

// Gives gtest the case's description when it prints a failing parameter.
void PrintTo(const PlanszaBezJedzenia& p, std::ostream* os)
{
    *os << p.opis;
}

class BezJedzenia : public Przebieg, public ::testing::WithParamInterface<PlanszaBezJedzenia> {};

TEST_P(BezJedzenia, PlanszaZaliczonaOdRazu)
{
    const auto& p = GetParam();
    for (int i = 0; i < 3; ++i) {
        const std::string nazwa = std::to_string(i + 1) + ".map";
        std::filesystem::remove(dir.Sciezka() / "data/mapy" / nazwa);
        const std::string rodzaj = p.pliki[i] ? p.pliki[i] : "-";
        if (rodzaj == "P")
            dir.ZapiszMape(nazwa, KatalogGry::Plansza(POZIOM));
        else if (rodzaj == "F")
            dir.ZapiszMape(nazwa, std::string(700, '\xFF'));
        else if (rodzaj == "#")
            dir.ZapiszMape(nazwa, std::string(625, KOD_SCIANA));
        else if (rodzaj == "D")
            std::filesystem::create_directory(dir.Sciezka() / "data/mapy" / nazwa);
        else if (rodzaj.empty())
            dir.ZapiszMape(nazwa, "");
    }
    Stan = Menu;
    NowaGra();
    if (p.pierwszaZjedzona) {
        ASSERT_EQ(NextPlanszaTemp, Stan);
        Stan = NextPlansza;   // as the last pellet leaves it
        IleJedzenia = 0;
    }
    // Stops as soon as the state leaves NextPlansza, after at most ten steps, so a chain of
    // cleared levels has to settle within them.
    for (unsigned t = 10; t <= 100 && (Stan == NextPlansza); t += 10)
        Krok(t);
    EXPECT_EQ(p.stan, Stan);
    EXPECT_EQ(p.licznik, Mapa.LicznikPliku);
    EXPECT_EQ(p.fanfary, Fanfary());
    // Only a playable level leaves pellets behind. An end screen reached through empty or missing
    // files leaves 0.
    EXPECT_EQ(p.stan == NextPlanszaTemp ? 523u : 0u, IleJedzenia);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, BezJedzenia, ::testing::Values(
    PlanszaBezJedzenia{"pusta_pierwsza", {"", "P", "P"}, false, 2, NextPlanszaTemp, 1},
    PlanszaBezJedzenia{"FF_pierwsza_i_ostatnia", {"F", nullptr, nullptr}, false, 2, KoniecTemp, 1},
    PlanszaBezJedzenia{"katalog_pierwsza", {"D", "P", "P"}, false, 1, KoniecTemp, 0},
    PlanszaBezJedzenia{"dwie_puste_po_pierwszej", {"P", "#", ""}, true, 4, KoniecTemp, 3},
    PlanszaBezJedzenia{"pusta_druga", {"P", "F", "P"}, true, 3, NextPlanszaTemp, 2},
    PlanszaBezJedzenia{"katalog_druga", {"P", "D", "P"}, true, 2, KoniecTemp, 1}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST_F(Przebieg, StanyPrzejscioweZnikajaWJednymKroku)
{
    Stan = Menu;
    NowaGra();
    Stan = Gra;
    Zorbit.PozX = 9.5f;
    Zorbit.Zlapany = true;
    Duch[1].PozX = 20.5f;
    Duch[1].KierZ = -1;
    Punkty = 77;
    // Reset must settle in one step. The player returns to the P cell (PozX 1.5) and is no longer
    // caught, while the score of 77 and the ghost's direction are kept.
    Stan = Reset;
    Krok(50);
    EXPECT_EQ(Gra, Stan);
    EXPECT_FALSE(Zorbit.Zlapany);
    EXPECT_FLOAT_EQ(1.5f, Zorbit.PozX);
    EXPECT_EQ(-1, Duch[1].KierZ);   // ghosts go home keeping their direction
    EXPECT_EQ(77u, Punkty);

    // Leaving the end screen clears the score and reloads the title board with LicznikPliku 0.
    Stan = Koniec;
    Krok(100);
    EXPECT_EQ(Intro, Stan);
    EXPECT_EQ(0u, Punkty);
    EXPECT_EQ(0, Mapa.LicznikPliku);
    EXPECT_EQ("data/mapy/intro.map", Mapa.NazwaPliku);
}

TEST_F(Przebieg, WMenuGraINaBanerzeNicSieNieRusza)
{
    Stan = Menu;
    NowaGra();
    for (StanProgramu zamrozony : {MenuGra, NextPlanszaTemp}) {
        Stan = zamrozony;
        Duch[0].KierZ = -1;
        const float z = Duch[0].PozZ;
        Opoznienie = 100;
        // A full 100 ms frame passes, yet the ghost must not move in either frozen state.
        Krok(fake::czas + 100);
        EXPECT_FLOAT_EQ(z, Duch[0].PozZ) << zamrozony;
        EXPECT_EQ(zamrozony, Stan);
    }
}

TEST_F(Przebieg, TimerDzialaWKazdymStanieIWznawiaSie)
{
    Stan = MenuGra;
    Duch[0].KierX = 1;
    Duch[0].ChcianyKierX = Duch[0].ChcianyKierZ = 0;
    // With the random source returning 1, the ghost moving along X is given a wanted KierZ of 1.
    fake::losy = {1};
    Timer(0);
    EXPECT_EQ(1, Duch[0].ChcianyKierZ);
    // Timer re-arms itself exactly once, 1000 ms ahead, even though the state is MenuGra.
    ASSERT_EQ(1u, fake::timery.size());
    EXPECT_EQ(1000u, fake::timery[0].kiedy);
}

struct PrzypadekFPS {
    unsigned odOstatniego;  // ms since the last update
    uint32_t klatek;        // frames counted before this one
    uint32_t fps;           // expected after the update
    bool przeliczone;
};

void PrintTo(const PrzypadekFPS& p, std::ostream* os)
{
    *os << p.odOstatniego << "ms_" << p.klatek << "klatek";
}

class LicznikKlatek : public ::testing::TestWithParam<PrzypadekFPS> {};

// UpdateFPS counts this frame. Once 1000 ms or more have passed, it sets fps to the frames divided
// by the whole seconds, zeroes the count and moves CzasStaryFPS to Czas. For example, 2000 ms with
// 99 earlier frames gives 100 / 2 = 50.
TEST_P(LicznikKlatek, TylkoPelneSekundy)
{
    const auto p = GetParam();
    CzasStaryFPS = 10000;
    Czas = 10000 + p.odOstatniego;
    LiczbaKlatek = p.klatek;
    fps = 7;
    UpdateFPS();
    EXPECT_EQ(p.fps, fps);
    EXPECT_EQ(p.przeliczone ? 0u : p.klatek + 1, LiczbaKlatek);
    EXPECT_EQ(p.przeliczone ? Czas : 10000u, CzasStaryFPS);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, LicznikKlatek, ::testing::Values(
    PrzypadekFPS{999, 50, 7, false},    // not yet a whole second
    PrzypadekFPS{1000, 59, 60, true},
    PrzypadekFPS{1900, 99, 100, true},  // 1.9 s counts as 1
    PrzypadekFPS{2000, 99, 50, true},
    PrzypadekFPS{3000, 100, 33, true})); // truncated

// Frames every 16 ms up to 992 ms never complete a second, so fps keeps its starting 0.
TEST(LicznikKlatekStart, ZeroDoPierwszejSekundy)
{
    Czas = CzasStaryFPS = LiczbaKlatek = fps = 0;
    for (Czas = 0; Czas < 1000; Czas += 16)
        UpdateFPS();
    EXPECT_EQ(0u, fps);
}

} // namespace
