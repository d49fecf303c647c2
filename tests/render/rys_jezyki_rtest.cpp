// Every screen's words in every language fit where the game's own do at 640x480: the heads-up
// line with five-digit scores and a bonus count and the frame-rate line within the width, the
// level banner within the screen, the end screen's five rows within the screen.
#include "support/rys_pomoc.h"

#include "render/glify.h"
#include "state/jezyk.h"
#include "state/wyniki.h"

#include <numeric>
#include <string>
#include <vector>

using namespace rys;

namespace {

// Every glyph lights the left half of its square, one pen step: a line lights 10 units for
// each character it prints, fewer when two overlap or one runs past the screen's edge. Square
// cells of 2 by 2 texels, the left column white.
void CzcionkaPolowek()
{
    constexpr int WYS = 2 * KOMORKI_CZCIONKI / 16;
    std::vector<uint8_t> rgb(32 * WYS * 3, 0);
    for (int y = 0; y < WYS; ++y)
        for (int x = 0; x < 32; x += 2)
            for (int c = 0; c < 3; ++c)
                rgb[(y * 32 + x) * 3 + c] = 255;
    Tekstura(TEKSTURA_CZCIONKI, 32, WYS, rgb);
}

// The units of the text row at y (its glyphs' lower edge) that show anything.
int Swiecace(int y)
{
    int n = 0;
    for (int x = 0; x < 640; ++x)
        n += !Jak(Piksel(x, y + 10), CZARNY);
    return n;
}

int Szerokosc(const std::vector<std::string>& czesci)
{
    return std::accumulate(czesci.begin(), czesci.end(), 0, [](int s, const std::string& c) {
        return s + KROK_ZNAKU * static_cast<int>(DlugoscNapisu(c.c_str()));
    });
}

struct WJezyku : ::testing::TestWithParam<std::string> {
    void SetUp() override
    {
        Przygotuj(640, 480);
        CzcionkaPolowek();
        BuildFont();
        ASSERT_TRUE(UstawJezyk(GetParam()));
    }
    void TearDown() override { UstawJezyk(""); }
};

TEST_P(WJezyku, PasekIBanerMieszczaSie)
{
    Mapa.LicznikPliku = 99;
    Zorbit.Zycia = 3;
    Punkty = 99999;
    Przezroczysty = true;
    BonusCzas = 10;
    Klatki = true;
    fps = 999;
    Stan = Gra;
    Wyswietlaj();
    EXPECT_EQ(Swiecace(460), Szerokosc({_("plansza:"), "99", _("zycia:"), "3", _("punkty:"), "99999", _("bonus:"),
                                        "10"}))
        << "the heads-up line";
    EXPECT_EQ(Swiecace(435), Szerokosc({_("fps:"), "999"})) << "the frame-rate line";
    Stan = NextPlanszaTemp;
    Klatki = false;
    Wyswietlaj();
    EXPECT_EQ(Swiecace(270), Szerokosc({_("plansza:"), "99"})) << "the banner";
}

TEST_P(WJezyku, PiecWierszyKonca)
{
    NajlepszeWyniki.assign(5, Wynik{99999, 99, "2026-12-13", "a-very-long-login-name"});
    WierszGry = 0;
    Stan = KoniecTemp;
    Wyswietlaj();
    for (int i = 0; i < 5; ++i)   // ">" or " ", the place, score, level, date, the name's first 16
        EXPECT_EQ(Swiecace(228 - 24 * i), KROK_ZNAKU * 44) << "row " << i;
}

std::vector<std::string> WlasneIKazdyJezyk()
{
    std::vector<std::string> kody = Jezyki();
    kody.insert(kody.begin(), "");
    return kody;
}

INSTANTIATE_TEST_SUITE_P(KazdyJezyk, WJezyku, ::testing::ValuesIn(WlasneIKazdyJezyk()),
                         [](const auto& info) { return info.param.empty() ? std::string("wlasne") : info.param; });

} // namespace
