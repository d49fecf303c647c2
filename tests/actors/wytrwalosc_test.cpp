// Soak run: every level in data/mapy (found at run time) and a few nasty boards, played for
// hours of simulated time with random frame times and keys, checking after every frame that
// no actor stands in a wall or off the grid and that the pellet count matches the board.
// Each board is level 1 of a game played as GLUT runs it and recorded: a failing run is kept
// as a demo with its level files, which the real program replays.
#include "game/klawisze.h"
#include "support/demo_gracz.h"
#include "support/katalog_gry.h"
#include "support/plansza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int KLATKI = 40000;   // about 10000 s at 0..500 ms a frame

uint32_t KulkiNaPlanszy()
{
    uint32_t n = 0;
    for (const auto& wiersz : Tablica)
        n += static_cast<uint32_t>(std::count(std::begin(wiersz), std::end(wiersz), KOD_JEDZENIE));
    return n;
}

std::string Zle(const char* kto, int i, float x, float z)
{
    const bool naSiatce = x >= 0 && x < MAX && z >= 0 && z < MAX;
    if (!naSiatce)
        return std::string(kto) + " " + std::to_string(i) + " off the grid";
    if (Tablica[static_cast<int>(x)][static_cast<int>(z)] == KOD_SCIANA)
        return std::string(kto) + " " + std::to_string(i) + " in a wall";
    return "";
}

// Every actor on an open cell of the grid, and IleJedzenia true to the board; "" when so.
std::string Blad()
{
    std::string b = Zle("player", 0, Zorbit.PozX, Zorbit.PozZ);
    for (uint32_t i = 0; i < IleDuchow && b.empty(); ++i)
        b = Zle("ghost", static_cast<int>(i), Duch[i].PozX, Duch[i].PozZ);
    if (b.empty() && IleJedzenia != KulkiNaPlanszy())
        b = "IleJedzenia " + std::to_string(IleJedzenia) + ", board " + std::to_string(KulkiNaPlanszy());
    return b;
}

struct Plansza {
    std::string nazwa;
    std::function<void()> uloz;   // fills Tablica
};

// The game's directory: the shipped intro board and the board as level 1, its only level.
void PrzygotujPoziomy(const KatalogGry& katalog, const Plansza& p)
{
    std::ifstream intro(std::filesystem::path(ZORBIT_ZRODLO) / "data" / "mapy" / "intro.map", std::ios::binary);
    katalog.ZapiszMape("intro.map", std::string(std::istreambuf_iterator<char>(intro), {}));
    p.uloz();
    katalog.ZapiszMape("1.map", std::string(reinterpret_cast<const char*>(Tablica), sizeof Tablica));
}

// Play goes on: any key through the title, the menu's first entry and the banner, and back
// from the end screen (cleared or lost, the same board again); in play now and then an arrow.
void Naciskaj(GraczDemo& gra, std::mt19937& los)
{
    if (Stan != Gra) {
        gra.Klawisz(KLAWISZ_ENTER);
    } else if (los() % 8 == 0) {
        const int KIERUNKI[4] = {KLAWISZ_LEWO, KLAWISZ_PRAWO, KLAWISZ_GORA, KLAWISZ_DOL};
        gra.Specjalny(KIERUNKI[los() % 4]);
    }
}

void Zagraj(const Plansza& p, std::mt19937& los, const std::filesystem::path& zachowaj)
{
    KatalogGry katalog;
    PrzygotujPoziomy(katalog, p);
    GraczDemo gra(los());
    std::uniform_int_distribution<unsigned> ms(0, 500);
    for (int k = 0; k < KLATKI; ++k) {
        Naciskaj(gra, los);
        gra.Przebieg(ms(los));   // fires the ghosts' decisions and the bonus ticks that are due
        const std::string b = Blad();
        if (!b.empty()) {
            const std::filesystem::path demo = ZachowajGre(gra.Zakoncz(), zachowaj);
            FAIL() << p.nazwa << ", frame " << k << ": " << b << "\nThe run is kept in " << demo
                   << "; replay it there with: zorbit3d --replay " << demo.filename().string() << " --dump";
        }
    }
}

std::vector<Plansza> Plansze(unsigned ziarno)
{
    std::vector<Plansza> wszystkie;
    const std::filesystem::path mapy = std::filesystem::path(ZORBIT_ZRODLO) / "data" / "mapy";
    if (std::filesystem::is_directory(mapy)) {
        for (const auto& plik : std::filesystem::directory_iterator(mapy)) {
            if (plik.path().extension() != ".map")
                continue;
            const std::string sciezka = plik.path().string();
            wszystkie.push_back({sciezka, [sciezka] {
                Mapa.NazwaPliku = sciezka;
                ASSERT_TRUE(Mapa.WczytajMape());
            }});
        }
    }
    wszystkie.push_back({"all floor, no border", [] {
        UstawPlansze({}, KOD_JEDZENIE);
        Tablica[12][12] = KOD_START_ZORBITA;
        for (int i = 0; i < 30; ++i)
            Tablica[(i * 7) % MAX][(i * 11) % MAX] = KOD_START_DUCHA;
        Tablica[0][MAX - 1] = Tablica[MAX - 1][0] = KOD_BONUS;
    }});
    wszystkie.push_back({"one enclosed cell", [] {
        UstawPlansze({});
        Tablica[1][1] = KOD_START_ZORBITA;
        Tablica[7][7] = KOD_START_DUCHA;
    }});
    wszystkie.push_back({"random walls, no border", [ziarno] {
        std::mt19937 l(ziarno);
        const char KODY[] = {KOD_SCIANA, KOD_SCIANA, KOD_JEDZENIE, KOD_JEDZENIE, KOD_PODLOGA,
                             KOD_START_DUCHA, KOD_BONUS};
        for (auto& wiersz : Tablica)
            for (int8_t& k : wiersz)
                k = KODY[l() % sizeof KODY];
        Tablica[l() % MAX][l() % MAX] = KOD_START_ZORBITA;
    }});
    return wszystkie;
}

TEST(Wytrwalosc, NikogoWScianieKulkiSieZgadzaja)
{
    // A fixed seed by default, so that a red run is red again; ZORBIT_ZIARNO=<seed> plays another
    // (the one a failure printed), ZORBIT_ZIARNO=losowe a fresh one.
    constexpr unsigned ZIARNO_DOMYSLNE = 20261210;
    const char* podane = std::getenv("ZORBIT_ZIARNO");
    const std::string ktore = podane ? podane : "";
    const unsigned ziarno = ktore.empty() ? ZIARNO_DOMYSLNE
        : ktore == "losowe"               ? std::random_device{}()
                                          : static_cast<unsigned>(std::strtoul(podane, nullptr, 10));
    SCOPED_TRACE("seed " + std::to_string(ziarno));
    std::mt19937 los(ziarno);
    int numer = 0;
    for (const Plansza& p : Plansze(ziarno)) {
        const std::string nazwa = "zorbit-wytrwalosc-" + std::to_string(ziarno) + "-" + std::to_string(++numer);
        Zagraj(p, los, std::filesystem::temp_directory_path() / nazwa);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
