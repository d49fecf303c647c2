// Opening libSDL2 by hand, once, with every function looked up before any is used.
#include "platform/sdl_biblioteka.h"

#include <dlfcn.h>

#include <string>

namespace {

// The runtime's soname: the one that the distribution's libsdl2-2.0-0 provides.
constexpr const char* SONAME = "libSDL2-2.0.so.0";

std::string Powod;   // why Sdl() gives nullptr; empty while it does not

bool Zaladuj(BibliotekaSdl& sdl)
{
    void* biblioteka = dlopen(SONAME, RTLD_NOW | RTLD_LOCAL);
    if (biblioteka == nullptr) {
        Powod = std::string(SONAME) + " not found";
        return false;
    }
#define ZORBIT_ZNAJDZ_SDL(f)                                                              \
    sdl.f = reinterpret_cast<decltype(sdl.f)>(dlsym(biblioteka, "SDL_" #f));            \
    if (sdl.f == nullptr && Powod.empty())                                                \
        Powod = std::string(SONAME) + " has no SDL_" #f;
    ZORBIT_FUNKCJE_SDL(ZORBIT_ZNAJDZ_SDL)
#undef ZORBIT_ZNAJDZ_SDL
    if (!Powod.empty())
        return false;
    // Before any part of SDL starts: without it SDL takes over SIGINT and SIGTERM, and Ctrl-C or
    // kill no longer end the game.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return true;   // the library stays loaded to the end: the audio thread runs in it
}

} // namespace

const BibliotekaSdl* Sdl()
{
    static BibliotekaSdl sdl{};
    static const bool jest = Zaladuj(sdl);
    return jest ? &sdl : nullptr;
}

const char* PowodBrakuSdl()
{
    Sdl();
    return Powod.c_str();
}
