// The state hash: any one change to the game's state changes it, down to a float's last bit, a
// ghost slot out of play and one draw of the random source; a path that names the same levels
// does not.
#include "demo/skrot_stanu.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "platform/losowanie.h"
#include "state/stan.h"
#include "state/wyniki.h"
#include "support/stan_testow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The next float above x toward 1e9f, one step in the last bit, so a case shows that the hash sees
// the smallest change a float can take.
float Obok(float x)
{
    return std::nextafter(x, 1e9f);
}

TEST(SkrotStanu, KazdaZmianaStanuGoZmienia)
{
    // Each case has a label, shown by SCOPED_TRACE when it fails, and the one change it makes to
    // the state.
    const struct {
        const char* co;
        std::function<void()> zmien;
    } przypadki[] = {
        {"state", [] { Stan = Gra; }},
        {"clock", [] { ++Czas; }},
        {"frame counter", [] { ++LiczbaKlatek; }},
        {"score", [] { ++Punkty; }},
        {"sound switch", [] { SoundOn = !SoundOn; }},
        {"camera", [] { ++KamY; }},
        {"score row", [] { WierszGry = 3; }},
        {"a cell", [] { Tablica[MAX - 1][MAX - 1] = KOD_JEDZENIE; }},
        {"pellets", [] { ++IleJedzenia; }},
        {"pellet turn", [] { ++Mapa.KatObrotu; }},
        {"bonus pulse, last bit", [] { Mapa.FazaBonusu = Obok(Mapa.FazaBonusu); }},
        {"level", [] { ++Mapa.LicznikPliku; }},
        {"player x, last bit", [] { Zorbit.PozX = Obok(Zorbit.PozX); }},
        {"player's candidate z", [] { Zorbit.NowaPozZ = Obok(Zorbit.NowaPozZ); }},
        {"player's wish", [] { Zorbit.ChcianyKierZ = -1; }},
        {"caught spin", [] { Zorbit.ObrotZlapania = Obok(Zorbit.ObrotZlapania); }},
        {"lives", [] { --Zorbit.Zycia; }},
        {"bonus seconds", [] { ++BonusCzas; }},
        {"speed", [] { Predkosc = Obok(Predkosc); }},
        {"ghosts in play", [] { ++IleDuchow; }},
        {"the last ghost slot", [] { Duch[MAX_DUCHOW - 1].PozZ = Obok(Duch[MAX_DUCHOW - 1].PozZ); }},
        {"a ghost's heading", [] { Duch[0].Kat += 90; }},
        {"one random draw", [] { Losuj(); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        JakNowyProces();
        // Every case starts from the same fresh state with the random source seeded with 7, so the
        // "one random draw" case differs from it only by that draw.
        ZasiejLosowanie(7);
        const uint64_t przed = SkrotStanu();
        // Taking the hash twice gives the same value, so taking it changes nothing it reads, the
        // random source included.
        EXPECT_EQ(SkrotStanu(), przed);
        p.zmien();
        EXPECT_NE(SkrotStanu(), przed);
    }
}

TEST(SkrotStanu, SciezkaPoziomowGoNieZmienia)
{
    JakNowyProces();
    // Only the levels' directory and the level's file name change after this hash, and neither may
    // move it.
    const uint64_t przed = SkrotStanu();
    KatalogPoziomow = "/home/ana/poziomy";
    Mapa.NazwaPliku = KatalogPoziomow + "/1.map";
    EXPECT_EQ(SkrotStanu(), przed);
}

} // namespace
