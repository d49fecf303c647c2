// The font's cells: which glyph each character of a UTF-8 text draws, for glPrint, and the
// width of a text as glPrint lays it out.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t KOMORKI_CZCIONKI = 512;      // the font picture's 16 by 32 cells
constexpr uint32_t BEZ_GLIFU = KOMORKI_CZCIONKI; // a character below 32: it only moves the pen
constexpr int KROK_ZNAKU = 10;                   // pen advance of every character, overlay units

// The letters past ASCII, in the order of their cells after the placeholder's (tools/grafika/glify.py
// draws them in this order; tests/tools/test_zgodnosc.py holds the two lists together).
inline constexpr char32_t DODATKOWE_ZNAKI[] = U"ĄĆĘŁŃÓŚŹŻąćęłńóśźżÄÖÜäöüßÀÂÆÇÈÉÊËÎÏÔŒÙÛŸàâæçèéêëîïôœùûÿÁÍÑÚáíñú¿¡«»";

// The next character of UTF-8 text, moving s past it. A byte that starts no whole, shortest
// sequence of a code point is one character of its own, U+FFFD.
char32_t NastepnyZnak(const char*& s);

// The cell znak draws in glyph set zestaw (0 or 1): the characters 32..127 where the font always
// had them (znak - 32 + 128 * zestaw), the other letters from cell 256 on, 128 cells a set (the
// placeholder first); BEZ_GLIFU below 32; the placeholder's cell for a character the font lacks.
uint32_t KomorkaZnaku(char32_t znak, int zestaw);

// The characters of s, each KROK_ZNAKU wide where glPrint prints it.
std::size_t DlugoscNapisu(const char* s);
