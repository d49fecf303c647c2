// The game's sound effects, one table, and the one gate every sound request passes.
#pragma once
#include <cstdint>

enum class Efekt : uint32_t {
    Jedzenie,   // a pellet eaten
    Bonus,      // a bonus sphere taken
    Au,         // a ghost caught the player
    Fanfary,    // the next level (or the end screen) is on its way
    Klik,       // the menu selection moves
    Wybor,      // a screen opens or closes
    ILE_EFEKTOW
};

// The file each effect plays, by effect; the sound generator makes exactly these.
inline constexpr const char* PLIKI_DZWIEKOW[static_cast<uint32_t>(Efekt::ILE_EFEKTOW)] = {
    "data/sfx/jedz.wav",   "data/sfx/bonus.wav", "data/sfx/au.wav",
    "data/sfx/fanfary.wav", "data/sfx/menu1.wav", "data/sfx/menu2.wav",
};

// Keys, transitions, player and ghosts: plays the effect with PlaySoundA's flags while SoundOn is set.
void Graj(Efekt efekt, unsigned flagi);
