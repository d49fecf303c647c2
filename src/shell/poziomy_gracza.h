// The player's own levels on the command line: --levels, chosen before anything is played, and
// --check-level / --compile-level, which check level texts and play nothing.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// --check-level FILE... (katalogMap empty) and --compile-level DIR FILE...: each fault of the level
// texts as "FILE:LINE:COLUMN: reason" on wy; with katalogMap, katalogMap/NAME.map written for each
// clean one (a failed write is one line on bledy). 0 when all are clean and written, else 1.
int SprawdzPlikiPoziomow(const std::vector<std::string>& pliki, const std::string& katalogMap, std::ostream& wy,
                         std::ostream& bledy);

// --check-level --from-1.1 FILE: the text that plays, in this version, the board the level text
// FILE played in version 1.1, on wy; 0. A faulty FILE gets its faults on wy as --check-level gives
// them, and 1.
int PrzepiszZWersji11(const std::string& plik, std::ostream& wy);

// --levels DIR, before the start-up changes into the data folder: the folder's levels become the
// game's. False, with the reason or every fault of its level texts on bledy, when they cannot.
bool UzyjPoziomowGracza(const std::string& katalog, std::ostream& bledy);
