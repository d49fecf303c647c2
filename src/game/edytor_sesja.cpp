// The level editor's session: opening, keys, strokes, saving, the guard and the recovery copy.
#include "game/edytor_sesja.h"

#include "board/mapa.h"
#include "board/zestaw.h"
#include "platform/kody_klawiszy.h"
#include "platform/pliki_gracza.h"
#include "state/jezyk.h"

#include <cstdio>

SesjaEdytora Edytor;

namespace {

std::string BezKatalogu(const std::string& sciezka)
{
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name comes back.
    return sciezka.substr(sciezka.rfind('/') + 1);
}

} // namespace

void SesjaEdytora::Otworz(const std::string& katalog, const std::string& plik, const std::string& odzysk)
{
    katalog_ = katalog;
    odzysk_ = odzysk;
    plik_ = plik;
    // A folder opens at its level 1; a single text is number 0, for which Wczytaj keeps plik_ as
    // given.
    Wczytaj(katalog.empty() ? 0 : 1);
}

void SesjaEdytora::Wczytaj(int numer)
{
    numer_ = numer;
    if (numer > 0)
        plik_ = katalog_ + "/" + NazwaPoziomu(numer, true);
    std::string tekst, blad;
    const Odczyt odczyt = CzytajPlikGracza(plik_, NAJWIEKSZY_PLIK_POZIOMU, tekst, blad);
    // Any read outcome but Odczyt::Jest gives the empty board in its wall ring; only Odczyt::Blad
    // is reported in the status line.
    plansza_ = PlanszaEdytora(odczyt == Odczyt::Jest ? tekst : "");
    pytanie_ = 0;
    status_ = odczyt == Odczyt::Blad ? Wstaw(_("%s; an empty board"), {blad}) : OpisBledow(plansza_.Bledy());
    doOdzyskania_.clear();
    std::string kopia;
    // A recovery copy is offered only when it differs from the text just loaded; the offer's
    // status replaces the fault summary.
    if (!odzysk_.empty() && CzytajPlikGracza(PlikOdzysku(), NAJWIEKSZY_PLIK_POZIOMU, kopia, blad) == Odczyt::Jest
        && kopia != plansza_.Tekst()) {
        doOdzyskania_ = kopia;
        status_ = _("unsaved work on this level was kept: Ctrl+R brings it back");
    }
}

std::string SesjaEdytora::PlikOdzysku() const
{
    char nazwa[32];
    // The copy's name comes from Crc32 of plik_, so each level path has its own copy; plik_ must
    // be set before this is called.
    std::snprintf(nazwa, sizeof nazwa, "odzysk-%08x.txt", static_cast<unsigned>(Crc32(plik_.data(), plik_.size())));
    return odzysk_ + "/" + nazwa;
}

void SesjaEdytora::PoZmianie()
{
    pytanie_ = 0;
    status_ = OpisBledow(plansza_.Bledy());
    // Otherwise the copy follows the board: written while it differs from the saved text, deleted
    // once undo brings it back to it.
    if (odzysk_.empty() || !doOdzyskania_.empty())
        return;   // an offered copy stays on disk until it is taken or the level is left
    if (plansza_.Zmieniona())
        ZapiszAtomowo(PlikOdzysku(), plansza_.Tekst());
    else
        UsunPlik(PlikOdzysku());
}

void SesjaEdytora::Zapisz()
{
    // An empty string means the save went through; on failure the board and the recovery copy are
    // left as they were.
    const std::string blad = ZapiszAtomowo(plik_, plansza_.Tekst());
    if (!blad.empty()) {
        status_ = Wstaw(_("not saved: %s; the work stays here"), {blad});
        return;
    }
    plansza_.Zapisana();
    doOdzyskania_.clear();
    if (!odzysk_.empty())
        UsunPlik(PlikOdzysku());
    pytanie_ = 0;
    status_ = plansza_.Bledy().empty() ? Wstaw(_("saved %s"), {BezKatalogu(plik_)})
                                       : Wstaw(_("saved; it will not play until mended: %s"), {OpisBledow(plansza_.Bledy())});
}

PoKlawiszu SesjaEdytora::Pytaj(int klawisz, const char* co)
{
    // The guard takes two presses of the same key: the first asks and remembers it; the second
    // leaves. Klawisz drops the question on any other key, so the two presses must come together.
    // An unchanged board leaves at once.
    if (!plansza_.Zmieniona() || pytanie_ == klawisz) {
        if (!odzysk_.empty() && doOdzyskania_.empty())
            UsunPlik(PlikOdzysku());   // left on purpose: nothing to bring back
        return PoKlawiszu::Wyjdz;
    }
    pytanie_ = klawisz;
    status_ = Wstaw(_("unsaved changes: %s again leaves them, Ctrl+S saves"), {co});
    return PoKlawiszu::Nic;
}

PoKlawiszu SesjaEdytora::Klawisz(unsigned char c)
{
    if (c == KLAWISZ_ESC)
        return Pytaj(KLAWISZ_ESC, "Esc");
    if (pytanie_ != 0) {   // another key: the question is dropped
        pytanie_ = 0;
        status_ = OpisBledow(plansza_.Bledy());
    }
    // Digits from '1' pick palette entries from 0: '3' picks entry 2.
    if (c >= '1' && c < '1' + ILE_KLOCKOW)
        Wybierz(c - '1');
    else if (c == KLAWISZ_CTRL_Z && plansza_.Cofnij())
        PoZmianie();
    else if (c == KLAWISZ_CTRL_Y && plansza_.Ponow())
        PoZmianie();
    else if (c == KLAWISZ_CTRL_S)
        Zapisz();
    else if (c == KLAWISZ_CTRL_R && !doOdzyskania_.empty()) {
        plansza_.Zastap(doOdzyskania_);
        doOdzyskania_.clear();
        PoZmianie();
    }
    return PoKlawiszu::Nic;
}

PoKlawiszu SesjaEdytora::Specjalny(int key)
{
    if (key == KLAWISZ_F5) {
        pytanie_ = 0;
        // F5 plays only a level without faults; the key also drops a pending question.
        if (plansza_.Bledy().empty())
            return PoKlawiszu::Graj;
        status_ = Wstaw(_("it will not play: %s"), {OpisBledow(plansza_.Bledy())});
        return PoKlawiszu::Nic;
    }
    const bool dalej = key == KLAWISZ_PGDN;
    // Paging works only in a folder; Page Up stops at level 1.
    if (numer_ == 0 || (key != KLAWISZ_PGUP && !dalej) || (!dalej && numer_ == 1))
        return PoKlawiszu::Nic;
    std::string tekst, blad;
    // Page Down needs the current level on disk, so no number in the folder is skipped.
    if (dalej && CzytajPlikGracza(plik_, NAJWIEKSZY_PLIK_POZIOMU, tekst, blad) != Odczyt::Jest) {
        status_ = _("save this level first: the levels are played in order");
        return PoKlawiszu::Nic;
    }
    if (Pytaj(key, dalej ? "Page Down" : "Page Up") == PoKlawiszu::Wyjdz)
        Wczytaj(numer_ + (dalej ? 1 : -1));
    return PoKlawiszu::Nic;
}

void SesjaEdytora::Nacisnij(bool lewy, int linia, int znak)
{
    // The left button paints the chosen palette character; any other button paints floor, erasing.
    klocekPociagniecia_ = lewy ? ZNAKI_PALETY[wybrany_] : ' ';
    pociagniecie_ = true;
    plansza_.Zacznij();
    // The cell under the press is painted at once, inside the stroke just opened.
    Przeciagnij(linia, znak);
}

void SesjaEdytora::Przeciagnij(int linia, int znak)
{
    if (!pociagniecie_)
        return;
    plansza_.Maluj(linia, znak, klocekPociagniecia_);
    // While dragging only the status follows; the recovery copy waits for Pusc, once the stroke is
    // whole.
    status_ = OpisBledow(plansza_.Bledy());
}

void SesjaEdytora::Pusc()
{
    if (!pociagniecie_)
        return;
    pociagniecie_ = false;
    plansza_.Zakoncz();
    PoZmianie();
}

void SesjaEdytora::Wybierz(int klocek)
{
    if (klocek >= 0 && klocek < ILE_KLOCKOW)
        wybrany_ = klocek;
}

void SesjaEdytora::Wgraj(const std::string& sciezka, const std::string& nazwa)
{
    std::string tekst, blad;
    if (CzytajPlikGracza(sciezka, NAJWIEKSZY_PLIK_POZIOMU, tekst, blad) != Odczyt::Jest) {
        status_ = nazwa + ": " + blad;
        return;
    }
    plansza_.Zastap(tekst);
    PoZmianie();
    // The status is set again after PoZmianie to name the upload and judge the text as it came,
    // before it was cut or filled to the grid.
    status_ = nazwa + ": " + OpisBledow(SprawdzPoziom(tekst));
}

ObrazEdytora SesjaEdytora::Obraz() const
{
    ObrazEdytora o;
    for (int l = 0; l < MAX; ++l)
        for (int c = 0; c < MAX; ++c) {
            o.Znaki[l][c] = plansza_.Znak(l, c);
            o.Bledy[l][c] = plansza_.Bledny(l, c);
        }
    o.Wybrany = wybrany_;
    // A trailing " *" marks a board unlike the text last saved or opened.
    o.Nazwa = BezKatalogu(plik_) + (plansza_.Zmieniona() ? " *" : "");
    o.Status = status_;
    return o;
}
