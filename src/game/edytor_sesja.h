// The level editor as the player works it: a folder of level texts or one text, the keys and the
// mouse's strokes, saving as a whole new file, the guard against leaving unsaved work, and the
// recovery copy that keeps it when the window is closed. The window, its callbacks and F5's play
// are the entry point's (shell/edycja.h); the drawing is render/edytor.h's.
#pragma once
#include "game/edytor.h"
#include "render/edytor.h"

#include <string>

// What the entry point does after a key.
enum class PoKlawiszu { Nic, Wyjdz, Graj };

class SesjaEdytora {
public:
    // --edit: katalog a folder of level texts (its level 1 first) and plik empty, or plik one
    // level text (katalog empty). A missing file begins from an empty board in its wall ring.
    // odzysk: the folder for recovery copies ("" keeps none).
    void Otworz(const std::string& katalog, const std::string& plik, const std::string& odzysk);

    PoKlawiszu Klawisz(unsigned char c);   // 1-6, Ctrl+Z, Ctrl+Y, Ctrl+S, Ctrl+R, Esc
    PoKlawiszu Specjalny(int key);         // Page Up and Down in a folder, F5

    void Nacisnij(bool lewy, int linia, int znak);   // a button down on a cell: a stroke begins
    void Przeciagnij(int linia, int znak);           // the mouse moved with it held
    void Pusc();                                     // the button up: the stroke ends
    void Wybierz(int klocek);                        // a click on the palette
    // A level text the player brought (the page's upload, copied to sciezka; nazwa the player's
    // name for it) becomes the level being edited, as one stroke that Ctrl+Z takes back. The status
    // line gives the level rules' verdict on the text as it came.
    void Wgraj(const std::string& sciezka, const std::string& nazwa);

    const PlanszaEdytora& Plansza() const { return plansza_; }
    const std::string& Status() const { return status_; }
    const std::string& Plik() const { return plik_; }
    ObrazEdytora Obraz() const;   // what the frame shows

private:
    void Wczytaj(int numer);
    void PoZmianie();
    void Zapisz();
    std::string PlikOdzysku() const;
    PoKlawiszu Pytaj(int klawisz, const char* co);   // the unsaved-changes guard

    std::string katalog_, plik_, odzysk_;
    int numer_ = 0;                 // the level's number in the folder, 0 for one text
    PlanszaEdytora plansza_;
    int wybrany_ = 0;
    char klocekPociagniecia_ = ' ';
    bool pociagniecie_ = false;
    int pytanie_ = 0;               // the key asked for again to leave unsaved work, 0 for none
    std::string doOdzyskania_;      // a recovery copy found at opening, until taken or changed
    std::string status_;
};

extern SesjaEdytora Edytor;   // the editor of --edit
