// The textured sphere every ball of the game is drawn with: the actors' and the bonus list's.
#pragma once
#include "actors/kwadryka.h"

// Draws the sphere of the handle about the origin, its pole on z, textured, normals outward;
// nothing for the handle 0 or when GLU is out of memory.
void RysujKule(UchwytKwadryki kwadryka, double promien, int podzialy);
