// The game's one random source.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

// Ghosts' decisions: a non-negative random number; the game uses it modulo 2.
int Losuj();

// Start-up (and a replayed demo, with its recorded seed): seeds the source once, so that a
// run can be repeated from its seed.
void ZasiejLosowanie(unsigned ziarno);

// The state hash (demo/skrot_stanu.h): the source's next raw draws, taken from a copy so that the
// game's own are untouched. As many as the generator has words, they fix its whole state; and
// unlike the standard's text form, which libstdc++ and libc++ write differently, they are the
// same on every machine.
std::vector<uint32_t> PrzyszleLosy();

// The generator behind Losuj. Its sequence is fixed by the C++ standard, not by the C library,
// so a seed gives the same draws on every machine: what a demo needs to replay from its seed.
using GeneratorLosow = std::mt19937;
inline int LosZ(GeneratorLosow& g)
{
    return static_cast<int>(g() >> 1);
}

// PrzyszleLosy from a generator: its copy's next state_size raw draws.
inline std::vector<uint32_t> PrzyszleZ(GeneratorLosow kopia)
{
    std::vector<uint32_t> losy(GeneratorLosow::state_size);
    for (uint32_t& l : losy)
        l = static_cast<uint32_t>(kopia());
    return losy;
}
