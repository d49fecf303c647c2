// The game's key codes, as the key callbacks receive them and demos hold them: GLUT's special-key
// codes for the arrows and Page keys, character codes for the rest. The numbers never change:
// recorded demos hold them.
#pragma once

constexpr int KLAWISZ_LEWO = 100, KLAWISZ_GORA = 101, KLAWISZ_PRAWO = 102, KLAWISZ_DOL = 103,
              KLAWISZ_PGUP = 104, KLAWISZ_PGDN = 105;   // special keys
constexpr unsigned char KLAWISZ_ENTER = 13, KLAWISZ_ESC = 27;   // character keys
constexpr unsigned char KLAWISZ_KLATKI = 'f', KLAWISZ_DZWIEK = 'm';   // the switches (their capitals too)
// The editor's: F5 (special), and letters with Ctrl held, which come as control characters.
constexpr int KLAWISZ_F5 = 5;
constexpr unsigned char KLAWISZ_CTRL_R = 18, KLAWISZ_CTRL_S = 19, KLAWISZ_CTRL_Y = 25, KLAWISZ_CTRL_Z = 26;
