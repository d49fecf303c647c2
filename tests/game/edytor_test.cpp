// The level editor's board: strokes that undo and redo whole, the ring and the single start kept,
// the level rules' faults after every change, and what counts as unsaved.
#include "game/edytor.h"
#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A board with the player's start and a row of pellets: clean.
PlanszaEdytora Czysta()
{
    PlanszaEdytora p;
    p.Maluj(23, 23, 'P');
    for (int c = 1; c < 23; ++c)
        p.Maluj(23, c, '.');
    return p;
}

TEST(Edytor, NowaPlanszaToPierscienScianIBledyWSlowachSprawdzarki)
{
    const PlanszaEdytora p;
    const std::string tekst = p.Tekst();
    ASSERT_EQ(tekst.size(), static_cast<std::size_t>(MAX * (MAX + 1)));
    EXPECT_EQ(tekst.substr(0, MAX + 1), std::string(MAX, '#') + "\n");
    EXPECT_EQ(tekst.substr(MAX + 1, MAX + 1), "#" + std::string(MAX - 2, ' ') + "#\n");
    EXPECT_EQ(OpisBledow(p.Bledy()), "1:1: no player start 'P' (1 of 2 faults)");
    EXPECT_FALSE(p.Zmieniona());
    EXPECT_EQ(OpisBledow(Czysta().Bledy()), "no faults: the level plays");
}

TEST(Edytor, PociagnieciaCofaneIPonawianeCalosciowo)
{
    PlanszaEdytora p = Czysta();
    p.Zapisana();
    p.Zacznij();
    for (int c = 1; c <= 5; ++c)
        p.Maluj(5, c, '#');
    p.Zakoncz();
    p.Maluj(7, 7, 'B');   // a stroke of its own
    EXPECT_TRUE(p.Zmieniona());

    ASSERT_TRUE(p.Cofnij());
    EXPECT_EQ(p.Znak(7, 7), ' ');
    EXPECT_EQ(p.Znak(5, 5), '#');
    ASSERT_TRUE(p.Cofnij());
    EXPECT_EQ(p.Znak(5, 1), ' ');
    EXPECT_FALSE(p.Zmieniona());   // back at the saved text
    ASSERT_TRUE(p.Ponow());
    EXPECT_EQ(p.Znak(5, 3), '#');
    EXPECT_TRUE(p.Zmieniona());

    p.Maluj(9, 9, 'G');   // a new stroke drops what could be redone
    EXPECT_FALSE(p.Ponow());
    while (p.Cofnij()) {
    }
    EXPECT_EQ(p.Tekst(), PlanszaEdytora().Tekst());
}

TEST(Edytor, PierscienZostajeScianaAStartSiePrzenosi)
{
    PlanszaEdytora p = Czysta();
    p.Maluj(0, 5, '.');
    p.Maluj(24, 24, ' ');
    p.Maluj(5, 24, 'P');
    EXPECT_EQ(p.Znak(0, 5), '#');
    EXPECT_EQ(p.Znak(24, 24), '#');
    EXPECT_EQ(p.Znak(5, 24), '#');

    p.Maluj(2, 2, 'P');
    EXPECT_EQ(p.Znak(2, 2), 'P');
    EXPECT_EQ(p.Znak(23, 23), ' ');
    EXPECT_EQ(OpisBledow(p.Bledy()), "no faults: the level plays");
    p.Cofnij();   // the start goes back where it was, in one step
    EXPECT_EQ(p.Znak(23, 23), 'P');
    EXPECT_EQ(p.Znak(2, 2), ' ');
}

TEST(Edytor, BledneKomorkiOznaczone)
{
    PlanszaEdytora p = Czysta();
    p.Zacznij();   // a pellet walled in, marked while the stroke goes on
    for (const auto& [l, c] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}})
        p.Maluj(l, c, '#');
    p.Maluj(10, 10, '.');
    EXPECT_TRUE(p.Bledny(10, 10));
    p.Zakoncz();
    EXPECT_EQ(OpisBledow(p.Bledy()), "11:11: pellet cannot be reached from the player start");
    EXPECT_FALSE(p.Bledny(10, 9));
    p.Maluj(10, 9, ' ');
    EXPECT_FALSE(p.Bledny(10, 10));
    EXPECT_TRUE(p.Bledy().empty());
}

TEST(Edytor, TekstWczytanyZapisujeSieTakSamo)
{
    const std::string poziom = KatalogTymczasowy::Czytaj(ZORBIT_ZRODLO "/poziomy/11.txt");
    EXPECT_EQ(PlanszaEdytora(poziom).Tekst(), poziom);

    // Short lines and a short text are filled with floor; the faults say where.
    const PlanszaEdytora krotki("###\r\n#P\n");
    EXPECT_EQ(krotki.Znak(1, 1), 'P');
    EXPECT_EQ(krotki.Znak(1, 2), ' ');
    EXPECT_EQ(krotki.Znak(0, 3), ' ');
    EXPECT_TRUE(krotki.Bledny(0, 3));   // the ring's gap
    EXPECT_EQ(OpisBledow(krotki.Bledy()), "1:1: no pellet '.' (1 of 93 faults)");
}

TEST(Edytor, ZastapienieTekstuToJednoPociagniecie)
{
    PlanszaEdytora p;
    const std::string odzyskany = Czysta().Tekst();
    p.Zastap(odzyskany);
    EXPECT_EQ(p.Tekst(), odzyskany);
    EXPECT_TRUE(p.Zmieniona());
    ASSERT_TRUE(p.Cofnij());
    EXPECT_EQ(p.Tekst(), PlanszaEdytora().Tekst());
}

} // namespace
