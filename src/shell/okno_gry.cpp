// The game's window: open, graphics ready, callbacks registered.
#include "shell/okno_gry.h"

#include "render/ekran.h"

#include <iostream>
#include <string>

void OtworzOknoGry(int& argc, char** argv, bool pelnyEkran, Wywolania w)
{
    OtworzOkno(argc, argv, pelnyEkran);
    const std::string blad = PrzygotujGrafike();
    if (!blad.empty()) {   // the display cannot draw the game: one line, and no window left black
        std::cerr << "zorbit3d: " << blad << "\n";
        ZakonczProgram(1);
    }
    if (w.rozmiar == nullptr)
        w.rozmiar = ZmianaRozmiaru;
    ZarejestrujWywolania(w);
}
