// The game's state: the constants every room shares, the game states with their names, and the
// globals of the game flow. The bottom room: every room reads it, it reads none of them.
#pragma once
#include <cstdint>

constexpr int MAX = 25;                 // side of the board, in cells
constexpr uint32_t MAX_DUCHOW = 30;     // capacity of the ghost array
constexpr uint32_t KAMERA_NAJNIZEJ = 8;     // KamY's range: Page Down stops here
constexpr uint32_t KAMERA_NAJWYZEJ = 18;    // and Page Up here
constexpr uint32_t KAMERA_NA_STARCIE = 9;   // KamY when the program starts

// Values are fixed: level banner, end screen and the tests rely on them.
enum StanProgramu : int32_t {
    Intro = 0,
    Menu = 1,
    MenuGra = 2,
    Gra = 3,
    Restart = 4,          // Kept: never entered, but its number is
    NextPlansza = 5,
    NextPlanszaTemp = 6,
    Reset = 7,
    ResetTemp = 8,        // Kept: never entered, but its number is
    Koniec = 9,
    KoniecTemp = 10,
    ILE_STANOW
};

// The states' names by number, as the demo dump prints them and the demo plans name them.
inline constexpr const char* NAZWY_STANOW[ILE_STANOW] = {
    "Intro", "Menu", "MenuGra", "Gra", "Restart", "NextPlansza",
    "NextPlanszaTemp", "Reset", "ResetTemp", "Koniec", "KoniecTemp",
};

extern StanProgramu Stan;      // current game state
extern uint32_t Czas;          // toolkit time of this idle step, ms
extern uint32_t CzasStary;     // Czas of the previous idle step
extern uint32_t Opoznienie;    // previous frame's duration, ms; all movement scales by it
extern uint32_t LiczbaKlatek;  // frames since the last frame-rate update
extern uint32_t CzasStaryFPS;  // Czas at the last frame-rate update
extern uint32_t fps;           // last computed frames per second
extern uint32_t Punkty;        // score of the current game
extern uint32_t WyborMenu;     // selected menu entry: 1 new game, 2 exit
extern bool SoundOn;           // sound effects on
extern bool Klatki;            // frame-rate line shown
extern uint32_t KamY;          // eye height of the follow camera, 8..18

// The globals above at the values a new process starts with: the process starts through it, and
// a test that plays a second game in one process calls it again.
void StanNaStarcie();
