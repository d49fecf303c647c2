// Game controllers in the browser: the Gamepad API's pads in the standard mapping, polled on a
// timer of their own; each control presses the key the desktop's table gives it (platform/pad_mapa.h).
#include "platform/pad.h"

#include "platform/okno_web.h"
#include "platform/pad_mapa.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <map>
#include <optional>
#include <string_view>

namespace {

constexpr int ILE_PRZYCISKOW = 17;   // the standard mapping's buttons, the guide last
constexpr int CO_ILE_MS = 16;

// The standard mapping's buttons by their index, in the mapping's numbering; the triggers (6, 7)
// are axes on SDL's side and press nothing.
constexpr std::optional<PrzyciskPada> PRZYCISKI[ILE_PRZYCISKOW] = {
    PrzyciskPada::A, PrzyciskPada::B, PrzyciskPada::X, PrzyciskPada::Y, PrzyciskPada::LewyBark,
    PrzyciskPada::PrawyBark, std::nullopt, std::nullopt, PrzyciskPada::Back, PrzyciskPada::Start,
    PrzyciskPada::LewaGalka, PrzyciskPada::PrawaGalka, PrzyciskPada::Gora, PrzyciskPada::Dol, PrzyciskPada::Lewo,
    PrzyciskPada::Prawo, PrzyciskPada::Guide,
};

struct Pad {
    bool wcisniete[ILE_PRZYCISKOW] = {};
    GalkaPada galka;
};

bool Odbiorcy = false;
long Odpytywanie = 0;
std::map<long, Pad> Pady;   // by the browser's index, those seen in the standard mapping

void Nacisnij(const std::optional<KlawiszPada>& k)
{
    if (k)
        WlozKlawisz(k->Specjalny, k->Kod);
}

void Odpytaj(void*)
{
    ObsluzPady();
}

} // namespace

void UstawOdbiorcePadow(void (*klawisz)(unsigned char, int, int), void (*specjalny)(int, int, int))
{
    Odbiorcy = klawisz != nullptr && specjalny != nullptr;   // the page's loop hands the keys to them
}

void UruchomPady()
{
    if (OtworzPady() && Odpytywanie == 0)
        Odpytywanie = emscripten_set_interval(Odpytaj, CO_ILE_MS, nullptr);
}

bool OtworzPady()
{
    return Odbiorcy;
}

void ObsluzPady()
{
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    std::map<long, Pad> obecne;
    for (int i = 0, ile = emscripten_get_num_gamepads(); i < ile; ++i) {
        EmscriptenGamepadEvent stan;
        if (emscripten_get_gamepad_status(i, &stan) != EMSCRIPTEN_RESULT_SUCCESS || !stan.connected
            || std::string_view(stan.mapping) != "standard")
            continue;
        Pad& pad = obecne[stan.index] = Pady[stan.index];
        for (int b = 0; b < ILE_PRZYCISKOW && b < stan.numButtons; ++b) {
            const bool teraz = stan.digitalButton[b];
            if (teraz && !pad.wcisniete[b] && PRZYCISKI[b])
                Nacisnij(KlawiszPrzycisku(*PRZYCISKI[b]));
            pad.wcisniete[b] = teraz;
        }
        if (stan.numAxes >= 2) {
            Nacisnij(pad.galka.Ruch(OsPada::LewaX, static_cast<int>(stan.axis[0] * 32767)));
            Nacisnij(pad.galka.Ruch(OsPada::LewaY, static_cast<int>(stan.axis[1] * 32767)));
        }
    }
    Pady.swap(obecne);   // a pad pulled out is forgotten
}

void ZamknijPady()
{
    if (Odpytywanie != 0)
        emscripten_clear_interval(Odpytywanie);
    Odpytywanie = 0;
    Pady.clear();
}
