// The catalogs compiled into the game, and the .mo reader under bytes that are no catalog.
#include "state/jezyk.h"
#include "state/katalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const KatalogWbudowany& Wbudowany(const std::string& kod)
{
    for (std::size_t i = 0; i < ILE_KATALOGOW; ++i)
        if (kod == KATALOGI[i].Kod)
            return KATALOGI[i];
    throw std::runtime_error("no catalog " + kod);
}

struct Jezyk0 : ::testing::Test {
    void TearDown() override { UstawJezyk(""); }
};

TEST_F(Jezyk0, KazdyKatalogTlumaczySlowaGry)
{
    const struct {
        const char* kod;
        const char* zycia;
        const char* wybor;
    } przypadki[] = {
        {"pl", "życia:", "Twój wybór:"},
        {"en", "lives:", "Your choice:"},
        {"de", "Leben:", "Deine Wahl:"},
        {"fr", "vies :", "Votre choix :"},
        {"es", "vidas:", "Tu elección:"},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(UstawJezyk(p.kod)) << p.kod;
        EXPECT_EQ(Jezyk(), p.kod);
        EXPECT_STREQ(_("zycia:"), p.zycia);
        EXPECT_STREQ(_("Twoj wybor:"), p.wybor);
        EXPECT_STREQ(_("no such id in any catalog"), "no such id in any catalog");
    }
    EXPECT_EQ(Jezyki(), (std::vector<std::string>{"pl", "en", "de", "fr", "es"}));
}

// Without a catalog, and after a code without one, the game says what it always said.
TEST_F(Jezyk0, BezKataloguSlowaGry)
{
    ASSERT_TRUE(UstawJezyk("de"));
    EXPECT_FALSE(UstawJezyk("xx"));
    EXPECT_EQ(Jezyk(), "");
    EXPECT_STREQ(_("zycia:"), "zycia:");
    EXPECT_TRUE(UstawJezyk(""));
    EXPECT_STREQ(_("Pelen ekran"), "Pelen ekran");
}

TEST(Wstaw, WypelniaKolejneMiejsca)
{
    EXPECT_EQ(Wstaw("%s: a %s b", {"x", "%s"}), "x: a %s b");
    EXPECT_EQ(Wstaw("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(Wstaw("none", {"x"}), "none");
}

void Zapisz(std::vector<unsigned char>& b, std::size_t gdzie, uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        b[gdzie + i] = static_cast<unsigned char>(w >> (8 * i));
}

uint32_t Czytaj(const std::vector<unsigned char>& b, std::size_t gdzie)
{
    return b[gdzie] | b[gdzie + 1] << 8 | b[gdzie + 2] << 16 | uint32_t(b[gdzie + 3]) << 24;
}

// Every kind of damage is refused or found empty, never read outside the bytes (ASan runs this too).
TEST(KatalogMo, UszkodzoneBajty)
{
    const KatalogWbudowany& de = Wbudowany("de");
    const std::vector<unsigned char> dobre(de.Mo, de.Mo + de.Rozmiar);
    KatalogMo k;
    ASSERT_TRUE(k.Wczytaj(dobre.data(), dobre.size()));
    ASSERT_STREQ(k.Znajdz("punkty:"), "Punkte:");

    std::vector<unsigned char> zle = dobre;
    zle[0] ^= 1;   // not the magic number
    EXPECT_FALSE(k.Wczytaj(zle.data(), zle.size()));
    EXPECT_EQ(k.Znajdz("punkty:"), nullptr);
    EXPECT_FALSE(k.Wczytaj(dobre.data(), 12));   // cut inside the header
    zle = dobre;
    Zapisz(zle, 8, 0x10000000);   // more strings than the bytes hold
    EXPECT_FALSE(k.Wczytaj(zle.data(), zle.size()));
    // Strings' places past the end, in the originals and in the translations: the catalog loads,
    // the look-up finds nothing.
    for (std::size_t tabela : {std::size_t(12), std::size_t(16)}) {
        zle = dobre;
        for (uint32_t i = 0; i < Czytaj(dobre, 8); ++i)
            Zapisz(zle, Czytaj(dobre, tabela) + 8 * i + 4, static_cast<uint32_t>(zle.size()) - 2);
        ASSERT_TRUE(k.Wczytaj(zle.data(), zle.size()));
        EXPECT_EQ(k.Znajdz("zycia:"), nullptr) << tabela;
    }
    zle = dobre;
    zle.resize(dobre.size() / 2);   // the string tables cut off
    if (k.Wczytaj(zle.data(), zle.size())) {
        EXPECT_EQ(k.Znajdz("zycia:"), nullptr);
    }
}

} // namespace
