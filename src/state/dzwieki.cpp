// The sound gate: the switch the player flips with 'm', then the platform's player.
#include "state/dzwieki.h"

#include "platform/dzwiek.h"
#include "state/stan.h"

void Graj(Efekt efekt, unsigned flagi)
{
    if (SoundOn)
        PlaySoundA(PLIKI_DZWIEKOW[static_cast<uint32_t>(efekt)], nullptr, flagi);   // the result is never looked at
}
