// Every screen's words in every language fit where the game's own do at 640x480: the heads-up
// line with five-digit scores and a bonus count and the frame-rate line within the width, the
// level banner within the screen, the end screen's five rows within the screen; and the level
// editor's palette and keys within its side frame, each of its status lines whole in its two rows.
#include "support/rys_pomoc.h"

#include "game/edytor_sesja.h"
#include "platform/kody_klawiszy.h"
#include "render/edytor.h"
#include "render/glify.h"
#include "support/katalog_tymczasowy.h"
#include "state/jezyk.h"
#include "state/wyniki.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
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

// The units of the text row at y that show a glyph, from x0 to the screen's right edge: the
// editor's background and board are dark, its words bright.
int JasneOd(int x0, int y)
{
    int n = 0;
    for (int x = x0; x < 640; ++x) {
        const auto p = Piksel(x, y + 10);
        n += std::max({p[0], p[1], p[2]}) > 100;
    }
    return n;
}

// The statuses the editor gives for a level with many faults, as it is checked, saved, played,
// left and paged: every one whose words are all the game's own.
std::vector<std::string> StatusyEdytora()
{
    KatalogTymczasowy k;
    std::string tekst;
    for (int l = 0; l < MAX; ++l) {
        for (int c = 0; c < MAX; ++c) {
            const bool obwod = l == 0 || c == 0 || l == MAX - 1 || c == MAX - 1;
            tekst += obwod || l == 4 ? '#' : l < 4 ? '.' : l == 23 && c == 23 ? 'P' : ' ';
        }
        tekst += '\n';
    }
    std::filesystem::create_directories(k.Sciezka() / "moje");
    KatalogTymczasowy::Zapisz(k / "moje/1.txt", tekst);   // 69 pellets walled in
    SesjaEdytora s;
    s.Otworz(k / "moje", "", k / "stan");
    std::vector<std::string> statusy{s.Status()};
    const auto zmien = [&s](int linia) {
        s.Nacisnij(true, linia, 10);
        s.Pusc();
    };
    s.Specjalny(KLAWISZ_F5);
    statusy.push_back(s.Status());
    zmien(10);
    s.Klawisz(KLAWISZ_ESC);
    statusy.push_back(s.Status());
    s.Specjalny(KLAWISZ_PGDN);
    statusy.push_back(s.Status());
    s.Klawisz(KLAWISZ_CTRL_S);
    statusy.push_back(s.Status());
    zmien(11);
    SesjaEdytora potem;   // the unsaved change kept for the next session
    potem.Otworz(k / "moje", "", k / "stan");
    statusy.push_back(potem.Status());
    s.Klawisz(KLAWISZ_CTRL_S);
    s.Specjalny(KLAWISZ_PGDN);
    s.Specjalny(KLAWISZ_PGDN);
    statusy.push_back(s.Status());
    return statusy;
}

TEST_P(WJezyku, EdytorMiesciSie)
{
    const std::vector<std::string> statusy = StatusyEdytora();
    ASSERT_EQ(std::set<std::string>(statusy.begin(), statusy.end()).size(), statusy.size());
    ObrazEdytora o;
    o.Wybrany = -1;   // no frame round a palette entry
    for (const std::string& status : statusy) {
        o.Status = status;
        RysujEdytor(o);
        // The two rows hold it all, but for the space where it breaks.
        const int dlugosc = static_cast<int>(DlugoscNapisu(status.c_str()));
        EXPECT_GE(JasneOd(0, 20) + JasneOd(0, 4), KROK_ZNAKU * (dlugosc - 1)) << status;
    }
    for (int i = 0; i < ILE_KLOCKOW; ++i)   // the names right of the palette's samples
        EXPECT_EQ(JasneOd(473, 414 - 30 * i), Szerokosc({std::to_string(i + 1) + " " + _(NAZWY_PALETY[i])}))
            << NAZWY_PALETY[i];
    int y = 200;
    for (const WierszKlawiszy& k : KLAWISZE_EDYTORA) {   // the keys right of the board
        EXPECT_EQ(JasneOd(440, y), Szerokosc({_(k.tekst)})) << k.tekst;
        y -= 18;
    }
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
