// The game's one way to the file system: the player's two folders, reading a whole file within a
// limit, asking what a path is, listing a folder, writing a file atomically or as a stream,
// setting a damaged one aside and locking one against another game. Every room reads and writes
// through these. Every function reports a failure as a one-line reason; none throws.
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// The folder an XDG variable names, with "zorbit3d" added: xdg when it is an absolute path,
// else home + zapas (".config" or ".local/share"); empty when neither is absolute.
std::string FolderXdg(const char* xdg, const char* home, const char* zapas);
// The settings' folder: $XDG_CONFIG_HOME/zorbit3d, or ~/.config/zorbit3d. Empty without a home.
std::string KatalogUstawien();
// The best scores' folder: $XDG_DATA_HOME/zorbit3d, or ~/.local/share/zorbit3d.
std::string KatalogWynikow();
// The editor's folder for recovery copies and the level it plays: $XDG_STATE_HOME/zorbit3d, or
// ~/.local/state/zorbit3d.
std::string KatalogStanu();

// Creates the folder and any missing parents, each 0700 as XDG asks; "" or why it could not.
std::string UtworzKatalog(const std::string& katalog);

enum class Odczyt { Jest, Brak, Blad };
// Every reader of the game (levels, demos, pictures, sounds, settings, scores, controller
// mappings): a whole regular file (a link followed to one) of at most najwiecej bytes into
// tresc. Brak when there is no file at all; Blad when it cannot be read, is no regular file or
// is larger. blad then says why, without the path ("No such file or directory", "not a regular
// file", "over 65536 bytes"). Never blocks, whatever sits at the path.
Odczyt CzytajPlikGracza(const std::string& sciezka, std::size_t najwiecej, std::string& tresc,
                        std::string& blad);
// A demo's header: the same, but only the first ile bytes (fewer when the file is shorter).
Odczyt CzytajPoczatekPliku(const std::string& sciezka, std::size_t ile, std::string& tresc, std::string& blad);

// What a path names, a link followed: the level folders and the data folder's search.
enum class Rodzaj { Brak, Plik, Katalog, Inny };
Rodzaj CzymJest(const std::string& sciezka);

// The names in a folder (without "." and ".."), sorted; "" when listed, else why not.
std::string CzytajKatalog(const std::string& katalog, std::vector<std::string>& nazwy);

// Start-up: sciezka from the working directory, so that it survives the change into the data
// folder; as given when the working directory cannot be told.
std::string SciezkaBezwzgledna(const std::string& sciezka);
// Start-up: the working directory becomes katalog; "" or why not.
std::string WejdzDoKatalogu(const std::string& katalog);

// Replaces the file with tresc, or leaves it as it was: a temporary file in the same folder
// (created as needed), written, synced and renamed over it, then the folder synced. A link is
// followed: its target is replaced and the link stays; the file keeps its permissions.
// "" when done, else one line saying why not.
std::string ZapiszAtomowo(const std::string& sciezka, std::string_view tresc);

// A file written as the game goes (a demo being recorded): created empty, then each buffer
// that fills goes to the file at once, so that a game killed outright keeps its demo so far.
class PlikStrumienia : public std::ostream {
public:
    PlikStrumienia();
    ~PlikStrumienia() override;
    PlikStrumienia(const PlikStrumienia&) = delete;
    PlikStrumienia& operator=(const PlikStrumienia&) = delete;

    std::string Otworz(const std::string& sciezka);   // "" when created, else one line why not
    // Writes out the rest and closes; "" when everything reached the file, else one line why not.
    std::string Zamknij();

private:
    class Bufor : public std::streambuf {
    public:
        int fd = -1;
        int blad = 0;   // errno of the first failed write
        bool Oproznij();

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        char dane_[8192];
        friend class PlikStrumienia;
    };
    Bufor bufor_;
    std::string sciezka_;
};

// Removes the file, the folder synced after (in a page: the removal handed to its storage); ""
// when done or when there was none, else why not.
std::string UsunPlik(const std::string& sciezka);

// Renames a damaged file (a link's target) to sciezka.uszkodzony-N, N the first number not yet
// taken, so that an earlier one is never overwritten. The new name, or "" when it could not (blad says why).
std::string OdlozUszkodzony(const std::string& sciezka, std::string& blad);

// The best scores' entry: runs praca on the file at sciezka as the player's storage holds it, no
// other game (another tab of a page) changing it until praca's writes are kept. On a desktop at
// once: the file is its own storage, and the lock against another game is BlokadaPliku, which
// praca takes. A page cannot wait: there praca runs later, once the page holds the browser's lock
// on the file and has read it in again from the browser's storage, where another tab may have
// written it; the lock goes once praca's writes are stored.
void NaWylacznosc(const std::string& sciezka, std::function<void()> praca);

// An exclusive lock on sciezka.lock (created with its folder as needed), held while the object
// lives. The constructor waits for another holder, so two games ending at once both get it.
class BlokadaPliku {
public:
    explicit BlokadaPliku(const std::string& sciezka);
    ~BlokadaPliku();
    BlokadaPliku(const BlokadaPliku&) = delete;
    BlokadaPliku& operator=(const BlokadaPliku&) = delete;

    const std::string& Blad() const { return blad_; }   // "" when the lock is held

private:
    int fd_ = -1;
    std::string blad_;
};
