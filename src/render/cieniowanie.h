// The one shader program every draw goes through: the lighting of a white light straight from
// the eye (per vertex, the colour as the diffuse material, 0.2 of ambient on a white material),
// or no lighting, times the texture when there is one.
#pragma once
#include <string>

// The vertex attributes' places: the shape's, then each instance's (its MVP matrix takes four).
enum MiejsceAtrybutu : unsigned {
    ATRYBUT_POZYCJA = 0,
    ATRYBUT_NORMALNA = 1,
    ATRYBUT_TEKSTURA = 2,
    ATRYBUT_MVP = 3,
    ATRYBUT_WIERSZ_NORMALNYCH = 7,
};

// Start-up, with the context current: checks the OpenGL version and builds the program.
// "" when ready; else one line saying what failed (the version the display has, or the
// compiler's or linker's first complaint).
std::string ZbudujCieniowanie();

// For the draws that follow: the colour (lit as the diffuse material, or as it is), and the
// texture, none when tekstura is 0.
void UstawWyglad(const float kolor[4], bool swiatlo, unsigned tekstura);
