// The timers with the numbering a demo records, and the demo's own clock for a replay: the same on
// every platform; only arming one on the toolkit's loop (zegar_maszyny.h) and the clock differ.
#include "platform/zegar.h"
#include "platform/zegar_maszyny.h"

#include <algorithm>
#include <vector>

namespace {

struct Uzbrojony {
    int numer;
    void (*fn)(int);
    int wartosc;
};

std::vector<Uzbrojony> Uzbrojone;   // armed and not yet fired; a handful at most
int NastepnyNumer = 0;
void (*Podgladacz)(int) = nullptr;
bool ZDema = false;
unsigned CzasDema = 0;

// The toolkit (or the replay) hands back the number; the table gives the game's callback and
// value. False when no timer of that number is armed.
bool Odpal(int numer)
{
    const auto it = std::find_if(Uzbrojone.begin(), Uzbrojone.end(),
                                 [numer](const Uzbrojony& u) { return u.numer == numer; });
    if (it == Uzbrojone.end())
        return false;
    const Uzbrojony u = *it;
    Uzbrojone.erase(it);
    if (Podgladacz)
        Podgladacz(numer);
    u.fn(u.wartosc);
    return true;
}

void OdpalZMaszyny(int numer)
{
    Odpal(numer);
}

} // namespace

unsigned CzasOdStartu()
{
    return ZDema ? CzasDema : CzasRzeczywisty();
}

void UstawTimer(unsigned ms, void (*fn)(int), int wartosc)
{
    const int numer = NastepnyNumer++;
    Uzbrojone.push_back({numer, fn, wartosc});
    if (!ZDema)
        UzbrojTimerMaszyny(ms, OdpalZMaszyny, numer);
}

void PodgladajTimery(void (*kto)(int))
{
    Podgladacz = kto;
}

void UstawCzasDema(unsigned ms)
{
    ZDema = true;
    CzasDema = ms;
}

bool OdpalTimer(int numer)
{
    return Odpal(numer);
}
