// UTF-8 text to the font's cells: ASCII where it always was, the new letters past cell 256 in
// both sets, a visible placeholder for anything else, never a read past the text.
#include "render/glify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> Znaki(const std::string& tekst)
{
    std::vector<char32_t> znaki;
    for (const char* s = tekst.c_str(); *s;)
        znaki.push_back(NastepnyZnak(s));
    return znaki;
}

TEST(Glify, DekodowanieUtf8)
{
    const struct {
        const char* opis;
        std::string tekst;
        std::vector<char32_t> znaki;
    } przypadki[] = {
        {"ASCII", "a:1", {'a', ':', '1'}},
        {"two, three and four bytes", "ż€😀", {0x17c, 0x20ac, 0x1f600}},
        {"a lone continuation byte", "\x80x", {0xfffd, 'x'}},
        {"a sequence cut by the end", "a\xc5", {'a', 0xfffd}},
        {"a sequence cut by another start", "\xe2\x82z", {0xfffd, 0xfffd, 'z'}},
        {"overlong", "\xc0\xafq", {0xfffd, 0xfffd, 'q'}},
        {"a surrogate", "\xed\xa0\x80", {0xfffd, 0xfffd, 0xfffd}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {0xfffd, 0xfffd, 0xfffd, 0xfffd}},
        {"Latin-1 bytes", "\xe9t\xe9", {0xfffd, 't', 0xfffd}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Znaki(p.tekst), p.znaki) << p.opis;
}

TEST(Glify, KomorkiWObuZestawach)
{
    const uint32_t zastepczy = KomorkaZnaku(0xfffd, 0);
    const struct {
        char32_t znak;
        int zestaw;
        uint32_t komorka;
    } przypadki[] = {
        {' ', 0, 0},   {'A', 0, 33},  {'A', 1, 161}, {0x7f, 1, 223},   // where the font always had them
        {'\n', 0, BEZ_GLIFU}, {0x1f, 1, BEZ_GLIFU},                    // below 32: the pen moves on
        {0xfffd, 0, 256}, {0xfffd, 1, 384},                            // the placeholder heads each set's letters
        {U'Ą', 0, 257}, {U'Ą', 1, 385}, {U'»', 1, 384 + 67},
        {U'ß', 5, KomorkaZnaku(U'ß', 1)}, {U'ß', -1, KomorkaZnaku(U'ß', 0)},   // sets as glPrint clamps them
        {0x0416, 0, zastepczy}, {0x1f600, 0, zastepczy}, {0x80, 0, zastepczy},  // no such letter
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KomorkaZnaku(p.znak, p.zestaw), p.komorka) << std::hex << uint32_t(p.znak) << " " << p.zestaw;
    for (int zestaw : {0, 1})   // every letter has a cell of its own, inside the picture
        for (const char32_t* z = DODATKOWE_ZNAKI; *z; ++z) {
            const uint32_t k = KomorkaZnaku(*z, zestaw);
            EXPECT_NE(k, KomorkaZnaku(0xfffd, zestaw));
            EXPECT_LT(k, 256 + 128 * (zestaw + 1));
        }
}

TEST(Glify, DlugoscWZnakach)
{
    EXPECT_EQ(DlugoscNapisu(""), 0u);
    EXPECT_EQ(DlugoscNapisu("plansza:"), 8u);
    EXPECT_EQ(DlugoscNapisu("życia:"), 6u);
    EXPECT_EQ(DlugoscNapisu("\xc5"), 1u);
}

} // namespace
