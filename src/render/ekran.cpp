// One complete frame (camera, board, ghosts, player, overlays, swap), the reshape, and the
// state that start-up sets once.
#include "render/ekran.h"

#include "render/cieniowanie.h"
#include "render/czcionka.h"
#include "render/gl.h"
#include "render/lista.h"
#include "render/nakladki.h"
#include "render/scena.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "platform/okno.h"
#include "state/stan.h"

Macierz RzutSceny = Jednostkowa();
Macierz KameraSceny = Jednostkowa();

std::string PrzygotujGrafike(void (*tekstury)())
{
    const std::string blad = ZbudujCieniowanie();
    if (!blad.empty())
        return blad;
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    tekstury();
    GenerujListe();
    BuildFont();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    return "";
}

namespace {

// In play the camera follows the player without turning; elsewhere it looks at the intro view.
void UstawKamere()
{
    if (Stan == Gra || Stan == MenuGra) {
        const double x = Zorbit.PozX, z = Zorbit.PozZ;
        KameraSceny = Patrz(x - 2.0, KamY, z - 5.5, x, 0.0, z);
    } else {
        KameraSceny = Patrz(3.0, 15.0, 8.0, 10.0, 0.0, 12.0);
    }
}

} // namespace

void Wyswietlaj()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UstawKamere();
    Mapa.Rysuj();
    for (uint32_t i = 0; i < IleDuchow && i < MAX_DUCHOW; ++i)
        Duch[i].Rysuj();
    Zorbit.Rysuj();
    RysujNakladki();
    ZamienBufory();
}

void ZmianaRozmiaru(int w, int h)
{
    // A minimised window reports height 0: keep a valid projection by counting it as 1.
    if (h < 1)
        h = 1;
    glViewport(0, 0, w, h);
    RzutSceny = Perspektywa(55.0, static_cast<double>(w) / h, 1.0, 25.0);
}
