// The switches of the drawing savings, and the culling they turn on and off.
#include "render/wypelnienie.h"

#include "render/gl.h"

OszczedzanieWypelnienia Wypelnienie;

// A mirroring model-view (a negative determinant) turns outside faces clockwise on screen.
void OdrzucajTyly(const Macierz& modelWidok)
{
    if (!Wypelnienie.odrzucanieTylow)
        return;
    glFrontFace(Wyznacznik3(modelWidok) < 0.0f ? GL_CW : GL_CCW);
    glEnable(GL_CULL_FACE);
}

void PrzestanOdrzucac()
{
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}
