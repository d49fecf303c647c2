// UTF-8 decoding and the font's cell table.
#include "render/glify.h"

#include <iterator>

namespace {

constexpr char32_t ZASTEPCZY = 0xfffd;
constexpr uint32_t PIERWSZA_DODATKOWA = 256;   // the placeholder's cell in set 0
constexpr uint32_t KOMOREK_ZESTAWU = 128;

bool Ciag(unsigned char b)
{
    return (b & 0xc0) == 0x80;
}

} // namespace

char32_t NastepnyZnak(const char*& s)
{
    const auto* b = reinterpret_cast<const unsigned char*>(s);
    int dlugosc = 0;
    char32_t znak = 0, najmniejszy = 0;
    // The closing zero is returned too, as itself and one byte long, so callers stop at it.
    if (b[0] < 0x80) {
        ++s;
        return b[0];
    } else if ((b[0] & 0xe0) == 0xc0) {
        dlugosc = 2, znak = b[0] & 0x1f, najmniejszy = 0x80;
    } else if ((b[0] & 0xf0) == 0xe0) {
        dlugosc = 3, znak = b[0] & 0x0f, najmniejszy = 0x800;
    } else if ((b[0] & 0xf8) == 0xf0) {
        dlugosc = 4, znak = b[0] & 0x07, najmniejszy = 0x10000;
    }
    for (int i = 1; i < dlugosc; ++i) {
        if (!Ciag(b[i])) {   // also the closing zero: nothing is read past it
            dlugosc = 0;
            break;
        }
        znak = znak << 6 | (b[i] & 0x3f);
    }
    // Overlong forms, values past U+10FFFF and surrogates also become U+FFFD. Only one byte is
    // passed, so E2 82 41 yields U+FFFD twice, then 'A'.
    if (dlugosc == 0 || znak < najmniejszy || znak > 0x10ffff || (znak >= 0xd800 && znak <= 0xdfff)) {
        ++s;
        return ZASTEPCZY;
    }
    s += dlugosc;
    return znak;
}

uint32_t KomorkaZnaku(char32_t znak, int zestaw)
{
    const uint32_t z = zestaw >= 1 ? 1 : 0;   // only sets 0 and 1 exist
    if (znak < 32)
        return BEZ_GLIFU;
    // 'A' (65) in set 1: 65 - 32 + 128 = 161.
    if (znak < 128)
        return znak - 32 + KOMOREK_ZESTAWU * z;
    uint32_t i = 0;
    // std::size counts the literal's closing zero, so the search stops before it. The letter at
    // index i takes cell i + 1 (257 for the first one in set 0); an unlisted letter takes the
    // placeholder's cell.
    while (i + 1 < std::size(DODATKOWE_ZNAKI) && DODATKOWE_ZNAKI[i] != znak)
        ++i;
    const uint32_t numer = i + 1 < std::size(DODATKOWE_ZNAKI) ? i + 1 : 0;   // 0: the placeholder
    return PIERWSZA_DODATKOWA + KOMOREK_ZESTAWU * z + numer;
}

std::size_t DlugoscNapisu(const char* s)
{
    // Each bad byte counts as one character, as NastepnyZnak advances past it.
    std::size_t n = 0;
    while (*s) {
        NastepnyZnak(s);
        ++n;
    }
    return n;
}
