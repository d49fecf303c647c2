// The game's files on POSIX: XDG folders, whole-file reads, folder listings, atomic replacement,
// streams, set-aside names that never overwrite, and flock on a sibling lock file.
#include "platform/pliki_gracza.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

std::string Powod(const std::string& sciezka, const char* co = nullptr)
{
    return sciezka + ": " + (co != nullptr ? co : std::strerror(errno));
}

std::string Ponad(std::size_t najwiecej)
{
    return "over " + std::to_string(najwiecej) + " bytes";
}

bool Bezwzgledna(const char* s)
{
    return s != nullptr && s[0] == '/';
}

// $HOME as XDG reads it; the password entry when it is unset, as most desktops fall back.
const char* Dom()
{
    const char* home = std::getenv("HOME");
    if (Bezwzgledna(home))
        return home;
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr ? pw->pw_dir : nullptr;
}

std::string KatalogPliku(const std::string& sciezka)
{
    const std::size_t ukosnik = sciezka.rfind('/');
    if (ukosnik == std::string::npos)
        return ".";
    return ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
}

std::string NazwaPliku(const std::string& sciezka)
{
    return sciezka.substr(sciezka.rfind('/') + 1);
}

bool PiszWszystko(int fd, std::string_view tresc)
{
    while (!tresc.empty()) {
        const ssize_t n = write(fd, tresc.data(), tresc.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        tresc.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a chain of links ends at (the path itself when it is no link), so that a file the
// player keeps as a link is replaced at its target and the link stays. A link to nowhere ends
// where it points.
std::string CelDowiazan(std::string sciezka)
{
    for (int krok = 0; krok < 40; ++krok) {
        char cel[PATH_MAX];
        const ssize_t n = readlink(sciezka.c_str(), cel, sizeof cel - 1);
        if (n <= 0)
            return sciezka;
        const std::string dokad(cel, static_cast<std::size_t>(n));
        sciezka = dokad[0] == '/' ? dokad : KatalogPliku(sciezka) + "/" + dokad;
    }
    return sciezka;   // a loop: the rename then fails with the reason
}

// The files just replaced or renamed in katalog made to last: the folder synced; in a browser page
// each file, or its absence, handed to the page's storage (IndexedDB) on its own, never the whole
// folder, so that what another tab wrote there is never put back as this page last saw it. A page
// whose browser keeps nothing keeps them until it closes (strona.js says so once).
std::string Utrwal(const std::string& katalog, [[maybe_unused]] std::initializer_list<std::string> pliki)
{
#ifdef __EMSCRIPTEN__
    for (const std::string& plik : pliki)
        EM_ASM({ Module.zachowajPlik(UTF8ToString($0)); }, plik.c_str());
    return katalog.empty() ? "no folder" : "";
#else
    const int fd = open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Powod(katalog);
    const bool ok = fsync(fd) == 0;
    std::string blad = ok ? "" : Powod(katalog);
    close(fd);
    return blad;
#endif
}

// A rename that never replaces a file: the kernel's own on Linux; in a browser page, whose files
// no other thread or process touches, a look first.
bool PrzemianujBezZastepowania(const std::string& z, const std::string& na)
{
#ifdef __EMSCRIPTEN__
    struct stat st;
    if (lstat(na.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(z.c_str(), na.c_str()) == 0;
#else
    return renameat2(AT_FDCWD, z.c_str(), AT_FDCWD, na.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

// A rename over the file at na. Emscripten's file system keeps the replaced file's name entry
// after such a rename, so that once the new file is removed the old one is found there again: in a
// browser page, whose files no other thread or process touches, the old file goes first.
bool Przemianuj(const std::string& z, const std::string& na)
{
#ifdef __EMSCRIPTEN__
    if (unlink(na.c_str()) != 0 && errno != ENOENT)
        return false;
#endif
    return std::rename(z.c_str(), na.c_str()) == 0;
}

} // namespace

std::string FolderXdg(const char* xdg, const char* home, const char* zapas)
{
    // A relative XDG value is ignored, as the XDG base directory rules say.
    if (Bezwzgledna(xdg))
        return std::string(xdg) + "/zorbit3d";
    if (Bezwzgledna(home))
        return std::string(home) + "/" + zapas + "/zorbit3d";
    return "";
}

std::string KatalogUstawien()
{
    return FolderXdg(std::getenv("XDG_CONFIG_HOME"), Dom(), ".config");
}

std::string KatalogWynikow()
{
    return FolderXdg(std::getenv("XDG_DATA_HOME"), Dom(), ".local/share");
}

std::string KatalogStanu()
{
    return FolderXdg(std::getenv("XDG_STATE_HOME"), Dom(), ".local/state");
}

std::string UsunPlik(const std::string& sciezka)
{
    if (unlink(sciezka.c_str()) != 0)
        return errno == ENOENT ? "" : Powod(sciezka);
    return Utrwal(KatalogPliku(sciezka), {sciezka});   // so that a page's storage forgets it too
}

std::string UtworzKatalog(const std::string& katalog)
{
    for (std::size_t koniec = katalog.find('/', 1);; koniec = katalog.find('/', koniec + 1)) {
        const std::string czesc = katalog.substr(0, koniec);
        if (!czesc.empty() && mkdir(czesc.c_str(), 0700) != 0 && errno != EEXIST)
            return Powod(czesc);
        if (koniec == std::string::npos)
            break;
    }
    struct stat st {};
    if (stat(katalog.c_str(), &st) != 0)
        return Powod(katalog);
    return S_ISDIR(st.st_mode) ? "" : Powod(katalog, "not a folder");
}

namespace {

// Opens without blocking and reads a regular file: whole within najwiecej bytes, or (poczatek)
// its first najwiecej bytes however long it is.
Odczyt Czytaj(const std::string& sciezka, std::size_t najwiecej, bool poczatek, std::string& tresc,
              std::string& blad)
{
    tresc.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hang the game.
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        blad = std::strerror(errno);
        return errno == ENOENT ? Odczyt::Brak : Odczyt::Blad;
    }
    struct stat st {};
    Odczyt wynik = Odczyt::Jest;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        blad = "not a regular file";
        wynik = Odczyt::Blad;
    } else if (!poczatek && static_cast<std::size_t>(st.st_size) > najwiecej) {   // refused before any byte is read
        blad = Ponad(najwiecej);
        wynik = Odczyt::Blad;
    } else {
        // Room for the whole file at once when it fits, so that a large picture is not copied twice.
        tresc.reserve(std::min(static_cast<std::size_t>(st.st_size), najwiecej) + 1);
    }
    char bufor[1 << 16];
    while (wynik == Odczyt::Jest) {
        const std::size_t chciane = poczatek ? std::min(sizeof bufor, najwiecej - tresc.size()) : sizeof bufor;
        const ssize_t n = chciane == 0 ? 0 : read(fd, bufor, chciane);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            break;
        if (n < 0 || tresc.size() + static_cast<std::size_t>(n) > najwiecej) {
            blad = n < 0 ? std::strerror(errno) : Ponad(najwiecej);
            wynik = Odczyt::Blad;
            break;
        }
        tresc.append(bufor, static_cast<std::size_t>(n));
    }
    close(fd);
    if (wynik != Odczyt::Jest)
        tresc.clear();
    return wynik;
}

} // namespace

Odczyt CzytajPlikGracza(const std::string& sciezka, std::size_t najwiecej, std::string& tresc,
                        std::string& blad)
{
    return Czytaj(sciezka, najwiecej, false, tresc, blad);
}

Odczyt CzytajPoczatekPliku(const std::string& sciezka, std::size_t ile, std::string& tresc, std::string& blad)
{
    return Czytaj(sciezka, ile, true, tresc, blad);
}

Rodzaj CzymJest(const std::string& sciezka)
{
    struct stat st {};
    if (stat(sciezka.c_str(), &st) != 0)
        return Rodzaj::Brak;
    if (S_ISREG(st.st_mode))
        return Rodzaj::Plik;
    return S_ISDIR(st.st_mode) ? Rodzaj::Katalog : Rodzaj::Inny;
}

std::string CzytajKatalog(const std::string& katalog, std::vector<std::string>& nazwy)
{
    nazwy.clear();
    DIR* d = opendir(katalog.c_str());
    if (d == nullptr)
        return Powod(katalog);
    errno = 0;
    while (const dirent* wpis = readdir(d)) {
        const std::string nazwa = wpis->d_name;
        if (nazwa != "." && nazwa != "..")
            nazwy.push_back(nazwa);
    }
    const std::string blad = errno != 0 ? Powod(katalog) : "";
    closedir(d);
    std::sort(nazwy.begin(), nazwy.end());
    return blad;
}

std::string SciezkaBezwzgledna(const std::string& sciezka)
{
    std::error_code ec;   // without a working directory the name is kept as given
    const std::filesystem::path pelna = std::filesystem::absolute(sciezka, ec);
    return ec ? sciezka : pelna.string();
}

std::string WejdzDoKatalogu(const std::string& katalog)
{
    return chdir(katalog.c_str()) == 0 ? "" : Powod(katalog);
}

std::string ZapiszAtomowo(const std::string& podana, std::string_view tresc)
{
    const std::string sciezka = CelDowiazan(podana);
    const std::string katalog = KatalogPliku(sciezka);
    std::string blad = UtworzKatalog(katalog);
    if (!blad.empty())
        return blad;
    // Hidden and beside the file, so that the rename stays on one file system.
    std::string tymczasowy = katalog + "/." + NazwaPliku(sciezka) + ".XXXXXX";
    const int fd = mkostemp(tymczasowy.data(), O_CLOEXEC);
    if (fd < 0)
        return Powod(katalog);
    struct stat byl {};
    if (stat(sciezka.c_str(), &byl) == 0)
        fchmod(fd, byl.st_mode & 07777);   // the file keeps the permissions the player gave it
    const bool zapisany = PiszWszystko(fd, tresc) && fsync(fd) == 0;
    if (!zapisany)
        blad = Powod(sciezka);
    if (close(fd) != 0 && zapisany)
        blad = Powod(sciezka);
    if (blad.empty() && !Przemianuj(tymczasowy, sciezka))
        blad = Powod(sciezka);
    if (!blad.empty()) {
        unlink(tymczasowy.c_str());
        return blad;
    }
    return Utrwal(katalog, {sciezka});
}

PlikStrumienia::PlikStrumienia() : std::ostream(&bufor_)
{
    bufor_.setp(bufor_.dane_, bufor_.dane_ + sizeof bufor_.dane_);
}

PlikStrumienia::~PlikStrumienia()
{
    Zamknij();
}

bool PlikStrumienia::Bufor::Oproznij()
{
    const std::string_view reszta(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (fd >= 0 && blad == 0 && !PiszWszystko(fd, reszta))
        blad = errno != 0 ? errno : EIO;
    setp(dane_, dane_ + sizeof dane_);
    return blad == 0;
}

PlikStrumienia::Bufor::int_type PlikStrumienia::Bufor::overflow(int_type c)
{
    Oproznij();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return blad == 0 ? traits_type::not_eof(c) : traits_type::eof();
}

int PlikStrumienia::Bufor::sync()
{
    return Oproznij() ? 0 : -1;
}

std::string PlikStrumienia::Otworz(const std::string& sciezka)
{
    Zamknij();
    bufor_.fd = open(sciezka.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (bufor_.fd < 0)
        return Powod(sciezka);
    bufor_.blad = 0;
    sciezka_ = sciezka;
    clear();
    return "";
}

std::string PlikStrumienia::Zamknij()
{
    if (bufor_.fd < 0)
        return "";
    bufor_.Oproznij();
    if (close(bufor_.fd) != 0 && bufor_.blad == 0)
        bufor_.blad = errno;
    bufor_.fd = -1;
    return bufor_.blad == 0 ? "" : Powod(sciezka_, std::strerror(bufor_.blad));
}

std::string OdlozUszkodzony(const std::string& podana, std::string& blad)
{
    const std::string sciezka = CelDowiazan(podana);
    for (int numer = 1; numer <= 9999; ++numer) {
        const std::string nowa = sciezka + ".uszkodzony-" + std::to_string(numer);
        if (PrzemianujBezZastepowania(sciezka, nowa)) {
            Utrwal(KatalogPliku(sciezka), {nowa, sciezka});   // the copy stored before the name is let go
            return nowa;
        }
        if (errno != EEXIST) {
            blad = Powod(sciezka);
            return "";
        }
    }
    blad = Powod(sciezka, "too many damaged copies set aside already");
    return "";
}

#ifdef __EMSCRIPTEN__
namespace {

std::map<int, std::function<void()>> Czekajace;   // by number, until the page holds their lock
int OstatniNumer = 0;

} // namespace

// The page, holding the lock on the file and having read it in: the work waiting for it.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbit_na_wylacznosc(int numer)
{
    const auto praca = Czekajace.find(numer);
    if (praca == Czekajace.end())
        return;
    const std::function<void()> zrob = std::move(praca->second);
    Czekajace.erase(praca);
    zrob();
}

void NaWylacznosc(const std::string& sciezka, std::function<void()> praca)
{
    Czekajace[++OstatniNumer] = std::move(praca);
    EM_ASM({ Module.naWylacznosc(UTF8ToString($0), $1); }, sciezka.c_str(), OstatniNumer);
}
#else
void NaWylacznosc(const std::string&, std::function<void()> praca)
{
    praca();
}
#endif

BlokadaPliku::BlokadaPliku(const std::string& sciezka)
{
    blad_ = UtworzKatalog(KatalogPliku(sciezka));
    if (!blad_.empty())
        return;
    const std::string zamek = sciezka + ".lock";
    fd_ = open(zamek.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0) {
        blad_ = Powod(zamek);
        return;
    }
    while (flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            blad_ = Powod(zamek);
            return;
        }
    }
}

BlokadaPliku::~BlokadaPliku()
{
    if (fd_ >= 0)
        close(fd_);   // closing the last descriptor releases the lock
}
