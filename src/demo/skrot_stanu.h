// The whole game state as one number after every step, so that two builds of the game (the
// desktop's and the browser's) can be held to the same game step by step, not only once a
// game second as the dump does.
#pragma once
#include <cstdint>
#include <string>

// FNV-1a over the game's globals: every position and float as its exact bits, the counters, the
// grid, the actors, the random generator's whole state. Paths and the drawing's handles are left
// out: they differ between machines without changing the game.
uint64_t SkrotStanu();

// "hash 17 00c0ffee00c0ffee": the step's number from 1 and SkrotStanu in 16 hex digits.
std::string LiniaSkrotu(uint64_t krok);
