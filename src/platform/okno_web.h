// Inside the browser's platform: how the page's input reaches the game (web_okno.cpp).
#pragma once
#include "platform/gesty.h"

// The keyboard, touch and controllers: a key for the game, handed to its callbacks at the start of
// the loop's next pass, as GLUT hands the events it gathered. specjalny: an arrow or Page key
// (GLUT's code), else a character.
void WlozKlawisz(bool specjalny, int kod);

// ZarejestrujWywolania: gestures on the canvas press their keys (web_dotyk.cpp).
void NasluchujDotyku();

// The mouse, and a finger in a window that takes it: an event at the page's pixels from the
// canvas's top left, handed to the game at window pixels in the loop's next pass, in order with the keys.
void WlozMysz(const ZdarzenieMyszy& z);
// The callbacks registered take the mouse (the editor's): a finger is the mouse then, not gestures.
bool OknoBierzeMysz();

// Each pass of the loop, before the events are handed over: a finger held still long enough is
// the right button (web_dotyk.cpp).
void CzasDotyku(double ms);
