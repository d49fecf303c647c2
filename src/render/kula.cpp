// The sphere's vertices in the quadric's order: a strip for each stack from the pole at +z,
// each pair of vertices the stack's upper then lower edge at one slice.
#include "render/kula.h"

#include <cmath>

void ZbudujKule(Siatka& s, float promien, int podzialy)
{
    const int n = podzialy;
    std::vector<float> sinA(n + 1), cosA(n + 1), sinB(n + 1), cosB(n + 1), sinN(n + 1), cosN(n + 1);
    for (int i = 0; i < n; ++i) {
        const float kat = static_cast<float>(2 * M_PI * i / n);
        sinA[i] = std::sin(kat);
        cosA[i] = std::cos(kat);
    }
    sinA[n] = sinA[0];
    cosA[n] = cosA[0];
    for (int j = 0; j <= n; ++j) {
        const float kat = static_cast<float>(M_PI * j / n);
        sinN[j] = std::sin(kat);
        cosN[j] = std::cos(kat);
        sinB[j] = static_cast<float>(promien * std::sin(kat));
        cosB[j] = static_cast<float>(promien * std::cos(kat));
    }
    sinB[0] = sinB[n] = sinN[0] = sinN[n] = 0.0f;   // the poles come to a point
    std::vector<Wierzcholek> w;
    std::vector<uint16_t> indeksy;
    const float dn = static_cast<float>(n);
    for (int j = 0; j < n; ++j) {
        const uint16_t poczatek = static_cast<uint16_t>(w.size());
        for (int i = 0; i <= n; ++i) {
            const float u = 1 - static_cast<float>(i) / dn;
            for (int k : {j + 1, j})
                w.push_back({sinB[k] * sinA[i], sinB[k] * cosA[i], cosB[k], sinA[i] * sinN[k], cosA[i] * sinN[k],
                             cosN[k], u, 1 - static_cast<float>(k) / dn});
        }
        // Each quad of the strip as two triangles over the diagonal from its first vertex to its
        // fourth, as the old pipeline split a strip: the shading falls as it fell.
        for (int i = 0; i < n; ++i) {
            const uint16_t a = static_cast<uint16_t>(poczatek + 2 * i);
            for (uint16_t k : {uint16_t(a + 2), a, uint16_t(a + 3), a, uint16_t(a + 1), uint16_t(a + 3)})
                indeksy.push_back(k);
        }
    }
    Wypelnij(s, w, indeksy);
}

const Siatka* KulaAktora(UchwytKwadryki kwadryka, int podzialy)
{
    static Siatka duza, mala;   // the player's 15 slices, the ghosts' 10
    if (kwadryka == 0)
        return nullptr;
    Siatka& s = podzialy > 10 ? duza : mala;
    if (s.vao == 0)
        ZbudujKule(s, 0.5f, podzialy);
    return &s;
}
