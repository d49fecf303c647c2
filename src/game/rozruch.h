// The game's start-up steps in their one order. The game, the replay, the tests' demo player
// and the frame benchmark all start through here, so that each plays the same game.
#pragma once

// The random source seeded with ziarno, the intro, then what the caller puts in between (the
// window and its callbacks, a demo's clock; may be null), then the ghosts' timer and the time
// the first frame is measured from.
void Rozruch(unsigned ziarno, void (*przedZegarami)() = nullptr);
