// Drawing only reads the game: a whole frame, in every state and in the looks that draw
// differently (caught at the end of its animation, a bonus running, the frame-rate line, the
// best scores), leaves every global of the game's rooms as it found it.
#include "support/rys_pomoc.h"

#include "state/wyniki.h"

#include <cstring>
#include <string>
#include <vector>

using namespace rys;

namespace {

template <class T>
void Bajty(std::string& s, const T& v)
{
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Every global of state, board and actors, and the best scores the end screen shows, as one text.
std::string StanGry()
{
    std::string s;
    for (const auto* v : {&Czas, &CzasStary, &Opoznienie, &LiczbaKlatek, &CzasStaryFPS, &fps, &Punkty,
                          &WyborMenu, &KamY, &IleJedzenia, &IleDuchow, &BonusCzas})
        Bajty(s, *v);
    for (const bool* v : {&SoundOn, &Klatki, &PoziomyTekstowe, &Przezroczysty})
        Bajty(s, *v);
    Bajty(s, Stan);
    Bajty(s, Predkosc);
    Bajty(s, Tablica);
    Bajty(s, Zorbit);
    Bajty(s, Duch);
    Bajty(s, Mapa.KatObrotu);
    Bajty(s, Mapa.FazaBonusu);
    Bajty(s, Mapa.LicznikPliku);
    s += Mapa.NazwaPliku + '\n' + KatalogPoziomow + '\n';
    Bajty(s, WierszGry);
    for (const Wynik& w : NajlepszeWyniki) {
        Bajty(s, w.Punkty);
        Bajty(s, w.Plansza);
        s += w.Data + '\n' + w.Gracz + '\n';
    }
    return s;
}

// A board with every kind of cell, three ghosts, a long frame time: what a frame could move on.
void PelnaScena()
{
    for (int i = 0; i < MAX; ++i)
        Tablica[0][i] = Tablica[MAX - 1][i] = Tablica[i][0] = Tablica[i][MAX - 1] = KOD_SCIANA;
    Tablica[4][4] = KOD_SCIANA;
    Tablica[5][6] = KOD_JEDZENIE;
    Tablica[6][5] = KOD_BONUS;
    IleJedzenia = 1;
    IleDuchow = 3;
    for (uint32_t i = 0; i < IleDuchow; ++i)
        Duch[i].PozX = Duch[i].PozZ = 7.5f + float(i);
    Mapa.LicznikPliku = 2;
    Mapa.KatObrotu = 40;
    Mapa.FazaBonusu = 1.0f;
    Opoznienie = 1300;
    Punkty = 123;
    NajlepszeWyniki = {{500, 3, "2026-01-02", "ala"}, {123, 2, "2026-12-13", "ola"}};
    WierszGry = 1;
}

TEST(TylkoCzyta, KlatkaWKazdymStanieNicNieZmienia)
{
    const struct {
        const char* nazwa;
        void (*ustaw)();
    } wyglady[] = {
        {"plain", [] {}},
        {"caught, last frame", [] { Zorbit.Zlapany = true; Zorbit.FazaZlapania = 5.0f; Zorbit.Zycia = 1; }},
        {"caught, rising", [] { Zorbit.Zlapany = true; Zorbit.FazaZlapania = 1.0f; }},
        {"bonus running", [] { Przezroczysty = true; BonusCzas = 2; }},
        {"frame-rate line", [] { Klatki = true; fps = 61; }},
    };
    for (int stan = 0; stan < ILE_STANOW; ++stan)
        for (const auto& w : wyglady) {
            SCOPED_TRACE(::testing::Message() << NAZWY_STANOW[stan] << ", " << w.nazwa);
            Przygotuj(160, 120);
            PelnaScena();
            Stan = static_cast<StanProgramu>(stan);
            w.ustaw();
            const std::string przed = StanGry();
            Wyswietlaj();
            Wyswietlaj();   // a second frame of the same view: the still background's copy
            EXPECT_TRUE(przed == StanGry());
        }
    NajlepszeWyniki.clear();
    WierszGry = -1;
}

} // namespace
