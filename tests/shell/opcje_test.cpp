// The command line: our options are taken out, GLUT's stay in argv in their order.
#include "shell/opcje.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Wynik {
    Opcje opcje;
    std::vector<std::string> glut;   // what is left for glutInit, the program name first
};

// Builds a real argc and argv from the words, as main would get them, and returns the parsed
// options with the words CzytajOpcje left in argv; slowa is taken by value so its strings own the
// characters that argv's pointers point into until they are copied into glut.
Wynik Czytaj(std::vector<std::string> slowa)
{
    // The program name goes in as argv[0]; each expected glut list starts with it.
    slowa.insert(slowa.begin(), "zorbit3d");
    std::vector<char*> argv;
    for (std::string& s : slowa)
        argv.push_back(s.data());
    // argv ends with a null after the last word, as main's argv does.
    argv.push_back(nullptr);
    int argc = static_cast<int>(slowa.size());
    Wynik w{CzytajOpcje(argc, argv.data()), {}};
    // After the call argc counts only the words left, so argv[0..argc) is what glutInit would see.
    for (int i = 0; i < argc; ++i)
        w.glut.emplace_back(argv[i]);
    // Once our words are taken out, the null must sit right after the last word left, so argv
    // stays a valid argv.
    EXPECT_EQ(argv[argc], nullptr);
    return w;
}

using Slowa = std::vector<std::string>;

TEST(Opcje, BezOpcjiPytaINicNieZabiera)
{
    // Only GLUT's options and their values, so the mode stays TrybOkna::Zapytaj and argv comes
    // back whole.
    const Wynik w = Czytaj({"-display", ":3", "-geometry", "320x200+5+5"});
    EXPECT_EQ(w.opcje.Tryb, TrybOkna::Zapytaj);
    EXPECT_TRUE(w.opcje.Blad.empty());
    EXPECT_FALSE(w.opcje.Pomoc || w.opcje.Wersja || w.opcje.Zrzut);
    EXPECT_EQ(w.glut, (Slowa{"zorbit3d", "-display", ":3", "-geometry", "320x200+5+5"}));
}

TEST(Opcje, NaszeWychodzaZArgv)
{
    // --replay takes a.demo with it, and the GLUT words left keep their order around the removed
    // ones.
    const Wynik w = Czytaj({"-display", ":3", "--fullscreen", "--replay", "a.demo", "--dump", "-iconic"});
    EXPECT_EQ(w.opcje.Tryb, TrybOkna::PelnyEkran);
    EXPECT_EQ(w.opcje.Odtworz, "a.demo");
    EXPECT_TRUE(w.opcje.Zrzut);
    EXPECT_TRUE(w.opcje.Blad.empty());
    EXPECT_EQ(w.glut, (Slowa{"zorbit3d", "-display", ":3", "-iconic"}));
}

// The level files of --check-level and --compile-level are the words GLUT would have had.
TEST(Opcje, PoziomyGraczaIPlikiDoSprawdzenia)
{
    Wynik w = Czytaj({"--levels", "moje", "--window"});
    EXPECT_EQ(w.opcje.Poziomy, "moje");
    EXPECT_TRUE(w.opcje.Blad.empty());
    // --compile-level takes the next word, mapy, as its folder; the level files after it are left
    // in argv.
    w = Czytaj({"--compile-level", "mapy", "1.txt", "2.txt"});
    EXPECT_EQ(w.opcje.KompilujDo, "mapy");
    EXPECT_FALSE(w.opcje.SprawdzPoziomy);
    EXPECT_EQ(w.glut, (Slowa{"zorbit3d", "1.txt", "2.txt"}));
    // --check-level takes no value, so a.txt before it stays in argv.
    w = Czytaj({"a.txt", "--check-level"});
    EXPECT_TRUE(w.opcje.SprawdzPoziomy);
    EXPECT_EQ(w.glut, (Slowa{"zorbit3d", "a.txt"}));
}

TEST(Opcje, OstatniTrybWygrywaAPlikMozeStacPoZnakuRownosci)
{
    const Wynik w = Czytaj({"--fullscreen", "--window", "--record=gra.demo"});
    EXPECT_EQ(w.opcje.Tryb, TrybOkna::Okno);
    EXPECT_EQ(w.opcje.Nagraj, "gra.demo");
}

TEST(Opcje, ZleLinieMowiaCoNieTak)
{
    // Each bad line with the one message Blad should hold; an empty message means the line is
    // accepted.
    const struct {
        Slowa slowa;
        const char* blad;
    } przypadki[] = {
        {{"--windowed"}, "unknown option --windowed"},
        {{"-x"}, "unknown option -x"},
        {{"-geometry", "-x"}, ""},   // a value of GLUT's option, whatever it looks like
        {{"-display", ":1", "-", "-sync"}, "unknown option -"},
        {{"--help", "--bogus"}, "unknown option --bogus"},
        {{"--record"}, "option --record needs a file name"},
        {{"--replay="}, "option --replay needs a file name"},
        {{"--dump"}, "--dump goes with --replay"},
        {{"--state-hash", "--dump"}, "--dump goes with --replay"},
        {{"--state-hash"}, "--state-hash goes with --replay"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot go together"},
        {{"--levels"}, "option --levels needs a folder"},
        {{"--check-level", "a.txt", "--levels", "moje"}, "--check-level and --compile-level take level files, not a game"},
        {{"--compile-level=mapy", "--record", "a"}, "--check-level and --compile-level take level files, not a game"},
        {{"--from-1.1", "a.txt"}, "--from-1.1 goes with --check-level"},
        {{"--compile-level", "mapy", "--check-level", "--from-1.1"}, "--from-1.1 goes with --check-level"},
    };
    for (const auto& p : przypadki) {
        // The first word names the case in a failure message.
        SCOPED_TRACE(p.slowa.front());
        // Only Blad is checked here; what stays in argv for a bad line is not.
        EXPECT_EQ(Czytaj(p.slowa).opcje.Blad, p.blad);
    }
}

// The game may change into its data directory later: a demo's name must not depend on where it is.
TEST(Opcje, PlikiDemaZPelnaSciezka)
{
    Opcje o = Czytaj({"--record", "gra.demo"}).opcje;
    // A relative name is made absolute against the current directory, so gra.demo becomes
    // current_path()/gra.demo, and the unset replay name stays empty.
    UstalSciezkiDema(o);
    EXPECT_EQ(o.Nagraj, (std::filesystem::current_path() / "gra.demo").string());
    EXPECT_EQ(o.Odtworz, "");

    // An absolute name is kept as it is.
    o = Czytaj({"--replay=/tmp/x/a.demo"}).opcje;
    UstalSciezkiDema(o);
    EXPECT_EQ(o.Odtworz, "/tmp/x/a.demo");
    EXPECT_EQ(o.Nagraj, "");
}

TEST(Opcje, UzycieIWersja)
{
    std::ostringstream uzycie, wersja;
    // Both print into string streams so the text can be searched.
    DrukujUzycie(uzycie);
    DrukujWersje(wersja);
    // Each option, with its placeholder where it takes a value, must appear somewhere in the usage
    // text, GLUT's -display included.
    for (const char* opcja : {"--window", "--fullscreen", "--record FILE", "--replay FILE", "--dump", "--state-hash", "--scores",
                              "--help", "--version", "--levels DIR", "--check-level FILE...",
                              "--compile-level DIR FILE...", "--check-level --from-1.1 FILE", "-display"})
        EXPECT_NE(uzycie.str().find(opcja), std::string::npos) << opcja;
    // The version text is exactly the name, a space, the version the test build was given, and one
    // newline.
    EXPECT_EQ(wersja.str(), std::string("Zorbit3D ") + ZORBIT_WERSJA_TESTU + "\n");
}

} // namespace
