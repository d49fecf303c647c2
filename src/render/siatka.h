// Shapes in vertex buffers and their instanced draws: every draw of the game is one shape, drawn
// once for each instance's matrix.
#pragma once
#include "render/macierz.h"

#include <cstdint>
#include <vector>

struct Wierzcholek {
    float x, y, z;      // position
    float nx, ny, nz;   // normal
    float s, t;         // texture coordinates
};

// A shape: its vertex array, vertex and index buffers, and the triangles' index count.
struct Siatka {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indeksow = 0;
};

// Puts the vertices and the triangles' indices into the shape's buffers, making them the first
// time; a shape filled again (the text) reuses them.
void Wypelnij(Siatka& s, const std::vector<Wierzcholek>& wierzcholki, const std::vector<uint16_t>& indeksy);
// Two triangles for each four vertices of a quad, split as the old pipeline split its quads
// (0 1 3, 1 2 3), so that every edge falls where it fell.
std::vector<uint16_t> IndeksyCzworokatow(std::size_t wierzcholkow);

// One instance: where it goes on the screen (projection times model-view) and the third row of
// its normal matrix, from the model-view alone (the lighting's eye z).
struct Egzemplarz {
    float mvp[16];
    float wierszNormalnych[3];
};
Egzemplarz Umiesc(const Macierz& rzut, const Macierz& modelWidok);

// Draws the shape once for each instance, in their order, with the look last set.
void Rysuj(const Siatka& s, const Egzemplarz* egzemplarze, int ile);
