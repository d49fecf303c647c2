// The window, its callbacks and main loop, redraw, swap and the exit, on GLUT and the C library.
#include "platform/okno.h"

#include <GL/freeglut.h>

#include <csignal>
#include <signal.h>   // sigaction
#include <cstdlib>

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

void ZapamietajSygnal(int numer)
{
    Sygnal = numer;
}

// Nothing but a flag may be touched in a handler: the exit itself happens here, between callbacks.
void StrazSygnalow(int)
{
    if (Sygnal != 0)
        std::exit(128 + Sygnal);
    glutTimerFunc(50, StrazSygnalow, 0);
}

} // namespace

void OtworzOkno(int& argc, char** argv, bool pelnyEkran)
{
    // Size and place before glutInit, so that GLUT's own -geometry, when given, overrides them.
    glutInitWindowSize(640, 480);
    glutInitWindowPosition(0, 0);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutCreateWindow("Zorbit3D");
    if (pelnyEkran) {
        glutFullScreen();
        glutSetCursor(GLUT_CURSOR_NONE);
    }
    ZakonczenieZawszePrzezExit();
}

void ZarejestrujWywolania(const Wywolania& w)
{
    Zarejestrowane = w;
    if (w.rysuj)
        glutDisplayFunc(w.poPierwszejKlatce ? PierwszaKlatka : w.rysuj);
    if (w.klawisz)
        glutKeyboardFunc(w.klawisz);
    if (w.specjalny)
        glutSpecialFunc(w.specjalny);
    if (w.krok)
        glutIdleFunc(w.krok);
    if (w.rozmiar)
        glutReshapeFunc(w.rozmiar);
}

void PetlaGlowna()
{
    glutMainLoop();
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
    std::exit(status);
}

void ZakonczenieZawszePrzezExit()
{
    struct sigaction sa = {};
    sa.sa_handler = ZapamietajSygnal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutTimerFunc(50, StrazSygnalow, 0);
}

void BezOkna()
{
    Bezokienny = true;
}
