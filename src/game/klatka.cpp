// The frame: the picture first, then the game's frame step, in that order for every frame the
// window draws and every frame a replay stands in for.
#include "game/klatka.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "render/ekran.h"

void KrokKlatki()
{
    Mapa.Animuj();
    Zorbit.AnimujZlapanie();
}

void Klatka()
{
    Wyswietlaj();
    KrokKlatki();
}
