// The textured sphere every ball of the game is drawn with: the actors' and the bonus's.
#pragma once
#include "actors/kwadryka.h"
#include "render/siatka.h"

// A sphere of the radius about the origin, its poles on z, podzialy slices and stacks, with
// smooth outward normals and the picture wrapped once around it, vertex for vertex and
// triangle for triangle as the GLU quadric made it.
void ZbudujKule(Siatka& s, float promien, int podzialy);

// The sphere of radius 0.5 an actor's handle stands for; null for 0, an actor never reset.
const Siatka* KulaAktora(UchwytKwadryki kwadryka, int podzialy);
