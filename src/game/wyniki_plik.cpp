// The best scores' file of a set of levels: its name, the player's name and date, and entering a
// game under the lock.
#include "game/wyniki_plik.h"

#include "platform/maszyna.h"
#include "platform/pliki_gracza.h"
#include "state/jezyk.h"

#include <cstdio>
#include <ostream>

namespace {

// A scores table is a few hundred bytes; anything much larger is not one.
constexpr std::size_t NAJWIEKSZA_TABELA = 64 * 1024;

// Reads plik into tabela. A table that cannot be used is set aside when wolno (the lock is held)
// and the table begins empty. False when it could not be set aside: tabela is then empty and
// nothing may be written over the file.
bool Wczytaj(const std::string& plik, bool wolno, std::vector<Wynik>& tabela, std::ostream& bledy)
{
    std::string tresc, blad;
    switch (CzytajPlikGracza(plik, NAJWIEKSZA_TABELA, tresc, blad)) {
    case Odczyt::Brak:
        tabela.clear();
        return true;
    case Odczyt::Jest:
        if (CzytajWyniki(tresc, tabela, blad))
            return true;
        blad = Wstaw(_("%s: damaged table (%s)"), {plik, blad});
        break;
    case Odczyt::Blad:
        blad = plik + ": " + blad;
        break;
    }
    tabela.clear();
    std::string odlozona, dlaczego;
    if (wolno)
        odlozona = OdlozUszkodzony(plik, dlaczego);
    if (odlozona.empty()) {
        bledy << "zorbit3d: "
              << (wolno ? Wstaw(_("%s; it could not be set aside (%s); the score was not kept"), {blad, dlaczego})
                        : blad)
              << "\n";
        return false;
    }
    bledy << "zorbit3d: " << Wstaw(_("%s; set aside as %s, a new table begins"), {blad, odlozona}) << "\n";
    return true;
}

} // namespace

std::string IdZestawu(const std::vector<PlikPoziomu>& poziomy)
{
    std::string opis;
    for (const PlikPoziomu& p : poziomy)
        opis += NazwaISuma(p) + "\n";
    char id[16];
    std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(Crc32(opis.data(), opis.size())));
    return id;
}

std::string PlikWynikow(const std::vector<PlikPoziomu>& poziomy)
{
    const std::string katalog = KatalogWynikow();
    return katalog.empty() ? "" : katalog + "/wyniki-" + IdZestawu(poziomy) + ".txt";
}

std::string LoginGracza()
{
    return CzysteImie(LoginUzytkownika());
}

Wynik NowyWynik(uint32_t punkty, uint32_t plansza)
{
    return {punkty, plansza, DataLokalna(), ImieGracza.empty() ? LoginGracza() : ImieGracza};
}

PoWpisie Wpisz(const std::string& plik, const Wynik& w, std::ostream& bledy)
{
    PoWpisie po;
    if (plik.empty()) {
        bledy << "zorbit3d: " << _("no home folder for the best scores; the score was not kept") << "\n";
        return po;
    }
    const BlokadaPliku blokada(plik);
    if (!blokada.Blad().empty()) {
        bledy << "zorbit3d: " << Wstaw(_("%s; the score was not kept"), {blokada.Blad()}) << "\n";
        std::ostream nic(nullptr);   // that one line is enough: the table is only shown
        Wczytaj(plik, false, po.Tabela, nic);
        return po;
    }
    if (!Wczytaj(plik, true, po.Tabela, bledy))
        return po;
    std::vector<Wynik> nowa = po.Tabela;
    const int wiersz = WstawWynik(nowa, w);
    if (wiersz < 0)
        return po;
    const std::string blad = ZapiszAtomowo(plik, TekstWynikow(nowa));
    if (!blad.empty()) {
        bledy << "zorbit3d: " << Wstaw(_("%s; the score was not kept"), {blad}) << "\n";
        return po;
    }
    po.Tabela = nowa;
    po.Wiersz = wiersz;
    return po;
}

std::vector<Wynik> CzytajTabele(const std::string& plik, std::ostream& bledy)
{
    std::vector<Wynik> tabela;
    if (!plik.empty())
        Wczytaj(plik, false, tabela, bledy);
    return tabela;
}
