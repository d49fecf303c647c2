// Gestures on the canvas: a tap, a swipe each way, a two-finger tap, and what is no gesture; and a
// finger as the editor's mouse: tap, drag, long press.
#include "platform/gesty.h"

#include "platform/kody_klawiszy.h"
#include "platform/okno.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Krok {
    char co;      // 'd' a finger down (palce now), 'r' the first finger moves, 'p' a finger up (palce left)
    int palce;
    float x = 0, y = 0;
};

std::optional<KlawiszGestu> Zagraj(const std::vector<Krok>& kroki)
{
    Gest g;
    std::optional<KlawiszGestu> wynik;
    for (const Krok& k : kroki) {
        if (k.co == 'd')
            g.Dotyk(k.palce, k.x, k.y);
        else if (k.co == 'r')
            g.Ruch(k.x, k.y);
        else if (auto klawisz = g.Puszczenie(k.palce))
            wynik = klawisz;
    }
    return wynik;
}

TEST(Gesty, KazdyGestJegoKlawisz)
{
    using K = std::optional<KlawiszGestu>;
    const struct {
        const char* co;
        std::vector<Krok> kroki;
        K klawisz;
    } przypadki[] = {
        {"tap", {{'d', 1, 100, 100}, {'r', 1, 105, 96}, {'p', 0}}, KlawiszGestu{false, KLAWISZ_ENTER}},
        {"swipe right", {{'d', 1, 100, 100}, {'r', 1, 180, 120}, {'p', 0}}, KlawiszGestu{true, KLAWISZ_PRAWO}},
        {"swipe left", {{'d', 1, 100, 100}, {'r', 1, 40, 90}, {'p', 0}}, KlawiszGestu{true, KLAWISZ_LEWO}},
        {"swipe up", {{'d', 1, 100, 100}, {'r', 1, 110, 20}, {'p', 0}}, KlawiszGestu{true, KLAWISZ_GORA}},
        {"swipe down", {{'d', 1, 100, 100}, {'r', 1, 90, 200}, {'p', 0}}, KlawiszGestu{true, KLAWISZ_DOL}},
        {"just past the threshold", {{'d', 1, 0, 0}, {'r', 1, 0, PROG_PRZESUNIECIA}, {'p', 0}}, KlawiszGestu{true, KLAWISZ_DOL}},
        {"two-finger tap", {{'d', 1, 100, 100}, {'d', 2, 100, 100}, {'p', 1}, {'p', 0}}, KlawiszGestu{false, KLAWISZ_ESC}},
        // Lifting one finger of two is not yet the gesture; a two-finger drag (a pinch) is none.
        {"two-finger drag", {{'d', 1, 100, 100}, {'d', 2, 100, 100}, {'r', 2, 200, 100}, {'p', 1}, {'p', 0}}, K{}},
        {"a lift without a touch", {{'p', 0}}, K{}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(Zagraj(p.kroki), p.klawisz);
    }
}

// Each gesture starts afresh: a swipe after a two-finger tap is a swipe.
TEST(Gesty, KolejneGestyNiezalezne)
{
    Gest g;
    g.Dotyk(2, 0, 0);
    EXPECT_EQ(g.Puszczenie(0), (KlawiszGestu{false, KLAWISZ_ESC}));
    g.Dotyk(1, 50, 50);
    g.Ruch(50, 0);
    EXPECT_EQ(g.Puszczenie(0), (KlawiszGestu{true, KLAWISZ_GORA}));
}

// A finger as the mouse: the steps 'd' down, 'r' moved, 't' a pass of the loop, 'p' lifted, at
// milliseconds ms, and every mouse event they made.
struct KrokPalca {
    char co;
    double ms;
    float x = 0, y = 0;
};

std::vector<ZdarzenieMyszy> Prowadz(const std::vector<KrokPalca>& kroki)
{
    PalecMyszy p;
    std::vector<ZdarzenieMyszy> wynik;
    for (const KrokPalca& k : kroki) {
        const auto z = k.co == 'd' ? p.Dotyk(k.x, k.y, k.ms)
                     : k.co == 'r' ? p.Ruch(k.x, k.y)
                     : k.co == 't' ? p.Czas(k.ms)
                                   : p.Puszczenie();
        wynik.insert(wynik.end(), z.begin(), z.end());
    }
    return wynik;
}

TEST(PalecMyszy, DotkniecieCiagniecieIPrzytrzymanie)
{
    using Z = ZdarzenieMyszy;
    const double dlugo = DLUGIE_PRZYTRZYMANIE;
    const struct {
        const char* co;
        std::vector<KrokPalca> kroki;
        std::vector<Z> zdarzenia;
    } przypadki[] = {
        {"tap, a tremble and the passes in between",
         {{'d', 0, 100, 100}, {'t', 100}, {'r', 150, 103, 98}, {'t', dlugo - 1}, {'p', dlugo - 1}},
         {{Z::Wcisniety, MYSZ_LEWY, 100, 100}, {Z::Puszczony, MYSZ_LEWY, 103, 98}}},
        // The press comes where the finger came down, so that a stroke paints its first cell.
        {"drag",
         {{'d', 0, 100, 100}, {'r', 50, 120, 100}, {'t', dlugo * 2}, {'r', 60, 140, 100}, {'p', 70}},
         {{Z::Wcisniety, MYSZ_LEWY, 100, 100}, {Z::Ruch, MYSZ_LEWY, 120, 100},
          {Z::Ruch, MYSZ_LEWY, 140, 100}, {Z::Puszczony, MYSZ_LEWY, 140, 100}}},
        {"long press, then a drag with it",
         {{'d', 1000, 100, 100}, {'t', 1000 + dlugo}, {'t', 2000 + dlugo}, {'r', 0, 130, 100}, {'p', 0}},
         {{Z::Wcisniety, MYSZ_PRAWY, 100, 100}, {Z::Ruch, MYSZ_PRAWY, 130, 100}, {Z::Puszczony, MYSZ_PRAWY, 130, 100}}},
        {"moves and a lift with no finger down", {{'r', 0, 5, 5}, {'t', dlugo}, {'p', 0}}, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(Prowadz(p.kroki), p.zdarzenia);
    }
}

} // namespace
