// Finding data/: the working directory first, then the installed root, found from the binary's own
// place so that a staged or relocated installation works as well as the packaged one.
#include "shell/katalog_danych.h"

#include "platform/maszyna.h"
#include "platform/pliki_gracza.h"
#include "state/jezyk.h"

#include <ostream>

namespace fs = std::filesystem;

namespace {

bool MaDane(const fs::path& katalog)
{
    return CzymJest((katalog / "data").string()) == Rodzaj::Katalog;
}

// The installed root: the binary's folder plus the path from the binary folder to the data root
// that the build compiled in (with the default layout "../share/games/zorbit3d").
fs::path ZainstalowanyKatalog()
{
    const fs::path program = SciezkaProgramu();
    if (program.empty())
        return ZORBIT_DANE_BEZWZGLEDNE;
    return (program.parent_path() / ZORBIT_DANE_WZGLEDNE).lexically_normal();
}

// Where to look when the working directory has no data/: the override when set, else the installed root.
fs::path Zapasowy(const char* nadpisanie, const fs::path& zainstalowany)
{
    return nadpisanie && *nadpisanie ? fs::path(nadpisanie) : zainstalowany;
}

} // namespace

fs::path WybierzKatalogDanych(const char* nadpisanie, const fs::path& zainstalowany)
{
    if (MaDane("."))
        return ".";
    const fs::path inny = Zapasowy(nadpisanie, zainstalowany);
    return MaDane(inny) ? inny : fs::path();
}

void WejdzDoKatalogDanych(std::ostream& bledy)
{
    const fs::path zainstalowany = ZainstalowanyKatalog();
    const char* nadpisanie = ZmiennaSrodowiska("ZORBIT_DANE");
    const fs::path katalog = WybierzKatalogDanych(nadpisanie, zainstalowany);
    const bool wszedl = katalog == "." || (!katalog.empty() && WejdzDoKatalogu(katalog.string()).empty());
    if (!wszedl) {
        bledy << "zorbit3d: "
              << Wstaw(_("no data/ in the working directory nor in %s; playing without it"),
                       {Zapasowy(nadpisanie, zainstalowany).string()})
              << std::endl;
    }
}
