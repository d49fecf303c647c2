// The board: the grid of the current level, its cell codes, and the map object with the level
// files, their sequence and the turning of pellets and bonuses. Drawn by render/plansza.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "state/stan.h"

// Cell codes: the byte stored in a cell. Only KOD_SCIANA blocks movement.
constexpr int8_t KOD_PODLOGA = 0;
constexpr int8_t KOD_SCIANA = 1;
constexpr int8_t KOD_JEDZENIE = 2;
constexpr int8_t KOD_START_DUCHA = 3;
constexpr int8_t KOD_BONUS = 4;
constexpr int8_t KOD_START_ZORBITA = 5;

// A level file (a map, a level text) is read whole; one larger than this is no board (625 cells
// and their white space are far less) and is not played.
constexpr std::size_t NAJWIEKSZY_PLIK_POZIOMU = 64 * 1024;

extern int8_t Tablica[MAX][MAX];  // [row = x][column = z] of the current level
extern uint32_t IleJedzenia;    // pellets left on the board

// Movement and eating: the cell code under the point (x, z); a point outside the grid reads as a wall.
int8_t Komorka(float x, float z);

// Where the numbered levels are read from: data/mapy's map files, or the player's folder (--levels)
// of map files or of level texts (board/poziom_tekst.h). The intro board is always data/mapy's.
constexpr const char* KATALOG_MAP = "data/mapy";
constexpr const char* ROZSZERZENIE_TEKSTU = ".txt";   // a level text's; a map file's is ".map"
extern std::string KatalogPoziomow;   // KATALOG_MAP, or the player's folder as an absolute path
extern bool PoziomyTekstowe;          // the folder's levels are texts, n.txt, compiled as they load

// The name of the level file with this number: 0 the intro board "intro.map", n the n-th level
// "n.map", or "n.txt" when tekst.
std::string NazwaPoziomu(int32_t numer, bool tekst);
// Its path: the intro board in KATALOG_MAP, the levels in KatalogPoziomow.
std::string NazwaPlikuPoziomu(int32_t numer);

// The globals above at the values a new process starts with: the process starts through it, and
// a test that plays a second game in one process calls it again.
void PlanszaNaStarcie();

class CMapa {
public:
    std::string NazwaPliku;   // level file chosen by GetNazwaPliku
    uint32_t KatObrotu;       // turn of pellets and bonuses, whole degrees
    float FazaBonusu;         // pulse phase of the bonuses, radians
    int32_t LicznikPliku;     // number of the current level file, 0 at the intro

    void Inicjalizuj();             // level counter and turn back to 0
    std::string GetNazwaPliku();    // names the next file to read (intro or next number)
    bool WczytajMape();             // reads NazwaPliku into Tablica; false if it cannot be opened or read
                                    // (or, a level text, has a fault)
    void Rysuj();                   // draws the board (the drawing room's, render/plansza.cpp)
    void Animuj();                  // the frame step: turns the pellets and pulses the bonuses by the frame time
};
extern CMapa Mapa;
