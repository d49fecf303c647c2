// Inside the browser's platform: what the exit needs from the sound (web_dzwiek.cpp).
#pragma once

// ZakonczProgram: milliseconds until the last sound played to its end (SND_SYNC) has ended, at
// most NAJDLUZSZE_CZEKANIE_MS; 0 when none plays.
unsigned CzasDoKoncaDzwieku();
