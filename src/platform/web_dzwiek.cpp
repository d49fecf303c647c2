// Sound in the browser: silent until Web Audio plays the game's WAV files.
#include "platform/dzwiek.h"

bool PlaySoundA(const char*, void*, unsigned)
{
    return false;
}
void UruchomDzwiek() {}
void ZamknijDzwiek() {}
void BezDzwieku() {}
