// The level editor's board: painting in strokes, undo and redo, the faults after each change.
#include "game/edytor.h"

#include "state/jezyk.h"

namespace {

// True for the outer ring of the MAX by MAX grid, the cells Maluj keeps as wall.
bool NaObwodzie(int linia, int znak)
{
    return linia == 0 || znak == 0 || linia == MAX - 1 || znak == MAX - 1;
}

} // namespace

PlanszaEdytora::PlanszaEdytora(std::string_view tekst)
{
    // Nothing to read: a new board. Else what the text has, floor where it is short.
    for (int l = 0; l < MAX; ++l)
        for (int c = 0; c < MAX; ++c)
            znaki_[l][c] = tekst.empty() && NaObwodzie(l, c) ? '#' : ' ';
    int l = 0, c = 0;
    // A '\r' is skipped, so a CRLF text reads like an LF one; characters past MAX on a line and
    // lines past MAX are dropped, and cells the text does not reach keep the fill from above.
    for (char z : tekst) {
        if (z == '\n') {
            ++l;
            c = 0;
        } else if (z != '\r' && l < MAX && c < MAX) {
            znaki_[l][c++] = z;
        }
    }
    // The faults of the text as loaded, so Bledy is meaningful before the first change.
    Osadz();
}

std::string PlanszaEdytora::Tekst() const
{
    std::string tekst;
    for (const auto& linia : znaki_) {
        tekst.append(linia.begin(), linia.end());
        tekst += '\n';
    }
    return tekst;
}

// Only real changes are recorded: repainting a cell with its own character adds nothing, and a
// stroke of only such paints stays empty, so Zakoncz files no undo step for it.
void PlanszaEdytora::Ustaw(int linia, int znak, char z)
{
    if (znaki_[linia][znak] == z)
        return;
    biezace_.zmiany.push_back({linia, znak, znaki_[linia][znak], z});
    znaki_[linia][znak] = z;
}

// Closing any open stroke first means strokes never nest.
void PlanszaEdytora::Zacznij()
{
    Zakoncz();
    wPociagnieciu_ = true;
}

void PlanszaEdytora::Maluj(int linia, int znak, char klocek)
{
    if (linia < 0 || znak < 0 || linia >= MAX || znak >= MAX)
        return;
    if (NaObwodzie(linia, znak) && klocek != '#')
        return;   // the ring stays wall
    // Outside a stroke, Maluj opens and closes its own, so the change undoes alone; inside one,
    // only the faults are recomputed and the stroke stays open.
    const bool sam = !wPociagnieciu_;
    if (sam)
        Zacznij();
    if (klocek == 'P')   // one start: the old one goes
        for (int l = 0; l < MAX; ++l)
            for (int c = 0; c < MAX; ++c)
                if (znaki_[l][c] == 'P' && (l != linia || c != znak))
                    Ustaw(l, c, ' ');
    Ustaw(linia, znak, klocek);
    if (sam)
        Zakoncz();
    else
        Osadz();
}

// Going through Ustaw puts only the differing cells into the stroke; a text equal to the board
// records nothing to undo.
void PlanszaEdytora::Zastap(std::string_view tekst)
{
    const PlanszaEdytora nowa(tekst);
    Zacznij();
    for (int l = 0; l < MAX; ++l)
        for (int c = 0; c < MAX; ++c)
            Ustaw(l, c, nowa.znaki_[l][c]);
    Zakoncz();
}

void PlanszaEdytora::Zakoncz()
{
    wPociagnieciu_ = false;
    if (biezace_.zmiany.empty())
        return;
    // Numbers only rise, so a new stroke never reuses the saved stroke's number; clearing ponow_
    // drops the redo history once new work is done.
    biezace_.numer = ++ostatni_;
    cofnij_.push_back(std::move(biezace_));
    biezace_ = {0, {}};
    ponow_.clear();
    Osadz();
}

bool PlanszaEdytora::Cofnij()
{
    Zakoncz();
    if (cofnij_.empty())
        return false;
    // Walking backward makes a cell changed twice in one stroke end at its first przed; Ponow
    // walks forward to end at its last po.
    for (auto z = cofnij_.back().zmiany.rbegin(); z != cofnij_.back().zmiany.rend(); ++z)
        znaki_[z->linia][z->znak] = z->przed;
    ponow_.push_back(std::move(cofnij_.back()));
    cofnij_.pop_back();
    Osadz();
    return true;
}

bool PlanszaEdytora::Ponow()
{
    Zakoncz();
    if (ponow_.empty())
        return false;
    for (const Zmiana& z : ponow_.back().zmiany)
        znaki_[z.linia][z.znak] = z.po;
    cofnij_.push_back(std::move(ponow_.back()));
    ponow_.pop_back();
    Osadz();
    return true;
}

void PlanszaEdytora::Osadz()
{
    bledy_ = SprawdzPoziom(Tekst());
}

bool PlanszaEdytora::Bledny(int linia, int znak) const
{
    // Faults are numbered from 1 and the grid from 0, hence the +1.
    for (const BladPoziomu& b : bledy_)
        if (b.Wiersz == linia + 1 && b.Kolumna == znak + 1)
            return true;
    return false;
}

std::string OpisBledow(const std::vector<BladPoziomu>& bledy)
{
    if (bledy.empty())
        return _("no faults: the level plays");
    const BladPoziomu& b = bledy.front();
    const std::string opis = std::to_string(b.Wiersz) + ":" + std::to_string(b.Kolumna) + ": " + b.Powod;
    // For three faults, the first being row 3, column 5, this gives "3:5: <reason> (1 of 3
    // faults)".
    return bledy.size() > 1 ? Wstaw(_("%s (1 of %s faults)"), {opis, std::to_string(bledy.size())}) : opis;
}
