// Frames per second of the real frame in play: IdleStep, Wyswietlaj (with the swap) and its step in a
// GLUT window, on a full board with 30 ghosts. Prints the rate and the CPU time per frame of
// the game step and of the drawing (process CPU time, so the renderer's threads count too).
//   kadr_fps WIDTH HEIGHT SECONDS [corner|middle]   (where the player stands; corner by default)
#include "support/plansza_pelna.h"

#include "actors/zorbit.h"
#include "game/klatka.h"
#include "game/przebieg.h"
#include "game/rozruch.h"
#include "platform/okno.h"
#include "render/ekran.h"
#include "shell/okno_gry.h"
#include "state/stan.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double CzasCpu()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// What the measured callbacks add up, and when to stop.
struct Pomiar {
    long klatki = 0;
    double krok = 0, rysowanie = 0, sekundy = 5;
    std::chrono::steady_clock::time_point start;
} P;

double Uplynelo()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - P.start).count();
}

void MierzonyKrok()
{
    const double t0 = CzasCpu();
    IdleStep();
    P.krok += CzasCpu() - t0;
    if (Uplynelo() >= P.sekundy)
        ZakonczPetle();
}

void MierzonaKlatka()
{
    const double t0 = CzasCpu();
    Wyswietlaj();
    P.rysowanie += CzasCpu() - t0;
    KrokKlatki();
    ++P.klatki;
    if (Stan != Gra) {  // a ghost caught the player: keep measuring play
        Zorbit.Zlapany = false;
        Stan = Gra;
    }
}

// The window at the measured size (GLUT's own -geometry), the full board in place of the
// intro, and the measuring callbacks: what the game's start-up does between its steps.
struct {
    int w = 640, h = 480;
    Widok widok = Widok::Naroznik;
} Okno;

void OknoPomiaru()
{
    const std::string geometria = std::to_string(Okno.w) + "x" + std::to_string(Okno.h) + "+0+0";
    char program[] = "kadr_fps", opcja[] = "-geometry";
    char* argv[] = {program, opcja, const_cast<char*>(geometria.c_str()), nullptr};
    int argc = 3;
    UstawLimitKlatek(0);   // measured uncapped: the limit is the player's, not the benchmark's
    Wywolania w;
    w.rysuj = MierzonaKlatka;
    w.krok = MierzonyKrok;
    OtworzOknoGry(argc, argv, false, w);
    NowaGraNaPelnejPlanszy(Okno.widok);
}

} // namespace

// The game's own loop: freeglut runs the display after each idle step that asked for it.
int main(int argc, char** argv)
{
    Okno.w = argc > 1 ? std::atoi(argv[1]) : 640;
    Okno.h = argc > 2 ? std::atoi(argv[2]) : 480;
    P.sekundy = argc > 3 ? std::atof(argv[3]) : 5.0;
    Okno.widok = argc > 4 && std::strcmp(argv[4], "middle") == 0 ? Widok::Srodek : Widok::Naroznik;
    Rozruch(static_cast<unsigned>(std::time(nullptr)), OknoPomiaru);
    P.start = std::chrono::steady_clock::now();
    PetlaGlowna();

    const double s = Uplynelo();
    std::printf("%dx%d: %.1f fps over %ld frames; CPU per frame: game step %.3f ms, drawing %.3f ms\n", Okno.w, Okno.h,
                P.klatki / s, P.klatki, 1000 * P.krok / P.klatki, 1000 * P.rysowanie / P.klatki);
    return 0;
}
