// Start-up of a game, in order: what a demo records as its seed and start time comes from here.
#include "game/rozruch.h"

#include "game/przebieg.h"
#include "platform/losowanie.h"

void Rozruch(unsigned ziarno, void (*przedZegarami)())
{
    ZasiejLosowanie(ziarno);
    Inicjalizuj();
    if (przedZegarami)
        przedZegarami();
    UruchomZegary();
}
