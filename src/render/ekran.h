// Drawing a whole frame: cameras, the board and actors, the overlays; and the reshape.
#pragma once
#include "render/tekstury.h"

void UstawStanGL();                  // the fixed OpenGL state every frame relies on

// Start-up, once the window's context is current: the fixed state, the textures (by default
// the eleven pictures of data/gfx), the maze and font lists that bind them, the clear colour.
void PrzygotujGrafike(void (*tekstury)() = WczytajTekstury);
// One complete frame, then the swap. It reads the game and changes none of it: the frame's
// changes are the game's step after it (game/klatka.h).
void Wyswietlaj();
void ZmianaRozmiaru(int w, int h);   // reshape callback: viewport and perspective
