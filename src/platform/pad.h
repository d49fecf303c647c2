// Game controllers through SDL: each control presses the key it stands for (platform/pad_mapa.h),
// through the same callbacks the keyboard reaches, so menus, play and demos take it as keys.
#pragma once

// Start-up, with the callbacks it registers for character and special keys. Without this call
// controllers are never opened (a replay takes no input).
void UstawOdbiorcePadow(void (*klawisz)(unsigned char, int, int), void (*specjalny)(int, int, int));

// Start-up, right after UruchomDzwiek (after the first frame, so the launch pays nothing): opens
// the controllers and polls them on a GLUT timer of its own. Without SDL nothing changes.
void UruchomPady();

// UruchomPady and tests: SDL's controller subsystem with the player's mappings; false without SDL
// or receivers. Registers ZamknijPady to run at exit.
bool OtworzPady();

// The polling timer, and tests: takes up controllers plugged in, drops those pulled out and
// passes each press on as its key.
void ObsluzPady();

// Exit and tests: closes the controllers and SDL's controller subsystem.
void ZamknijPady();
