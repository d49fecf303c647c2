// The level editor's frame: the board seen from above, square, in the game's own textures, with
// the faulty cells marked; beside it the palette, the level's name and the keys; the status line
// below. And where a window point falls on it, for the mouse.
#pragma once
#include "state/jezyk.h"
#include "state/stan.h"

#include <string>

// What the editor shows, handed over for each frame: the drawing reads it and nothing else.
struct ObrazEdytora {
    char Znaki[MAX][MAX] = {};     // the level text's characters, by line and character
    bool Bledy[MAX][MAX] = {};     // the cells a fault names
    int Wybrany = 0;               // the chosen piece, an index into ZNAKI_PALETY
    std::string Nazwa;             // the level's name, "*" after it while it is unsaved
    std::string Status;            // the status line
};

// The palette's pieces by their level-text characters, and their names, keys 1 to 6 in order.
inline constexpr char ZNAKI_PALETY[] = {'#', '.', 'B', 'G', 'P', ' '};
inline constexpr const char* NAZWY_PALETY[] = {
    // TRANSLATORS: the editor's palette, beside its key (1 to 6): at most 14 characters each.
    N_("wall"), N_("pellet"), N_("bonus"), N_("ghost"), N_("player"), N_("floor")};
constexpr int ILE_KLOCKOW = sizeof ZNAKI_PALETY;

// The keys beside the board, a line each; a line that goes on from the one before is indented.
struct WierszKlawiszy {
    const char* tekst;
    bool wciety;
};
inline constexpr WierszKlawiszy KLAWISZE_EDYTORA[] = {
    // TRANSLATORS: the editor's keys, beside the board: at most 19 characters a line, 18 for the
    // line that goes on from the one before (after "PgUp PgDn" and "right button:").
    {N_("Ctrl+S save"), false}, {N_("Ctrl+Z undo"), false}, {N_("Ctrl+Y redo"), false},
    {N_("F5 play"), false},     {N_("PgUp PgDn"), false},   {N_("other level"), true},
    {N_("Esc leave"), false},   {N_("right button:"), false}, {N_("floor"), true},
};

void RysujEdytor(const ObrazEdytora& o);   // display callback of the editor: one frame, then the swap
void RozmiarEdytora(int w, int h);        // its reshape callback: the game's, and the size kept

// A window point (pixels from its top left) on the board: its line and character; false off the board.
bool KomorkaPodPunktem(int x, int y, int& linia, int& znak);
// The palette entry under a window point, or -1.
int KlocekPodPunktem(int x, int y);
