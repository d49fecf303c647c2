// The best-scores table: insertion in order, the file's text both ways, the terminal listing.
#include "state/wyniki.h"

#include "platform/tekst.h"
#include "state/jezyk.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::vector<Wynik> NajlepszeWyniki;
int WierszGry = -1;
std::string ImieGracza;

namespace {

constexpr std::string_view NAGLOWEK = "zorbit3d-scores 1";

bool Cyfry(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Data(std::string_view d)
{
    // Only the shape NNNN-NN-NN is checked, with the month in 1..12 and the day in 1..31.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-' || !Cyfry(d.substr(0, 4)) || !Cyfry(d.substr(5, 2))
        || !Cyfry(d.substr(8, 2)))
        return false;
    const int miesiac = (d[5] - '0') * 10 + (d[6] - '0');
    const int dzien = (d[8] - '0') * 10 + (d[9] - '0');
    return miesiac >= 1 && miesiac <= 12 && dzien >= 1 && dzien <= 31;
}

bool Gracz(std::string_view g)
{
    // Tabs pass ZnakGracza, so a name read from the file may hold them; the length counts bytes.
    return !g.empty() && g.size() <= NAJDLUZSZY_GRACZ && std::all_of(g.begin(), g.end(), ZnakGracza);
}

// The next field up to a tab; the name, last, takes the rest of the line, tabs and all.
std::string_view Pole(std::string_view& linia)
{
    // Without a tab, the whole rest is the field and linia is left empty, so any later field reads
    // as empty.
    const std::size_t tab = linia.find('\t');
    const std::string_view pole = linia.substr(0, tab);
    linia = tab == std::string_view::npos ? std::string_view() : linia.substr(tab + 1);
    return pole;
}

const char* CzytajWpis(std::string_view linia, Wynik& w)
{
    // A score below 1 is refused; WstawWynik never enters one either.
    if (!CzytajLiczbe(Pole(linia), w.Punkty, 1))
        return "bad score";
    if (!CzytajLiczbe(Pole(linia), w.Plansza))
        return "bad level";
    w.Data = Pole(linia);
    if (!Data(w.Data))
        return "bad date";
    // Everything after the third tab, tabs included.
    w.Gracz = linia;
    return Gracz(w.Gracz) ? nullptr : "bad player name";
}

} // namespace

bool ZnakGracza(char c)
{
    return !ZnakSterujacy(c) || c == '\t';
}

std::string CzysteImie(std::string_view imie)
{
    // Only leading spaces are dropped; a leading tab becomes '?' below.
    const std::size_t poczatek = imie.find_first_not_of(' ');
    std::string czyste(poczatek == std::string_view::npos ? std::string_view() : imie.substr(poczatek));
    // Tabs are replaced here even though ZnakGracza lets them through, so a name typed by the
    // player never splits a line of the scores file.
    for (char& c : czyste)
        if (c == '\t' || !ZnakGracza(c))
            c = '?';
    if (czyste.size() > NAJDLUZSZY_GRACZ) {
        std::size_t dlugosc = NAJDLUZSZY_GRACZ;
        // When the cut falls on a UTF-8 continuation byte (10xxxxxx), this backs up to that
        // character's lead byte, which the resize then drops with the rest. For a two-byte
        // character at positions limit-1 and limit, the cut lands at limit-1.
        while (dlugosc > 0 && (static_cast<unsigned char>(czyste[dlugosc]) & 0xc0) == 0x80)
            --dlugosc;   // not inside a UTF-8 character
        czyste.resize(dlugosc);
    }
    // Runs after the cut, so trimming cannot leave a trailing space.
    while (!czyste.empty() && czyste.back() == ' ')
        czyste.pop_back();
    return czyste;
}

int WstawWynik(std::vector<Wynik>& tabela, const Wynik& w)
{
    if (w.Punkty == 0)
        return -1;
    // With the greater-than comparison, upper_bound places a tie after the equal scores. For 500,
    // 300, 300 and a new 300, the row is 3, counted from 0.
    const auto miejsce = std::upper_bound(tabela.begin(), tabela.end(), w,
                                          [](const Wynik& a, const Wynik& b) { return a.Punkty > b.Punkty; });
    const auto wiersz = static_cast<std::size_t>(miejsce - tabela.begin());
    // A score that would land past the last row is not entered.
    if (wiersz >= ILE_WYNIKOW)
        return -1;
    tabela.insert(miejsce, w);
    if (tabela.size() > ILE_WYNIKOW)
        tabela.resize(ILE_WYNIKOW);
    // The row counts from 0, with -1 meaning the score was not entered.
    return static_cast<int>(wiersz);
}

std::string TekstWynikow(const std::vector<Wynik>& tabela)
{
    std::string tekst = std::string(NAGLOWEK) + "\n";
    for (const Wynik& w : tabela)
        tekst += std::to_string(w.Punkty) + "\t" + std::to_string(w.Plansza) + "\t" + w.Data + "\t" + w.Gracz + "\n";
    return tekst;
}

bool CzytajWyniki(std::string_view tekst, std::vector<Wynik>& tabela, std::string& blad)
{
    tabela.clear();
    if (tekst.empty()) {
        blad = "empty file";
        return false;
    }
    Linie linie(tekst, false);   // a CR is no part of this file: it makes the name bad
    for (std::string_view linia; linie.Nastepna(linia);) {
        const int numer = linie.Numer();
        const char* zle = nullptr;
        Wynik w;
        // Every line ends in a line feed: a file cut short shows in its last line.
        if (!linie.Zakonczona())
            zle = "line cut short";
        else if (numer == 1)
            zle = linia == NAGLOWEK ? nullptr : "not a scores file";
        else if (tabela.size() == ILE_WYNIKOW)
            zle = "more than ten entries";
        else if ((zle = CzytajWpis(linia, w)) == nullptr && !tabela.empty() && tabela.back().Punkty < w.Punkty)
            zle = "entries out of order";
        // Any bad line empties the table, so the caller never gets part of a file.
        if (zle != nullptr) {
            blad = "line " + std::to_string(numer) + ": " + zle;
            tabela.clear();
            return false;
        }
        if (numer > 1)
            tabela.push_back(w);
    }
    return true;
}

std::string ListaWynikow(const std::vector<Wynik>& tabela)
{
    // A column is as wide as its heading in the player's language, at least as wide as its numbers.
    const char* punkty = _("score");
    const char* plansza = _("level");
    const char* data = _("date");
    // The widths count bytes, so a heading with multibyte letters widens its column by its byte
    // count.
    const int sp = std::max(7, static_cast<int>(std::strlen(punkty)));
    const int sl = std::max(5, static_cast<int>(std::strlen(plansza)));
    const int sd = std::max(10, static_cast<int>(std::strlen(data)));
    char linia[160];
    std::snprintf(linia, sizeof linia, "%2s  %*s  %*s  %-*s  %s\n", "#", sp, punkty, sl, plansza, sd, data, _("player"));
    std::string lista = linia;
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Wynik& w = tabela[i];
        std::snprintf(linia, sizeof linia, "%2zu  %*u  %*u  %-*s  ", i + 1, sp, static_cast<unsigned>(w.Punkty), sl,
                      static_cast<unsigned>(w.Plansza), sd, w.Data.c_str());
        // The name is appended outside the fixed buffer, so a long name is not cut off.
        lista += linia + w.Gracz + "\n";
    }
    return lista;
}
