// Playing and recording a game on the fake platform.
#include "support/demo_gracz.h"

#include "demo/demo_nagrywanie.h"
#include "game/rozruch.h"
#include "state/stan.h"
#include "support/platform_fake.h"
#include "support/stan_testow.h"

#include <fstream>

namespace fs = std::filesystem;

// Order matters here: JakNowyProces resets the globals and the fake platform first, recording is
// pointed at demo_ before Rozruch runs, and ZapiszPoczatek then writes the seed.
GraczDemo::GraczDemo(unsigned ziarno, std::ostream* zrzut) : zrzut_(zrzut)
{
    JakNowyProces();
    NagrywajDo(&demo_);
    Rozruch(ziarno);
    ZapiszPoczatek(ziarno);
    sekundy_.Start = CzasStary;
}

GraczDemo::~GraczDemo()
{
    // Stops recording even when the test never called Zakoncz.
    Zakoncz();
}

void GraczDemo::Klawisz(unsigned char c)
{
    NagrywajKlawisze(c, 0, 0);
}

void GraczDemo::Specjalny(int key)
{
    NagrywajKlawiszeSpec(key, 0, 0);
}

void GraczDemo::Przebieg(unsigned ms)
{
    // Moves the fake clock by ms, firing every timer due by then in order of due time, before the
    // frame and idle step are recorded; the dump is written only when a stream was given.
    fake::PrzesunCzas(ms);
    NagrywajKlatke();
    NagrywajIdleStep();
    if (zrzut_)
        sekundy_.PoKroku(*zrzut_);
}

std::string GraczDemo::Zakoncz()
{
    // The test and then the destructor may both call Zakoncz: only the first detaches the
    // recorder, and both return the same text.
    if (nagrywa_)
        NagrywajDo(nullptr);
    nagrywa_ = false;
    return demo_.str();
}

fs::path ZachowajGre(const std::string& demo, const fs::path& katalog)
{
    // Every file of the working directory's data/mapy is copied, replacing any of the same name,
    // so the kept demo sits beside the levels it was played on.
    fs::create_directories(katalog / "data" / "mapy");
    for (const auto& plik : fs::directory_iterator(fs::path("data") / "mapy"))
        fs::copy_file(plik.path(), katalog / "data" / "mapy" / plik.path().filename(),
                      fs::copy_options::overwrite_existing);
    const fs::path sciezka = katalog / "gra.demo";
    std::ofstream(sciezka) << demo;
    return sciezka;
}
