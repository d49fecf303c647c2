// The editor session on real folders: a folder's levels page by page, saving as a whole file,
// the guard before unsaved work is left, the recovery copy offered again, F5 only on a clean level,
// and a level text brought in by the page's upload.
#include "game/edytor_sesja.h"
#include "board/mapa.h"
#include "platform/kody_klawiszy.h"
#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class Sesja : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(k.Sciezka() / "moje");
        std::filesystem::create_directories(k.Sciezka() / "stan");
    }
    // A clean level: the start and a row of pellets, as the editor draws it.
    static void Narysuj(SesjaEdytora& s)
    {
        s.Wybierz(4);
        s.Nacisnij(true, 23, 23);
        s.Pusc();
        s.Wybierz(1);
        s.Nacisnij(true, 23, 1);
        for (int c = 2; c < 23; ++c)
            s.Przeciagnij(23, c);
        s.Pusc();
    }
    std::string Odzysk() const { return k / "stan"; }
    KatalogTymczasowy k;
};

TEST_F(Sesja, ZapisCalegoPlikuIStronyFolderu)
{
    SesjaEdytora s;
    s.Otworz(k / "moje", "", Odzysk());
    EXPECT_EQ(s.Plik(), k / "moje/1.txt");
    EXPECT_EQ(s.Status(), "1:1: no player start 'P' (1 of 2 faults)");
    EXPECT_EQ(s.Specjalny(KLAWISZ_PGDN), PoKlawiszu::Nic);   // a level not yet on disk: no next one
    EXPECT_EQ(s.Status(), "save this level first: the levels are played in order");

    Narysuj(s);
    EXPECT_EQ(s.Status(), "no faults: the level plays");
    EXPECT_EQ(s.Obraz().Nazwa, "1.txt *");
    s.Klawisz(KLAWISZ_CTRL_S);
    EXPECT_EQ(s.Status(), "saved 1.txt");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(k / "moje/1.txt"), s.Plansza().Tekst());
    EXPECT_EQ(s.Obraz().Nazwa, "1.txt");

    s.Specjalny(KLAWISZ_PGDN);   // saved: the page after the last begins a new level
    EXPECT_EQ(s.Plik(), k / "moje/2.txt");
    EXPECT_EQ(s.Plansza().Znak(23, 23), ' ');
    s.Specjalny(KLAWISZ_PGUP);
    EXPECT_EQ(s.Plansza().Znak(23, 23), 'P');
    s.Specjalny(KLAWISZ_PGUP);   // no level 0
    EXPECT_EQ(s.Plik(), k / "moje/1.txt");
}

TEST_F(Sesja, ZapisZBledamiIZapisNieudany)
{
    SesjaEdytora s;
    s.Otworz("", k / "jeden.txt", Odzysk());
    s.Nacisnij(true, 5, 5);   // a wall: faults remain
    s.Pusc();
    s.Klawisz(KLAWISZ_CTRL_S);
    EXPECT_EQ(s.Status(), "saved; it will not play until mended: 1:1: no player start 'P' (1 of 2 faults)");
    EXPECT_EQ(s.Specjalny(KLAWISZ_F5), PoKlawiszu::Nic);
    EXPECT_EQ(s.Status(), "it will not play: 1:1: no player start 'P' (1 of 2 faults)");

    SesjaEdytora w;   // a place that cannot be written, even by root: said, and the work stays
    KatalogTymczasowy::Zapisz(k / "plik", "");
    w.Otworz("", k / "plik/x.txt", "");
    Narysuj(w);
    w.Klawisz(KLAWISZ_CTRL_S);
    EXPECT_EQ(w.Status().rfind("not saved: ", 0), 0u) << w.Status();
    EXPECT_EQ(w.Obraz().Nazwa, "x.txt *");
    EXPECT_EQ(w.Specjalny(KLAWISZ_F5), PoKlawiszu::Graj);
}

TEST_F(Sesja, NiezapisanePytaPrzedWyjsciem)
{
    SesjaEdytora s;
    s.Otworz("", k / "jeden.txt", Odzysk());
    EXPECT_EQ(s.Klawisz(KLAWISZ_ESC), PoKlawiszu::Wyjdz);   // nothing to lose
    Narysuj(s);
    EXPECT_EQ(s.Klawisz(KLAWISZ_ESC), PoKlawiszu::Nic);
    EXPECT_EQ(s.Status(), "unsaved changes: Esc again leaves them, Ctrl+S saves");
    s.Klawisz('2');   // another key: the question is dropped
    EXPECT_EQ(s.Klawisz(KLAWISZ_ESC), PoKlawiszu::Nic);
    EXPECT_EQ(s.Klawisz(KLAWISZ_ESC), PoKlawiszu::Wyjdz);
    EXPECT_FALSE(std::filesystem::exists(k / "jeden.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(k / "stan"));   // left on purpose: no copy kept
}

TEST_F(Sesja, KopiaOdzyskuPrzezywaZamkniecieOkna)
{
    std::string narysowany;
    {
        SesjaEdytora s;   // the window closed on unsaved work: the session just ends
        s.Otworz("", k / "jeden.txt", Odzysk());
        Narysuj(s);
        s.Klawisz(KLAWISZ_CTRL_Z);
        s.Klawisz(KLAWISZ_CTRL_Y);
        narysowany = s.Plansza().Tekst();
    }
    SesjaEdytora s;
    s.Otworz("", k / "jeden.txt", Odzysk());
    EXPECT_EQ(s.Status(), "unsaved work on this level was kept: Ctrl+R brings it back");
    EXPECT_NE(s.Plansza().Tekst(), narysowany);
    s.Klawisz(KLAWISZ_CTRL_R);
    EXPECT_EQ(s.Plansza().Tekst(), narysowany);
    s.Klawisz(KLAWISZ_CTRL_Z);   // taken as one stroke
    EXPECT_NE(s.Plansza().Tekst(), narysowany);
    s.Klawisz(KLAWISZ_CTRL_Y);
    s.Klawisz(KLAWISZ_CTRL_S);
    SesjaEdytora potem;   // saved: nothing more to offer
    potem.Otworz("", k / "jeden.txt", Odzysk());
    EXPECT_EQ(potem.Status(), "no faults: the level plays");
    EXPECT_TRUE(std::filesystem::is_empty(k / "stan"));
}

// The upload is checked as it came, fitted to the board, and undone as one stroke; a file the game
// would not read changes nothing.
TEST_F(Sesja, WgranyTekstJednymPociagnieciem)
{
    SesjaEdytora wzor;
    wzor.Otworz("", k / "wzor.txt", "");
    Narysuj(wzor);
    const std::string czysty = wzor.Plansza().Tekst();
    KatalogTymczasowy::Zapisz(k / "czysty", czysty);
    KatalogTymczasowy::Zapisz(k / "krotki", czysty.substr(0, czysty.size() - MAX - 1));   // a line short
    KatalogTymczasowy::Zapisz(k / "wielki", std::string(NAJWIEKSZY_PLIK_POZIOMU + 1, '#'));

    SesjaEdytora s;
    s.Otworz(k / "moje", "", Odzysk());
    const std::string pusty = s.Plansza().Tekst();
    s.Wgraj(k / "wielki", "wielki.txt");
    EXPECT_EQ(s.Status(), "wielki.txt: over " + std::to_string(NAJWIEKSZY_PLIK_POZIOMU) + " bytes");
    EXPECT_EQ(s.Plansza().Tekst(), pusty);

    s.Wgraj(k / "czysty", "moj.txt");
    EXPECT_EQ(s.Status(), "moj.txt: no faults: the level plays");
    EXPECT_EQ(s.Plansza().Tekst(), czysty);
    EXPECT_EQ(s.Obraz().Nazwa, "1.txt *");
    s.Wgraj(k / "krotki", "krotki.txt");
    EXPECT_EQ(s.Status().rfind("krotki.txt: ", 0), 0u) << s.Status();
    EXPECT_NE(s.Status(), "krotki.txt: " + OpisBledow(s.Plansza().Bledy()));   // the text's own faults
    s.Klawisz(KLAWISZ_CTRL_Z);
    EXPECT_EQ(s.Plansza().Tekst(), czysty);
    s.Klawisz(KLAWISZ_CTRL_Z);
    EXPECT_EQ(s.Plansza().Tekst(), pusty);
}

} // namespace
