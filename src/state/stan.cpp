// Definitions of the game's globals, and the values a new process starts with.
#include "state/stan.h"

StanProgramu Stan;
uint32_t Czas;
uint32_t CzasStary;
uint32_t Opoznienie;
uint32_t LiczbaKlatek;
uint32_t CzasStaryFPS;
uint32_t fps;
uint32_t Punkty;
uint32_t WyborMenu;
bool SoundOn;
bool Klatki;
uint32_t KamY;

void StanNaStarcie()
{
    Stan = Intro;
    Czas = CzasStary = Opoznienie = LiczbaKlatek = CzasStaryFPS = fps = 0;
    Punkty = WyborMenu = 0;
    SoundOn = true;
    Klatki = false;
    KamY = KAMERA_NA_STARCIE;
}

namespace {
[[maybe_unused]] const bool NaStarcie = (StanNaStarcie(), true);
} // namespace
