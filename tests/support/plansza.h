// Small boards for the actor tests, drawn as text, and a clean slate of the globals they touch.
#pragma once
#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "platform/dzwiek.h"
#include "state/stan.h"
#include "support/katalog_gry.h"
#include "support/platform_fake.h"
#include "support/stan_testow.h"

#include <cstring>
#include <initializer_list>

// '#' wall, '.' pellet, 'B' bonus, 'G' ghost start, 'P' player start, ' ' floor; row r of the
// text is Tablica[r]. Cells the text leaves out are filled with `reszta`.
inline void UstawPlansze(std::initializer_list<const char*> wiersze, int8_t reszta = KOD_SCIANA)
{
    std::memset(Tablica, reszta, sizeof Tablica);
    int r = 0;
    for (const char* w : wiersze) {
        for (int c = 0; w[c] && c < MAX; ++c)
            Tablica[r][c] = KodZnaku(w[c]);
        ++r;
    }
}

// Play state with sound on, no bonus, no score, a freshly reset player and fake platform.
inline void CzystyStart()
{
    JakNowyProces();
    Stan = Gra;
    Zorbit.Inicjalizuj();
}
