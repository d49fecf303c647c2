// The window in the browser: the page's canvas with a WebGL 2 context, the keys and the mouse, the
// page's frame loop (requestAnimationFrame), a hidden tab, the exit, which the page shows, and the
// page's download and upload of a file.
#include "platform/okno.h"
#include "platform/ostatni_krok.h"

#include "platform/dzwiek_web.h"
#include "platform/kody_klawiszy.h"
#include "platform/okno_web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

Wywolania Zarejestrowane;
bool Bezokienny = false;
bool Przerysuj = false;
bool PierwszaJuzByla = false;
int NaSekunde = LIMIT_EKRANU;

// A key (specjalny: GLUT's code, else a character) or, with mysz, a mouse event at window pixels.
struct Wejscie {
    bool specjalny;
    int kod;
    bool mysz;
    ZdarzenieMyszy m;
};
std::vector<Wejscie> Czekajace;   // the keyboard's, the mouse's, touch's and controllers' since the last pass

// The arrows and Page keys by the DOM's names, as GLUT's special codes the game and demos use.
struct Specjalny {
    const char* nazwa;
    int kod;
};
constexpr Specjalny SPECJALNE[] = {
    {"ArrowLeft", KLAWISZ_LEWO}, {"ArrowUp", KLAWISZ_GORA}, {"ArrowRight", KLAWISZ_PRAWO},
    {"ArrowDown", KLAWISZ_DOL},  {"PageUp", KLAWISZ_PGUP},  {"PageDown", KLAWISZ_PGDN},
};

// The character a key gives, as GLUT hands it: Enter 13, Esc 27, Backspace 8, Delete 127, else
// the key's own one-byte character; 0 for keys that give none (Shift, F5, letters of other
// alphabets) and for Tab, which stays the page's, to reach its buttons.
unsigned char Znak(const char* klawisz)
{
    if (std::strcmp(klawisz, "Enter") == 0)
        return KLAWISZ_ENTER;
    if (std::strcmp(klawisz, "Escape") == 0)
        return KLAWISZ_ESC;
    if (std::strcmp(klawisz, "Backspace") == 0)
        return 8;
    if (std::strcmp(klawisz, "Delete") == 0)
        return 127;
    const auto pierwszy = static_cast<unsigned char>(klawisz[0]);
    return pierwszy >= 32 && pierwszy < 127 && klawisz[1] == '\0' ? pierwszy : 0;
}

// F11 is the page's own, as the window's on the desktop: full screen through the Fullscreen API.
void PrzelaczPelnyEkran()
{
    EM_ASM({ Module.przelaczPelnyEkran(); });
}

// Ctrl with a letter, and F5, for a window that takes the browser's keys: as GLUT gives them.
bool KlawiszPrzegladarki(const EmscriptenKeyboardEvent* e)
{
    if (std::strcmp(e->key, "F5") == 0 && !e->ctrlKey && !e->altKey && !e->metaKey) {
        WlozKlawisz(true, KLAWISZ_F5);
        return true;
    }
    const char litera = e->key[0];
    if (!e->ctrlKey || e->altKey || e->metaKey || e->key[1] != '\0'
        || !((litera >= 'a' && litera <= 'z') || (litera >= 'A' && litera <= 'Z')))
        return false;
    WlozKlawisz(false, litera & 0x1f);
    return true;
}

// True when the key was the game's: the page then neither scrolls nor types it. Keys held with
// Ctrl, Alt or Meta stay the browser's (reload, tabs, copy), and F5 too, unless the window takes them.
EM_BOOL Klawisz(int, const EmscriptenKeyboardEvent* e, void*)
{
    if (Zarejestrowane.klawiszePrzegladarki && KlawiszPrzegladarki(e))
        return EM_TRUE;
    if (e->ctrlKey || e->altKey || e->metaKey)
        return EM_FALSE;
    if (std::strcmp(e->key, "F11") == 0) {
        PrzelaczPelnyEkran();
        return EM_TRUE;
    }
    for (const Specjalny& s : SPECJALNE)
        if (std::strcmp(e->key, s.nazwa) == 0) {
            WlozKlawisz(true, s.kod);
            return EM_TRUE;
        }
    const unsigned char znak = Znak(e->key);
    if (znak == 0)
        return EM_FALSE;
    WlozKlawisz(false, znak);
    return EM_TRUE;
}

// The mouse over the canvas: a press and the moves there, and the release wherever it is, as X
// holds the pointer for a window with a button down; it comes where the mouse was last seen over
// the canvas. None when the window takes no mouse.
EM_BOOL Mysz(int typ, const EmscriptenMouseEvent* e, void*)
{
    static float X = 0, Y = 0;
    if (!OknoBierzeMysz() || (e->button != MYSZ_LEWY && e->button != MYSZ_PRAWY))
        return EM_FALSE;
    if (typ != EMSCRIPTEN_EVENT_MOUSEUP) {
        X = static_cast<float>(e->targetX);
        Y = static_cast<float>(e->targetY);
    }
    if (typ == EMSCRIPTEN_EVENT_MOUSEDOWN)
        WlozMysz({ZdarzenieMyszy::Wcisniety, e->button, X, Y});
    else if (typ == EMSCRIPTEN_EVENT_MOUSEUP)
        WlozMysz({ZdarzenieMyszy::Puszczony, e->button, X, Y});
    else if (e->buttons != 0)
        WlozMysz({ZdarzenieMyszy::Ruch, MYSZ_LEWY, X, Y});
    return typ == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

// A mouse event at the page's pixels as the game's callbacks take it, at window pixels.
void Oddaj(const ZdarzenieMyszy& m)
{
    double szerokosc = 0, wysokosc = 0;
    emscripten_get_element_css_size("#canvas", &szerokosc, &wysokosc);
    const int x = szerokosc > 0 ? static_cast<int>(m.X * 640 / szerokosc) : 0;
    const int y = wysokosc > 0 ? static_cast<int>(m.Y * 480 / wysokosc) : 0;
    if (m.Co == ZdarzenieMyszy::Ruch && Zarejestrowane.ruchMyszy)
        Zarejestrowane.ruchMyszy(x, y);
    else if (m.Co != ZdarzenieMyszy::Ruch && Zarejestrowane.mysz)
        Zarejestrowane.mysz(m.Przycisk, m.Co == ZdarzenieMyszy::Wcisniety, x, y);
}

EM_BOOL Widocznosc(int, const EmscriptenVisibilityChangeEvent* e, void*)
{
    if (e->hidden && Zarejestrowane.ukryte)
        Zarejestrowane.ukryte();
    return EM_FALSE;
}

// One pass of the page's loop, in GLUT's order: the keys that came since the last pass, the frame
// a step asked for, then the next step. Keys wait for the pass rather than reach the game from the
// browser's handler, where a way out of the game (the menu's exit) could not unwind.
void Klatka()
{
    CzasDotyku(emscripten_get_now());
    for (const Wejscie& k : Czekajace)
        if (k.mysz)
            Oddaj(k.m);
        else if (k.specjalny && Zarejestrowane.specjalny)
            Zarejestrowane.specjalny(k.kod, 0, 0);
        else if (!k.specjalny && Zarejestrowane.klawisz)
            Zarejestrowane.klawisz(static_cast<unsigned char>(k.kod), 0, 0);
    Czekajace.clear();
    if (Przerysuj && Zarejestrowane.rysuj) {
        Przerysuj = false;
        Zarejestrowane.rysuj();
        if (!PierwszaJuzByla && Zarejestrowane.poPierwszejKlatce)
            Zarejestrowane.poPierwszejKlatce();
        PierwszaJuzByla = true;
    }
    if (Zarejestrowane.krok)
        Zarejestrowane.krok();
}

} // namespace

void WlozKlawisz(bool specjalny, int kod)
{
    Czekajace.push_back({specjalny, kod, false, {}});
}

void WlozMysz(const ZdarzenieMyszy& z)
{
    Czekajace.push_back({false, 0, true, z});
}

bool OknoBierzeMysz()
{
    return Zarejestrowane.mysz != nullptr;
}

// The page's download button: the file the window offers, handed to the page to save.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbit_pobierz()
{
    if (!Zarejestrowane.doPobrania)
        return;
    std::string nazwa, tekst;
    Zarejestrowane.doPobrania(nazwa, tekst);
    EM_ASM({ Module.pobierzPlik(UTF8ToString($0), UTF8ToString($1)); }, nazwa.c_str(), tekst.c_str());
}

// The page's upload button: the page has copied the player's file to sciezka.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbit_wgraj(const char* sciezka, const char* nazwa)
{
    if (Zarejestrowane.wgrany)
        Zarejestrowane.wgrany(sciezka, nazwa);
}

void UstawLimitKlatek(int naSekunde)
{
    NaSekunde = naSekunde;
}

void OtworzOkno(int&, char**, bool pelnyEkran)
{
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.majorVersion = 2;
    a.minorVersion = 0;
    a.depth = EM_TRUE;
    // With a stencil the page's depth buffer is the one format a copy of it can be blitted to
    // (depth 24, stencil 8); without, browsers choose it themselves and the blit is refused.
    a.stencil = EM_TRUE;
    a.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE kontekst = emscripten_webgl_create_context("#canvas", &a);
    if (kontekst <= 0) {
        std::cerr << "zorbit3d: no WebGL 2 in this browser" << std::endl;
        ZakonczProgram(1);
    }
    emscripten_webgl_make_context_current(kontekst);
    emscripten_set_canvas_element_size("#canvas", 640, 480);
    if (pelnyEkran)
        PrzelaczPelnyEkran();
}

void ZarejestrujWywolania(const Wywolania& w)
{
    Zarejestrowane = w;
    // The page's listeners once: each call adds another, and the editor registers anew after each play.
    static bool Nasluchuje = false;
    if (!Nasluchuje) {
        Nasluchuje = true;
        // On the canvas: keys typed into the page's name field are not the game's.
        emscripten_set_keydown_callback("#canvas", nullptr, EM_TRUE, Klawisz);
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, Widocznosc);
        emscripten_set_mousedown_callback("#canvas", nullptr, EM_TRUE, Mysz);
        emscripten_set_mousemove_callback("#canvas", nullptr, EM_TRUE, Mysz);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, Mysz);
        NasluchujDotyku();
    }
    if (w.rozmiar)
        w.rozmiar(640, 480);
    Przerysuj = true;
}

// Never returns: the page calls Klatka on each display refresh, or at most NaSekunde times a
// second; and the start-up's stack is unwound. No limit at all is the browser's own refresh too:
// a page cannot draw faster than the browser shows (Chromium's --disable-frame-rate-limit lifts it).
void PetlaGlowna()
{
    emscripten_set_main_loop(Klatka, NaSekunde > 0 ? NaSekunde : 0, EM_TRUE);
}

void ZakonczPetle()
{
    emscripten_cancel_main_loop();
}

void ZadajPrzerysowania()
{
    if (!Bezokienny)
        Przerysuj = true;
}

// The browser shows the canvas when the frame's callback returns.
void ZamienBufory() {}

// A page cannot wait: the exit comes once the sound played to its end has ended, and the page
// hears of it through the runtime's onExit and shows the game as ended. Until then nothing runs.
void ZakonczProgram(int status)
{
    emscripten_cancel_main_loop();
    WykonajOstatniKrok();
    static int Status;
    Status = status;
    emscripten_async_call([](void*) { emscripten_force_exit(Status); }, nullptr,
                          static_cast<int>(CzasDoKoncaDzwieku()));
    emscripten_exit_with_live_runtime();
}

void BezOkna()
{
    Bezokienny = true;
}

// The page's name field: enabled, showing the name, once play starts.
void PokazImie(const char* imie)
{
    EM_ASM({ Module.pokazImie(UTF8ToString($0)); }, imie);
}

// The page: the player changed the name field.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbit_imie(const char* imie)
{
    if (Zarejestrowane.imie)
        Zarejestrowane.imie(imie);
}
