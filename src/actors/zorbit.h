// The player: grid movement, eating, score, lives, the bonus and the caught sequence.
#pragma once
#include <cstdint>

#include "actors/kwadryka.h"

class CZorbit {
public:
    float NowaPozX;        // candidate x of this frame's step
    float NowaPozZ;        // candidate z
    int32_t KierX;         // current direction, x step
    int32_t KierZ;         // current direction, z step
    int32_t Kat;           // heading in degrees
    float FazaZlapania;    // caught animation phase, 0.5 when not caught
    float ObrotZlapania;   // caught animation spin, degrees
    int32_t Zycia;         // lives left
    UchwytKwadryki Kwadryka; // the sphere the ball is drawn with
    bool Zlapany;          // a ghost caught the player: the caught animation runs
    float PozX;            // committed position
    float PozZ;
    int32_t ChcianyKierX;  // wanted direction, written by the arrow keys
    int32_t ChcianyKierZ;

    void Inicjalizuj();    // full reset for a new game: three lives
    void Ustaw();          // re-placement for a new level or a lost life
    void Idz();            // one frame of movement, eating and bonus pick-up
    void Rysuj();          // draws the ball (the drawing room's, render/model.cpp)
    void AnimujZlapanie(); // the frame step: the caught animation's advance and end
};
extern CZorbit Zorbit;

extern uint32_t BonusCzas;    // bonus seconds left
extern bool Przezroczysty;    // a bonus is running: no catching, see-through look
extern float Predkosc;        // speed of every actor, cells per millisecond

// IleDuchow and the two above at the values a new process starts with: the process starts
// through it, and a test that plays a second game in one process calls it again.
void AktorzyNaStarcie();

void BonusTimer(int value);   // one bonus second: counts down, re-arms itself while any are left
