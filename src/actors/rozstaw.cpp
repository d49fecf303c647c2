// The start-cell scan: ghosts and the player onto the cells the level marks for them.
#include "actors/rozstaw.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"

int InicjalizujDuchy()
{
    int k = 0;
    // Row r is x and column c is z; each actor stands at its cell's centre, so cell (3, 7) gives
    // (3.5, 7.5).
    for (int r = 0; r < MAX; ++r) {
        for (int c = 0; c < MAX; ++c) {
            // Ghost start cells beyond MAX_DUCHOW are skipped and not counted.
            if (Tablica[r][c] == KOD_START_DUCHA && k < static_cast<int>(MAX_DUCHOW)) {
                Duch[k].PozX = r + 0.5f;
                Duch[k].PozZ = c + 0.5f;
                ++k;
            }
            // With several player start cells the last one scanned wins; with none, the player
            // stays where it was.
            if (Tablica[r][c] == KOD_START_ZORBITA) {
                Zorbit.PozX = r + 0.5f;
                Zorbit.PozZ = c + 0.5f;
            }
        }
    }
    return k;
}

void RozstawAktorow()
{
    IleDuchow = static_cast<uint32_t>(InicjalizujDuchy());
    // Inicjalizuj leaves the position alone, so the scan's placement survives.
    for (uint32_t i = 0; i < IleDuchow; ++i)
        Duch[i].Inicjalizuj();
}
