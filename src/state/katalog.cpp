// The .mo reader: the header checked once, every string's place checked before it is used,
// and a binary search over the originals, which msgfmt writes sorted.
#include "state/katalog.h"

#include <cstring>

namespace {

constexpr uint32_t MAGIA = 0x950412de;
constexpr uint32_t MAGIA_ODWROCONA = 0xde120495;

} // namespace

uint32_t KatalogMo::Slowo(std::size_t p) const
{
    const unsigned char* b = bajty_ + p;
    if (odwrocone_)
        return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

// The string in row i of a table, or nullptr when its place or its closing zero is outside.
const char* KatalogMo::Napis(uint32_t tabela, uint32_t i) const
{
    const std::size_t wiersz = tabela + std::size_t(8) * i;
    const std::size_t dlugosc = Slowo(wiersz), poczatek = Slowo(wiersz + 4);
    if (poczatek >= rozmiar_ || dlugosc >= rozmiar_ - poczatek || bajty_[poczatek + dlugosc] != 0)
        return nullptr;
    return reinterpret_cast<const char*>(bajty_ + poczatek);
}

bool KatalogMo::Wczytaj(const unsigned char* bajty, std::size_t rozmiar)
{
    *this = KatalogMo();
    if (rozmiar < 20)
        return false;
    bajty_ = bajty;
    rozmiar_ = rozmiar;
    const uint32_t magia = Slowo(0);
    odwrocone_ = magia == MAGIA_ODWROCONA;
    const uint32_t ile = Slowo(8), oryginaly = Slowo(12), tlumaczenia = Slowo(16);
    const auto miesci = [&](uint32_t tabela) { return tabela <= rozmiar && (rozmiar - tabela) / 8 >= ile; };
    if ((magia != MAGIA && !odwrocone_) || !miesci(oryginaly) || !miesci(tlumaczenia)) {
        *this = KatalogMo();
        return false;
    }
    ile_ = ile;
    oryginaly_ = oryginaly;
    tlumaczenia_ = tlumaczenia;
    return true;
}

const char* KatalogMo::Znajdz(const char* id) const
{
    uint32_t od = 0, doo = ile_;
    while (od < doo) {
        const uint32_t i = od + (doo - od) / 2;
        const char* oryginal = Napis(oryginaly_, i);
        if (oryginal == nullptr)
            return nullptr;
        const int r = std::strcmp(id, oryginal);
        if (r == 0) {
            const char* t = Napis(tlumaczenia_, i);
            return t != nullptr && *t != 0 ? t : nullptr;
        }
        if (r < 0)
            doo = i;
        else
            od = i + 1;
    }
    return nullptr;
}
