// Keyboard input: the whole game flow, the menu, steering, camera height and the switches.
#pragma once
#include "platform/kody_klawiszy.h"

void Klawisze(unsigned char c, int x, int y);   // character keys; x, y ignored
void KlawiszeSpec(int key, int x, int y);       // arrows, Page Up, Page Down; x, y ignored
