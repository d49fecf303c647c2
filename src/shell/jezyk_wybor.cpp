// The language's sources in their order, and the names in them matched to the catalogs.
#include "shell/jezyk_wybor.h"

#include "platform/maszyna.h"
#include "shell/opcje.h"
#include "shell/ustawienia.h"
#include "state/jezyk.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace {

std::string Lista(const std::vector<std::string>& kody)
{
    std::string lista;
    for (const std::string& kod : kody)
        lista += (lista.empty() ? "" : ", ") + kod;
    return lista;
}

} // namespace

std::string KodJezyka(const std::string& nazwa, const std::vector<std::string>& jezyki, bool& znany)
{
    std::string kod = nazwa.substr(0, nazwa.find_first_of(".@"));
    znany = kod == "C" || kod == "POSIX";
    for (; !kod.empty() && !znany; kod.erase(kod.find('_') == std::string::npos ? 0 : kod.rfind('_'))) {
        if (std::find(jezyki.begin(), jezyki.end(), kod) != jezyki.end()) {
            znany = true;
            return kod;
        }
    }
    return "";
}

std::string WybierzJezyk(const ZrodlaJezyka& z, const std::vector<std::string>& jezyki, std::string& problem)
{
    bool znany = false;
    for (const auto& [podany, skad] : {std::pair{z.Opcja, "--lang "}, std::pair{z.Ustawienie, "language = "}}) {
        if (podany.empty())
            continue;
        const std::string kod = KodJezyka(podany, jezyki, znany);
        if (!znany)
            problem = skad + podany;
        return kod;
    }
    // LANGUAGE is a list, "de:fr": the first with a catalog wins; C or POSIX in it ends the search,
    // and so does its end, as in gettext.
    const char* language = z.Zmienna("LANGUAGE");
    if (language != nullptr && *language != 0) {
        std::istringstream lista(language);
        for (std::string nazwa; std::getline(lista, nazwa, ':');) {
            const std::string kod = KodJezyka(nazwa, jezyki, znany);
            if (znany)
                return kod;
        }
        return "";
    }
    for (const char* zmienna : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* wartosc = z.Zmienna(zmienna);
        if (wartosc != nullptr && *wartosc != 0)
            return KodJezyka(wartosc, jezyki, znany);
    }
    return "";
}

void UstalJezyk(int argc, char** argv, std::ostream& bledy)
{
    // The options are read for real after this, in the chosen language; this copy only finds --lang.
    std::vector<char*> kopia(argv, argv + argc + 1);
    int ile = argc;
    ZrodlaJezyka z;
    z.Opcja = CzytajOpcje(ile, kopia.data()).Jezyk;
    if (z.Opcja.empty()) {
        std::ostringstream pominiete;   // the file's own problems are told once, when it is read for play
        z.Ustawienie = WczytajUstawienia(PlikUstawien(), pominiete).Jezyk;
    }
    z.Zmienna = ZmiennaSrodowiska;
    std::string problem;
    UstawJezyk(WybierzJezyk(z, Jezyki(), problem));
    if (!problem.empty())
        bledy << "zorbit3d: " << Wstaw(_("%s: no such language (there are: %s)"), {problem, Lista(Jezyki())}) << "\n";
}
