// The files a player keeps, on the machine's side: the two folders they live in, reading one,
// writing one atomically, setting a damaged one aside and locking one against another game.
// Every function reports a failure as a one-line reason; none throws.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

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
// Reads a whole regular file of at most najwiecej bytes into tresc. Brak when there is no file
// at all; Blad (with the reason in blad) when it cannot be read, is no regular file or is larger.
Odczyt CzytajPlikGracza(const std::string& sciezka, std::size_t najwiecej, std::string& tresc,
                        std::string& blad);

// Replaces the file with tresc, or leaves it as it was: a temporary file in the same folder
// (created as needed), written, synced and renamed over it, then the folder synced.
// "" when done, else one line saying why not.
std::string ZapiszAtomowo(const std::string& sciezka, std::string_view tresc);

// Removes the file; "" when done or when there was none, else why not.
std::string UsunPlik(const std::string& sciezka);

// Renames a damaged file to sciezka.uszkodzony-N, N the first number not yet taken, so that an
// earlier one is never overwritten. The new name, or "" when it could not (blad says why).
std::string OdlozUszkodzony(const std::string& sciezka, std::string& blad);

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
