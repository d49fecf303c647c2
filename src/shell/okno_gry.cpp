// The game's window: open, graphics ready, callbacks registered.
#include "shell/okno_gry.h"

#include "render/ekran.h"

void OtworzOknoGry(int& argc, char** argv, bool pelnyEkran, Wywolania w)
{
    OtworzOkno(argc, argv, pelnyEkran);
    PrzygotujGrafike();
    w.rozmiar = ZmianaRozmiaru;
    ZarejestrujWywolania(w);
}
