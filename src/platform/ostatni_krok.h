// Inside the platform: the game's last step (PrzyKoncu, okno.h), run once by whichever way out
// a platform's window code takes first.
#pragma once

void WykonajOstatniKrok();
