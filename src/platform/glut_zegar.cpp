// The clock and arming a timer on GLUT.
#include "platform/zegar.h"
#include "platform/zegar_maszyny.h"

#include <GL/freeglut.h>

void UzbrojTimerMaszyny(unsigned ms, void (*odpal)(int), int numer)
{
    glutTimerFunc(ms, odpal, numer);
}

unsigned CzasRzeczywisty()
{
    return static_cast<unsigned>(glutGet(GLUT_ELAPSED_TIME));
}
