// The scene's draws, lit, gathered into runs: instances of one shape with one picture and one
// colour in a row go to the renderer as one instanced draw, in the order they were given.
#pragma once
#include "render/macierz.h"
#include "render/siatka.h"

#include <cstdint>

constexpr float BIALY[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// One instance of the shape at the model-view, under the scene's projection; the run so far is
// drawn first when the shape, the picture (0 for none) or the colour differs from its.
void Dodaj(const Siatka& s, uint32_t tekstura, const float* kolor, const Macierz& modelWidok);
// Draws the run waiting: before any change of state, and at the end of the board and the ghosts.
void Oproznij();
