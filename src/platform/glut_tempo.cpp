// The frame pace: at most one frame per display refresh, or the limit the player asked for.
// Under Xvfb and on some drivers there is no vsync, so the idle step waits for the next frame
// time itself, on the X connection, so that a key pressed meanwhile is handled at once.
#include "platform/glut_tempo.h"

#include "platform/okno.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/xf86vmode.h>

#include <poll.h>

#include <chrono>
#include <cstring>

namespace {

using Zegar = std::chrono::steady_clock;

constexpr double ODSWIEZANIE_ZAPASOWE = 60.0;   // Hz, when X does not tell the display's rate

int Limit = LIMIT_EKRANU;
Zegar::duration Okres = Zegar::duration::zero();   // zero: no waiting
Zegar::time_point Nastepna;
Display* Polaczenie = nullptr;

bool MaRozszerzenie(Display* d, const char* nazwa)
{
    const char* lista = glXQueryExtensionsString(d, DefaultScreen(d));
    if (lista == nullptr)
        return false;
    const size_t dl = std::strlen(nazwa);
    for (const char* p = std::strstr(lista, nazwa); p; p = std::strstr(p + dl, nazwa))
        if ((p == lista || p[-1] == ' ') && (p[dl] == ' ' || p[dl] == '\0'))
            return true;
    return false;
}

// The swap interval through whichever extension the driver advertises; true when one took it.
bool OdstepWymiany(Display* d, int odstep)
{
    using Mesa = int (*)(unsigned);
    using Sgi = int (*)(int);
    using Ext = void (*)(Display*, GLXDrawable, int);
    auto adres = [](const char* f) { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(f)); };
    if (MaRozszerzenie(d, "GLX_EXT_swap_control")) {
        if (auto f = reinterpret_cast<Ext>(adres("glXSwapIntervalEXT"))) {
            f(d, glXGetCurrentDrawable(), odstep);
            return true;
        }
    }
    if (MaRozszerzenie(d, "GLX_MESA_swap_control")) {
        if (auto f = reinterpret_cast<Mesa>(adres("glXSwapIntervalMESA")))
            return f(static_cast<unsigned>(odstep)) == 0;
    }
    if (odstep > 0 && MaRozszerzenie(d, "GLX_SGI_swap_control")) {
        if (auto f = reinterpret_cast<Sgi>(adres("glXSwapIntervalSGI")))
            return f(odstep) == 0;
    }
    return false;
}

// The display's refresh rate as the video mode extension gives it (asked only where the
// extension exists: Xlib complains on stderr otherwise), else the usual 60 Hz.
double Odswiezanie(Display* d)
{
    int kod, zdarzenie, blad;
    if (!XQueryExtension(d, "XFree86-VidModeExtension", &kod, &zdarzenie, &blad))
        return ODSWIEZANIE_ZAPASOWE;
    int zegar = 0;
    XF86VidModeModeLine tryb{};
    if (!XF86VidModeGetModeLine(d, DefaultScreen(d), &zegar, &tryb) || tryb.htotal == 0 || tryb.vtotal == 0)
        return ODSWIEZANIE_ZAPASOWE;
    const double hz = zegar * 1000.0 / (static_cast<double>(tryb.htotal) * tryb.vtotal);
    return hz >= 20.0 && hz <= 1000.0 ? hz : ODSWIEZANIE_ZAPASOWE;
}

// Waits on the X connection until input comes or the time is up; events Xlib has already read
// count as input.
void CzekajNaWejscie(Zegar::duration ile)
{
    if (XPending(Polaczenie) > 0)
        return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(ile).count();
    const timespec czas{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    pollfd fd{ConnectionNumber(Polaczenie), POLLIN, 0};
    ppoll(&fd, 1, &czas, nullptr);
}

} // namespace

void UstawLimitKlatek(int naSekunde)
{
    Limit = naSekunde;
}

void UstalTempo()
{
    Polaczenie = glXGetCurrentDisplay();
    Okres = Zegar::duration::zero();
    if (Polaczenie == nullptr)
        return;
    // The display's pace is the driver's when it can swap with the refresh; no limit means none there either.
    const bool vsync = OdstepWymiany(Polaczenie, Limit == 0 ? 0 : 1);
    double hz = 0.0;
    if (Limit > 0)
        hz = Limit;
    else if (Limit == LIMIT_EKRANU && !vsync)
        hz = Odswiezanie(Polaczenie);
    if (hz > 0.0)
        Okres = std::chrono::duration_cast<Zegar::duration>(std::chrono::duration<double>(1.0 / hz));
    Nastepna = Zegar::now();
}

void KrokWTempie(void (*krok)())
{
    if (Okres != Zegar::duration::zero()) {
        const Zegar::time_point teraz = Zegar::now();
        if (teraz < Nastepna) {
            CzekajNaWejscie(Nastepna - teraz);
            return;   // GLUT handles what came, then calls again
        }
        // A frame that came late starts the count again rather than bunching the next ones up.
        Nastepna = teraz - Nastepna >= Okres ? teraz + Okres : Nastepna + Okres;
    }
    krok();
}
