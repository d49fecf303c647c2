// The machine's answers on POSIX and Linux (and in a page, through emscripten's): the login, the
// local date, /proc/self/exe, getenv.
#include "platform/maszyna.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
std::string LoginUzytkownika()
{
    return "gracz";   // a page has no login: its player is "gracz" until the name field says otherwise
}
#else
namespace {

bool Niepusty(const char* s)
{
    return s != nullptr && s[0] != '\0';
}

} // namespace

std::string LoginUzytkownika()
{
    char bufor[LOGIN_NAME_MAX + 1] = {};
    if (getlogin_r(bufor, sizeof bufor) == 0 && Niepusty(bufor))
        return bufor;
    const passwd* pw = getpwuid(geteuid());
    if (pw != nullptr && Niepusty(pw->pw_name))
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return Niepusty(user) ? user : "?";
}
#endif

std::string DataLokalna()
{
    const std::time_t teraz = std::time(nullptr);
    std::tm czas{};
    char data[32];
    if (localtime_r(&teraz, &czas) == nullptr || czas.tm_year < -1900 || czas.tm_year > 9999 - 1900)
        return "1970-01-01";
    std::strftime(data, sizeof data, "%Y-%m-%d", &czas);
    return data;
}

std::string SciezkaProgramu()
{
    char bufor[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", bufor, sizeof bufor);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof bufor)
        return "";
    return std::string(bufor, static_cast<std::size_t>(n));
}

const char* ZmiennaSrodowiska(const char* nazwa)
{
    return std::getenv(nazwa);
}
