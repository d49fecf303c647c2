// The player's own levels (--levels): which folders are refused and why, the level texts checked
// before anything changes, and the chosen folder's levels named, summed and loaded.
#include "board/mapa.h"
#include "board/poziom_tekst.h"
#include "board/zestaw.h"
#include "support/katalog_gry.h"
#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Poziom1()
{
    return KatalogTymczasowy::Czytaj(ZORBIT_ZRODLO "/poziomy/1.txt");
}

class PoziomyGracza : public ::testing::Test {
protected:
    void TearDown() override
    {
        PlanszaNaStarcie();
    }
    // Chooses the folder "moje" (relative, as a player names it); the reason and the fault lines.
    std::string Wybierz(std::vector<std::string>& bledy) { return WybierzPoziomyGracza("moje", bledy); }
    void Zapisz(const std::string& nazwa, const std::string& tresc)
    {
        fs::create_directories(gra.Sciezka() / "moje");
        KatalogTymczasowy::Zapisz((gra.Sciezka() / "moje" / nazwa).string(), tresc);
    }
    KatalogGry gra;   // the working directory, with data/mapy
};

TEST_F(PoziomyGracza, FolderOdrzuconyJednaLinia)
{
    const struct {
        const char* nazwa;
        std::vector<std::string> pliki;
        std::string powod;
    } przypadki[] = {
        {"no folder", {}, "moje: no such folder"},
        {"no level 1", {"2.map", "1.bmp"}, "moje: no level 1 (1.map or 1.txt)"},
        {"both kinds", {"1.map", "1.txt"}, "moje: both 1.map and 1.txt; keep one kind of level file in the folder"},
    };
    for (const auto& p : przypadki) {
        fs::remove_all(gra.Sciezka() / "moje");
        for (const std::string& plik : p.pliki)
            Zapisz(plik, Poziom1());
        std::vector<std::string> bledy;
        EXPECT_EQ(Wybierz(bledy), p.powod) << p.nazwa;
        EXPECT_TRUE(bledy.empty()) << p.nazwa;
        EXPECT_EQ(NazwaPlikuPoziomu(1), "data/mapy/1.map") << p.nazwa;
    }
    KatalogTymczasowy::Zapisz((gra.Sciezka() / "plik").string(), "");
    std::vector<std::string> bledy;
    EXPECT_EQ(WybierzPoziomyGracza("plik", bledy), "plik: not a folder");
}

// Every level text that would be played is checked, each fault named under the folder as given;
// a text past the first missing number is never played, so never checked.
TEST_F(PoziomyGracza, BledyTekstowNiczegoNieZmieniaja)
{
    std::string zly = Poziom1();
    zly[MAX + 1 + 7] = 'x';
    Zapisz("1.txt", Poziom1());
    Zapisz("2.txt", zly);
    Zapisz("3.txt", "");
    Zapisz("5.txt", zly);
    std::vector<std::string> bledy;
    EXPECT_EQ(Wybierz(bledy), "");
    EXPECT_EQ(bledy, (std::vector<std::string>{"moje/2.txt:2:8: unknown character 'x'",
                                               "moje/3.txt:1:1: board has 0 rows, expected 25"}));
    EXPECT_EQ(NazwaPlikuPoziomu(2), "data/mapy/2.map");
}

TEST_F(PoziomyGracza, TekstyGraneZPelnejSciezki)
{
    Zapisz("1.txt", Poziom1());
    Zapisz("2.txt", Poziom1());
    Zapisz("4.txt", "not played");
    gra.ZapiszMape("intro.map", std::string(MAX * MAX, KOD_SCIANA));
    std::vector<std::string> bledy;
    ASSERT_EQ(WybierzPoziomyGracza("moje/", bledy), "");
    EXPECT_TRUE(bledy.empty());
    const fs::path moje = gra.Sciezka() / "moje";
    EXPECT_EQ(NazwaPlikuPoziomu(0), "data/mapy/intro.map");
    EXPECT_EQ(NazwaPlikuPoziomu(2), (moje / "2.txt").string());

    // A level text's checksum is of the board it compiles to, not of its text: a demo names the
    // board as played. The set ends at the first number missing.
    const std::string tekst = Poziom1();
    const std::string komorki = SkompilujPoziom(tekst);
    const uint32_t suma = Crc32(komorki.data(), komorki.size());
    ASSERT_NE(suma, Crc32(tekst.data(), tekst.size()));
    const std::vector<PlikPoziomu> zestaw = PoziomyGry();
    ASSERT_EQ(zestaw.size(), 3u);
    EXPECT_EQ(zestaw[0].Nazwa, "intro.map");
    EXPECT_TRUE(zestaw[0].Jest);
    EXPECT_EQ(zestaw[1], (PlikPoziomu{"1.txt", true, suma}));
    EXPECT_EQ(zestaw[2], (PlikPoziomu{"2.txt", true, suma}));

    // Loaded from anywhere, as the compiled cells of the text.
    fs::current_path(fs::temp_directory_path());
    Mapa.NazwaPliku = NazwaPlikuPoziomu(1);
    IleJedzenia = 0;
    ASSERT_TRUE(Mapa.WczytajMape());
    EXPECT_EQ(Tablica[0][0], KOD_SCIANA);
    EXPECT_EQ(static_cast<std::size_t>(IleJedzenia), std::count(tekst.begin(), tekst.end(), '.'));
    const std::size_t p = tekst.find('P');
    const auto [x, z] = KomorkaZnaku(static_cast<int>(p / (MAX + 1)), static_cast<int>(p % (MAX + 1)));
    EXPECT_EQ(Tablica[x][z], KOD_START_ZORBITA);

    // The folder was read whole at the start: a text changed since plays as it was read, and a
    // level added since is not there.
    KatalogTymczasowy::Zapisz((moje / "2.txt").string(), "#");
    KatalogTymczasowy::Zapisz((moje / "3.txt").string(), tekst);
    Mapa.NazwaPliku = NazwaPlikuPoziomu(2);
    EXPECT_TRUE(Mapa.WczytajMape());
    const std::vector<PlikPoziomu> potem = PoziomyGry();   // the intro is not here: data/ is elsewhere now
    EXPECT_EQ(std::vector<PlikPoziomu>(potem.begin() + 1, potem.end()),
              std::vector<PlikPoziomu>(zestaw.begin() + 1, zestaw.end()));
}

// Each numbered file that cannot be read whole is named with its reason; nothing changes.
TEST_F(PoziomyGracza, PlikNieDoCzytaniaNazwanyZPowodem)
{
    Zapisz("1.map", std::string(MAX * MAX, KOD_JEDZENIE));
    const fs::path moje = gra.Sciezka() / "moje";
    ASSERT_EQ(mkfifo((moje / "2.map").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", moje / "3.map");
    fs::create_symlink("4.map", moje / "4.map");
    Zapisz("5.map", std::string(NAJWIEKSZY_PLIK_POZIOMU + 1, KOD_SCIANA));
    std::vector<std::string> bledy;
    EXPECT_EQ(Wybierz(bledy), "");
    EXPECT_EQ(bledy, (std::vector<std::string>{
                         "moje/2.map: cannot read the file (not a regular file)",
                         "moje/3.map: cannot read the file (not a regular file)",
                         "moje/4.map: cannot read the file (Too many levels of symbolic links)",
                         "moje/5.map: cannot read the file (over 65536 bytes)"}));
    EXPECT_EQ(NazwaPlikuPoziomu(1), "data/mapy/1.map");
}

TEST_F(PoziomyGracza, MapyZFolderu)
{
    Zapisz("1.map", std::string(MAX * MAX, KOD_JEDZENIE));
    Zapisz("1.txt.bak", "ignored");
    std::vector<std::string> bledy;
    ASSERT_EQ(Wybierz(bledy), "");
    EXPECT_EQ(NazwaPlikuPoziomu(1), (gra.Sciezka() / "moje" / "1.map").string());
    const std::vector<PlikPoziomu> zestaw = PoziomyGry();
    ASSERT_EQ(zestaw.size(), 2u);
    EXPECT_EQ(zestaw[1].Nazwa, "1.map");
}

} // namespace
