// The reset of the game's globals to a new process's values, for every test helper.
#include "support/stan_testow.h"

#include "actors/zorbit.h"
#include "board/mapa.h"
#include "game/wyniki_gry.h"
#include "state/stan.h"
#include "support/platform_fake.h"

void JakNowyProces()
{
    fake::Wyczysc();
    StanNaStarcie();
    PlanszaNaStarcie();
    AktorzyNaStarcie();
    WpisujWyniki(false);   // no table shown, none written: as the replay and the benchmark run
}
