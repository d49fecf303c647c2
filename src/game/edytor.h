// The level editor's board: a level text being drawn, in strokes that undo and redo whole, with
// the level rules' verdict after every change. Pure logic on the text: the file, the keys and
// the drawing are the editor session's (game/edytor_sesja.h). Cells go by the text's line and
// character, as the play camera shows the board (board/poziom_tekst.h).
#pragma once
#include "board/poziom_tekst.h"
#include "state/stan.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class PlanszaEdytora {
public:
    // A level text as read; a missing or empty one is floor inside the wall ring. A text of another
    // size is cut or filled with floor to MAX lines of MAX characters.
    explicit PlanszaEdytora(std::string_view tekst = {});

    char Znak(int linia, int znak) const { return znaki_[linia][znak]; }
    std::string Tekst() const;   // MAX lines of MAX characters, each ending in a line feed

    // A stroke: the cells painted between Zacznij and Zakoncz undo and redo as one. Maluj outside
    // a stroke is a stroke of its own. The ring stays wall; a player start moves rather than adds.
    void Zacznij();
    void Maluj(int linia, int znak, char klocek);
    void Zakoncz();
    void Zastap(std::string_view tekst);   // the whole text replaced, as one stroke (a recovered one)
    bool Cofnij();    // false when there is nothing to undo
    bool Ponow();     // false when there is nothing to redo

    // The level rules' faults of the text as it stands, in place order (board/poziom_tekst.h).
    const std::vector<BladPoziomu>& Bledy() const { return bledy_; }
    bool Bledny(int linia, int znak) const;   // a fault names this cell

    bool Zmieniona() const { return Obecna() != zapisana_; }   // unlike the text last saved or opened
    void Zapisana() { zapisana_ = Obecna(); }

private:
    struct Zmiana {
        int linia, znak;
        char przed, po;
    };
    struct Pociagniecie {
        long numer;   // each stroke its own, so that undoing back to the saved text is unchanged again
        std::vector<Zmiana> zmiany;
    };

    void Ustaw(int linia, int znak, char z);
    void Osadz();   // the faults again
    long Obecna() const { return cofnij_.empty() ? 0 : cofnij_.back().numer; }

    std::array<std::array<char, MAX>, MAX> znaki_{};
    std::vector<Pociagniecie> cofnij_, ponow_;
    Pociagniecie biezace_{0, {}};
    bool wPociagnieciu_ = false;
    long ostatni_ = 0;    // the last stroke's number
    long zapisana_ = 0;   // the number of the stroke that made the saved text, 0 for none
    std::vector<BladPoziomu> bledy_;
};

// The status line's words on the faults: the first in the checker's words and how many there are,
// or that there are none.
std::string OpisBledow(const std::vector<BladPoziomu>& bledy);
