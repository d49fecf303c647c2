// --levels, --check-level and --compile-level: the level rules (board/poziom_tekst.h) from the
// command line.
#include "shell/poziomy_gracza.h"

#include "board/poziom_tekst.h"
#include "board/zestaw.h"
#include "platform/pliki_gracza.h"

#include <filesystem>
#include <ostream>

namespace {

// Writes the map file; "" or the line that says why it could not.
std::string ZapiszMape(const std::string& sciezka, const std::string& komorki)
{
    // If opening fails, nothing is written and that line is returned; otherwise the result is
    // whatever Zamknij reports.
    PlikStrumienia plik;
    const std::string blad = plik.Otworz(sciezka);
    if (!blad.empty())
        return blad;
    plik << komorki;
    return plik.Zamknij();
}

} // namespace

int SprawdzPlikiPoziomow(const std::vector<std::string>& pliki, const std::string& katalogMap, std::ostream& wy,
                         std::ostream& bledy)
{
    int status = 0;
    for (const std::string& plik : pliki) {
        std::vector<std::string> linie;
        std::string komorki;
        // The path is passed both as the file to read and as the name in messages, so faults show
        // the file as it was typed.
        const bool czysty = CzytajPoziomTekstowy(plik, plik, linie, komorki);
        for (const std::string& l : linie)
            wy << l << '\n';
        // A faulty file sets status 1 but the loop goes on, so one run lists the faults of every
        // file. No map is written for a faulty file.
        if (!czysty) {
            status = 1;
            continue;
        }
        if (katalogMap.empty())
            continue;
        // The name is the text file's stem plus ".map": "levels/3.txt" with katalogMap "out" gives
        // "out/3.map". Two files with the same stem write the same map, and the later one stays.
        const std::string mapa = (std::filesystem::path(katalogMap)
                                  / std::filesystem::path(plik).stem().concat(".map")).string();
        const std::string blad = ZapiszMape(mapa, komorki);
        if (!blad.empty()) {
            bledy << "zorbit3d: " << blad << '\n';
            status = 1;
        }
    }
    // Flushed before the status is returned, so every fault line is out when the caller ends the
    // program.
    wy.flush();
    return status;
}

int PrzepiszZWersji11(const std::string& plik, std::ostream& wy)
{
    std::vector<std::string> linie;
    std::string tekst;
    // Faults are printed as --check-level prints them. Only a clean text is converted.
    const bool czysty = SprawdzPlikPoziomu(plik, plik, linie, tekst);
    for (const std::string& l : linie)
        wy << l << '\n';
    if (czysty)
        wy << TekstZWersji11(tekst);
    wy.flush();
    return czysty ? 0 : 1;
}

bool UzyjPoziomowGracza(const std::string& katalog, std::ostream& bledy)
{
    std::vector<std::string> linie;
    const std::string powod = WybierzPoziomyGracza(katalog, linie);
    if (!powod.empty())
        bledy << "zorbit3d: " << powod << '\n';
    for (const std::string& l : linie)
        bledy << l << '\n';
    // True only when there is no reason and no fault line at all, so a single faulty level text
    // stops the start.
    return powod.empty() && linie.empty();
}
