// The settings file on disk: where it lives, loading it at the start and saving it as play
// changes it, and the switches of the game its settings are copied to and from.
#include "shell/ustawienia.h"

#include "platform/okno.h"
#include "platform/pliki_gracza.h"
#include "state/jezyk.h"
#include "state/stan.h"
#include "state/wyniki.h"

#include <iostream>
#include <ostream>

namespace {

constexpr std::size_t NAJWIEKSZY_PLIK = 64 * 1024;

// The one line about a file that could be read in part: its first bad line, how many more, and
// whether this run's changes will be kept (not over a file that is no text).
std::string LiniaProblemow(const std::string& pierwszy, std::size_t wiecej, bool chroniony)
{
    const std::string ile = std::to_string(wiecej);
    if (chroniony)
        return wiecej > 0 ? Wstaw(_("%s (and %s more bad lines); defaults used for what could not be read, and this "
                                    "run's changes will not be kept"), {pierwszy, ile})
                          : Wstaw(_("%s; defaults used for what could not be read, and this run's changes will not "
                                    "be kept"), {pierwszy});
    return wiecej > 0 ? Wstaw(_("%s (and %s more bad lines); defaults used for what could not be read"), {pierwszy, ile})
                      : Wstaw(_("%s; defaults used for what could not be read"), {pierwszy});
}

} // namespace

std::string PlikUstawien()
{
    const std::string katalog = KatalogUstawien();
    return katalog.empty() ? "" : katalog + "/ustawienia";
}

Ustawienia WczytajUstawienia(const std::string& plik, std::ostream& bledy)
{
    Ustawienia u;
    std::string tresc, blad;
    const Odczyt odczyt = plik.empty() ? Odczyt::Brak : CzytajPlikGracza(plik, NAJWIEKSZY_PLIK, tresc, blad);
    // A file that could not be read is never written over: its settings may be fine.
    u.Chroniony = odczyt == Odczyt::Blad;
    if (u.Chroniony)
        bledy << "zorbit3d: "
              << Wstaw(_("%s; default settings used, and this run's changes will not be kept"), {plik + ": " + blad})
              << "\n";
    if (odczyt != Odczyt::Jest)
        return u;
    const std::vector<std::string> problemy = CzytajUstawienia(tresc, u);
    u.Tekst = std::move(tresc);
    if (problemy.empty())
        return u;
    bledy << "zorbit3d: " << LiniaProblemow(plik + ": " + problemy.front(), problemy.size() - 1, u.Chroniony) << "\n";
    return u;
}

bool ZapiszUstawienia(const std::string& plik, const Ustawienia& u, std::ostream& bledy)
{
    if (u.Chroniony)
        return false;
    const std::string blad = plik.empty() ? _("no home folder for the settings") : ZapiszAtomowo(plik, TekstUstawien(u));
    if (!blad.empty())
        bledy << "zorbit3d: " << Wstaw(_("%s; the settings were not saved"), {blad}) << "\n";
    return blad.empty();
}

namespace {

Ustawienia Zapisane;        // the switches as the file holds them: as read, then as last written
bool Zapisuj = false;
bool ZapisNieudany = false;   // a failed write said so once; the next ones only try

bool Rozne(const Ustawienia& a, const Ustawienia& b)
{
    return a.Dzwiek != b.Dzwiek || a.Kamera != b.Kamera || a.Klatki != b.Klatki || a.Imie != b.Imie;
}

} // namespace

void ZapiszZmienioneUstawienia()
{
    if (!Zapisuj)
        return;
    Ustawienia teraz;   // the switches alone: this runs at every step
    ZbierzUstawienia(teraz);
    if (!Rozne(teraz, Zapisane))
        return;
    Ustawienia u = Zapisane;
    ZbierzUstawienia(u);
    std::ostream nic(nullptr);
    if (!ZapiszUstawienia(PlikUstawien(), u, ZapisNieudany ? nic : std::cerr))
        ZapisNieudany = true;
    Zapisane = std::move(u);   // a write that failed is tried again at the next change, not at every step
}

void ZmienImie(const char* imie)
{
    ImieGracza = CzysteImie(imie);
    PokazImie(ImieGracza.c_str());   // as it will stand in the table
    ZapiszZmienioneUstawienia();
}

Ustawienia UzyjUstawien(bool zapisuj)
{
    Zapisane = WczytajUstawienia(PlikUstawien(), std::cerr);
    PrzyjmijUstawienia(Zapisane);
    Zapisuj = zapisuj;
    return Zapisane;
}

void PrzyjmijUstawienia(const Ustawienia& u)
{
    SoundOn = u.Dzwiek;
    KamY = u.Kamera;
    Klatki = u.Klatki;
    ImieGracza = u.Imie;
}

void ZbierzUstawienia(Ustawienia& u)
{
    u.Dzwiek = SoundOn;
    u.Kamera = KamY;
    u.Klatki = Klatki;
    u.Imie = ImieGracza;
}
