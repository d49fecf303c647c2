// The window as the game sees it: opening it, the callbacks, the main loop, redraw requests,
// buffer swaps, leaving the program.
#pragma once

// The callbacks start-up hands to the toolkit; a null one is not registered.
struct Wywolania {
    void (*rysuj)() = nullptr;                           // display: one complete frame
    void (*klawisz)(unsigned char, int, int) = nullptr;  // character keys
    void (*specjalny)(int, int, int) = nullptr;          // arrows and Page keys
    void (*krok)() = nullptr;                            // idle: one game step
    void (*rozmiar)(int, int) = nullptr;                 // reshape
    void (*poPierwszejKlatce)() = nullptr;               // once the first frame is up (the sound opens there)
};

// Start-up: the 640x480 window at 0,0, or full screen without a cursor; the toolkit's own X
// options left in argv (-display, -geometry, ...) apply. From then on every way out goes
// through std::exit (see ZakonczenieZawszePrzezExit). The window's GL context is current.
void OtworzOkno(int& argc, char** argv, bool pelnyEkran);
void ZarejestrujWywolania(const Wywolania& w);   // start-up, once the window is open
void PetlaGlowna();                              // start-up, last: returns when the window is closed
void ZakonczPetle();                             // the frame benchmark: PetlaGlowna returns after this pass

void ZadajPrzerysowania();        // IdleStep: draw a frame after this step
void ZamienBufory();              // Wyswietlaj: show the finished frame
[[noreturn]] void ZakonczProgram(int status);  // menu exit: ends the process through std::exit

// OtworzOkno: SIGTERM, SIGINT and the window's close also end the program through std::exit
// (status 128 + signal, or 0 for the close), so that every way out runs the cleanups
// registered with std::atexit.
void ZakonczenieZawszePrzezExit();

// Headless replay, before the game starts: there is no window, and redraw requests do nothing.
void BezOkna();
