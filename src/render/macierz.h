// 4x4 matrices as OpenGL takes them (column by column), built in the order and precision of the
// matrix stack the game's pictures were made with: each step multiplies onto the right.
#pragma once

struct Macierz {
    float m[16];
};

Macierz Jednostkowa();
Macierz Razy(const Macierz& a, const Macierz& b);                   // a * b
void Przesun(Macierz& m, float x, float y, float z);                 // m * translation
void Obroc(Macierz& m, float stopnie, float x, float y, float z);    // m * rotation about an axis
void Skaluj(Macierz& m, float x, float y, float z);                  // m * scale

// The camera at the eye looking at the centre, y up; a perspective; a parallel projection.
Macierz Patrz(double okoX, double okoY, double okoZ, double celX, double celY, double celZ);
Macierz Perspektywa(double katY, double proporcje, double blisko, double daleko);
Macierz Orto(double lewo, double prawo, double dol, double gora, double blisko, double daleko);

// The third row of the inverse transpose of m's upper 3x3: what a normal's eye z is made of.
void TrzeciWierszNormalnych(const Macierz& m, float wiersz[3]);
float Wyznacznik3(const Macierz& m);   // of the upper 3x3: below zero, the view mirrors
