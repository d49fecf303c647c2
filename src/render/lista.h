// The maze's shapes, made once by GenerujListe and drawn by Mapa.Rysuj: the wall block, the
// pellet, the floor, the outer wall strip and the bonus sphere.
#pragma once
#include "render/siatka.h"
#include "state/stan.h"

// The board's side and the length of one outer strip (the strips overlap at the corners).
constexpr float BOK = static_cast<float>(MAX);
constexpr float DLUGOSC_MURU = BOK - 1.0f;

extern Siatka Sciana, Jedzenie, Podloga, Mur, Bonus;
void GenerujListe();   // start-up, once the shaders are built: fills the five shapes' buffers
