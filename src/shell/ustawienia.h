// The settings a player keeps between runs: the file's text both ways, loading and saving the
// file, and the game's switches they stand for.
#pragma once
#include "state/stan.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr uint32_t NAJWIEKSZY_LIMIT_KLATEK = 1000;

// The frame limit as the file and --fps-limit write it: a whole number, 0 .. NAJWIEKSZY_LIMIT_KLATEK.
bool CzytajLimitKlatek(std::string_view tekst, uint32_t& limit);

// Without a file, exactly the game's start values.
struct Ustawienia {
    bool Dzwiek = true;                     // SoundOn
    uint32_t Kamera = KAMERA_NA_STARCIE;    // KamY, KAMERA_NAJNIZEJ..KAMERA_NAJWYZEJ
    bool Klatki = false;                    // Klatki: the frame-rate line
    std::string Jezyk;                      // language = CODE, "" when the file has none
    std::optional<uint32_t> LimitKlatek;    // frames a second at most, 0 for none; unset: the display's rate
    std::string Imie;                       // ImieGracza: name = NAME, as CzysteImie leaves it; "" for the login
    std::vector<std::pair<std::string, std::string>> Inne;   // keys this game does not know, kept as found
    std::string Tekst;       // the file as read: its comments, unknown keys and order survive a rewrite
    bool Chroniony = false;  // the file could not be read, or is no text: it is never written over
};

// The file: "key = value" lines, blank lines and # comments. Reads tekst over u: a line that
// cannot be read, or a value out of range, leaves that setting as it was and gives one problem
// ("line 3: camera-height must be 8..18"); a line with control characters marks u Chroniony.
std::vector<std::string> CzytajUstawienia(std::string_view tekst, Ustawienia& u);
// The whole file: u.Tekst with the known keys' values put in their lines (the others kept as they
// are, missing keys added at the end); without a text, a comment block saying how to edit it
// and every key.
std::string TekstUstawien(const Ustawienia& u);

// $XDG_CONFIG_HOME/zorbit3d/ustawienia; empty when there is no home folder for it.
std::string PlikUstawien();
// Start-up: the file's settings, the start values for whatever cannot be read. A missing file is
// silent; an unreadable, damaged or partly valid one gives one line on bledy, which also says
// when the file will not be written over (u.Chroniony).
Ustawienia WczytajUstawienia(const std::string& plik, std::ostream& bledy);
// Writes the file atomically (beside a link's target, renamed over it, so that a link stays a
// link); false, with one line on bledy, when it cannot. A file marked Chroniony is left alone
// without a word: WczytajUstawienia has said so.
bool ZapiszUstawienia(const std::string& plik, const Ustawienia& u, std::ostream& bledy);

// Start-up: the file's settings into the switches; with zapisuj, they go back into the file as
// soon as play changes one (a replay or a play from the editor never writes them). Returns what was read.
Ustawienia UzyjUstawien(bool zapisuj);
// After each step of play, and at the game's end: the settings file written again when UzyjUstawien
// asked for it and a switch differs from the file. A page may be closed at any moment: nothing
// waits for an exit. Only the first write that fails is reported.
void ZapiszZmienioneUstawienia();
// The name field beside the window (a page's): the player's name, kept at once.
void ZmienImie(const char* imie);

// The only two that touch the game's switches: u into SoundOn, KamY, Klatki and ImieGracza, and
// back (the frame limit and the unknown keys in u stay as they are).
void PrzyjmijUstawienia(const Ustawienia& u);
void ZbierzUstawienia(Ustawienia& u);
