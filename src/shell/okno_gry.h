// The game's window, opened one way for the game, its replay and the frame benchmark.
#pragma once
#include "platform/okno.h"

// Start-up: the window (see OtworzOkno) with the game's pictures and lists ready, and w's
// callbacks registered with the game's own reshape.
void OtworzOknoGry(int& argc, char** argv, bool pelnyEkran, Wywolania w);
