// The settings file: what is written reads back the same, each bad line leaves its setting at the
// start value with one line on stderr for the whole file, and a folder that cannot be written
// costs the save, not the game.
#include "shell/ustawienia.h"

#include "state/stan.h"
#include "state/wyniki.h"
#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using Inne = std::vector<std::pair<std::string, std::string>>;

void OczekujRowne(const Ustawienia& a, const Ustawienia& b)
{
    EXPECT_EQ(a.Dzwiek, b.Dzwiek);
    EXPECT_EQ(a.Kamera, b.Kamera);
    EXPECT_EQ(a.Klatki, b.Klatki);
    EXPECT_EQ(a.LimitKlatek, b.LimitKlatek);
    EXPECT_EQ(a.Imie, b.Imie);
    EXPECT_EQ(a.Inne, b.Inne);
}

Ustawienia Zmienione()
{
    Ustawienia u;
    u.Dzwiek = false;
    u.Kamera = 18;
    u.Klatki = true;
    u.LimitKlatek = 0;
    u.Imie = "Anna = #1";
    u.Inne = {{"future-key", "3 = x"}, {"my setting", "#not a comment"}};
    return u;
}

TEST(Ustawienia, TekstCzytaSieTakSamo)
{
    for (const Ustawienia& u : {Zmienione(), Ustawienia{}}) {
        const std::string tekst = TekstUstawien(u);
        EXPECT_EQ(tekst.rfind("# Zorbit3D settings", 0), 0u);
        Ustawienia przeczytane;
        EXPECT_EQ(CzytajUstawienia(tekst, przeczytane), std::vector<std::string>{}) << tekst;
        OczekujRowne(przeczytane, u);
    }
    EXPECT_EQ(TekstUstawien(Ustawienia{}).find("\nfps-limit"), std::string::npos);
    EXPECT_EQ(TekstUstawien(Ustawienia{}).find("\nname"), std::string::npos);   // the login, as before the key
    Ustawienia wpisane;
    CzytajUstawienia("name = \t Anna\tK \n", wpisane);
    EXPECT_EQ(wpisane.Imie, "Anna?K");   // as it will stand in the best scores
}

// The player's own lines survive a rewrite: comments, blank lines, unknown keys, their order and
// line ends; the game's keys get their values in place, a bad value included, and missing ones
// come at the end.
TEST(Ustawienia, PrzepisanieZachowujeLinieGracza)
{
    Ustawienia u;
    u.Tekst = "# mine\r\n\n  sound=on # loud\nfuture-key = 1\ncamera-height = 30\nsound = on";
    CzytajUstawienia(u.Tekst, u);
    u.Dzwiek = false;
    EXPECT_EQ(TekstUstawien(u), "# mine\r\n\nsound = off\nfuture-key = 1\ncamera-height = 9\nsound = off\n"
                                "show-fps = off\n");
    Ustawienia zWynikow;
    EXPECT_EQ(CzytajUstawienia(TekstUstawien(u), zWynikow), std::vector<std::string>{});
    EXPECT_EQ(zWynikow.Inne, (Inne{{"future-key", "1"}}));
}

// Without a file the game starts exactly as it always has.
TEST(Ustawienia, DomyslneToWartosciStartoweGry)
{
    Ustawienia zGry = Zmienione();
    ZbierzUstawienia(zGry);
    Ustawienia domyslne;
    domyslne.LimitKlatek = 0;
    domyslne.Inne = Zmienione().Inne;
    OczekujRowne(zGry, domyslne);

    PrzyjmijUstawienia(Zmienione());
    EXPECT_EQ(SoundOn, false);
    EXPECT_EQ(KamY, 18u);
    EXPECT_EQ(Klatki, true);
    EXPECT_EQ(ImieGracza, "Anna = #1");
    PrzyjmijUstawienia(Ustawienia{});
    EXPECT_EQ(ImieGracza, "");
}

TEST(Ustawienia, ZlaLiniaZostawiaWartoscStartowa)
{
    const struct {
        const char* tekst;
        std::vector<std::string> problemy;
        uint32_t kamera;
        bool dzwiek;
    } przypadki[] = {
        {"camera-height = 19\n", {"line 1: camera-height must be 8..18"}, 9, true},
        {"# c\n\n  camera-height=7", {"line 3: camera-height must be 8..18"}, 9, true},
        {"camera-height = 12abc\n", {"line 1: camera-height must be 8..18"}, 9, true},
        {"camera-height = -9\n", {"line 1: camera-height must be 8..18"}, 9, true},
        {"camera-height = 99999999999\n", {"line 1: camera-height must be 8..18"}, 9, true},
        {"sound = maybe\n", {"line 1: sound must be on or off"}, 9, true},
        {"fps-limit = 1001\nfps-limit = x\n",
         {"line 1: fps-limit must be 0..1000", "line 2: fps-limit must be 0..1000"}, 9, true},
        {"sound off\n = on\n", {"line 1: not \"key = value\"", "line 2: not \"key = value\""}, 9, true},
        {"sound = of\x01f\n", {"line 1: control characters"}, 9, true},
        {"\tsound\t=\toff \r\ncamera-height = 8\r\n", {}, 8, false},
        {"sound = off\ncamera-height = 30\nshow-fps = on\n", {"line 2: camera-height must be 8..18"}, 9, false},
    };
    for (const auto& p : przypadki) {
        Ustawienia u;
        EXPECT_EQ(CzytajUstawienia(p.tekst, u), p.problemy) << p.tekst;
        EXPECT_EQ(u.Kamera, p.kamera) << p.tekst;
        EXPECT_EQ(u.Dzwiek, p.dzwiek) << p.tekst;
        EXPECT_FALSE(u.LimitKlatek.has_value()) << p.tekst;
        EXPECT_TRUE(u.Inne.empty()) << p.tekst;
    }
}

// Each kind of file gives the start values where it cannot be read, and at most one line.
TEST(Ustawienia, PlikiZleIDobre)
{
    KatalogTymczasowy k;
    const std::string plik = k / "ustawienia";
    Ustawienia czesciowo;
    czesciowo.Dzwiek = false;
    const struct {
        const char* nazwa;
        std::string tresc;   // "" leaves no file; "/" puts a folder in its place
        Ustawienia oczekiwane;
        const char* blad;    // a piece of the one line on stderr; "" for silence
        bool chroniony;      // never written over
    } przypadki[] = {
        {"missing", "", Ustawienia{}, "", false},
        {"unreadable", "/", Ustawienia{}, "ustawienia: not a regular file; default settings used", true},
        {"damaged", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "\nsound = off\n", czesciowo,
         "ustawienia: line 1: control characters; defaults used for what could not be read, and this run's "
         "changes will not be kept", true},
        {"partly valid", "sound = off\ncamera-height = 30\nshow-fps = yes please\n", czesciowo,
         "ustawienia: line 2: camera-height must be 8..18 (and 1 more bad lines); defaults used", false},
        {"too large", std::string(70000, '#'), Ustawienia{},
         "ustawienia: over 65536 bytes; default settings used, and this run's changes will not be kept", true},
        {"good", TekstUstawien(Zmienione()), Zmienione(), "", false},
    };
    for (const auto& p : przypadki) {
        std::filesystem::remove_all(plik);
        if (p.tresc == "/")
            std::filesystem::create_directory(plik);
        else if (!p.tresc.empty())
            KatalogTymczasowy::Zapisz(plik, p.tresc);
        std::ostringstream bledy;
        const Ustawienia u = WczytajUstawienia(plik, bledy);
        OczekujRowne(u, p.oczekiwane);
        EXPECT_EQ(u.Chroniony, p.chroniony) << p.nazwa;
        if (p.chroniony) {   // left as it was, without a second word
            std::ostringstream zapis;
            EXPECT_FALSE(ZapiszUstawienia(plik, u, zapis)) << p.nazwa;
            EXPECT_EQ(zapis.str(), "") << p.nazwa;
            EXPECT_EQ(p.tresc == "/" ? "/" : KatalogTymczasowy::Czytaj(plik), p.tresc) << p.nazwa;
        }
        if (*p.blad == '\0') {
            EXPECT_EQ(bledy.str(), "") << p.nazwa;
            continue;
        }
        EXPECT_NE(bledy.str().find(p.blad), std::string::npos) << p.nazwa << ": " << bledy.str();
        EXPECT_EQ(bledy.str().find('\n'), bledy.str().size() - 1) << p.nazwa << ": " << bledy.str();
    }
}

// A folder that cannot be written: its parent is a regular file, which stops root as well as a
// player (a read-only mode would not stop root, and the tests run as root on CI).
TEST(Ustawienia, ZapisDoPlikuIDoNiezapisywalnegoFolderu)
{
    KatalogTymczasowy k;
    std::ostringstream bledy;
    const std::string plik = k / "config/zorbit3d/ustawienia";
    ASSERT_TRUE(ZapiszUstawienia(plik, Zmienione(), bledy));
    OczekujRowne(WczytajUstawienia(plik, bledy), Zmienione());
    EXPECT_EQ(bledy.str(), "");

    KatalogTymczasowy::Zapisz(k / "plik", "x");
    EXPECT_FALSE(ZapiszUstawienia(k / "plik/zorbit3d/ustawienia", Zmienione(), bledy));
    EXPECT_NE(bledy.str().find("plik/zorbit3d: Not a directory; the settings were not saved\n"), std::string::npos)
        << bledy.str();
    EXPECT_EQ(bledy.str().find('\n'), bledy.str().size() - 1);
}

// In play the file follows each change at once, since a page may be closed at any moment; a
// step that changes nothing writes nothing. A replay's changes and a file the game could not read
// are never written; of writes that fail, only the first says so.
TEST(Ustawienia, ZapisanePrzyKazdejZmianie)
{
    KatalogTymczasowy k;
    setenv("XDG_CONFIG_HOME", k.Sciezka().c_str(), 1);
    const std::string plik = k / "zorbit3d/ustawienia";
    const auto wPliku = [&] {
        std::ostringstream nic;
        return WczytajUstawienia(plik, nic);
    };

    UzyjUstawien(true);
    ZapiszZmienioneUstawienia();
    EXPECT_FALSE(std::filesystem::exists(plik)) << "nothing changed, nothing written";
    SoundOn = false;
    ZapiszZmienioneUstawienia();
    EXPECT_FALSE(wPliku().Dzwiek);
    ZmienImie("  ala\tma ");
    EXPECT_EQ(ImieGracza, "ala?ma");
    EXPECT_EQ(wPliku().Imie, "ala?ma");
    KatalogTymczasowy::Zapisz(plik, "# the player's own\n");
    ZapiszZmienioneUstawienia();
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), "# the player's own\n") << "no change since the last write";

    UzyjUstawien(false);   // a replay, or a play from the editor
    SoundOn = false;
    ZmienImie("bob");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), "# the player's own\n");

    KatalogTymczasowy::Zapisz(plik, "sound = \x01\n");
    testing::internal::CaptureStderr();
    UzyjUstawien(true);   // damaged: protected
    SoundOn = true;
    ZapiszZmienioneUstawienia();
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), "sound = \x01\n");

    KatalogTymczasowy inny;
    setenv("XDG_CONFIG_HOME", inny.Sciezka().c_str(), 1);
    UzyjUstawien(true);
    KatalogTymczasowy::Zapisz(inny / "zorbit3d", "a file in the folder's way");
    for (const bool dzwiek : {false, true, false}) {
        SoundOn = dzwiek;
        ZapiszZmienioneUstawienia();
    }
    const std::string bledy = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(bledy.begin(), bledy.end(), '\n'), 2) << bledy;   // the damaged file's, one failed write
    EXPECT_NE(bledy.find("the settings were not saved"), std::string::npos) << bledy;

    PrzyjmijUstawienia(Ustawienia{});
    UzyjUstawien(false);
    unsetenv("XDG_CONFIG_HOME");
}

} // namespace
