/* A virtual game controller inside the game's process, for the end-to-end test: preloaded into
 * the game, it waits in a thread for the game to open SDL's controllers, plugs in SDL's virtual
 * controller and plays the lines written to the FIFO named by ZORBIT_PAD_FIFO:
 *     przycisk N     button N pressed and let go (SDL's numbering: 0 a, 1 b, ... 14 dpright)
 *     os N V         axis N set to V
 *     odlacz         pulled out
 *     podlacz        plugged in again
 * Each step waits until the game's own poll has seen it, so no press falls between two polls.
 * Test-only: never installed, never linked into the game. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* The game's own libSDL2, the one it opened at run time. */
static struct {
    Uint32 (*WasInit)(Uint32);
    int (*JoystickAttachVirtual)(SDL_JoystickType, int, int, int);
    int (*JoystickDetachVirtual)(int);
    SDL_Joystick* (*JoystickOpen)(int);
    void (*JoystickClose)(SDL_Joystick*);
    SDL_JoystickID (*JoystickInstanceID)(SDL_Joystick*);
    int (*NumJoysticks)(void);
    SDL_JoystickID (*JoystickGetDeviceInstanceID)(int);
    int (*JoystickSetVirtualButton)(SDL_Joystick*, int, Uint8);
    int (*JoystickSetVirtualAxis)(SDL_Joystick*, int, Sint16);
    Uint8 (*JoystickGetButton)(SDL_Joystick*, int);
    Sint16 (*JoystickGetAxis)(SDL_Joystick*, int);
    SDL_GameController* (*GameControllerFromInstanceID)(SDL_JoystickID);
} sdl;

static SDL_Joystick* pad;

static void drzemka(void)
{
    const struct timespec t = {0, 2000000};
    nanosleep(&t, NULL);
}

/* Waits (at most 20 s) until warunek(a, b) holds; says on stderr when it never does. */
static int czekaj(int (*warunek)(int, int), int a, int b, const char* opis)
{
    for (int i = 0; i < 10000; ++i) {
        if (warunek(a, b))
            return 1;
        drzemka();
    }
    fprintf(stderr, "pad_wirtualny: the game never saw %s\n", opis);
    return 0;
}

static int przycisk_jest(int przycisk, int stan) { return sdl.JoystickGetButton(pad, przycisk) == stan; }
static int os_jest(int os, int wartosc) { return sdl.JoystickGetAxis(pad, os) == wartosc; }
static int gra_ma_pada(int id, int b)
{
    (void)b;
    return sdl.GameControllerFromInstanceID(id) != NULL;
}

static int zaladuj(void* biblioteka)
{
    int wszystkie = 1;
#define ZNAJDZ(f) wszystkie &= (*(void**)&sdl.f = dlsym(biblioteka, "SDL_" #f)) != NULL;
    ZNAJDZ(WasInit) ZNAJDZ(JoystickAttachVirtual) ZNAJDZ(JoystickDetachVirtual) ZNAJDZ(JoystickOpen)
    ZNAJDZ(JoystickClose) ZNAJDZ(JoystickInstanceID) ZNAJDZ(NumJoysticks) ZNAJDZ(JoystickGetDeviceInstanceID)
    ZNAJDZ(JoystickSetVirtualButton) ZNAJDZ(JoystickSetVirtualAxis) ZNAJDZ(JoystickGetButton)
    ZNAJDZ(JoystickGetAxis) ZNAJDZ(GameControllerFromInstanceID)
#undef ZNAJDZ
    return wszystkie;
}

static void podlacz(void)
{
    pad = sdl.JoystickOpen(sdl.JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                      SDL_CONTROLLER_BUTTON_MISC1, 1));
    czekaj(gra_ma_pada, sdl.JoystickInstanceID(pad), 0, "the controller plugged in");
}

static void odlacz(void)
{
    const SDL_JoystickID id = sdl.JoystickInstanceID(pad);
    sdl.JoystickClose(pad);
    for (int i = 0; i < sdl.NumJoysticks(); ++i)
        if (sdl.JoystickGetDeviceInstanceID(i) == id)
            sdl.JoystickDetachVirtual(i);
}

static void wykonaj(const char* linia)
{
    int n, v;
    if (sscanf(linia, "przycisk %d", &n) == 1) {
        sdl.JoystickSetVirtualButton(pad, n, SDL_PRESSED);
        czekaj(przycisk_jest, n, SDL_PRESSED, linia);
        sdl.JoystickSetVirtualButton(pad, n, SDL_RELEASED);
        czekaj(przycisk_jest, n, SDL_RELEASED, linia);
    } else if (sscanf(linia, "os %d %d", &n, &v) == 2) {
        sdl.JoystickSetVirtualAxis(pad, n, (Sint16)v);
        czekaj(os_jest, n, v, linia);
    } else if (strncmp(linia, "odlacz", 6) == 0) {
        odlacz();
    } else if (strncmp(linia, "podlacz", 7) == 0) {
        podlacz();
    } else {
        fprintf(stderr, "pad_wirtualny: unknown step: %s", linia);
    }
}

static void* watek(void* fifo)
{
    void* biblioteka;
    while ((biblioteka = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD)) == NULL)
        drzemka();
    if (!zaladuj(biblioteka)) {
        fprintf(stderr, "pad_wirtualny: SDL lacks the virtual controller\n");
        return NULL;
    }
    while (!sdl.WasInit(SDL_INIT_GAMECONTROLLER))
        drzemka();
    podlacz();
    FILE* skrypt = fopen((const char*)fifo, "r");   /* the test's writer waits for this open */
    char linia[128];
    while (skrypt != NULL && fgets(linia, sizeof linia, skrypt) != NULL)
        wykonaj(linia);
    return NULL;
}

__attribute__((constructor)) static void start(void)
{
    const char* fifo = getenv("ZORBIT_PAD_FIFO");
    pthread_t t;
    if (fifo != NULL && pthread_create(&t, NULL, watek, (void*)fifo) == 0)
        pthread_detach(t);
}
