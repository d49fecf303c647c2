// The font: the glyphs cut from the font picture's grid of 16 columns (font.bmp's 16 rows give
// 256; a taller picture gives more), and glPrint, which prints with them in the 640x480 overlay
// space.
#pragma once
#include "render/macierz.h"

#include <cstdint>

void BuildFont();   // start-up, after the textures: the glyph table of the font picture
uint32_t IleZnakow();   // glyphs the font picture holds

// Prints string (UTF-8) with its first glyph's lower-left corner at (x, y) of the 640x480 overlay
// space, unlit, over everything (no depth test), in the colour KolorDruku set last. Each character
// draws the cell render/glify.h gives it in set (0 or 1; ASCII c is c - 32 + 128 * set) and moves
// the pen 10; one below 32, or past the cells the font picture holds, only moves the pen.
void glPrint(int x, int y, const char* string, int set);
void KolorDruku(float r, float g, float b, float a);   // white until set

// The 640x480 overlay space's projection.
Macierz RzutNakladek();
// A rectangle of the overlay space, its lower-left corner at (x, y), the whole texture across it,
// in the look UstawWyglad set last.
void ProstokatNakladki(int x, int y, int szer, int wys);
