// The scene's projection and camera: what the old matrix stack held for the 3D part of a frame.
#pragma once
#include "render/macierz.h"

extern Macierz RzutSceny;     // the perspective of the window's shape (ZmianaRozmiaru)
extern Macierz KameraSceny;   // the view, set at the start of each frame (Wyswietlaj)
