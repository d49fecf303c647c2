// The controller's mapping without SDL: the left stick's arrows (one direction at a time, one
// press per change) and the check of a player's controller database.
#include "platform/pad_mapa.h"

#include "platform/kody_klawiszy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Krok {
    OsPada os;
    int wartosc;
    int naciska;   // the arrow's key code, or 0 for no press
};

constexpr auto X = OsPada::LewaX;
constexpr auto Y = OsPada::LewaY;

void Przejdz(const std::vector<Krok>& kroki)
{
    GalkaPada galka;
    for (size_t i = 0; i < kroki.size(); ++i) {
        const auto klawisz = galka.Ruch(kroki[i].os, kroki[i].wartosc);
        EXPECT_EQ(klawisz ? klawisz->Kod : 0, kroki[i].naciska) << "step " << i;
        EXPECT_TRUE(!klawisz || klawisz->Specjalny) << "step " << i;
    }
}

TEST(GalkaPada, MartwaStrefaPuszczaIJednoNacisniecieNaZmiane)
{
    Przejdz({
        {X, STREFA_MARTWA, 0},           // at the edge of the dead zone: nothing yet
        {X, STREFA_MARTWA + 1, KLAWISZ_PRAWO},
        {X, 32767, 0},                   // further the same way: held, not pressed again
        {X, 20000, 0},
        {X, -STREFA_MARTWA, 0},          // back inside: lets go, presses nothing
        {X, 12000, KLAWISZ_PRAWO},      // out again: a new press
        {X, 0, 0},
        {Y, -32768, KLAWISZ_GORA},        // SDL's y grows downwards
        {Y, 32767, KLAWISZ_DOL},       // straight across without the middle
        {X, -32768, KLAWISZ_LEWO},      // the stronger axis wins
        {Y, 0, 0},
    });
}

TEST(GalkaPada, NaPrzekatnejZostajeKierunekJuzTrzymany)
{
    Przejdz({
        {Y, -20000, KLAWISZ_GORA},
        {X, 20000, 0},                   // exactly between up and right: up stays
        {X, 20001, KLAWISZ_PRAWO},
        {Y, -20001, 0},                  // a tie again: right stays
        {Y, -20002, KLAWISZ_GORA},
        {Y, 0, KLAWISZ_PRAWO},
        {X, -20000, KLAWISZ_LEWO},
        {Y, 20000, 0},                   // the tie from the other side: left stays
    });
}

TEST(GalkaPada, InneOsieNieNaciskaja)
{
    Przejdz({
        {OsPada::PrawaX, 32767, 0},
        {OsPada::PrawaY, -32768, 0},
        {OsPada::LewySpust, 32767, 0},
        {OsPada::PrawySpust, 32767, 0},
        {X, 0, 0},
    });
}

TEST(BazaMapowan, ZleLinie)
{
    const std::string dobra = "03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,platform:Linux,";
    const std::vector<std::pair<std::string, std::vector<int>>> przypadki = {
        {"", {}},
        {"# a comment\n\n  \t\r\n" + dobra + "\r\n", {}},
        {"xinput,XInput Controller,a:b0,platform:Windows,\n", {}},
        {dobra + "\n" + dobra.substr(0, 40) + "\n", {2}},                      // cut short
        {"\n" + dobra.substr(1) + "\n", {2}},                                   // a GUID one digit short
        {"zz000000de280000ff11000001000000,Pad,a:b0,platform:Linux,\n", {1}},   // not hexadecimal
        {"03000000de280000ff11000001000000,Pad,a:b0\n", {1}},                   // no platform
        {std::string("\x7f" "ELF\x02\x01\x01", 7) + "\n" + dobra + "\nx\ny\n", {1, 3, 4}},
    };
    for (const auto& [baza, linie] : przypadki)
        EXPECT_EQ(ZleLinieMapowan(baza), linie) << baza;
}

} // namespace
