// Placing the actors on a new board: the start-cell scan of Tablica.
#pragma once

// Start scan: puts ghosts on their start cells and the player on its start cell;
// returns the number of ghosts placed (at most MAX_DUCHOW).
int InicjalizujDuchy();
// A new board in Tablica: the start scan, then every ghost found comes into play standing.
// IleDuchow becomes their number. The player's own reset is the caller's.
void RozstawAktorow();
