// The demo file: writing the header and the events, reading them back.
#include "demo/demo.h"

#include "platform/tekst.h"

#include <climits>
#include <ostream>
#include <utility>

namespace {

// This is "zorbit3d-demo" without the trailing space, because Slowa splits words at spaces and
// Naglowek compares it with the first word.
constexpr std::string_view ZNAK_DEMA = POCZATEK_DEMA.substr(0, POCZATEK_DEMA.size() - 1);
// The third word of the first line; ZapiszNaglowek writes it and Naglowek requires it.
constexpr const char* RODZAJ_SUMY = "crc32";
constexpr std::size_t NAJDLUZSZY_CYTAT = 40;

// Empty words from leading or doubled spaces are skipped. Tracing "k  13 ": push "k", skip the
// empty word, push "13", then the rest is empty.
std::vector<std::string_view> Slowa(std::string_view linia)
{
    std::vector<std::string_view> slowa;
    while (!linia.empty()) {
        const std::size_t spacja = linia.find(' ');
        if (spacja != 0)
            slowa.push_back(linia.substr(0, spacja));
        if (spacja == std::string_view::npos)
            break;
        linia.remove_prefix(spacja + 1);
    }
    return slowa;
}

// A bad line, quoted short and printable, so that the message stays one line.
std::string Cytat(std::string_view linia)
{
    std::string c;
    // At most 40 bytes are quoted, each byte outside printable ASCII becomes '?', and "..." marks
    // a cut.
    for (char z : linia.substr(0, NAJDLUZSZY_CYTAT))
        c += (z >= ' ' && z <= '~') ? z : '?';
    return "\"" + c + (linia.size() > NAJDLUZSZY_CYTAT ? "...\"" : "\"");
}

// "k 13", "d", "i 0 x250": the kind, its value unless it is a drawn frame, and a count of at least 2.
bool CzytajZdarzenie(std::string_view linia, Zdarzenie& z, uint32_t& ile)
{
    // The kind must be one character. Its byte is cast to the enum, and any letter the switch does
    // not list falls to default and fails.
    const std::vector<std::string_view> s = Slowa(linia);
    if (s.empty() || s[0].size() != 1)
        return false;
    z.Rodzaj = static_cast<RodzajZdarzenia>(s[0][0]);
    z.Wartosc = 0;
    // najwiecej is the largest value allowed: 0 marks a drawn frame, which has no value word, and
    // Timer keeps INT_MAX.
    uint32_t najwiecej = INT_MAX;
    switch (z.Rodzaj) {
    case RodzajZdarzenia::Obraz: najwiecej = 0; break;
    case RodzajZdarzenia::Klawisz: najwiecej = UCHAR_MAX; break;
    case RodzajZdarzenia::Krok:
    case RodzajZdarzenia::Specjalny: najwiecej = UINT32_MAX; break;   // GLUT's int key, as it was written
    case RodzajZdarzenia::Timer: break;
    default: return false;
    }
    const std::size_t ileSlow = najwiecej == 0 ? 1 : 2;   // a drawn frame has no value
    if (s.size() < ileSlow || s.size() > ileSlow + 1)
        return false;
    if (ileSlow == 2 && !CzytajLiczbe(s[1], z.Wartosc, 0, najwiecej))
        return false;
    ile = 1;
    if (s.size() == ileSlow)
        return true;
    const std::string_view razy = s[ileSlow];
    // The run word must be 'x' followed by a count from 2 to NAJDLUZSZY_CIAG. "x1" and "x" alone
    // are refused, so a single event has just the form Dokoncz writes.
    return razy.size() > 1 && razy[0] == 'x' && CzytajLiczbe(razy.substr(1), ile, 2, NAJDLUZSZY_CIAG);
}

bool CzytajPoziom(std::string_view slowo, PlikPoziomu& p)
{
    // The name before '=' must be non-empty. The checksum must be "-" (missing) or exactly eight
    // characters, the width NazwaISuma writes with %08x.
    const std::size_t rowna = slowo.find('=');
    if (rowna == 0 || rowna == std::string_view::npos)
        return false;
    p.Nazwa = std::string(slowo.substr(0, rowna));
    const std::string_view suma = slowo.substr(rowna + 1);
    p.Jest = suma != "-";
    return !p.Jest || (suma.size() == 8 && CzytajLiczbe(suma, p.Suma, 0, UINT32_MAX, 16));
}

} // namespace

std::string RoznicaPoziomow(const std::vector<PlikPoziomu>& demo, const std::vector<PlikPoziomu>& tutaj)
{
    // The loop runs to the longer list. A place only the demo has is "missing", and a place only
    // this game has is "new". The first test comes first, so demo[i] is in range whenever tutaj[i]
    // is not.
    for (std::size_t i = 0; i < demo.size() || i < tutaj.size(); ++i) {
        if (i >= tutaj.size() || (demo[i].Jest && !tutaj[i].Jest))
            return demo[i].Nazwa + " is missing";
        if (i >= demo.size() || (!demo[i].Jest && tutaj[i].Jest))
            return tutaj[i].Nazwa + " is new";
        // Either both exist, or both are missing but the name or checksum differs.
        if (!(demo[i] == tutaj[i]))
            return demo[i].Nazwa + " differs";
    }
    return "";
}

void ZapiszNaglowek(std::ostream& wy, const NaglowekDema& n)
{
    // POCZATEK_DEMA already ends in a space, so the version follows it directly.
    wy << POCZATEK_DEMA << n.Wersja << ' ' << RODZAJ_SUMY;
    for (const PlikPoziomu& p : n.Poziomy)
        wy << ' ' << NazwaISuma(p);
    wy << "\nseed " << n.Ziarno << "\nstart " << n.Start << '\n';
}

void ZapisDema::Dopisz(const Zdarzenie& z)
{
    // A repeat lengthens the run until NAJDLUZSZY_CIAG, then starts a new line. For example, 250
    // idle steps of 0 ms are written as "i 0 x250".
    if (ile_ > 0 && ile_ < NAJDLUZSZY_CIAG && z == ostatnie_) {
        ++ile_;
        return;
    }
    Dokoncz();
    ostatnie_ = z;
    ile_ = 1;
}

void ZapisDema::Dokoncz()
{
    // ile_ of 0 means no run is pending, so a second Dokoncz writes nothing.
    if (ile_ == 0)
        return;
    wy_ << static_cast<char>(ostatnie_.Rodzaj);
    if (ostatnie_.Rodzaj != RodzajZdarzenia::Obraz)
        wy_ << ' ' << ostatnie_.Wartosc;
    if (ile_ > 1)
        wy_ << " x" << ile_;
    wy_ << '\n';
    ile_ = 0;
}

CzytnikDema::CzytnikDema(std::string_view tekst, std::string nazwa) : linie_(tekst), nazwa_(std::move(nazwa))
{
}

bool CzytnikDema::Zle(const std::string& co)
{
    // Linie's count at this moment is the number of the line just read.
    blad_ = nazwa_ + ":" + std::to_string(linie_.Numer()) + ": " + co;
    return false;
}

bool CzytnikDema::Pole(std::string_view linia, const char* slowo, uint32_t& wartosc)
{
    const std::vector<std::string_view> s = Slowa(linia);
    if (s.size() != 2 || s[0] != slowo || !CzytajLiczbe(s[1], wartosc))
        return Zle(std::string("\"") + slowo + " NUMBER\" expected, not " + Cytat(linia));
    return true;
}

bool CzytnikDema::Naglowek(NaglowekDema& n)
{
    std::string_view linia;
    if (!linie_.Nastepna(linia)) {
        blad_ = nazwa_ + ": empty, not a Zorbit3D demo";
        return false;
    }
    const std::vector<std::string_view> s = Slowa(linia);
    uint32_t wersja = 0;
    // The version word is read up to INT_MAX before it is compared. A different version is
    // reported without a line number.
    if (s.size() < 2 || s[0] != ZNAK_DEMA || !CzytajLiczbe(s[1], wersja, 0, INT_MAX))
        return Zle("not a Zorbit3D demo");
    n.Wersja = static_cast<int>(wersja);
    if (n.Wersja != WERSJA_DEMA) {
        blad_ = nazwa_ + ": demo format version " + std::to_string(n.Wersja) + ", this game plays version "
            + std::to_string(WERSJA_DEMA);
        return false;
    }
    if (s.size() < 3 || s[2] != RODZAJ_SUMY)
        return Zle(std::string("level checksums \"") + RODZAJ_SUMY + "\" expected");
    // Cleared so that a reused header does not keep levels from an earlier read.
    n.Poziomy.clear();
    for (std::size_t i = 3; i < s.size(); ++i) {
        n.Poziomy.emplace_back();
        if (!CzytajPoziom(s[i], n.Poziomy.back()))
            return Zle("cannot read the level file " + Cytat(s[i]));
    }
    uint32_t ziarno = 0;
    // Pole sets blad_ through Zle for a bad line. blad_ still empty means the text ran out
    // instead.
    if (!linie_.Nastepna(linia) || !Pole(linia, "seed", ziarno) || !linie_.Nastepna(linia) || !Pole(linia, "start", n.Start))
        return blad_.empty() ? Zle("the header ends early") : false;
    n.Ziarno = ziarno;
    return true;
}

bool CzytnikDema::Nastepne(Zdarzenie& z)
{
    // A new line is read only once the run in hand is used up; "i 0 x3" gives three events in a
    // row.
    if (zostalo_ == 0) {
        std::string_view linia;
        if (!linie_.Nastepna(linia))
            return false;
        if (!CzytajZdarzenie(linia, biezace_, zostalo_))
            return Zle("cannot read the event " + Cytat(linia));
    }
    --zostalo_;
    z = biezace_;
    return true;
}
