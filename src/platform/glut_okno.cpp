// The window, its callbacks and main loop, redraw, swap and the exit, on GLUT and the C library.
#include "platform/okno.h"

#include "platform/glut_tempo.h"
#include "platform/kody_klawiszy.h"
#include "platform/ostatni_krok.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <signal.h>   // sigaction
#include <unistd.h>   // alarm, _exit

// GLUT hands the game its own codes for these keys, and demos hold them as they came.
static_assert(KLAWISZ_LEWO == GLUT_KEY_LEFT && KLAWISZ_GORA == GLUT_KEY_UP && KLAWISZ_PRAWO == GLUT_KEY_RIGHT
              && KLAWISZ_DOL == GLUT_KEY_DOWN && KLAWISZ_PGUP == GLUT_KEY_PAGE_UP
              && KLAWISZ_PGDN == GLUT_KEY_PAGE_DOWN && KLAWISZ_F5 == GLUT_KEY_F5);
static_assert(MYSZ_LEWY == GLUT_LEFT_BUTTON && MYSZ_PRAWY == GLUT_RIGHT_BUTTON);

namespace {

volatile std::sig_atomic_t Sygnal = 0;
bool Bezokienny = false;

Wywolania Zarejestrowane;

// The first frame is drawn before anything slow starts (the sound loads SDL and its audio
// libraries), so that the player sees the window at once.
void PierwszaKlatka()
{
    Zarejestrowane.rysuj();
    glutDisplayFunc(Zarejestrowane.rysuj);
    Zarejestrowane.poPierwszejKlatce();
}

void Mysz(int przycisk, int stan, int x, int y)
{
    Zarejestrowane.mysz(przycisk, stan == GLUT_DOWN, x, y);
}

void Krok()
{
    KrokWTempie(Zarejestrowane.krok);
}

// F11 is the window's own key: it reaches neither the game nor a demo.
void KlawiszSpecjalny(int key, int x, int y)
{
    if (key == GLUT_KEY_F11) {
        glutFullScreenToggle();
        return;
    }
    if (Zarejestrowane.specjalny)
        Zarejestrowane.specjalny(key, x, y);
}

// The cursor hides over a full-screen game only; F11 tells once the switch is done.
void Rozmiar(int w, int h)
{
    glutSetCursor(glutGet(GLUT_FULL_SCREEN) ? GLUT_CURSOR_NONE : GLUT_CURSOR_INHERIT);
    if (Zarejestrowane.rozmiar)
        Zarejestrowane.rozmiar(w, h);
}

void StatusOkna(int status)
{
    if ((status == GLUT_HIDDEN || status == GLUT_FULLY_COVERED) && Zarejestrowane.ukryte)
        Zarejestrowane.ukryte();
}

// The first SIGTERM or SIGINT is left to the main loop, which ends the game through its last
// step; a game too busy to get there is ended a second later all the same, and a second signal
// ends it at once, with its own status. Either way only what was already written stays.
void ZapamietajSygnal(int numer)
{
    if (Sygnal != 0)
        _exit(128 + numer);
    Sygnal = numer;
    alarm(1);
}

void KoniecPoSekundzie(int)
{
    _exit(128 + Sygnal);
}

// The handler only notes the signal and arms its deadline: the exit itself happens here, between
// callbacks.
void StrazSygnalow(int)
{
    if (Sygnal != 0)
        ZakonczProgram(128 + Sygnal);
    glutTimerFunc(50, StrazSygnalow, 0);
}

// SIGTERM, SIGINT and the window's close end the game through the last step.
void StrzezWyjsc()
{
    struct sigaction sa = {};
    sa.sa_handler = ZapamietajSygnal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sa.sa_handler = KoniecPoSekundzie;
    sigaction(SIGALRM, &sa, nullptr);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutTimerFunc(50, StrazSygnalow, 0);
}

// A window larger than the screen (-geometry 99999x99999) would ask the renderer for more
// memory than there is: it is made to fit, with one line.
void ZmiescNaEkranie()
{
    const int w = glutGet(GLUT_INIT_WINDOW_WIDTH), h = glutGet(GLUT_INIT_WINDOW_HEIGHT);
    const int ekranW = glutGet(GLUT_SCREEN_WIDTH), ekranH = glutGet(GLUT_SCREEN_HEIGHT);
    if (ekranW <= 0 || ekranH <= 0 || (w <= ekranW && h <= ekranH))
        return;
    const int noweW = std::min(w, ekranW), noweH = std::min(h, ekranH);
    std::fprintf(stderr, "zorbit3d: a %dx%d window is larger than the %dx%d screen; it is %dx%d\n", w, h, ekranW,
                 ekranH, noweW, noweH);
    glutInitWindowSize(noweW, noweH);
}

} // namespace

void OtworzOkno(int& argc, char** argv, bool pelnyEkran)
{
    // Size and place before glutInit, so that GLUT's own -geometry, when given, overrides them.
    glutInitWindowSize(640, 480);
    glutInitWindowPosition(0, 0);
    glutInit(&argc, argv);
    ZmiescNaEkranie();
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutCreateWindow("Zorbit3D");
    if (pelnyEkran)
        glutFullScreen();
    StrzezWyjsc();
    UstalTempo();
}

void ZarejestrujWywolania(const Wywolania& w)
{
    Zarejestrowane = w;
    if (w.rysuj)
        glutDisplayFunc(w.poPierwszejKlatce ? PierwszaKlatka : w.rysuj);
    glutKeyboardFunc(w.klawisz);
    glutSpecialFunc(KlawiszSpecjalny);
    glutMouseFunc(w.mysz ? Mysz : nullptr);
    glutMotionFunc(w.ruchMyszy);
    glutIdleFunc(w.krok ? Krok : nullptr);
    glutReshapeFunc(Rozmiar);
    glutWindowStatusFunc(StatusOkna);
}

void PetlaGlowna()
{
    glutMainLoop();
    WykonajOstatniKrok();   // the window was closed
}

void ZakonczPetle()
{
    glutLeaveMainLoop();
}

void ZadajPrzerysowania()
{
    if (!Bezokienny)   // without glutInit, GLUT would end the program here
        glutPostRedisplay();
}

void ZamienBufory()
{
    glutSwapBuffers();
}

void ZakonczProgram(int status)
{
    WykonajOstatniKrok();
    std::exit(status);
}

void BezOkna()
{
    Bezokienny = true;
}

// A desktop window has no name field: the settings file's name line is the way there.
void PokazImie(const char*) {}
