// The sphere an actor is drawn with, as the actor holds it: an opaque handle that only the
// drawing room resolves (render/kula.h). 0, an actor never reset, has nothing to draw with.
#pragma once
#include <cstdint>

using UchwytKwadryki = uint32_t;
constexpr UchwytKwadryki KWADRYKA_KULI = 1;   // every actor's: the textured sphere
