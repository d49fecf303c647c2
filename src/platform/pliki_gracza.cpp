// The player's files on POSIX: XDG folders, whole-file reads, atomic replacement, set-aside
// names that never overwrite, and flock on a sibling lock file.
#include "platform/pliki_gracza.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// In a browser page the folder's files are handed to the page's storage (IndexedDB), which keeps
// them across loads; a page that has none keeps them until it closes (strona.js says so once).
std::string SynchronizujKatalog(const std::string& katalog)
{
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.zachowajPliki(); });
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
    return unlink(sciezka.c_str()) == 0 || errno == ENOENT ? "" : Powod(sciezka);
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

Odczyt CzytajPlikGracza(const std::string& sciezka, std::size_t najwiecej, std::string& tresc,
                        std::string& blad)
{
    tresc.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hang the game.
    const int fd = open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return Odczyt::Brak;
    if (fd < 0) {
        blad = Powod(sciezka);
        return Odczyt::Blad;
    }
    struct stat st {};
    Odczyt wynik = Odczyt::Jest;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        blad = Powod(sciezka, "not a regular file");
        wynik = Odczyt::Blad;
    }
    char bufor[4096];
    while (wynik == Odczyt::Jest) {
        const ssize_t n = read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            break;
        if (n < 0 || tresc.size() + static_cast<std::size_t>(n) > najwiecej) {
            blad = n < 0 ? Powod(sciezka) : Powod(sciezka, "too large");
            wynik = Odczyt::Blad;
            break;
        }
        tresc.append(bufor, static_cast<std::size_t>(n));
    }
    close(fd);
    return wynik;
}

std::string ZapiszAtomowo(const std::string& sciezka, std::string_view tresc)
{
    const std::string katalog = KatalogPliku(sciezka);
    std::string blad = UtworzKatalog(katalog);
    if (!blad.empty())
        return blad;
    // Hidden and beside the file, so that the rename stays on one file system.
    std::string tymczasowy = katalog + "/." + NazwaPliku(sciezka) + ".XXXXXX";
    const int fd = mkostemp(tymczasowy.data(), O_CLOEXEC);
    if (fd < 0)
        return Powod(katalog);
    const bool zapisany = PiszWszystko(fd, tresc) && fsync(fd) == 0;
    if (!zapisany)
        blad = Powod(sciezka);
    if (close(fd) != 0 && zapisany)
        blad = Powod(sciezka);
    if (blad.empty() && std::rename(tymczasowy.c_str(), sciezka.c_str()) != 0)
        blad = Powod(sciezka);
    if (!blad.empty()) {
        unlink(tymczasowy.c_str());
        return blad;
    }
    return SynchronizujKatalog(katalog);
}

std::string OdlozUszkodzony(const std::string& sciezka, std::string& blad)
{
    for (int numer = 1; numer <= 9999; ++numer) {
        const std::string nowa = sciezka + ".uszkodzony-" + std::to_string(numer);
        if (PrzemianujBezZastepowania(sciezka, nowa)) {
            SynchronizujKatalog(KatalogPliku(sciezka));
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
