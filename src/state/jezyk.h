// The player's language: the catalog the game's words are looked up in. Every word the player
// sees goes through _() where it is shown; the ids are the game's own words, so without a
// catalog (the C locale, a language we have none for) the game says what it always said.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The chosen catalog's translation of id, or id itself.
const char* Tlumacz(const char* id);
#define _(napis) Tlumacz(napis)
// Marks words for the catalogs where they are kept; they go through _() where they are shown.
#define N_(napis) napis
// A translated message with its "%s" filled in order by argumenty.
std::string Wstaw(const char* wzor, std::initializer_list<std::string> argumenty);

// Start-up: the catalog of kod ("pl", "de", ...). "" chooses the game's own words. False, and
// the game's own words, for a code without a catalog.
bool UstawJezyk(const std::string& kod);
// The chosen code, "" for the game's own words.
const std::string& Jezyk();
// The codes of the catalogs the game carries, in the order it carries them.
std::vector<std::string> Jezyki();
