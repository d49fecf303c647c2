// The clock, the one-shot timers and sleeping. The game loop reads the game's clock once a step
// (movement and animation get the frame time from it); the ghosts' timer and the bonus countdown
// arm timers; the demo records and replays both; start-up reads the calendar for the seed.
#pragma once

// IdleStep and the game's start: milliseconds since the toolkit was initialised (in a replay, the demo's).
unsigned CzasOdStartu();

// Timer and BonusTimer: call fn(wartosc) once, ms milliseconds from now. Each timer gets the
// next number, counted from 0 in the order they are armed: a demo names a firing by it.
void UstawTimer(unsigned ms, void (*fn)(int), int wartosc);

// Recording a demo: kto(numer) runs just before each timer armed by UstawTimer fires.
void PodgladajTimery(void (*kto)(int numer));

// Replaying a demo, from start-up on: the toolkit's clock and timers are no longer used.
// CzasOdStartu returns what the last call set, and armed timers fire only through OdpalTimer.
void UstawCzasDema(unsigned ms);
bool OdpalTimer(int numer);   // the replay: fires timer numer; false when it is not armed

// The windowed replay's pace: the machine's own milliseconds, also while a demo sets the clock.
unsigned CzasRzeczywisty();

// Start-up: seconds by the wall calendar, the random seed of a game that is not replayed.
unsigned SekundyKalendarza();

// The windowed replay while its next event is not due: gives the core away for about ms.
void Zdrzemnij(unsigned ms);
