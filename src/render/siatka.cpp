// The vertex arrays: the shape's own buffer for position, normal and texture coordinates, and one
// buffer of instances shared by every shape, refilled before each draw.
#include "render/siatka.h"

#include "render/cieniowanie.h"
#include "render/gl.h"

#include <cstddef>

namespace {

// Keeps shapes in vertex array objects and draws them instanced. On a shape's first fill, Wypelnij
// records in its VAO both the per-vertex attributes and the attributes of Egzemplarze, the one
// instance buffer that every shape reads. Umiesc builds an instance from a projection and a
// model-view, and Rysuj overwrites Egzemplarze with the given instances and draws. Because every
// VAO names the same buffer, each draw's upload reaches whichever shape is bound.
GLuint Egzemplarze = 0;

void AtrybutyEgzemplarzy()
{
    if (Egzemplarze == 0)
        glGenBuffers(1, &Egzemplarze);
    glBindBuffer(GL_ARRAY_BUFFER, Egzemplarze);
    // The 4x4 matrix takes four vec4 attribute slots, one for each four-float column 16 bytes
    // apart. Divisor 1 advances them once per instance rather than per vertex.
    for (unsigned k = 0; k < 4; ++k) {
        glEnableVertexAttribArray(ATRYBUT_MVP + k);
        glVertexAttribPointer(ATRYBUT_MVP + k, 4, GL_FLOAT, GL_FALSE, sizeof(Egzemplarz),
                              reinterpret_cast<const void*>(offsetof(Egzemplarz, mvp) + 16 * k));
        glVertexAttribDivisor(ATRYBUT_MVP + k, 1);
    }
    glEnableVertexAttribArray(ATRYBUT_WIERSZ_NORMALNYCH);
    glVertexAttribPointer(ATRYBUT_WIERSZ_NORMALNYCH, 3, GL_FLOAT, GL_FALSE, sizeof(Egzemplarz),
                          reinterpret_cast<const void*>(offsetof(Egzemplarz, wierszNormalnych)));
    glVertexAttribDivisor(ATRYBUT_WIERSZ_NORMALNYCH, 1);
}

void Atrybut(unsigned miejsce, int skladowych, std::size_t przesuniecie)
{
    glEnableVertexAttribArray(miejsce);
    glVertexAttribPointer(miejsce, skladowych, GL_FLOAT, GL_FALSE, sizeof(Wierzcholek),
                          reinterpret_cast<const void*>(przesuniecie));
}

} // namespace

void Wypelnij(Siatka& s, const std::vector<Wierzcholek>& wierzcholki, const std::vector<uint16_t>& indeksy)
{
    const bool nowa = s.vao == 0;
    if (nowa) {
        glGenVertexArrays(1, &s.vao);
        glGenBuffers(1, &s.vbo);
        glGenBuffers(1, &s.ebo);
    }
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    // A first fill is static; a refill (the text) is streamed, since its data changes often.
    const GLenum uzycie = nowa ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(wierzcholki.size() * sizeof(Wierzcholek)),
                 wierzcholki.data(), uzycie);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indeksy.size() * sizeof(uint16_t)), indeksy.data(),
                 uzycie);
    // The attribute pointers are recorded in the VAO only once. A refill keeps them because the
    // buffer names stay the same.
    if (nowa) {
        Atrybut(ATRYBUT_POZYCJA, 3, offsetof(Wierzcholek, x));
        Atrybut(ATRYBUT_NORMALNA, 3, offsetof(Wierzcholek, nx));
        Atrybut(ATRYBUT_TEKSTURA, 2, offsetof(Wierzcholek, s));
        AtrybutyEgzemplarzy();
    }
    glBindVertexArray(0);
    s.indeksow = static_cast<int>(indeksy.size());
}

std::vector<uint16_t> IndeksyCzworokatow(std::size_t wierzcholkow)
{
    std::vector<uint16_t> w;
    // Each full group of four vertices gives six indices, and leftover vertices beyond the last
    // full group are dropped. For example, 6 vertices give only 0 1 3 1 2 3.
    for (std::size_t q = 0; q + 3 < wierzcholkow; q += 4)
        for (std::size_t k : {0, 1, 3, 1, 2, 3})
            w.push_back(static_cast<uint16_t>(q + k));
    return w;
}

Egzemplarz Umiesc(const Macierz& rzut, const Macierz& modelWidok)
{
    Egzemplarz e;
    const Macierz mvp = Razy(rzut, modelWidok);
    for (int i = 0; i < 16; ++i)
        e.mvp[i] = mvp.m[i];
    TrzeciWierszNormalnych(modelWidok, e.wierszNormalnych);
    return e;
}

void Rysuj(const Siatka& s, const Egzemplarz* egzemplarze, int ile)
{
    // Nothing is drawn for zero instances or for a shape that was never filled.
    if (ile <= 0 || s.vao == 0)
        return;
    // The shared buffer is re-specified with exactly ile instances on each call; the bound VAO
    // already points at it.
    glBindBuffer(GL_ARRAY_BUFFER, Egzemplarze);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ile * sizeof(Egzemplarz)), egzemplarze, GL_STREAM_DRAW);
    glBindVertexArray(s.vao);
    glDrawElementsInstanced(GL_TRIANGLES, s.indeksow, GL_UNSIGNED_SHORT, nullptr, ile);
    glBindVertexArray(0);
}
