// The real controller layer with SDL's virtual controller in the same process: each control
// reaches the game as its key, the stick presses once per direction, controllers come and go,
// and the player's mappings (environment or file) are taken.
#include "platform/pad.h"
#include "platform/kody_klawiszy.h"
#include "platform/pad_mapa.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<KlawiszPada> Odebrane;

void Klawisz(unsigned char c, int, int) { Odebrane.push_back({false, c}); }
void Specjalny(int kod, int, int) { Odebrane.push_back({true, kod}); }

// One virtual controller with the standard layout (15 buttons, 6 axes).
class Wirtualny {
public:
    // Attaches a virtual game controller with one hat and opens it as a joystick, so its buttons
    // and axes can be set directly. The instance id is kept because device indices shift as
    // devices come and go, and detaching needs the current index.
    Wirtualny()
    {
        const int indeks = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                     SDL_CONTROLLER_BUTTON_MISC1, 1);
        joystick = SDL_JoystickOpen(indeks);
        id = SDL_JoystickInstanceID(joystick);
    }
    ~Wirtualny() { Odlacz(); }

    // A second call, such as the destructor's after an explicit one, returns at once because the
    // joystick pointer is already null.
    void Odlacz()
    {
        if (joystick == nullptr)
            return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        // SDL_JoystickDetachVirtual takes a device index, not an instance id, so the index is
        // found by comparing each device's instance id with the one kept at attach time.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        // The closing poll lets the controller layer see the removal before a test attaches the
        // next controller or checks what was received.
        ObsluzPady();
    }

    // Down, a poll, up, a poll: the game sees the press as it would from a real one.
    void Nacisnij(SDL_GameControllerButton przycisk)
    {
        SDL_JoystickSetVirtualButton(joystick, przycisk, SDL_PRESSED);
        ObsluzPady();
        SDL_JoystickSetVirtualButton(joystick, przycisk, SDL_RELEASED);
        ObsluzPady();
    }

    // Both left-stick axes are set before a single poll, so the layer sees one combined position
    // and not an intermediate one.
    void Galka(int x, int y)
    {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        ObsluzPady();
    }

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
};

// The virtual controller's GUID as a mapping names it, attached for a moment under the joystick
// subsystem alone. Mappings name a controller without the CRC of its name (bytes 2 and 3), as
// the community's database does: SDL matches no mapping whose GUID carries it.
std::string GuidWirtualnego()
{
    // Only the joystick subsystem is started, so the device's GUID can be read without the
    // controller layer; it is quit again once the GUID is read.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int indeks = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MISC1, 1);
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(indeks), guid, sizeof guid);
    SDL_JoystickDetachVirtual(indeks);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    // The GUID string holds 32 hex digits, two per byte, so bytes 2 and 3 are characters 4 to 7.
    // For example, "0300abcd..." becomes "03000000...".
    return std::string(guid).replace(4, 4, "0000");
}

// A mapping of the virtual controller with A and B swapped: button 0 is then Esc.
std::string OdwroconeAB()
{
    // The platform field is needed: the mapping check counts a line without one as bad.
    return GuidWirtualnego() + ",Zamieniony,a:b1,b:b0,platform:Linux,";
}

// Each test starts with an empty list and the receivers set. TearDown closes the layer and removes
// both variables so that one test's mapping or config folder does not reach the next.
class Pady : public ::testing::Test {
protected:
    void SetUp() override
    {
        Odebrane.clear();
        UstawOdbiorcePadow(Klawisz, Specjalny);
    }
    void TearDown() override
    {
        ZamknijPady();
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        unsetenv("XDG_CONFIG_HOME");
    }
};

// A, B, Back and Start reach the game through the ordinary-key receiver, so these are not special.
constexpr KlawiszPada ENTER{false, KLAWISZ_ENTER};
constexpr KlawiszPada ESC{false, KLAWISZ_ESC};

TEST_F(Pady, KazdyPrzyciskToSwojKlawisz)
{
    // The layer is opened before the controller is attached, so the controller arrives as a new
    // device, which the following poll takes in.
    ASSERT_TRUE(OtworzPady());
    Wirtualny pad;
    ObsluzPady();
    const std::vector<std::pair<SDL_GameControllerButton, std::optional<KlawiszPada>>> przypadki = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KlawiszPada{true, KLAWISZ_LEWO}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KlawiszPada{true, KLAWISZ_GORA}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KlawiszPada{true, KLAWISZ_PRAWO}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KlawiszPada{true, KLAWISZ_DOL}},
        {SDL_CONTROLLER_BUTTON_A, ENTER},
        {SDL_CONTROLLER_BUTTON_B, ESC},
        {SDL_CONTROLLER_BUTTON_BACK, ESC},
        {SDL_CONTROLLER_BUTTON_START, ESC},
        {SDL_CONTROLLER_BUTTON_X, KlawiszPada{false, KLAWISZ_KLATKI}},
        {SDL_CONTROLLER_BUTTON_Y, KlawiszPada{false, KLAWISZ_DZWIEK}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KlawiszPada{true, KLAWISZ_PGUP}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KlawiszPada{true, KLAWISZ_PGDN}},
        {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, std::nullopt},
    };
    // The list is cleared for each button, so each press must produce exactly one key; Guide and
    // the stick clicks must produce none.
    for (const auto& [przycisk, klawisz] : przypadki) {
        Odebrane.clear();
        pad.Nacisnij(przycisk);
        EXPECT_EQ(Odebrane, klawisz ? std::vector<KlawiszPada>{*klawisz} : std::vector<KlawiszPada>{})
            << "button " << przycisk;
    }
}

TEST_F(Pady, GalkaNaciskaRazNaZmianeKierunku)
{
    ASSERT_TRUE(OtworzPady());
    Wirtualny pad;
    ObsluzPady();
    // Traced: the dead-zone edge presses nothing, 20000 presses right, moving further keeps right
    // held, up then outweighs right and is pressed, the middle lets go, and up is pressed again.
    // That gives three presses in all.
    pad.Galka(STREFA_MARTWA, 0);         // within the dead zone
    pad.Galka(20000, 0);                 // right
    pad.Galka(32767, 3000);              // still right, further
    pad.Galka(12000, -30000);            // up is stronger now
    pad.Galka(0, 0);                     // back to the middle
    pad.Galka(0, -30000);                // up again after letting go
    const std::vector<KlawiszPada> oczekiwane = {{true, KLAWISZ_PRAWO}, {true, KLAWISZ_GORA}, {true, KLAWISZ_GORA}};
    EXPECT_EQ(Odebrane, oczekiwane);
}

// The first controller is gone before the second is attached, so the expected Enter then Esc shows
// that a controller plugged in after another left is still read.
TEST_F(Pady, PodlaczonyWTrakcieOdlaczonyIZnowPodlaczony)
{
    ASSERT_TRUE(OtworzPady());
    {
        Wirtualny pad;
        ObsluzPady();
        pad.Nacisnij(SDL_CONTROLLER_BUTTON_A);
        pad.Odlacz();
    }
    Wirtualny znowu;
    ObsluzPady();
    znowu.Nacisnij(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Odebrane, (std::vector<KlawiszPada>{ENTER, ESC}));
}

TEST_F(Pady, KilkaNaRazIObecnyPrzedOtwarciem)
{
    // Starting the joystick subsystem here lets the first controller exist before the layer opens;
    // the matching quit is at the end of the test.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);   // plugged in before the game looks: a joystick so far
    Wirtualny pierwszy;
    ASSERT_TRUE(OtworzPady());
    Wirtualny drugi;
    ObsluzPady();
    pierwszy.Nacisnij(SDL_CONTROLLER_BUTTON_A);
    drugi.Nacisnij(SDL_CONTROLLER_BUTTON_Y);
    // Each controller's stick is tracked on its own, so both directions are pressed in the order
    // given.
    pierwszy.Galka(-30000, 0);
    drugi.Galka(0, 30000);
    const std::vector<KlawiszPada> oczekiwane = {
        ENTER, {false, KLAWISZ_DZWIEK}, {true, KLAWISZ_LEWO}, {true, KLAWISZ_DOL}};
    EXPECT_EQ(Odebrane, oczekiwane);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(Pady, MapowanieZeZmiennejSrodowiska)
{
    // The variable is set before opening, and that is where the test expects the layer to take the
    // mapping.
    setenv("SDL_GAMECONTROLLERCONFIG", OdwroconeAB().c_str(), 1);
    ASSERT_TRUE(OtworzPady());
    Wirtualny pad;
    ObsluzPady();
    pad.Nacisnij(SDL_CONTROLLER_BUTTON_A);   // the virtual button 0
    EXPECT_EQ(Odebrane, std::vector<KlawiszPada>{ESC});
}

// XDG_CONFIG_HOME points to a per-process temporary folder containing zorbit3d, and Zapisz writes
// gamecontrollerdb.txt there in binary mode so line endings stay exactly as written.
class PlikMapowan : public Pady {
protected:
    void SetUp() override
    {
        Pady::SetUp();
        katalog = fs::temp_directory_path() / ("zorbit-pad-" + std::to_string(getpid()));
        fs::create_directories(katalog / "zorbit3d");
        setenv("XDG_CONFIG_HOME", katalog.c_str(), 1);
    }
    void TearDown() override
    {
        Pady::TearDown();
        fs::remove_all(katalog);
    }
    void Zapisz(const std::string& tresc)
    {
        std::ofstream(katalog / "zorbit3d" / "gamecontrollerdb.txt", std::ios::binary) << tresc;
    }
    fs::path katalog;
};

TEST_F(PlikMapowan, MapowanieGraczaZPliku)
{
    Zapisz("# mine\n" + OdwroconeAB() + "\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OtworzPady());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Wirtualny pad;
    ObsluzPady();
    pad.Nacisnij(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Odebrane, std::vector<KlawiszPada>{ESC});
}

TEST_F(PlikMapowan, UszkodzonyPlikToJednaLiniaADobreMapowaniaZostaja)
{
    Zapisz("# mine\n\n" + OdwroconeAB() + "\n\x01\x02 garbage\nmore garbage\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OtworzPady());
    const std::string bledy = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bledy, "zorbit3d: " + (katalog / "zorbit3d" / "gamecontrollerdb.txt").string() +
                         ":4: not a controller mapping (and 1 more bad lines)\n");
    Wirtualny pad;
    ObsluzPady();
    pad.Nacisnij(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Odebrane, std::vector<KlawiszPada>{ESC});
}

TEST_F(PlikMapowan, PustyPlikCichoKatalogJednaLiniaFolderPlikiemCicho)
{
    Zapisz("");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OtworzPady());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The layer is closed so that the next open reads the database again.
    ZamknijPady();

    fs::remove(katalog / "zorbit3d" / "gamecontrollerdb.txt");
    // A directory in the file's place is reported once as not a regular file, and opening still
    // succeeds.
    fs::create_directory(katalog / "zorbit3d" / "gamecontrollerdb.txt");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OtworzPady());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zorbit3d: " + (katalog / "zorbit3d" / "gamecontrollerdb.txt").string() +
                                                           ": cannot be read as a controller database (not a regular file)\n");

    // The config folder a file: the settings say so; the controllers say nothing more.
    fs::remove_all(katalog / "zorbit3d");
    // With zorbit3d itself a plain file, the database path cannot exist, and the layer prints
    // nothing.
    std::ofstream(katalog / "zorbit3d").close();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OtworzPady());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Pady, BezPadaNicSieNieDziejeASygnalyZostajaGrze)
{
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(OtworzPady());
    for (int i = 0; i < 5; ++i)
        ObsluzPady();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Odebrane.empty());
    // After opening and polling, SIGINT and SIGTERM must still have their default handlers, so the
    // game keeps control of them.
    for (int sygnal : {SIGINT, SIGTERM}) {
        struct sigaction teraz;
        sigaction(sygnal, nullptr, &teraz);
        EXPECT_EQ(teraz.sa_handler, SIG_DFL) << "signal " << sygnal;
    }
}

TEST_F(Pady, BezOdbiorcowPadySieNieOtwieraja)
{
    // With no receivers, opening fails before the game controller subsystem is started, as
    // SDL_WasInit confirms.
    UstawOdbiorcePadow(nullptr, nullptr);   // a replay registers none
    EXPECT_FALSE(OtworzPady());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

} // namespace
