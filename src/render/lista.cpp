// The maze display lists, made once: floor, outer wall strip, wall block, pellet, bonus sphere.
#include "render/lista.h"

#include "render/kula.h"
#include "render/tekstury.h"

#include <GL/gl.h>

uint32_t Sciana = 0, Jedzenie = 0, Podloga = 0, Mur = 0, Bonus = 0;
uint32_t TeksturaListyBonusu = 0;

namespace {

struct Naroznik {
    float x, y, z, s, t;
};

struct Bok {
    float nx, ny, nz;
    Naroznik n[4];
};

void RysujBoki(const Bok* boki, int ile)
{
    glBegin(GL_QUADS);
    for (int i = 0; i < ile; ++i) {
        glNormal3f(boki[i].nx, boki[i].ny, boki[i].nz);
        for (const Naroznik& n : boki[i].n) {
            glTexCoord2f(n.s, n.t);
            glVertex3f(n.x, n.y, n.z);
        }
    }
    glEnd();
}

// Five faces of the box (0,0,0)-(dl,1,1); no bottom. The long faces carry the picture once
// per unit of length. The strip's top runs its picture along the strip; the block's top
// has its own mapping, turned a quarter from it.
void KompilujSkrzynke(uint32_t lista, float dl, bool gornaJakMur)
{
    const Bok boki[5] = {
        {0, 0, 1, {{0, 0, 1, 0, 0}, {0, 1, 1, 0, 1}, {dl, 1, 1, dl, 1}, {dl, 0, 1, dl, 0}}},
        {0, 0, -1, {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 1}, {dl, 1, 0, dl, 1}, {dl, 0, 0, dl, 0}}},
        {-1, 0, 0, {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 1}, {0, 0, 1, 1, 0}}},
        {1, 0, 0, {{dl, 0, 0, 0, 0}, {dl, 1, 0, 0, 1}, {dl, 1, 1, 1, 1}, {dl, 0, 1, 1, 0}}},
        gornaJakMur
            ? Bok{0, 1, 0, {{0, 1, 0, 0, 1}, {dl, 1, 0, dl, 1}, {dl, 1, 1, dl, 0}, {0, 1, 1, 0, 0}}}
            : Bok{0, 1, 0, {{0, 1, 0, 0, 0}, {dl, 1, 0, 0, 1}, {dl, 1, 1, 1, 1}, {0, 1, 1, 1, 0}}},
    };
    glNewList(lista, GL_COMPILE);
    glColor3f(1.0f, 1.0f, 1.0f);
    RysujBoki(boki, 5);
    glEndList();
}

void KompilujPlaska(uint32_t lista, float r, float g, float b, const Bok& plaska)
{
    glNewList(lista, GL_COMPILE);
    glColor3f(r, g, b);
    RysujBoki(&plaska, 1);
    glEndList();
}

void KompilujBonus()
{
    TeksturaListyBonusu = texture[TEKSTURA_BONUSU];
    glNewList(Bonus, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, TeksturaListyBonusu);
    RysujKule(KWADRYKA_KULI, 0.2, 10);
    glEndList();
}

} // namespace

void GenerujListe()
{
    Sciana = glGenLists(5);
    Jedzenie = Sciana + 1;
    Podloga = Sciana + 2;
    Mur = Sciana + 3;
    Bonus = Sciana + 4;

    KompilujSkrzynke(Sciana, 1.0f, false);
    KompilujPlaska(Jedzenie, 1.0f, 1.0f, 1.0f,
                   {0, 1, 0, {{-0.15f, 0, -0.15f, 0, 0}, {0.15f, 0, -0.15f, 0, 1},
                              {0.15f, 0, 0.15f, 1, 1}, {-0.15f, 0, 0.15f, 1, 0}}});
    KompilujPlaska(Podloga, 1.0f, 0.9f, 1.0f,
                   {0, 1, 0, {{0, 0, 0, 0, 0}, {0, 0, BOK, BOK, 0}, {BOK, 0, BOK, BOK, BOK}, {BOK, 0, 0, 0, BOK}}});
    KompilujSkrzynke(Mur, DLUGOSC_MURU, true);
    KompilujBonus();
}
