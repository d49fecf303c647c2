// The maze display lists: five consecutive names made once by GenerujListe, drawn by Mapa.Rysuj.
#pragma once
#include "state/stan.h"

#include <cstdint>

// The board's side and the length of one outer strip (the strips overlap at the corners).
constexpr float BOK = static_cast<float>(MAX);
constexpr float DLUGOSC_MURU = BOK - 1.0f;

extern uint32_t Sciana, Jedzenie, Podloga, Mur, Bonus;
extern uint32_t TeksturaListyBonusu;   // the texture name the Bonus list binds: the slot's when it was made
void GenerujListe();   // start-up, after the textures: compiles the five lists
