// zorbit3d --edit PATH: the level editor in the window, and F5's play of its level with the
// game's own rules, back to the editor afterwards.
#pragma once
#include <string>

// PATH is a folder of level texts or one text, as given on the command line (made absolute
// here, before the data folder is entered). Returns when the window is closed: 0.
int Edytuj(const std::string& sciezka, int& argc, char** argv);
