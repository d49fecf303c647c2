// Inside the GLUT platform: the frame pace, between the window (glut_okno.cpp) and its clock.
#pragma once

// OtworzOkno, once the window's context is current: swap control where the driver offers it,
// else the period the idle step waits out (the display's rate, or the limit asked for).
void UstalTempo();

// The idle callback's wrapper: runs krok when the next frame is due; until then it waits on the
// display connection and returns at once when input comes, so that GLUT handles it first.
void KrokWTempie(void (*krok)());
