// What stands still behind the still camera of the title, the menu, the banner and the end
// screen (the floor, the outer strips and the wall blocks) is drawn once into a copy, colour and
// depth, and copied into every frame after; only what moves is drawn on it. Under a software
// renderer the floor and walls are most of a frame's pixels. In play, where the camera follows
// the player, the board is drawn whole and no copy is held.
#pragma once

// Mapa.Rysuj: the still part comes from the copy when the frame's view, size and walls are
// those of the frame before; else rysuj draws it (and, once the view has held for a frame, is
// kept). False when the copy cannot be used at all (the switch is off, or the renderer refused
// the copy): the caller then draws the board as it always has.
bool NieruchomeZPamieci(void (*rysuj)());

// Frames whose still part came from the copy so far: the render test holds the saving to it.
unsigned IleZPamieci();
