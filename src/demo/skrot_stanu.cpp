// The state hash: each global fed to FNV-1a field by field, in a fixed order.
#include "demo/skrot_stanu.h"

#include "actors/duch.h"
#include "actors/zorbit.h"
#include "board/mapa.h"
#include "platform/losowanie.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

namespace {

class Fnv {
public:
    void Bajty(const void* dane, std::size_t ile)
    {
        const auto* b = static_cast<const unsigned char*>(dane);
        for (std::size_t i = 0; i < ile; ++i)
            h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }

    // A float by its bits, an integer or bool by its value in 8 bytes: the same on every machine
    // we build for (all little-endian), whatever the padding between a class's fields.
    template <typename T> Fnv& operator<<(T v)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        uint64_t slowo = 0;
        if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == 4);
            uint32_t bity;
            std::memcpy(&bity, &v, sizeof bity);
            slowo = bity;
        } else {
            slowo = static_cast<uint64_t>(v);
        }
        Bajty(&slowo, sizeof slowo);
        return *this;
    }

    uint64_t Wynik() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

void Przebieg(Fnv& h)
{
    h << Stan << Czas << CzasStary << Opoznienie << LiczbaKlatek << CzasStaryFPS << fps << Punkty << WyborMenu
      << SoundOn << Klatki << KamY << WierszGry;
}

void Plansza(Fnv& h)
{
    h.Bajty(Tablica, sizeof Tablica);
    h << IleJedzenia << PoziomyTekstowe << Mapa.KatObrotu << Mapa.FazaBonusu << Mapa.LicznikPliku;
}

void Gracz(Fnv& h)
{
    const CZorbit& z = Zorbit;
    h << z.NowaPozX << z.NowaPozZ << z.KierX << z.KierZ << z.Kat << z.FazaZlapania << z.ObrotZlapania << z.Zycia
      << z.Zlapany << z.PozX << z.PozZ << z.ChcianyKierX << z.ChcianyKierZ;
    h << BonusCzas << Przezroczysty << Predkosc;
}

// Every slot, not only those in play: a ghost left over from a bigger level is state too.
void Duchy(Fnv& h)
{
    h << IleDuchow;
    for (const CDuch& d : Duch)
        h << d.NowaPozX << d.NowaPozZ << d.KierX << d.KierZ << d.Kat << d.PozX << d.PozZ << d.ChcianyKierX
          << d.ChcianyKierZ;
}

} // namespace

uint64_t SkrotStanu()
{
    Fnv h;
    Przebieg(h);
    Plansza(h);
    Gracz(h);
    Duchy(h);
    for (uint32_t los : PrzyszleLosy())
        h << los;
    return h.Wynik();
}

std::string LiniaSkrotu(uint64_t krok)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(SkrotStanu()));
    return "hash " + std::to_string(krok) + " " + hex;
}
