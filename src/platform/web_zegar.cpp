// The clock and arming a timer in the browser: the page's monotonic clock and its event loop.
#include "platform/zegar.h"
#include "platform/zegar_maszyny.h"

#include <emscripten.h>

#include <ctime>

namespace {

const double Start = emscripten_get_now();   // the module's start, as GLUT counts from glutInit

struct Zlecenie {
    void (*odpal)(int);
    int numer;
};

void Odpal(void* z)
{
    const Zlecenie zlecenie = *static_cast<Zlecenie*>(z);
    delete static_cast<Zlecenie*>(z);
    zlecenie.odpal(zlecenie.numer);
}

} // namespace

void UzbrojTimerMaszyny(unsigned ms, void (*odpal)(int), int numer)
{
    emscripten_async_call(Odpal, new Zlecenie{odpal, numer}, static_cast<int>(ms));
}

unsigned CzasRzeczywisty()
{
    return static_cast<unsigned>(emscripten_get_now() - Start);
}

unsigned SekundyKalendarza()
{
    return static_cast<unsigned>(std::time(nullptr));
}

// A frame of the page never blocks: the page's own loop paces the replay.
void Zdrzemnij(unsigned) {}
