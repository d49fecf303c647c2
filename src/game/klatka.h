// A frame as the game counts it: drawn by the drawing room, which only reads the game, and then
// the frame's own changes to the game, which come after the picture, for the next frame.
#pragma once

// What each frame changes in the game, after it is drawn: the board's turn and pulse, then the
// caught animation, which may take a life and change Stan. The headless replay calls it where
// the demo has a frame.
void KrokKlatki();
// Display callback: Wyswietlaj, then KrokKlatki.
void Klatka();
