// The best scores of the set in play: each game entered once, as its end screen shows, with the
// level it reached; nothing written while entries are off; the table shown only on the end screen;
// and a game played with entries on runs exactly as one without them.
#include "game/wyniki_gry.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "board/zestaw.h"
#include "game/klawisze.h"
#include "game/przebieg.h"
#include "game/wyniki_plik.h"
#include "state/stan.h"
#include "state/wyniki.h"
#include "support/demo_gracz.h"
#include "support/katalog_gry.h"
#include "support/katalog_tymczasowy.h"
#include "support/platform_fake.h"
#include "support/stan_testow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Level 1: one pellet just past the player along +z (Up), a ghost far off behind walls.
const char* const JEDEN_KASEK[MAX] = {
    "#########################", "#P.#                   G#", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################", "#########################", "#########################",
    "#########################",
};

class WynikiGry : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_DATA_HOME", dane.Sciezka().c_str(), 1);
        for (const char* n : {"intro.map", "1.map", "2.map"})
            dir.ZapiszMape(n, KatalogGry::Plansza(JEDEN_KASEK));
        JakNowyProces();
        Inicjalizuj();
    }
    void TearDown() override
    {
        WpisujWyniki(false);
        unsetenv("XDG_DATA_HOME");
    }

    static std::string Plik() { return PlikWynikow(PoziomyGry()); }
    static std::vector<Wynik> WPliku()
    {
        std::ostringstream nic;
        return CzytajTabele(Plik(), nic);
    }
    // A game at its last moments: score, lives and level; then the step that shows the end
    // screen from stan (KoniecTemp as the caught animation leaves it, NextPlansza past the last
    // level), and two more steps on it.
    static void Koncz(StanProgramu stan, uint32_t punkty, int32_t zycia, int32_t plansza)
    {
        Stan = Gra;
        IdleStep();
        Punkty = punkty;
        Zorbit.Zycia = zycia;
        Mapa.LicznikPliku = plansza;
        IleJedzenia = 0;
        Stan = stan;
        for (int i = 0; i < 3; ++i)
            IdleStep();
    }

    KatalogTymczasowy dane;
    KatalogGry dir;
};

TEST_F(WynikiGry, KoniecGryWpisanyRazZOsiagnietaPlansza)
{
    const struct {
        const char* opis;
        StanProgramu stan;
        uint32_t punkty;
        int32_t zycia, plansza;
        bool wlaczone;
        uint32_t wpisana;   // the level entered; 0: no entry
    } przypadki[] = {
        {"the last life lost on level 2", KoniecTemp, 40, 0, 2, true, 2},
        {"past the last level: the last one played", NextPlansza, 40, 3, 2, true, 2},
        {"a key on the end screen before the step", Koniec, 40, 0, 1, true, 1},
        {"a zero score", KoniecTemp, 0, 0, 2, true, 0},
        {"entries off: a replay, the tests, the benchmark", KoniecTemp, 40, 0, 2, false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove_all(dane.Sciezka() / "zorbit3d");
        WpisujWyniki(p.wlaczone);
        Koncz(p.stan, p.punkty, p.zycia, p.plansza);
        EXPECT_EQ(p.stan == Koniec ? Intro : KoniecTemp, Stan);
        if (p.wpisana == 0) {
            EXPECT_FALSE(std::filesystem::exists(dane.Sciezka() / "zorbit3d")) << "nothing written";
            EXPECT_EQ(WierszGry, -1);
            continue;
        }
        const std::vector<Wynik> tabela{NowyWynik(p.punkty, p.wpisana)};
        EXPECT_EQ(WPliku(), tabela) << "one entry, however many steps the end screen lasts";
        if (p.stan != Koniec) {
            EXPECT_EQ(NajlepszeWyniki, tabela);
            EXPECT_EQ(WierszGry, 0);
        }
    }
}

// The end screen shows the table as it stands, this game's row marked; leaving it clears both.
TEST_F(WynikiGry, KolejneGryITabelaNaEkranieKonca)
{
    WpisujWyniki(true);
    const struct {
        uint32_t punkty;
        int wiersz;
        std::vector<uint32_t> tabela;
    } gry[] = {{40, 0, {40}}, {70, 0, {70, 40}}, {50, 1, {70, 50, 40}}, {0, -1, {70, 50, 40}}};
    for (const auto& g : gry) {
        SCOPED_TRACE(g.punkty);
        Koncz(KoniecTemp, g.punkty, 0, 1);
        EXPECT_EQ(WierszGry, g.wiersz);
        EXPECT_EQ(NajlepszeWyniki, WPliku());
        std::vector<uint32_t> punkty;
        for (const Wynik& w : NajlepszeWyniki)
            punkty.push_back(w.Punkty);
        EXPECT_EQ(punkty, g.tabela);

        Klawisze('x', 0, 0);
        IdleStep();   // the key's step turns the end screen into the title, the next one clears the table
        IdleStep();
        EXPECT_EQ(Intro, Stan);
        EXPECT_TRUE(NajlepszeWyniki.empty());
        EXPECT_EQ(WierszGry, -1);
    }
}

// A folder that cannot be made costs the entry, with one line on stderr; the game goes on.
TEST_F(WynikiGry, NiezapisywalnyFolderKosztujeTylkoWpis)
{
    setenv("XDG_DATA_HOME", "/dev/null/dane", 1);
    WpisujWyniki(true);
    testing::internal::CaptureStderr();
    Koncz(KoniecTemp, 40, 0, 1);
    const std::string bledy = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(bledy.begin(), bledy.end(), '\n'), 1) << bledy;
    EXPECT_NE(bledy.find("the score was not kept"), std::string::npos) << bledy;
    EXPECT_EQ(KoniecTemp, Stan);
    EXPECT_TRUE(NajlepszeWyniki.empty());
    Klawisze('x', 0, 0);
    IdleStep();
    EXPECT_EQ(Intro, Stan);
}

// The same game, played with entries on and off, gives the same demo and the same dump: the
// pellet eaten, the end screen past the last level, a key back to the title and a new game.
TEST_F(WynikiGry, WpisNieZmieniaPrzebieguGry)
{
    auto zagraj = [](bool wpisy, std::string& demo) {
        std::ostringstream zrzut;
        GraczDemo gracz(7, &zrzut);
        WpisujWyniki(wpisy);
        for (unsigned char klawisz : {KLAWISZ_ENTER, KLAWISZ_ENTER, KLAWISZ_ENTER}) {
            gracz.Klawisz(klawisz);
            gracz.Przebieg(20);
        }
        gracz.Specjalny(KLAWISZ_GORA);
        for (int i = 0; i < 200; ++i)
            gracz.Przebieg(20);
        EXPECT_EQ(KoniecTemp, Stan);
        EXPECT_EQ(Punkty, 1u);
        for (unsigned char klawisz : {static_cast<unsigned char>('x'), KLAWISZ_ENTER, KLAWISZ_ENTER, KLAWISZ_ENTER}) {
            gracz.Klawisz(klawisz);
            for (int i = 0; i < 30; ++i)
                gracz.Przebieg(20);
        }
        demo = gracz.Zakoncz();
        return zrzut.str();
    };
    std::filesystem::remove(dir.Sciezka() / "data/mapy/2.map");   // level 1 is the last
    std::string demoZ, demoBez;
    const std::string zWpisem = zagraj(true, demoZ);
    EXPECT_EQ(WPliku().size(), 1u);
    std::filesystem::remove_all(dane.Sciezka() / "zorbit3d");
    const std::string bezWpisu = zagraj(false, demoBez);
    EXPECT_FALSE(std::filesystem::exists(dane.Sciezka() / "zorbit3d"));
    EXPECT_EQ(zWpisem, bezWpisu);
    EXPECT_EQ(demoZ, demoBez);
    EXPECT_NE(zWpisem.find("KoniecTemp level 2 score 1 lives 3"), std::string::npos) << zWpisem;
}

} // namespace
