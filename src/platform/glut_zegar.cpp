// The clock and arming a timer on GLUT; the calendar and sleeping on the C library.
#include "platform/zegar.h"
#include "platform/zegar_maszyny.h"

#include <GL/freeglut.h>

#include <ctime>

void UzbrojTimerMaszyny(unsigned ms, void (*odpal)(int), int numer)
{
    glutTimerFunc(ms, odpal, numer);
}

unsigned CzasRzeczywisty()
{
    return static_cast<unsigned>(glutGet(GLUT_ELAPSED_TIME));
}

unsigned SekundyKalendarza()
{
    return static_cast<unsigned>(std::time(nullptr));
}

void Zdrzemnij(unsigned ms)
{
    const timespec czas{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&czas, nullptr);
}
