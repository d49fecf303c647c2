// Inside the browser's platform: how the page's input reaches the game (web_okno.cpp).
#pragma once

// The keyboard, touch and controllers: a key for the game, handed to its callbacks at the start of
// the loop's next pass, as GLUT hands the events it gathered. specjalny: an arrow or Page key
// (GLUT's code), else a character.
void WlozKlawisz(bool specjalny, int kod);

// ZarejestrujWywolania: gestures on the canvas press their keys (web_dotyk.cpp).
void NasluchujDotyku();
