"""The machine is reached only through src/platform, read from the build itself: every symbol a
room's compiled code leaves undefined is listed with nm. Of those the C library defines, a room may
use only the few that touch nothing outside the process (memory, text); and no room may use the
C++ library's ways to the machine (file streams, the file system beyond path arithmetic, clocks,
sleeping, threads, the random device). The platform's own code must show such calls, or the check
would prove nothing. Run as: test_maszyna.py NM LIBC_SO_SCRIPT ROOM=FILE[,FILE...]..."""
import re
import subprocess
import sys

from test_pokoje import zglos

# The C library's functions a room may call: they work on memory and text alone. __cxa_atexit is
# how the compiler destroys static objects; a room's own exit work goes through the platform.
# __libc_single_threaded is a flag that the C++ library's shared pointers read to skip atomics.
CZYSTE = {"memchr", "memcmp", "memcpy", "memmove", "memset", "snprintf", "sscanf", "__isoc99_sscanf", "strchr",
          "strcmp", "strlen", "strstr", "__cxa_atexit", "__stack_chk_fail", "__libc_single_threaded"}

# The C++ library's calls to the machine, by their demangled names.
MASZYNA_CXX = re.compile(r"std::filesystem::(?!__cxx11::path\b)"
                         r"|std::basic_(if|of|f)stream|std::basic_filebuf"
                         r"|std::chrono::.*::now\(|std::this_thread::|std::thread::|std::random_device")

# What proves the check can see: the platform's files reach the machine this way.
WIDOCZNE_W_PLATFORMIE = {"open", "read", "rename", "readlink", "getenv", "time"}


def niezdefiniowane(nm, pliki):
    """{(symbol, demangled)} that the files leave undefined."""
    symbole = set()
    for plik in pliki:
        surowe = subprocess.run([nm, "-u", plik], capture_output=True, text=True, check=True).stdout
        czytelne = subprocess.run([nm, "-u", "-C", plik], capture_output=True, text=True, check=True).stdout
        for s, c in zip(surowe.splitlines(), czytelne.splitlines()):
            if s.strip().startswith("U "):
                symbole.add((s.split()[-1].split("@")[0], c.strip()[2:]))
    return symbole


def funkcje_libc(nm, skrypt):
    """What the C library defines: the linker's libc.so is a script naming the shared library and
    the static part beside it (atexit lives there)."""
    with open(skrypt, errors="replace") as f:
        czesci = re.findall(r"(/\S+\.(?:so[.\d]*|a))\b", f.read())
    nazwy = set()
    for czesc in czesci:
        opcje = ["--defined-only"] + ([] if czesc.endswith(".a") else ["-D"])
        wyjscie = subprocess.run([nm] + opcje + [czesc], capture_output=True, text=True, check=True).stdout
        nazwy |= {l.split()[-1].split("@")[0] for l in wyjscie.splitlines() if len(l.split()) == 3}
    return nazwy


def main():
    nm, libc, pokoje = sys.argv[1], sys.argv[2], sys.argv[3:]
    z_libc = funkcje_libc(nm, libc)
    bledy = []
    for pozycja in pokoje:
        pokoj, _, pliki = pozycja.partition("=")
        symbole = niezdefiniowane(nm, pliki.split(","))
        if pokoj == "platform":
            brak = WIDOCZNE_W_PLATFORMIE - {s for s, _ in symbole}
            if brak:
                bledy.append("platform: the check sees none of " + ", ".join(sorted(brak)))
            continue
        for surowy, czytelny in sorted(symbole):
            if (surowy in z_libc and surowy not in CZYSTE) or MASZYNA_CXX.search(czytelny):
                bledy.append(f"{pokoj}: calls {czytelny}, which only src/platform may")
    return zglos(bledy, "only src/platform reaches the machine")


if __name__ == "__main__":
    sys.exit(main())
