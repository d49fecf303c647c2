// The small readers of text that every file the game reads shares: lines, bounded numbers and
// control characters. Header only, so that the platform's controller database uses them too.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

// The whole of s as a number from najmniej to najwiecej; wartosc is written only when it is one.
// No sign, no spaces, no prefix: "7" but not "+7", " 7" or "0x7".
inline bool CzytajLiczbe(std::string_view s, uint32_t& wartosc, uint32_t najmniej = 0,
                         uint32_t najwiecej = UINT32_MAX, int podstawa = 10)
{
    uint32_t n = 0;
    const char* koniec = s.data() + s.size();
    const auto [gdzie, blad] = std::from_chars(s.data(), koniec, n, podstawa);
    if (s.empty() || blad != std::errc() || gdzie != koniec || n < najmniej || n > najwiecej)
        return false;
    wartosc = n;
    return true;
}

// A control character: below space, or DEL. A tab is one too; the callers that allow it say so.
inline bool ZnakSterujacy(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7f;
}

// A text cut at its line feeds, one line at a time. A final line feed ends the last line and
// begins none; a last line without one is given all the same (Zakonczona tells them apart).
class Linie {
public:
    // bezCR: a CR that ends a line is dropped, for a file that went through a Windows editor.
    explicit Linie(std::string_view tekst, bool bezCR = true) : reszta_(tekst), bezCR_(bezCR) {}

    bool Nastepna(std::string_view& linia)
    {
        if (reszta_.empty())
            return false;
        const std::size_t koniec = reszta_.find('\n');
        zakonczona_ = koniec != std::string_view::npos;
        linia = reszta_.substr(0, koniec);
        reszta_.remove_prefix(zakonczona_ ? koniec + 1 : reszta_.size());
        if (bezCR_ && !linia.empty() && linia.back() == '\r')
            linia.remove_suffix(1);
        ++numer_;
        return true;
    }
    int Numer() const { return numer_; }             // of the line last given, from 1
    bool Zakonczona() const { return zakonczona_; }  // the line last given ended in a line feed

private:
    std::string_view reszta_;
    bool bezCR_;
    bool zakonczona_ = false;
    int numer_ = 0;
};
