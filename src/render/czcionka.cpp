// The glyph table and glPrint: a string's glyphs are squares of 20 with the pen moving 10 a
// byte, put into one shape and drawn at once.
#include "render/czcionka.h"

#include "render/cieniowanie.h"
#include "render/gl.h"
#include "render/glify.h"
#include "render/siatka.h"
#include "render/tekstury.h"

#include <vector>

namespace {

constexpr float ZNAK = 20.0f;     // a glyph's square
constexpr int KOLUMNY = 16;       // glyphs a row of the font picture

struct Znak {
    float s0, t0, s1, t1;   // the glyph's corners in the picture, lower left and upper right
};

std::vector<Znak> Znaki;
Siatka Napis;
float Kolor[4] = {1.0f, 1.0f, 1.0f, 1.0f};

void DodajZnak(std::vector<Wierzcholek>& w, float x, const Znak& z)
{
    w.push_back({x, 0, 0, 0, 0, 1, z.s0, z.t0});
    w.push_back({x + ZNAK, 0, 0, 0, 0, 1, z.s1, z.t0});
    w.push_back({x + ZNAK, ZNAK, 0, 0, 0, 1, z.s1, z.t1});
    w.push_back({x, ZNAK, 0, 0, 0, 1, z.s0, z.t1});
}

} // namespace

// The glyphs are square cells of the picture's width / 16, rows counted from the top.
void BuildFont()
{
    const WymiaryObrazu r = WymiaryTekstur[TEKSTURA_CZCIONKI];
    const int wiersze = r.szer > 0 ? r.wys * KOLUMNY / r.szer : 0;
    Znaki.clear();
    for (int g = 0; g < wiersze * KOLUMNY; ++g) {
        const float s = static_cast<float>(g % KOLUMNY) / KOLUMNY;
        const float t = 1.0f - static_cast<float>(g / KOLUMNY) / static_cast<float>(wiersze);
        Znaki.push_back({s, t - 1.0f / static_cast<float>(wiersze), s + 1.0f / KOLUMNY, t});
    }
}

uint32_t IleZnakow()
{
    return static_cast<uint32_t>(Znaki.size());
}

Macierz RzutNakladek()
{
    return Orto(0.0, 640.0, 0.0, 480.0, -1.0, 1.0);
}

void ProstokatNakladki(int x, int y, int szer, int wys)
{
    static Siatka kwadrat;
    if (kwadrat.vao == 0)
        Wypelnij(kwadrat, {{0, 0, 0, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 0, 1, 0, 1}, {1, 1, 0, 0, 0, 1, 1, 1},
                           {1, 0, 0, 0, 0, 1, 1, 0}},
                 IndeksyCzworokatow(4));
    Macierz m = Jednostkowa();
    Przesun(m, static_cast<float>(x), static_cast<float>(y), 0.0f);
    Skaluj(m, static_cast<float>(szer), static_cast<float>(wys), 1.0f);
    const Egzemplarz e = Umiesc(RzutNakladek(), m);
    Rysuj(kwadrat, &e, 1);
}

void KolorDruku(float r, float g, float b, float a)
{
    Kolor[0] = r, Kolor[1] = g, Kolor[2] = b, Kolor[3] = a;
}

void glPrint(int x, int y, const char* string, int set)
{
    std::vector<Wierzcholek> w;
    float pioro = 0.0f;
    for (const char* c = string; *c; pioro += KROK_ZNAKU) {
        const uint32_t g = KomorkaZnaku(NastepnyZnak(c), set);
        if (g < Znaki.size())   // a character below 32, or a cell past the font picture: the pen only
            DodajZnak(w, pioro, Znaki[g]);
    }
    if (!w.empty()) {
        Wypelnij(Napis, w, IndeksyCzworokatow(w.size()));
        Macierz m = Jednostkowa();
        Przesun(m, static_cast<float>(x), static_cast<float>(y), 0.0f);
        const Egzemplarz e = Umiesc(RzutNakladek(), m);
        glDisable(GL_DEPTH_TEST);
        UstawWyglad(Kolor, false, texture[TEKSTURA_CZCIONKI]);
        Rysuj(Napis, &e, 1);
    }
    glEnable(GL_DEPTH_TEST);   // whatever it was: the frame's 3D part expects it
}
