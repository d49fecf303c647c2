// The best scores' file: named by the set of levels, entered under a lock so that two games ending
// at once both land, a damaged or unreadable table set aside whole, and a folder that cannot be
// written costing the entry with one line on stderr.
#include "game/wyniki_plik.h"
#include "platform/maszyna.h"

#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

Wynik W(uint32_t punkty, std::string gracz = "jan")
{
    return {punkty, 2, "2026-12-13", std::move(gracz)};
}

bool JednaLinia(const std::string& s)
{
    return !s.empty() && s.find('\n') == s.size() - 1;
}

TEST(WynikiPlik, ZestawNazwanySumamiPlikowPoziomow)
{
    const std::vector<PlikPoziomu> zestaw = {
        {"intro.map", false, 0}, {"1.map", true, 0xabcd}, {"2.map", true, 0xcbf43926}};
    // Fixed: a change here would orphan every player's tables.
    EXPECT_EQ(IdZestawu(zestaw), "4ab63a22");
    std::vector<std::vector<PlikPoziomu>> inne(4, zestaw);
    inne[0][1].Suma = 0xabce;
    inne[1][2].Nazwa = "3.map";
    inne[2][0] = {"intro.map", true, 0};
    inne[3].pop_back();
    for (const auto& z : inne)
        EXPECT_NE(IdZestawu(z), "4ab63a22");

    setenv("XDG_DATA_HOME", "/x/dane", 1);
    EXPECT_EQ(PlikWynikow(zestaw), "/x/dane/zorbit3d/wyniki-4ab63a22.txt");
    unsetenv("XDG_DATA_HOME");
}

TEST(WynikiPlik, WpisyLadujaWPlikuWKolejnosci)
{
    KatalogTymczasowy k;
    const std::string plik = k / "dane/zorbit3d/wyniki-00000000.txt";
    std::ostringstream bledy;
    EXPECT_EQ(Wpisz(plik, W(0), bledy).Wiersz, -1);
    EXPECT_FALSE(fs::exists(plik));   // a zero score writes nothing

    const Wynik teraz = NowyWynik(40, 3);   // today and this login read back from the file
    EXPECT_EQ(Wpisz(plik, teraz, bledy).Wiersz, 0);
    const PoWpisie po = Wpisz(plik, W(70), bledy);
    EXPECT_EQ(po.Wiersz, 0);
    EXPECT_EQ(po.Tabela, (std::vector<Wynik>{W(70), teraz}));
    EXPECT_EQ(CzytajTabele(plik, bledy), po.Tabela);
    EXPECT_EQ(bledy.str(), "");
}

TEST(WynikiPlik, LoginIDataBezZnakowSterujacych)
{
    const std::string login = LoginGracza();
    EXPECT_FALSE(login.empty());
    EXPECT_LE(login.size(), NAJDLUZSZY_GRACZ);
    EXPECT_TRUE(std::all_of(login.begin(), login.end(), [](char c) { return c != '\t' && ZnakGracza(c); }));
    EXPECT_EQ(NowyWynik(1, 1).Gracz, login);
    ImieGracza = "Anna";   // the settings' name, or the page's field
    EXPECT_EQ(NowyWynik(1, 1).Gracz, "Anna");
    ImieGracza.clear();
    const std::string data = DataLokalna();
    ASSERT_EQ(data.size(), 10u);
    EXPECT_EQ(data[4], '-');
    EXPECT_EQ(data[7], '-');
}

// Each kind of table the game cannot use is moved aside exactly as it was, never over an earlier
// one, with one line on stderr; the game's score then begins a new table.
TEST(WynikiPlik, ZlaTabelaOdlozonaINowaZaczeta)
{
    std::string jedenascie = "zorbit3d-scores 1\n";
    for (int i = 0; i < 11; ++i)
        jedenascie += "10\t1\t2026-12-13\tjan\n";
    const struct {
        const char* nazwa;
        std::string tresc;   // "/" puts a folder in the table's place
        const char* blad;
    } przypadki[] = {
        {"garbage", "lorem ipsum\n", "damaged table (line 1: not a scores file)"},
        {"truncated", "zorbit3d-scores 1\n10\t1\t2026-12", "damaged table (line 2: line cut short)"},
        {"too many", jedenascie, "damaged table (line 12: more than ten entries)"},
        {"bad number", "zorbit3d-scores 1\n1e3\t1\t2026-12-13\tjan\n", "damaged table (line 2: bad score)"},
        {"binary", std::string("\0\1\2\3\xff\n", 6), "damaged table (line 1: not a scores file)"},
        {"unreadable", "/", "not a regular file"},
    };
    for (const auto& p : przypadki) {
        KatalogTymczasowy k;
        const std::string plik = k / "wyniki.txt";
        KatalogTymczasowy::Zapisz(plik + ".uszkodzony-1", "earlier");
        if (p.tresc == "/")
            fs::create_directory(plik);
        else
            KatalogTymczasowy::Zapisz(plik, p.tresc);
        std::ostringstream bledy;
        const PoWpisie po = Wpisz(plik, W(5), bledy);
        EXPECT_EQ(po.Wiersz, 0) << p.nazwa;
        EXPECT_EQ(po.Tabela, std::vector<Wynik>{W(5)}) << p.nazwa;
        const std::string linia =
            std::string("wyniki.txt: ") + p.blad + "; set aside as " + plik + ".uszkodzony-2, a new table begins";
        EXPECT_NE(bledy.str().find(linia), std::string::npos) << p.nazwa << ": " << bledy.str();
        EXPECT_TRUE(JednaLinia(bledy.str())) << bledy.str();
        EXPECT_EQ(KatalogTymczasowy::Czytaj(plik + ".uszkodzony-1"), "earlier") << p.nazwa;
        if (p.tresc != "/") {
            EXPECT_EQ(KatalogTymczasowy::Czytaj(plik + ".uszkodzony-2"), p.tresc) << p.nazwa;
        }
        EXPECT_EQ(CzytajTabele(plik, bledy), std::vector<Wynik>{W(5)}) << p.nazwa;
    }
}

TEST(WynikiPlik, PodgladTabeliNiczegoNieRusza)
{
    KatalogTymczasowy k;
    std::ostringstream bledy;
    EXPECT_TRUE(CzytajTabele(k / "brak.txt", bledy).empty());
    EXPECT_EQ(bledy.str(), "");
    KatalogTymczasowy::Zapisz(k / "zla.txt", "zle");
    EXPECT_TRUE(CzytajTabele(k / "zla.txt", bledy).empty());
    EXPECT_TRUE(JednaLinia(bledy.str())) << bledy.str();
    EXPECT_EQ(KatalogTymczasowy::Czytaj(k / "zla.txt"), "zle");
    EXPECT_FALSE(fs::exists(k / "zla.txt.uszkodzony-1"));
}

// A folder the game cannot write costs the entry: one line, no exception, the table as it was.
// Its parent being a regular file stops root as well; a read-only mode stops only other users
// (the tests run as root on CI), so that case runs only for them.
TEST(WynikiPlik, NiezapisywalnyFolderKosztujeWpis)
{
    KatalogTymczasowy k;
    KatalogTymczasowy::Zapisz(k / "plik", "x");
    std::ostringstream bledy;
    const PoWpisie po = Wpisz(k / "plik/zorbit3d/wyniki.txt", W(50), bledy);
    EXPECT_EQ(po.Wiersz, -1);
    EXPECT_TRUE(po.Tabela.empty());
    EXPECT_NE(bledy.str().find("Not a directory; the score was not kept"), std::string::npos) << bledy.str();
    EXPECT_TRUE(JednaLinia(bledy.str())) << bledy.str();

    if (geteuid() == 0)
        return;
    const std::string plik = k / "tylko/wyniki.txt";
    std::ostringstream bez_bledow;
    Wpisz(plik, W(10), bez_bledow);
    chmod((k / "tylko").c_str(), 0500);
    std::ostringstream bledy2;
    const PoWpisie tylko = Wpisz(plik, W(50), bledy2);
    chmod((k / "tylko").c_str(), 0700);
    EXPECT_EQ(tylko.Wiersz, -1);
    EXPECT_EQ(tylko.Tabela, std::vector<Wynik>{W(10)});
    EXPECT_TRUE(JednaLinia(bledy2.str())) << bledy2.str();
}

// One of two games entering at once, ascending scores, odd or even. After each entry, an entry
// of this process may be missing only when ten better ones pushed it out (or kept it out);
// anything else is an update lost to the other process.
int Graj(const std::string& plik, uint32_t pierwszy, uint32_t ile)
{
    std::ostringstream bledy;
    std::vector<uint32_t> moje;
    for (uint32_t i = 0; i < ile; ++i) {
        moje.push_back(pierwszy + 2 * i);
        const PoWpisie po = Wpisz(plik, W(moje.back()), bledy);
        if (!bledy.str().empty())
            return 1;
        for (const uint32_t p : moje) {
            const auto ten = [&](const Wynik& w) { return w.Punkty == p; };
            const bool jest = std::any_of(po.Tabela.begin(), po.Tabela.end(), ten);
            if (!jest && (po.Tabela.size() < ILE_WYNIKOW || po.Tabela.back().Punkty < p))
                return 2;
        }
    }
    return 0;
}

TEST(WynikiPlik, DwieGryNaraz)
{
    KatalogTymczasowy k;
    const std::string plik = k / "wyniki.txt";
    constexpr uint32_t ILE = 60;
    pid_t dzieci[2];
    for (uint32_t i = 0; i < 2; ++i) {
        dzieci[i] = fork();
        ASSERT_GE(dzieci[i], 0);
        if (dzieci[i] == 0)
            _exit(Graj(plik, 1 + i, ILE));
    }
    for (const pid_t d : dzieci) {
        int stan = 0;
        ASSERT_EQ(waitpid(d, &stan, 0), d);
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << "child status " << stan;
    }
    std::ostringstream bledy;
    std::vector<uint32_t> punkty;
    for (const Wynik& w : CzytajTabele(plik, bledy))
        punkty.push_back(w.Punkty);
    std::vector<uint32_t> najlepsze;
    for (uint32_t p = 2 * ILE; p > 2 * ILE - ILE_WYNIKOW; --p)
        najlepsze.push_back(p);
    EXPECT_EQ(punkty, najlepsze);
}

} // namespace
