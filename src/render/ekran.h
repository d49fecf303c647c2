// Drawing a whole frame: the camera, the board and actors, the overlays; and the reshape.
#pragma once
#include "render/tekstury.h"

#include <string>

// Start-up, once the window's context is current: the shaders, the state every frame relies on,
// the textures (by default the eleven pictures of data/gfx), the maze's shapes and the font, the
// clear colour. "" when the drawing is ready; else one line saying what the display lacks or
// which shader failed, and nothing is drawn.
std::string PrzygotujGrafike(void (*tekstury)() = WczytajTekstury);
// One complete frame, then the swap. It reads the game and changes none of it: the frame's
// changes are the game's step after it (game/klatka.h).
void Wyswietlaj();
void ZmianaRozmiaru(int w, int h);   // reshape callback: viewport and perspective
