// The maze display lists: five consecutive names made once by GenerujListe, drawn by Mapa.Rysuj.
#pragma once
#include <cstdint>

extern uint32_t Sciana, Jedzenie, Podloga, Mur, Bonus;
void GenerujListe();   // start-up, after the textures: compiles the five lists
