// The game's window, opened one way for the game, its replay and the frame benchmark.
#pragma once
#include "platform/okno.h"

// Start-up: the window (see OtworzOkno) with the game's shaders, pictures and shapes ready, and
// w's callbacks registered, with the game's own reshape unless w names one. A display that cannot draw them (short of
// OpenGL 3.3, or a shader its driver refuses) ends the program with one line and status 1.
void OtworzOknoGry(int& argc, char** argv, bool pelnyEkran, Wywolania w);
