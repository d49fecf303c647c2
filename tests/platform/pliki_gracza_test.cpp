// The player's files on a real file system: the XDG folders, reads that refuse what is not a
// plain file, writes that replace a file whole or not at all, set-aside names that never overwrite,
// and a lock another process cannot take while it is held.
#include "platform/pliki_gracza.h"

#include "support/katalog_tymczasowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Names of a folder's entries, sorted because directory_iterator gives them in no set order and
// the tests compare whole lists.
std::vector<std::string> Pliki(const fs::path& katalog)
{
    std::vector<std::string> nazwy;
    for (const auto& wpis : fs::directory_iterator(katalog))
        nazwy.push_back(wpis.path().filename().string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

TEST(PlikiGracza, FolderXdgBezwzglednyAlboDomowy)
{
    const struct {
        const char* xdg;
        const char* home;
        const char* zapas;
        const char* folder;
    } przypadki[] = {
        {"/x/dane", "/home/jan", ".local/share", "/x/dane/zorbit3d"},
        {nullptr, "/home/jan", ".config", "/home/jan/.config/zorbit3d"},
        {"", "/home/jan", ".config", "/home/jan/.config/zorbit3d"},
        {"wzgledny/dane", "/home/jan", ".local/share", "/home/jan/.local/share/zorbit3d"},
        {nullptr, nullptr, ".config", ""},
        {"wzgledny", "tez", ".config", ""},
    };
    // Cases: an absolute XDG value gets zorbit3d appended; an unset, empty or relative one falls
    // back to home plus zapas, so "wzgledny/dane" gives "/home/jan/.local/share/zorbit3d". With no
    // absolute home as well, the result is an empty string.
    for (const auto& p : przypadki)
        EXPECT_EQ(FolderXdg(p.xdg, p.home, p.zapas), p.folder) << (p.xdg ? p.xdg : "(unset)");
}

TEST(PlikiGracza, FolderyZeZmiennychSrodowiska)
{
    const char* byl = getenv("HOME");
    // HOME is copied into a string before setenv runs, because setenv may invalidate the pointer
    // getenv returned.
    const std::string home = byl != nullptr ? byl : "";
    setenv("HOME", "/home/ktos", 1);
    setenv("XDG_CONFIG_HOME", "/etc/tu", 1);
    // A relative XDG_DATA_HOME is ignored, so KatalogWynikow falls back to HOME plus .local/share.
    setenv("XDG_DATA_HOME", "tam", 1);
    EXPECT_EQ(KatalogUstawien(), "/etc/tu/zorbit3d");
    EXPECT_EQ(KatalogWynikow(), "/home/ktos/.local/share/zorbit3d");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    // Restore the environment so later tests in the same process see the HOME they started with.
    if (byl != nullptr)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST(PlikiGracza, ZapisTworzyFolderyIZastepujePlikBezSladow)
{
    KatalogTymczasowy k;
    const std::string plik = k / "a/b/plik";
    ASSERT_EQ(ZapiszAtomowo(plik, "pierwszy"), "");
    // 13 bytes with a NUL at index 5: the whole length must be written, not the text up to the
    // first zero.
    ASSERT_EQ(ZapiszAtomowo(plik, std::string("drugi\0z zerem", 13)), "");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), std::string("drugi\0z zerem", 13));
    // Only the target remains, so no temporary file is left beside it after either write.
    EXPECT_EQ(Pliki(k / "a/b"), std::vector<std::string>{"plik"});
    // Each folder made along the way gets owner-only rwx; masking with perms::all drops the
    // non-permission bits before comparing.
    for (const char* folder : {"a", "a/b"})
        EXPECT_EQ(fs::status(k / folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

// A folder that cannot be made (its parent is a file: this stops root as well) and a full disk
// (a file-size limit, which also binds root) each give one line, and the old file stays whole.
TEST(PlikiGracza, NieudanyZapisMowiDlaczegoIZostawiaStaryPlik)
{
    KatalogTymczasowy k;
    KatalogTymczasowy::Zapisz(k / "plik", "x");
    // The error text names the folder that could not be made.
    EXPECT_NE(ZapiszAtomowo(k / "plik/zorbit3d/ustawienia", "nowy").find("plik/zorbit3d"), std::string::npos);

    KatalogTymczasowy::Zapisz(k / "stary", "stara tresc");
    rlimit bylo{};
    getrlimit(RLIMIT_FSIZE, &bylo);
    rlimit male = bylo;
    // A 4-byte limit, so the 22-byte replacement must fail partway through.
    male.rlim_cur = 4;
    // Without ignoring SIGXFSZ, going past the limit would kill the whole test process instead of
    // making write fail with EFBIG.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &male), 0);
    const std::string blad = ZapiszAtomowo(k / "stary", "znacznie dluzsza tresc");
    // The limit and the signal are put back before the checks, so nothing later runs under them.
    setrlimit(RLIMIT_FSIZE, &bylo);
    std::signal(SIGXFSZ, sygnal);
    EXPECT_NE(blad.find("stary: File too large"), std::string::npos) << blad;
    EXPECT_EQ(blad.find('\n'), std::string::npos);
    EXPECT_EQ(KatalogTymczasowy::Czytaj(k / "stary"), "stara tresc");
    // The failed attempt leaves no partial or temporary file in the folder.
    EXPECT_EQ(Pliki(k.Sciezka()), (std::vector<std::string>{"plik", "stary"}));
}

TEST(PlikiGracza, OdczytTylkoZwyklegoPlikuWGranicy)
{
    KatalogTymczasowy k;
    KatalogTymczasowy::Zapisz(k / "plik", "12345");
    fs::create_directory(k / "folder");
    fs::create_symlink(k / "plik", k / "dowiazanie");
    fs::create_symlink("/dev/zero", k / "zero");   // would be read for ever
    ASSERT_EQ(mkfifo((k / "fifo").c_str(), 0600), 0);   // a reader that waited for a writer would hang
    const struct {
        std::string nazwa;
        std::size_t najwiecej;
        Odczyt odczyt;
        const char* blad;
    } przypadki[] = {
        {"plik", 5, Odczyt::Jest, ""},
        {"dowiazanie", 5, Odczyt::Jest, ""},
        {"plik", 4, Odczyt::Blad, "over 4 bytes"},
        {"brak", 5, Odczyt::Brak, "No such file or directory"},
        {"folder", 5, Odczyt::Blad, "not a regular file"},
        {"fifo", 5, Odczyt::Blad, "not a regular file"},
        {"zero", 5, Odczyt::Blad, "not a regular file"},
        {"plik/pod", 5, Odczyt::Blad, "Not a directory"},
    };
    for (const auto& p : przypadki) {
        // tresc starts non-empty to show that a failed read clears it rather than leaving the old
        // text.
        std::string tresc = "stare", blad;
        EXPECT_EQ(CzytajPlikGracza(k / p.nazwa, p.najwiecej, tresc, blad), p.odczyt) << p.nazwa;
        EXPECT_EQ(tresc, p.odczyt == Odczyt::Jest ? "12345" : "") << p.nazwa;
        EXPECT_EQ(blad, p.blad) << p.nazwa;
    }
    // Only the beginning: a longer file is no fault, the rest is never read.
    std::string tresc, blad;
    EXPECT_EQ(CzytajPoczatekPliku(k / "dowiazanie", 3, tresc, blad), Odczyt::Jest);
    EXPECT_EQ(tresc, "123");
    EXPECT_EQ(CzytajPoczatekPliku(k / "plik", 9, tresc, blad), Odczyt::Jest);
    EXPECT_EQ(tresc, "12345");
    EXPECT_EQ(CzytajPoczatekPliku(k / "zero", 3, tresc, blad), Odczyt::Blad);
    EXPECT_EQ(blad, "not a regular file");
}

TEST(PlikiGracza, RodzajSciezkiIZawartoscKatalogu)
{
    KatalogTymczasowy k;
    KatalogTymczasowy::Zapisz(k / "b.txt", "x");
    fs::create_directory(k / "a");
    fs::create_symlink(k / "a", k / "c");
    ASSERT_EQ(mkfifo((k / "d").c_str(), 0600), 0);
    EXPECT_EQ(CzymJest(k / "b.txt"), Rodzaj::Plik);
    EXPECT_EQ(CzymJest(k / "c"), Rodzaj::Katalog);   // the link followed
    EXPECT_EQ(CzymJest(k / "d"), Rodzaj::Inny);
    EXPECT_EQ(CzymJest(k / "e"), Rodzaj::Brak);

    std::vector<std::string> nazwy{"stare"};
    EXPECT_EQ(CzytajKatalog(k.Sciezka().string(), nazwy), "");
    // Sorted, and it holds every kind of entry: a file, a folder, a link and a fifo.
    EXPECT_EQ(nazwy, (std::vector<std::string>{"a", "b.txt", "c", "d"}));
    EXPECT_EQ(CzytajKatalog(k / "b.txt", nazwy), k / "b.txt" + ": Not a directory");
    EXPECT_TRUE(nazwy.empty());
}

// A demo being recorded reaches the file as it goes, not only when it is closed: a game killed
// outright keeps what it had played.
TEST(PlikiGracza, StrumienPiszeWTrakcieIMowiOBledzie)
{
    KatalogTymczasowy k;
    const std::string plik = k / "gra.demo";
    KatalogTymczasowy::Zapisz(plik, "stara tresc, dluzsza niz nowa");
    PlikStrumienia s;
    ASSERT_EQ(s.Otworz(plik), "");
    // Opening truncates, so the longer old content is gone before anything is written.
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), "");
    const std::string duzo(20000, 'i');
    s << duzo;
    // Well before Zamknij, at least 8192 of the 20000 bytes must already be in the file.
    EXPECT_GE(KatalogTymczasowy::Czytaj(plik).size(), 8192u);
    s << "koniec\n";
    EXPECT_EQ(s.Zamknij(), "");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik), duzo + "koniec\n");

    EXPECT_EQ(s.Otworz(k / "brak/gra.demo"), k / "brak/gra.demo" + ": No such file or directory");
    if (fs::exists("/dev/full")) {   // a full disk
        // /dev/full opens normally, but every write to it fails with ENOSPC; that failure is
        // reported by Zamknij.
        ASSERT_EQ(s.Otworz("/dev/full"), "");
        s << "x";
        EXPECT_EQ(s.Zamknij(), "/dev/full: No space left on device");
    }
}

TEST(PlikiGracza, OdlozonyNigdyNieNadpisujeWczesniejszego)
{
    KatalogTymczasowy k;
    const std::string plik = k / "wyniki.txt";
    KatalogTymczasowy::Zapisz(plik + ".uszkodzony-1", "pierwszy");
    KatalogTymczasowy::Zapisz(plik + ".uszkodzony-2", "drugi");
    KatalogTymczasowy::Zapisz(plik, "trzeci");
    std::string blad;
    // Numbers 1 and 2 are taken, so the file moves to the first free one, 3, and neither earlier
    // copy is touched.
    EXPECT_EQ(OdlozUszkodzony(plik, blad), plik + ".uszkodzony-3");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik + ".uszkodzony-1"), "pierwszy");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik + ".uszkodzony-2"), "drugi");
    EXPECT_EQ(KatalogTymczasowy::Czytaj(plik + ".uszkodzony-3"), "trzeci");
    EXPECT_FALSE(fs::exists(plik));

    // The file was already moved away, so nothing is set aside: the result is empty and blad holds
    // the reason.
    EXPECT_EQ(OdlozUszkodzony(plik, blad), "");
    EXPECT_NE(blad.find("No such file"), std::string::npos) << blad;
}

// Whether another process could take the lock on plik right now, without waiting.
bool InnyWezmie(const std::string& plik)
{
    // flock locks belong to an open file description, so the child must open the lock file itself;
    // a descriptor inherited from the parent would share the parent's lock.
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        // Opened without O_CREAT, so the lock file must still exist after the lock is released.
        const int fd = open((plik + ".lock").c_str(), O_RDWR);
        _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int stan = 0;
    waitpid(dziecko, &stan, 0);
    // A child killed by a signal also counts as not having taken the lock.
    return WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
}

TEST(PlikiGracza, BlokadaWylacznaDoKoncaZycia)
{
    KatalogTymczasowy k;
    // The folder "nowy" does not exist yet, so making the lock must also create it.
    const std::string plik = k / "nowy/wyniki.txt";
    {
        const BlokadaPliku blokada(plik);
        ASSERT_EQ(blokada.Blad(), "");
        EXPECT_FALSE(InnyWezmie(plik));
    }
    // When blokada goes out of scope, its destruction releases the lock.
    EXPECT_TRUE(InnyWezmie(plik));

    KatalogTymczasowy::Zapisz(k / "plik", "x");
    // The parent path is a file, so no folder for the lock can be made and Blad reports it.
    const BlokadaPliku bez_folderu(k / "plik/zorbit3d/wyniki.txt");
    EXPECT_NE(bez_folderu.Blad(), "");
}

} // namespace
