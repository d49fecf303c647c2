// The run waiting to be drawn, and its instances' buffer kept from frame to frame.
#include "render/partia.h"

#include "render/cieniowanie.h"
#include "render/scena.h"

#include <vector>

namespace {

// Holds one pending run. Dodaj appends instances while the shape, texture and colour stay the
// same, and calls Oproznij when one of them changes. Clearing the vector keeps its capacity, so
// later frames reuse the memory.
struct {
    const Siatka* siatka = nullptr;
    uint32_t tekstura = 0;
    const float* kolor = BIALY;
    std::vector<Egzemplarz> egzemplarze;
} P;

} // namespace

void Oproznij()
{
    if (P.egzemplarze.empty())
        return;
    UstawWyglad(P.kolor, true, P.tekstura);
    Rysuj(*P.siatka, P.egzemplarze.data(), static_cast<int>(P.egzemplarze.size()));
    P.egzemplarze.clear();
}

void Dodaj(const Siatka& s, uint32_t tekstura, const float* kolor, const Macierz& modelWidok)
{
    // The colour is compared by pointer: equal values at two addresses still end the run.
    if (&s != P.siatka || tekstura != P.tekstura || kolor != P.kolor) {
        Oproznij();
        P.siatka = &s;
        P.tekstura = tekstura;
        P.kolor = kolor;
    }
    P.egzemplarze.push_back(Umiesc(RzutSceny, modelWidok));
}
