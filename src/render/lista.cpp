// The maze's shapes: a unit wall block and the long outer strip (five faces of a box each, the
// picture once per unit of length), the pellet's flat square, the floor, the bonus sphere.
#include "render/lista.h"

#include "render/kula.h"

Siatka Sciana, Jedzenie, Podloga, Mur, Bonus;

namespace {

struct Naroznik {
    float x, y, z, s, t;
};

struct Bok {
    float nx, ny, nz;
    Naroznik n[4];
};

void Wypelnij(Siatka& s, const Bok* boki, int ile)
{
    std::vector<Wierzcholek> w;
    for (int i = 0; i < ile; ++i)
        for (const Naroznik& n : boki[i].n)
            w.push_back({n.x, n.y, n.z, boki[i].nx, boki[i].ny, boki[i].nz, n.s, n.t});
    Wypelnij(s, w, IndeksyCzworokatow(w.size()));
}

// Five faces of the box (0,0,0)-(dl,1,1); no bottom. The long faces carry the picture once
// per unit of length. The strip's top runs its picture along the strip; the block's top
// has its own mapping, turned a quarter from it.
void Skrzynka(Siatka& s, float dl, bool gornaJakMur)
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
    Wypelnij(s, boki, 5);
}

} // namespace

void GenerujListe()
{
    Skrzynka(Sciana, 1.0f, false);
    const Bok kasek{0, 1, 0, {{-0.15f, 0, -0.15f, 0, 0}, {0.15f, 0, -0.15f, 0, 1}, {0.15f, 0, 0.15f, 1, 1},
                              {-0.15f, 0, 0.15f, 1, 0}}};
    Wypelnij(Jedzenie, &kasek, 1);
    const Bok podloga{0, 1, 0, {{0, 0, 0, 0, 0}, {0, 0, BOK, BOK, 0}, {BOK, 0, BOK, BOK, BOK}, {BOK, 0, 0, 0, BOK}}};
    Wypelnij(Podloga, &podloga, 1);
    Skrzynka(Mur, DLUGOSC_MURU, true);
    ZbudujKule(Bonus, 0.2f, 10);
}
