// The chosen catalog, one of those compiled in.
#include "state/jezyk.h"

#include "state/katalog.h"

namespace {

// Empty until UstawJezyk loads a catalog, so Znajdz finds nothing and Tlumacz hands every id back
// unchanged.
KatalogMo Wybrany;
std::string WybranyKod;

} // namespace

const char* Tlumacz(const char* id)
{
    const char* t = Wybrany.Znajdz(id);
    return t != nullptr ? t : id;
}

std::string Wstaw(const char* wzor, std::initializer_list<std::string> argumenty)
{
    std::string wynik = wzor;
    std::size_t gdzie = 0;
    for (const std::string& a : argumenty) {
        // The search resumes after the text just put in, so a "%s" inside an argument stays as it
        // is: "%s; %s" with {"a%s", "b"} gives "a%s; b". Arguments beyond the pattern's "%s" are
        // dropped.
        gdzie = wynik.find("%s", gdzie);
        if (gdzie == std::string::npos)
            break;
        wynik.replace(gdzie, 2, a);
        gdzie += a.size();
    }
    return wynik;
}

bool UstawJezyk(const std::string& kod)
{
    // Cleared before the search, so an unknown code or a catalog that fails to load leaves the
    // game's own words.
    Wybrany = KatalogMo();
    WybranyKod.clear();
    for (std::size_t i = 0; i < ILE_KATALOGOW && !kod.empty(); ++i) {
        if (kod == KATALOGI[i].Kod && Wybrany.Wczytaj(KATALOGI[i].Mo, KATALOGI[i].Rozmiar)) {
            WybranyKod = kod;
            return true;
        }
    }
    // Only "" counts as success here.
    return kod.empty();
}

const std::string& Jezyk()
{
    return WybranyKod;
}

std::vector<std::string> Jezyki()
{
    std::vector<std::string> kody;
    for (std::size_t i = 0; i < ILE_KATALOGOW; ++i)
        kody.emplace_back(KATALOGI[i].Kod);
    return kody;
}
