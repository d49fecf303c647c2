// The one reset of the game's globals that every test helper starts from.
#pragma once

// The values a fresh process starts with, in every global the game's course reads before it
// sets it, and a cleared fake platform: a second game in one test process then begins as a
// replay of it does. The actors' quadrics are kept (made once, as in the game).
void JakNowyProces();
