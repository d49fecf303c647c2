// The reset of the game's globals to a new process's values, for every test helper.
#include "support/stan_testow.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "game/wyniki_gry.h"
#include "state/stan.h"
#include "support/platform_fake.h"

#include <cstring>

void JakNowyProces()
{
    fake::Wyczysc();
    std::memset(Tablica, 0, sizeof Tablica);
    Stan = Intro;
    Czas = CzasStary = Opoznienie = LiczbaKlatek = CzasStaryFPS = fps = 0;
    Punkty = WyborMenu = 0;
    SoundOn = true;
    Klatki = false;
    KamY = KAMERA_NA_STARCIE;
    IleJedzenia = IleDuchow = 0;
    Mapa.KatObrotu = 0;
    Mapa.FazaBonusu = 0.0f;
    Mapa.LicznikPliku = 0;
    KatalogPoziomow = "data/mapy";
    PoziomyTekstowe = false;
    BonusCzas = 0;
    Przezroczysty = false;
    WpisujWyniki(false);   // no table shown, none written: as the replay and the benchmark run
}
