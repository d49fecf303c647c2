// Drawing the board and the player for less: under a software renderer the frame is bound by
// the pixels it shades, and every draw call costs. Every switch leaves the picture exactly as
// it is; all are on in the game, and the render tests turn each off to compare frames.
#pragma once
#include "render/macierz.h"

struct OszczedzanieWypelnienia {
    bool odrzucanieTylow = true;   // GL_CULL_FACE on the opaque player's ball: its far half never shows
    bool podlogaNaKoniec = true;   // the floor after the opaque solids: depth rejects what they hide
    bool odPrzodu = true;          // wall blocks nearest the camera first, then the rest
    bool poRodzajach = true;       // the cells kind by kind, each kind one instanced draw
    bool pamiecTla = true;         // behind a still camera the floor and walls copied from the last frame
                                   // (with odPrzodu or poRodzajach, which draw the walls together)
};
extern OszczedzanieWypelnienia Wypelnienie;

// Back faces off for a solid seen from outside, whose back faces depth always hides, when the
// switch allows it; a mirroring model-view is allowed for.
void OdrzucajTyly(const Macierz& modelWidok);
void PrzestanOdrzucac();           // back to drawing both faces, as everything else expects
