// The best scores of the level set in play: each game entered as its end screen shows, the table
// left for the end screen to draw, and the listing of zorbit3d --scores.
#pragma once
#include <iosfwd>

// Real play's start-up, once the data folder is chosen: from now on each game's end enters its
// score into the table of the level set found there. Replays, the tests' demo player and the
// frame benchmark leave it off, so that they never write a table. Either way no end screen has
// been seen yet and no table is shown.
void WpisujWyniki(bool wlacz);

// IdleStep, every step, before Koniec turns into the intro: once a game, as its end screen shows,
// enters the score (when WpisujWyniki is on) and leaves the set's table in NajlepszeWyniki with
// this game's row in WierszGry; the first step off the end screen empties both. Nothing the
// game's course reads changes, so a demo replays the same.
void ZauwazKoniecGry();

// zorbit3d --scores: the table of the level set in play on wy; a damaged one gives a line on bledy.
void DrukujWyniki(std::ostream& wy, std::ostream& bledy);
