// The window as the game sees it: opening it, the callbacks, the main loop, redraw requests,
// buffer swaps, leaving the program.
#pragma once
#include <string>

constexpr int MYSZ_LEWY = 0, MYSZ_PRAWY = 2;   // mouse buttons, as the mouse callback names them

// The callbacks start-up hands to the toolkit; a null one is none (the editor and its play swap
// them while the window is open). There is always a display callback.
struct Wywolania {
    void (*rysuj)() = nullptr;                           // display: one complete frame
    void (*klawisz)(unsigned char, int, int) = nullptr;  // character keys
    void (*specjalny)(int, int, int) = nullptr;          // arrows and Page keys
    void (*krok)() = nullptr;                            // idle: one game step
    void (*rozmiar)(int, int) = nullptr;                 // reshape
    void (*poPierwszejKlatce)() = nullptr;               // once the first frame is up (the sound opens there)
    void (*ukryte)() = nullptr;                          // the window was hidden: iconified, unmapped or covered
    void (*mysz)(int przycisk, bool wcisniety, int x, int y) = nullptr;   // a button, at window pixels from top left
    void (*ruchMyszy)(int x, int y) = nullptr;           // the mouse moved with a button held
    // The keys a browser keeps for itself (Ctrl with a letter, F5) are the game's too: the editor's.
    // GLUT hands them over anyway.
    bool klawiszePrzegladarki = false;
    // The page's buttons, in the browser only: the file its download offers (a name and the text),
    // and a file the player uploaded, copied to sciezka under its own name.
    void (*doPobrania)(std::string& nazwa, std::string& tekst) = nullptr;
    void (*wgrany)(const std::string& sciezka, const std::string& nazwa) = nullptr;
    void (*imie)(const char*) = nullptr;                 // the player gave a name in the field beside the window
};

// Start-up of play, and each change of the name: the field beside the window for the best scores'
// name, where there is one (a page has it, a desktop window none), shows imie and takes the
// player's changes (Wywolania::imie).
void PokazImie(const char* imie);

// The frame pace: at most one frame per display refresh unless the player asks for another limit.
constexpr int LIMIT_EKRANU = -1;   // the display's rate: swap control where the driver offers it, else X's rate or 60
// Start-up, before OtworzOkno: LIMIT_EKRANU, 0 for no limit at all, or at most naSekunde frames a second.
void UstawLimitKlatek(int naSekunde);

// Start-up: the 640x480 window at 0,0, or full screen without a cursor; the toolkit's own X
// options left in argv (-display, -geometry, ...) apply. From then on SIGTERM, SIGINT and the
// window's close end the game through the last step (PrzyKoncu). The window's GL context is current.
// F11 switches between full screen and the window at any moment; the game never sees the key.
void OtworzOkno(int& argc, char** argv, bool pelnyEkran);
void ZarejestrujWywolania(const Wywolania& w);   // start-up, once the window is open
void PetlaGlowna();                              // start-up, last: returns when the window is closed
void ZakonczPetle();                             // the frame benchmark: PetlaGlowna returns after this pass

void ZadajPrzerysowania();        // IdleStep: draw a frame after this step
void ZamienBufory();              // Wyswietlaj: show the finished frame

// Start-up: the game's last step (what it keeps is written: the settings, a demo being recorded,
// a replay's summary). The platform runs it once, however the game ends: the menu's exit or a
// replay's end (ZakonczProgram), the window's close (status 0), SIGTERM or SIGINT (128 + signal).
// A main loop that never returns is no exception: nothing is left to the process's own exit.
void PrzyKoncu(void (*krok)());
// The menu's exit and a replay's end: the last step, then the process ends with status.
[[noreturn]] void ZakonczProgram(int status);

// Headless replay, before the game starts: there is no window, and redraw requests do nothing.
void BezOkna();
