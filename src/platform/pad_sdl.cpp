// Game controllers on SDL2's game-controller interface: hot-plugged, several at once, each
// polled on a GLUT timer of its own and turned into the game's keys.
#include "platform/pad.h"

#include "platform/pad_mapa.h"
#include "platform/pliki_gracza.h"
#include "platform/sdl_biblioteka.h"

#include <GL/freeglut.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

// The mapping's numbering is SDL's own, so that an event's number is the control.
static_assert(static_cast<int>(PrzyciskPada::A) == SDL_CONTROLLER_BUTTON_A
              && static_cast<int>(PrzyciskPada::Start) == SDL_CONTROLLER_BUTTON_START
              && static_cast<int>(PrzyciskPada::LewyBark) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER
              && static_cast<int>(PrzyciskPada::Prawo) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(OsPada::LewaY) == SDL_CONTROLLER_AXIS_LEFTY
              && static_cast<int>(OsPada::PrawySpust) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

namespace {

// A plain GLUT timer, not UstawTimer: a demo records the game's timers by number, and the polls
// must not be among them (a replay polls no controller). 10 ms keeps a press within a frame or so.
constexpr unsigned CO_ILE_MS = 10;

struct Pad {
    SDL_GameController* Kontroler;
    GalkaPada Galka;
};

void (*Klawisz)(unsigned char, int, int) = nullptr;
void (*Specjalny)(int, int, int) = nullptr;
bool Otwarte = false;
std::map<SDL_JoystickID, Pad> Pady;

// The community's database is about 600 KB; a file far past that is not one.
constexpr std::size_t NAJWIEKSZA_BAZA = 16 << 20;

// The player's own mappings, when the file is there; SDL itself reads SDL_GAMECONTROLLERCONFIG.
// A damaged file gives one line and its good mappings are still taken.
void WczytajMapowaniaGracza()
{
    const std::string katalog = KatalogUstawien();
    if (katalog.empty())
        return;
    // A folder that is no folder has been reported once, by the settings.
    if (CzymJest(katalog) != Rodzaj::Katalog)
        return;
    const std::string plik = katalog + "/gamecontrollerdb.txt";
    std::string baza, blad;
    const Odczyt odczyt = CzytajPlikGracza(plik, NAJWIEKSZA_BAZA, baza, blad);
    if (odczyt == Odczyt::Blad)
        std::cerr << "zorbit3d: " << plik << ": cannot be read as a controller database (" << blad << ")\n";
    if (odczyt != Odczyt::Jest)
        return;
    const std::vector<int> zle = ZleLinieMapowan(baza);
    if (!zle.empty()) {
        std::cerr << "zorbit3d: " << plik << ":" << zle.front() << ": not a controller mapping";
        if (zle.size() > 1)
            std::cerr << " (and " << zle.size() - 1 << " more bad lines)";
        std::cerr << "\n";
    }
    if (!baza.empty())
        Sdl()->GameControllerAddMappingsFromRW(Sdl()->RWFromConstMem(baza.data(), static_cast<int>(baza.size())), 1);
}

void Przyjmij(int indeks)
{
    if (!Sdl()->IsGameController(indeks))
        return;
    SDL_GameController* kontroler = Sdl()->GameControllerOpen(indeks);
    if (kontroler == nullptr)
        return;
    const SDL_JoystickID id = Sdl()->JoystickInstanceID(Sdl()->GameControllerGetJoystick(kontroler));
    // Present at start-up, a controller is both found and announced: the second handle goes.
    if (!Pady.emplace(id, Pad{kontroler, {}}).second)
        Sdl()->GameControllerClose(kontroler);
}

void Porzuc(SDL_JoystickID id)
{
    const auto it = Pady.find(id);
    if (it == Pady.end())
        return;
    Sdl()->GameControllerClose(it->second.Kontroler);
    Pady.erase(it);
}

void Nacisnij(const std::optional<KlawiszPada>& klawisz)
{
    if (!klawisz)
        return;
    if (klawisz->Specjalny)
        Specjalny(klawisz->Kod, 0, 0);
    else
        Klawisz(static_cast<unsigned char>(klawisz->Kod), 0, 0);
}

void Zdarzenie(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Przyjmij(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Porzuc(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (Pady.count(e.cbutton.which))
            Nacisnij(KlawiszPrzycisku(static_cast<PrzyciskPada>(e.cbutton.button)));
        break;
    case SDL_CONTROLLERAXISMOTION: {
        const auto it = Pady.find(e.caxis.which);
        if (it != Pady.end())
            Nacisnij(it->second.Galka.Ruch(static_cast<OsPada>(e.caxis.axis), e.caxis.value));
        break;
    }
    default:
        break;
    }
}

void Tykniecie(int)
{
    ObsluzPady();
    glutTimerFunc(CO_ILE_MS, Tykniecie, 0);
}

} // namespace

void UstawOdbiorcePadow(void (*klawisz)(unsigned char, int, int), void (*specjalny)(int, int, int))
{
    Klawisz = klawisz;
    Specjalny = specjalny;
}

void UruchomPady()
{
    if (OtworzPady())
        glutTimerFunc(CO_ILE_MS, Tykniecie, 0);
}

bool OtworzPady()
{
    if (Otwarte)
        return true;
    if (Klawisz == nullptr || Specjalny == nullptr || Sdl() == nullptr)
        return false;
    if (Sdl()->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    Otwarte = true;
    static const bool zamykane = std::atexit(ZamknijPady) == 0;   // once, however often reopened
    static_cast<void>(zamykane);
    WczytajMapowaniaGracza();
    // Those already plugged in; mapped only by the player's file, SDL does not announce them.
    for (int i = 0; i < Sdl()->NumJoysticks(); ++i)
        Przyjmij(i);
    return true;
}

void ObsluzPady()
{
    if (!Otwarte)
        return;
    SDL_Event e;
    while (Otwarte && Sdl()->PollEvent(&e))   // a key may end the game, closing them meanwhile
        Zdarzenie(e);
}

void ZamknijPady()
{
    if (!Otwarte)
        return;
    for (auto& [id, pad] : Pady)
        Sdl()->GameControllerClose(pad.Kontroler);
    Pady.clear();
    Sdl()->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    Otwarte = false;
}
