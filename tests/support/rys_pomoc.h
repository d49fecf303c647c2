// Shared set-up of the drawing tests: an offscreen context with the game's shaders, solid test
// textures in the slots, the maze's shapes and the font, a top-down camera and pixel probes.
#pragma once
#include "support/gl_kontekst.h"
#include "support/stan_testow.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "render/czcionka.h"
#include "render/ekran.h"
#include "render/gl.h"
#include "render/lista.h"
#include "render/scena.h"
#include "render/tekstury.h"
#include "state/stan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace rys {

struct Kolor {
    int r, g, b;
};

constexpr Kolor CZARNY{0, 0, 0};

// Uploads a w x h RGB picture into texture[slot], keeping the slot's name once it has one.
inline void Tekstura(uint32_t slot, int w, int h, const std::vector<uint8_t>& rgb)
{
    if (texture[slot] == 0)
        glGenTextures(1, &texture[slot]);
    glBindTexture(GL_TEXTURE_2D, texture[slot]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    WymiaryTekstur[slot] = {w, h};
}

inline void Jednolita(uint32_t slot, Kolor k)
{
    Tekstura(slot, 1, 1, {uint8_t(k.r), uint8_t(k.g), uint8_t(k.b)});
}

// A font picture 16 glyphs wide and wiersze high, one texel per glyph cell, coloured by a
// function of the glyph number.
template <class F>
void Czcionka(F kolorZnaku, int wiersze = 16)
{
    std::vector<uint8_t> rgb(16 * wiersze * 3);
    for (int g = 0; g < 16 * wiersze; ++g) {
        const int wiersz = wiersze - 1 - g / 16;  // glyph rows count from the top of the picture
        const Kolor k = kolorZnaku(g);
        uint8_t* p = &rgb[(wiersz * 16 + g % 16) * 3];
        p[0] = uint8_t(k.r), p[1] = uint8_t(k.g), p[2] = uint8_t(k.b);
    }
    Tekstura(TEKSTURA_CZCIONKI, 16, wiersze, rgb);
}

// Everything black on black, font white: a test paints only what it looks at.
inline void CzarnaScena()
{
    for (uint32_t s = 0; s < ILE_TEKSTUR; ++s)
        Jednolita(s, CZARNY);
    Czcionka([](int) { return Kolor{255, 255, 255}; });
}

// A w x h frame with the shaders, the shapes and the font; a board of plain floor,
// no ghosts, the player standing still, no overlays switched on.
inline void Przygotuj(int w, int h)
{
    static bool gotowe = false;
    ASSERT_TRUE(UtworzKontekstGL(w, h));
    if (!gotowe) {
        ASSERT_EQ(PrzygotujGrafike(CzarnaScena), "");
        gotowe = true;
    }
    CzarnaScena();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    KolorDruku(1.0f, 1.0f, 1.0f, 1.0f);
    ZmianaRozmiaru(w, h);
    JakNowyProces();
    Mapa.LicznikPliku = 1;
    Stan = Gra;
    WyborMenu = 1;
    Zorbit.PozX = Zorbit.PozZ = 12.5f;
    Zorbit.Kat = 0;
    Zorbit.Zlapany = false;
    Zorbit.FazaZlapania = 0.5f;
    Zorbit.ObrotZlapania = 0.0f;
    Zorbit.Zycia = 3;
    Zorbit.Kwadryka = KWADRYKA_KULI;
    for (CDuch& d : Duch)
        d.Kwadryka = KWADRYKA_KULI;
}

// Looks straight down at the square [x0, x0+bok] x [z0, z0+bok] of the board: world x to
// the right, world z up the screen, higher y nearer. The light (from the eye) falls on tops.
inline void KameraZGory(float x0, float z0, float bok)
{
    RzutSceny = Orto(x0, x0 + bok, z0, z0 + bok, -10.0, 10.0);
    KameraSceny = {{1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}};
}

inline ::testing::AssertionResult Jak(std::array<uint8_t, 3> p, Kolor k, int tol = 4)
{
    if (std::abs(p[0] - k.r) <= tol && std::abs(p[1] - k.g) <= tol && std::abs(p[2] - k.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
                                         << "), wanted (" << k.r << ", " << k.g << ", " << k.b << ")";
}

struct Punkt {
    double x, y;
    int ile;
};

// Centre of the pixels whose colour passes the test, over the whole frame.
template <class F>
Punkt Srodek(int w, int h, F pasuje)
{
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Punkt s{0, 0, 0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
            if (pasuje(p[0], p[1], p[2])) {
                s.x += x + 0.5, s.y += y + 0.5;
                ++s.ile;
            }
        }
    if (s.ile)
        s.x /= s.ile, s.y /= s.ile;
    return s;
}

} // namespace rys
