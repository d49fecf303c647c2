// Touch in the browser: a finger's gestures on the canvas as keys (platform/gesty.h), or the first
// finger as the mouse in a window that takes it; and the keys the page's own buttons give for what
// a keyboard has and a finger has not.
#include "platform/gesty.h"
#include "platform/okno_web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

Gest Biezacy;
PalecMyszy JakoMysz;
long PierwszyPalec = -1;   // the finger whose path makes a swipe, or that is the mouse

void Wloz(const std::vector<ZdarzenieMyszy>& zdarzenia)
{
    for (const ZdarzenieMyszy& z : zdarzenia)
        WlozMysz(z);
}

// The fingers still down once this event's are lifted.
int Zostaja(const EmscriptenTouchEvent* e)
{
    int ile = 0;
    for (int i = 0; i < e->numTouches; ++i)
        ile += e->touches[i].isChanged ? 0 : 1;
    return ile;
}

// True: the page neither scrolls, zooms nor makes a mouse click of it.
EM_BOOL Dotyk(int typ, const EmscriptenTouchEvent* e, void*)
{
    const bool start = typ == EMSCRIPTEN_EVENT_TOUCHSTART;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& p = e->touches[i];
        if (start && p.isChanged && PierwszyPalec < 0)
            PierwszyPalec = p.identifier;
        if (p.identifier != PierwszyPalec)
            continue;
        const auto x = static_cast<float>(p.targetX);
        const auto y = static_cast<float>(p.targetY);
        const bool koniec = typ == EMSCRIPTEN_EVENT_TOUCHEND || typ == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        if (!OknoBierzeMysz())
            start ? Biezacy.Dotyk(e->numTouches, x, y) : Biezacy.Ruch(x, y);
        else if (p.isChanged)
            Wloz(start ? JakoMysz.Dotyk(x, y, emscripten_get_now()) : koniec ? JakoMysz.Puszczenie() : JakoMysz.Ruch(x, y));
    }
    if (typ == EMSCRIPTEN_EVENT_TOUCHEND || typ == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        const int zostaja = Zostaja(e);
        if (const auto klawisz = Biezacy.Puszczenie(zostaja))
            WlozKlawisz(klawisz->Specjalny, klawisz->Kod);
        if (zostaja == 0)
            PierwszyPalec = -1;
    }
    return EM_TRUE;
}

} // namespace

void CzasDotyku(double ms)
{
    Wloz(JakoMysz.Czas(ms));
}

// The page's buttons (m, Page Up, Page Down, f; the editor's Ctrl+Z, Ctrl+Y, Ctrl+S, F5): a key as
// the keyboard gives it.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbit_klawisz_strony(int specjalny, int kod)
{
    WlozKlawisz(specjalny != 0, kod);
}

void NasluchujDotyku()
{
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, Dotyk);
    emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, Dotyk);
    emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, Dotyk);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, Dotyk);
}
