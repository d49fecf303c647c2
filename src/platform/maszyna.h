// What the game asks the machine about itself and its player, on POSIX: who plays, today's
// date, where the program lies and the environment's few settings the game reads.
#pragma once
#include <string>

// The best scores' entry: the login name (getlogin_r, else the password entry, else $USER, else
// "?"), as the system gives it; "gracz" in a browser page, which has none.
std::string LoginUzytkownika();

// The best scores' entry: today in local time, YYYY-MM-DD; "1970-01-01" for a date no table can
// hold (before year 0 or after 9999).
std::string DataLokalna();

// The data folder's search: the running program's own path; empty when it cannot be told.
std::string SciezkaProgramu();

// The data folder's search and the language's choice: an environment variable's value; nullptr
// when it is not set.
const char* ZmiennaSrodowiska(const char* nazwa);
