// The matrix steps in float, multiplied in the same order as the OpenGL matrix stack.
#include "render/macierz.h"

#include <cmath>

namespace {

// Storage is column by column: row 2, column 3 is m[14].
float& M(Macierz& a, int wiersz, int kolumna)
{
    return a.m[kolumna * 4 + wiersz];
}

float M(const Macierz& a, int wiersz, int kolumna)
{
    return a.m[kolumna * 4 + wiersz];
}

// A zero-length vector is left as it is. So Patrz looking straight along y gets a zero side vector
// rather than a division by zero.
void Normalizuj(float v[3])
{
    const float r = static_cast<float>(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    if (r == 0.0f)
        return;
    v[0] /= r;
    v[1] /= r;
    v[2] /= r;
}

// w must not be a or b: its first components are written before the last ones are read.
void Iloczyn(const float a[3], const float b[3], float w[3])
{
    w[0] = a[1] * b[2] - a[2] * b[1];
    w[1] = a[2] * b[0] - a[0] * b[2];
    w[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

Macierz Jednostkowa()
{
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

// Row i of a is cached, then dotted with each column of b; every element of w is written.
Macierz Razy(const Macierz& a, const Macierz& b)
{
    Macierz w;
    for (int i = 0; i < 4; ++i) {
        const float ai0 = M(a, i, 0), ai1 = M(a, i, 1), ai2 = M(a, i, 2), ai3 = M(a, i, 3);
        for (int j = 0; j < 4; ++j)
            M(w, i, j) = ai0 * M(b, 0, j) + ai1 * M(b, 1, j) + ai2 * M(b, 2, j) + ai3 * M(b, 3, j);
    }
    return w;
}

void Przesun(Macierz& a, float x, float y, float z)
{
    // Only column 3 changes: on the identity, m[12], m[13] and m[14] become x, y and z.
    for (int i = 0; i < 4; ++i)
        a.m[12 + i] = a.m[i] * x + a.m[4 + i] * y + a.m[8 + i] * z + a.m[12 + i];
}

void Skaluj(Macierz& a, float x, float y, float z)
{
    // Columns 0 to 2 are scaled by x, y and z; the translation column stays.
    for (int i = 0; i < 4; ++i) {
        a.m[i] *= x;
        a.m[4 + i] *= y;
        a.m[8 + i] *= z;
    }
}

// About a coordinate axis the rotation is written out, as the stack does, so that a quarter
// turn stays exact; other axes are not used.
void Obroc(Macierz& a, float stopnie, float x, float y, float z)
{
    const float radiany = static_cast<float>(stopnie * M_PI / 180.0);
    float s = std::sin(radiany);
    const float c = std::cos(radiany);
    Macierz r = Jednostkowa();
    // The axis is picked by which components are zero, and anything else counts as x. The nonzero
    // component's sign flips the turn, and its length is ignored.
    if (x == 0.0f && y == 0.0f) {
        s = z < 0.0f ? -s : s;
        M(r, 0, 0) = c, M(r, 1, 1) = c, M(r, 0, 1) = -s, M(r, 1, 0) = s;
    } else if (x == 0.0f && z == 0.0f) {
        s = y < 0.0f ? -s : s;
        M(r, 0, 0) = c, M(r, 2, 2) = c, M(r, 0, 2) = s, M(r, 2, 0) = -s;
    } else {
        s = x < 0.0f ? -s : s;
        M(r, 1, 1) = c, M(r, 2, 2) = c, M(r, 1, 2) = -s, M(r, 2, 1) = s;
    }
    a = Razy(a, r);
}

Macierz Patrz(double okoX, double okoY, double okoZ, double celX, double celY, double celZ)
{
    float przod[3] = {static_cast<float>(celX - okoX), static_cast<float>(celY - okoY),
                      static_cast<float>(celZ - okoZ)};
    float gora[3] = {0.0f, 1.0f, 0.0f}, bok[3];
    Normalizuj(przod);
    Iloczyn(przod, gora, bok);
    Normalizuj(bok);
    // Up is rebuilt from side and forward so the three are at right angles; rows 0 to 2 take side,
    // up and the negated forward. An eye at (0,0,5) looking at the origin gives side (1,0,0), up
    // (0,1,0), row 2 (0,0,1) and m[14] = -5.
    Iloczyn(bok, przod, gora);
    Macierz w = Jednostkowa();
    for (int k = 0; k < 3; ++k) {
        M(w, 0, k) = bok[k];
        M(w, 1, k) = gora[k];
        M(w, 2, k) = -przod[k];
    }
    Przesun(w, static_cast<float>(-okoX), static_cast<float>(-okoY), static_cast<float>(-okoZ));
    return w;
}

Macierz Perspektywa(double katY, double proporcje, double blisko, double daleko)
{
    // For 55 degrees the half angle is 27.5 and the cotangent about 1.921.
    const double radiany = katY / 2 * M_PI / 180;
    const double kotangens = std::cos(radiany) / std::sin(radiany);
    Macierz w = Jednostkowa();
    M(w, 0, 0) = static_cast<float>(kotangens / proporcje);
    M(w, 1, 1) = static_cast<float>(kotangens);
    // Row 3 makes w = -z, so eye z = -blisko lands at depth -1 and -daleko at +1.
    M(w, 2, 2) = static_cast<float>(-(daleko + blisko) / (daleko - blisko));
    M(w, 3, 2) = -1.0f;
    M(w, 2, 3) = static_cast<float>(-2 * blisko * daleko / (daleko - blisko));
    M(w, 3, 3) = 0.0f;
    return w;
}

Macierz Orto(double lewo, double prawo, double dol, double gora, double blisko, double daleko)
{
    const float l = static_cast<float>(lewo), p = static_cast<float>(prawo), d = static_cast<float>(dol),
                g = static_cast<float>(gora), b = static_cast<float>(blisko), f = static_cast<float>(daleko);
    Macierz w = Jednostkowa();
    // Maps lewo..prawo onto -1..1: for 0..640, x = 320 goes to 0.
    M(w, 0, 0) = 2.0f / (p - l);
    M(w, 0, 3) = -(p + l) / (p - l);
    M(w, 1, 1) = 2.0f / (g - d);
    M(w, 1, 3) = -(g + d) / (g - d);
    M(w, 2, 2) = -2.0f / (f - b);
    M(w, 2, 3) = -(f + b) / (f - b);
    return w;
}

float Wyznacznik3(const Macierz& a)
{
    return M(a, 0, 0) * (M(a, 1, 1) * M(a, 2, 2) - M(a, 2, 1) * M(a, 1, 2))
         - M(a, 0, 1) * (M(a, 1, 0) * M(a, 2, 2) - M(a, 2, 0) * M(a, 1, 2))
         + M(a, 0, 2) * (M(a, 1, 0) * M(a, 2, 1) - M(a, 2, 0) * M(a, 1, 1));
}

// Row 2 of (A^-1)^T is column 2 of A^-1: the cofactors of A's elements in row 2, over the determinant.
void TrzeciWierszNormalnych(const Macierz& a, float wiersz[3])
{
    const float w = Wyznacznik3(a);
    // A singular 3x3 gives a zero row instead of a division by zero.
    if (w == 0.0f) {
        wiersz[0] = wiersz[1] = wiersz[2] = 0.0f;
        return;
    }
    // A uniform scale of 2 has determinant 8 and gives (0, 0, 0.5).
    wiersz[0] = (M(a, 0, 1) * M(a, 1, 2) - M(a, 0, 2) * M(a, 1, 1)) / w;
    wiersz[1] = (M(a, 0, 2) * M(a, 1, 0) - M(a, 0, 0) * M(a, 1, 2)) / w;
    wiersz[2] = (M(a, 0, 0) * M(a, 1, 1) - M(a, 0, 1) * M(a, 1, 0)) / w;
}
