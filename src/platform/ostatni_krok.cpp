// The game's last step, kept for the platform's ways out: the same on every platform.
#include "platform/okno.h"
#include "platform/ostatni_krok.h"

namespace {

void (*OstatniKrok)() = nullptr;

} // namespace

void PrzyKoncu(void (*krok)())
{
    OstatniKrok = krok;
}

void WykonajOstatniKrok()
{
    void (*krok)() = OstatniKrok;
    OstatniKrok = nullptr;   // once, whichever way out comes first
    if (krok)
        krok();
}
