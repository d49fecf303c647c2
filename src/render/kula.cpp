// The one GLU quadric behind every sphere handle, made at the first sphere drawn.
#include "render/kula.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// Filled, smooth normals, facing outward, textured; null when GLU is out of memory.
GLUquadric* Kwadryka()
{
    static GLUquadric* const kwadryka = [] {
        GLUquadric* q = gluNewQuadric();
        if (q) {
            gluQuadricDrawStyle(q, GLU_FILL);
            gluQuadricNormals(q, GLU_SMOOTH);
            gluQuadricOrientation(q, GLU_OUTSIDE);
            gluQuadricTexture(q, GL_TRUE);
        }
        return q;
    }();
    return kwadryka;
}

} // namespace

void RysujKule(UchwytKwadryki kwadryka, double promien, int podzialy)
{
    if (kwadryka != 0 && Kwadryka())
        gluSphere(Kwadryka(), promien, podzialy, podzialy);
}
