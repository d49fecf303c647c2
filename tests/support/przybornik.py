r"""The test toolbox: the X server, the real game under test, screenshots and pixel reading,
for the end-to-end tests, the soak run, the sanitizer runs and the benchmarks.

    with Gra(odpowiedz="2\n") as g:
        wid = g.okno()
        g.klawisz("Return")
        g.zrzut("/tmp/a.png")
        status = g.czekaj_na_koniec(10)

Every Gra starts Xvfb on a free display, runs build/zorbit3d (ZORBIT_BIN, or the program
given) with the arguments given in a fresh working directory whose data/ is the repository's
(or the directory given as dane; none with dane=False), answers the console question, and on
leaving kills whatever is still running. Each game gets fresh, empty XDG_CONFIG_HOME,
XDG_DATA_HOME and XDG_STATE_HOME folders (unless env names its own), so that no test reads or
writes the real user's settings, scores and the editor's recovery copies. Importing the toolbox pins the language (LC_ALL, LANGUAGE) for
everything a test runs.

Finding it: this folder goes on PYTHONPATH, the one way for every Python script. CTest sets it
for the tests (cmake/python_testy.cmake), bench/raport.sh sets it itself, and a script run by
hand is run from the source root as

    PYTHONPATH=tests/support python3 tests/wytrwalosc/gra.py 600
    PYTHONPATH=tests/support bench/dzwiek_opoznienie.py

A shell script that needs a display (bench/fps.sh) runs its program through the toolbox:

    python3 tests/support/przybornik.py na_ekranie [--ekran 1600x1200x24] -- PROGRAM ARGS...
"""
import argparse
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

ZRODLO = os.environ.get("ZORBIT_ZRODLO", os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
BIN = os.path.abspath(os.environ.get("ZORBIT_BIN", os.path.join(ZRODLO, "build", "zorbit3d")))


def stala_cpp(naglowek, nazwa):
    """The value of `constexpr TYPE nazwa = N;` in src/naglowek: the game's own figures, read where
    they are written."""
    with open(os.path.join(ZRODLO, "src", naglowek)) as f:
        m = re.search(r"constexpr\s+[\w:]+\s+%s\s*=\s*(\d+)\s*;" % nazwa, f.read())
    if not m:
        raise RuntimeError("%s is not in src/%s" % (nazwa, naglowek))
    return int(m.group(1))


with open(os.path.join(ZRODLO, "CMakeLists.txt")) as _f:
    WERSJA = re.search(r"project\(Zorbit3D VERSION ([\d.]+)", _f.read()).group(1)   # the game's version
BOK = stala_cpp("state/stan.h", "MAX")                 # side of the board, in cells
MAX_DUCHOW = stala_cpp("state/stan.h", "MAX_DUCHOW")
# A level text's characters and the cell codes the game stores for them.
KODY = {znak: stala_cpp("board/mapa.h", "KOD_" + nazwa) for znak, nazwa in (
    (" ", "PODLOGA"), ("#", "SCIANA"), (".", "JEDZENIE"), ("G", "START_DUCHA"), ("B", "BONUS"),
    ("P", "START_ZORBITA"))}

with open(os.path.join(ZRODLO, "po", "LINGUAS")) as _f:   # the languages the game has catalogs for
    JEZYKI = " ".join(l for l in _f.read().splitlines() if not l.startswith("#")).split()
# Every program a test runs speaks the game's own words, whatever the runner's language: the
# game takes its language from these (a test that wants another one sets LANGUAGE or --lang).
JEZYK_TESTOW = {"LC_ALL": "C.UTF-8", "LANGUAGE": ""}
os.environ.update(JEZYK_TESTOW)

# The environment of a program that must run without any X display (a headless replay, --help...).
BEZ_EKRANU = {k: v for k, v in os.environ.items() if k != "DISPLAY"}


class BladE2E(Exception):
    pass


def swieze_xdg(katalog):
    """XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME as new empty folders inside katalog."""
    env = {}
    for zmienna, nazwa in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_STATE_HOME", "state")):
        env[zmienna] = os.path.join(katalog, nazwa)
        os.makedirs(env[zmienna])
    return env


@contextlib.contextmanager
def tymczasowe_xdg(prefix="zorbit-xdg-"):
    """A new temporary folder, removed afterwards, holding fresh XDG folders (see swieze_xdg):
    yields (the folder, the variables)."""
    with tempfile.TemporaryDirectory(prefix=prefix) as katalog:
        yield katalog, swieze_xdg(katalog)


def plansza(*zmiany, wnetrze=" "):
    """A level text: the wall ring round wnetrze, with (line, character, what) changes applied, 0-based."""
    w = [["#"] * BOK] + [["#"] + [wnetrze] * (BOK - 2) + ["#"] for _ in range(BOK - 2)] + [["#"] * BOK]
    for r, c, z in zmiany:
        w[r][c] = z
    return "".join("".join(r) + "\n" for r in w)


def wiersz(r, c, znaki):
    """Changes for plansza: znaki written along line r from character c on."""
    return [(r, c + i, z) for i, z in enumerate(znaki)]


def kolumna(r, c, znaki):
    """Changes for plansza: znaki written up the screen from line r, character c (to lower lines)."""
    return [(r - i, c, z) for i, z in enumerate(znaki)]


def komorki(tekst):
    """A map file's bytes: the cell codes of a level text's characters, the board's row after row.
    The text reads as the play camera shows the board: line l, character c is the cell
    [BOK-1-c][BOK-1-l] (src/board/poziom_tekst.h)."""
    linie = tekst.split("\n")
    return bytes(KODY[linie[BOK - 1 - c][BOK - 1 - r]] for r in range(BOK) for c in range(BOK))


# Where the editor draws, in a 640x480 window: the board's cells of 17 units from (8, 40) up, the
# palette's entries every 30 units down from 410 at x 445 (the overlay space has y upwards).
KOMORKA_EDYTORA, PLANSZA_EDYTORA_X, PLANSZA_EDYTORA_Y = 17, 8, 40
PALETA_X, PALETA_Y, ODSTEP_PALETY = 445, 410, 30


def punkt_edytora(linia, znak):
    """The window pixel at the middle of an editor's cell, by its line and character in the level text."""
    k = KOMORKA_EDYTORA
    return PLANSZA_EDYTORA_X + znak * k + k // 2, 480 - (PLANSZA_EDYTORA_Y + (BOK - 1 - linia) * k + k // 2)


def punkt_palety(klocek):
    """The window pixel on the palette's entry of the piece of key klocek (1 to 6)."""
    return PALETA_X + 10, 480 - (PALETA_Y - (klocek - 1) * ODSTEP_PALETY + 10)


def id_zestawu(poziomy):
    """The best scores' table name of a level set, as the game computes it: [(name, board bytes)]."""
    opis = "".join("%s=%08x\n" % (n, zlib.crc32(b)) for n, b in poziomy)
    return "wyniki-%08x.txt" % zlib.crc32(opis.encode())


def powtorka(demo, katalog, *argumenty, env=None, program=None, timeout=120):
    """The headless replay: PROGRAM --replay DEMO --dump ARGUMENTY in katalog, with no X display
    (env replaces BEZ_EKRANU) and no standard input; the CompletedProcess, its output as text."""
    return subprocess.run([program or BIN, "--replay", demo, "--dump", *argumenty], cwd=katalog,
                          env=BEZ_EKRANU if env is None else env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=timeout)


def xdotool(env, *argumenty, sprawdz=False):
    """xdotool's output on the display env names; with sprawdz a failure raises BladE2E."""
    wynik = subprocess.run(["xdotool", *argumenty], env=env, capture_output=True, timeout=30)
    if sprawdz and wynik.returncode != 0:
        raise BladE2E("xdotool %s failed: %s" % (argumenty[0], wynik.stderr.decode(errors="replace")))
    return wynik.stdout.decode(errors="replace")


def czekaj(warunek, timeout, opis):
    """Polls warunek() until it returns something truthy; raises after timeout seconds."""
    koniec = time.monotonic() + timeout
    while True:
        wynik = warunek()
        if wynik:
            return wynik
        if time.monotonic() > koniec:
            raise BladE2E("timed out waiting for " + opis)
        time.sleep(0.05)


class Xvfb:
    def __init__(self, ekran="1024x768x24"):
        odczyt, zapis = os.pipe()
        self.proces = subprocess.Popen(
            ["Xvfb", "-displayfd", str(zapis), "-noreset", "-nolisten", "tcp", "-screen", "0", ekran],
            pass_fds=(zapis,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(zapis)
        numer = b""
        koniec = time.monotonic() + 15
        while not numer.endswith(b"\n") and time.monotonic() < koniec:
            kawalek = os.read(odczyt, 16)
            if not kawalek:
                break
            numer += kawalek
        os.close(odczyt)
        if not numer.strip():
            self.zamknij()
            raise BladE2E("Xvfb did not start")
        self.display = ":" + numer.decode().strip()

    def zamknij(self):
        zakoncz(self.proces)


def zakoncz(proces):
    if proces.poll() is None:
        proces.send_signal(signal.SIGTERM)
        try:
            proces.wait(3)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait()


class Gra:
    def __init__(self, odpowiedz="2\n", dane=None, env=None, zamknij_wejscie=True, ekran="1024x768x24",
                 argumenty=(), program=None, przed_startem=None):
        self.odpowiedz = odpowiedz
        self.argumenty = list(argumenty)
        self.program = program or BIN
        self.przed_startem = przed_startem   # called with the working directory before the game starts
        self.dane = dane
        self.env_dodatkowe = env or {}
        self.zamknij_wejscie = zamknij_wejscie
        self.ekran = ekran
        self.wid = None
        self.szczyt_kib = None

    # -- lifecycle -------------------------------------------------------
    def __enter__(self):
        self.katalog = tempfile.mkdtemp(prefix="zorbit-e2e-")
        # Apart from the working directory, which a test may make read-only.
        self.domowy = tempfile.mkdtemp(prefix="zorbit-xdg-")
        if self.dane is not False:
            os.symlink(os.path.abspath(self.dane or os.path.join(ZRODLO, "data")), os.path.join(self.katalog, "data"))
        self.x = Xvfb(self.ekran)
        self.env = dict(os.environ)
        self.env.update({"DISPLAY": self.x.display, "SDL_AUDIODRIVER": "dummy"})
        self.env.update(swieze_xdg(self.domowy))
        self.env.update(self.env_dodatkowe)
        self.wyjscie_plik = open(os.path.join(self.katalog, "stdout.txt"), "w+b")
        self.bledy_plik = open(os.path.join(self.katalog, "stderr.txt"), "w+b")
        if self.przed_startem:
            self.przed_startem(self.katalog)
        try:
            self.proces = subprocess.Popen(
                [self.program] + self.argumenty, cwd=self.katalog, env=self.env,
                stdin=subprocess.PIPE if self.odpowiedz is not None else subprocess.DEVNULL,
                stdout=self.wyjscie_plik, stderr=self.bledy_plik)
        except Exception:
            self.x.zamknij()
            self.wyjscie_plik.close()
            self.bledy_plik.close()
            self._sprzatnij_katalogi()
            raise
        if self.odpowiedz is not None:
            self.proces.stdin.write(self.odpowiedz.encode())
            self.proces.stdin.flush()
            if self.zamknij_wejscie:
                self.proces.stdin.close()
        return self

    def __exit__(self, *wyjatek):
        try:
            zakoncz(self.proces)
        finally:
            self.x.zamknij()
            self.wyjscie_plik.close()
            self.bledy_plik.close()
            self._sprzatnij_katalogi()
        return False

    def _sprzatnij_katalogi(self):
        shutil.rmtree(self.katalog, ignore_errors=True)
        shutil.rmtree(self.domowy, ignore_errors=True)

    # -- looking at it ---------------------------------------------------
    def _x(self, *polecenie, sprawdz=True):
        wynik = subprocess.run(list(polecenie), env=self.env, capture_output=True, timeout=30)
        if sprawdz and wynik.returncode != 0:
            raise BladE2E("%s failed: %s" % (polecenie[0], wynik.stderr.decode(errors="replace")))
        return wynik.stdout.decode(errors="replace")

    def okno(self, timeout=20):
        """The id of the window titled Zorbit3D, once it is mapped."""
        def znajdz():
            if not self.dziala():
                raise BladE2E("the game ended with %s before its window showed:\n%s" % (self.proces.returncode, self.konsola()))
            ids = self._x("xdotool", "search", "--onlyvisible", "--name", "^Zorbit3D$", sprawdz=False).split()
            return ids[0] if ids else None
        self.wid = czekaj(znajdz, timeout, "the Zorbit3D window")
        return self.wid

    def geometria(self):
        """(x, y, width, height) of the game window on the screen."""
        tekst = self._x("xwininfo", "-id", self.okno())
        pola = {}
        for linia in tekst.splitlines():
            if ":" in linia:
                klucz, _, wartosc = linia.strip().partition(":")
                pola[klucz] = wartosc.strip()
        return (int(pola["Absolute upper-left X"]), int(pola["Absolute upper-left Y"]),
                int(pola["Width"]), int(pola["Height"]))

    def nazwa_okna(self):
        return self._x("xdotool", "getwindowname", self.okno()).strip()

    def klawisz(self, *nazwy, odstep=0.15):
        """Sends keys to the game window, one at a time, giving the game a moment after each.
        A key that ends the game may close the window while xdotool still talks to it: that
        is no fault when the game has ended by itself."""
        for nazwa in nazwy:
            try:
                self._x("xdotool", "key", "--window", self.okno(), nazwa)
            except BladE2E:
                self._odbierz(2)
                if self.dziala():
                    raise
                return
            time.sleep(odstep)

    def zrzut(self, sciezka):
        """A screenshot of the game window (PNG, or any format convert knows by extension)."""
        self._x("import", "-display", self.x.display, "-window", self.okno(), sciezka)
        return sciezka

    def piksele(self):
        """(width, height, rgb bytes, top row first) of the game window."""
        ppm = os.path.join(self.katalog, "zrzut.ppm")
        self._x("import", "-display", self.x.display, "-window", self.okno(), "-depth", "8", ppm)
        return czytaj_ppm(ppm)

    def konsola(self):
        self.wyjscie_plik.flush()
        with open(self.wyjscie_plik.name, "rb") as f:
            return f.read().decode(errors="replace")

    def bledy(self):
        self.bledy_plik.flush()
        with open(self.bledy_plik.name, "rb") as f:
            return f.read().decode(errors="replace")

    def dziala(self):
        return self._odbierz(0) is None

    def czekaj_na_koniec(self, timeout=10):
        """The game's exit status; raises if it is still running after timeout seconds. Once it
        has ended, szczyt_kib holds its peak resident memory over the whole run."""
        status = self._odbierz(timeout)
        if status is None:
            raise BladE2E("the game did not end within %s s" % timeout)
        return status

    def _odbierz(self, timeout):
        """Reaps the game if it ends within timeout seconds, keeping the peak memory that the kernel
        accounted to it (ru_maxrss, KiB); None while it runs."""
        if self.proces.returncode is not None:
            return self.proces.returncode
        koniec = time.monotonic() + timeout
        while True:
            pid, status, zuzycie = os.wait4(self.proces.pid, os.WNOHANG)
            if pid:
                self.proces.returncode = os.waitstatus_to_exitcode(status)
                self.szczyt_kib = zuzycie.ru_maxrss
                return self.proces.returncode
            if time.monotonic() >= koniec:
                return None
            time.sleep(0.02)


def klatki_dema(sciezka):
    """(frames drawn, milliseconds of game steps) of a recorded demo."""
    klatki = ms = 0
    with open(sciezka) as f:
        for linia in f:
            slowa = linia.split()
            razy = int(slowa[2][1:]) if len(slowa) > 2 and slowa[2].startswith("x") else 1
            if slowa and slowa[0] == "d":
                klatki += razy
            elif slowa and slowa[0] == "i":
                ms += int(slowa[1]) * razy
    return klatki, ms


def czytaj_ppm(sciezka):
    with open(sciezka, "rb") as f:
        dane = f.read()
    pola = []
    i = 0
    while len(pola) < 4:
        while dane[i:i + 1].isspace():
            i += 1
        if dane[i:i + 1] == b"#":
            while dane[i:i + 1] != b"\n":
                i += 1
            continue
        j = i
        while not dane[j:j + 1].isspace():
            j += 1
        pola.append(dane[i:j])
        i = j
    if pola[0] != b"P6" or pola[3] != b"255":
        raise BladE2E("not an 8-bit binary PPM: " + sciezka)
    return int(pola[1]), int(pola[2]), dane[i + 1:]


def uruchom(*klasy_testow):
    """Runs unittest.TestCase classes and exits with their status (for CTest)."""
    if not os.path.exists(BIN):
        print("game binary not found: " + BIN)
        sys.exit(1)
    zestaw = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(k) for k in klasy_testow)
    wynik = unittest.TextTestRunner(verbosity=2).run(zestaw)
    sys.exit(0 if wynik.wasSuccessful() else 1)


def na_ekranie(argv):
    """na_ekranie [--ekran WxHxD] -- PROGRAM ARGS...: runs the program on a fresh Xvfb of its
    own, with no sound device and fresh XDG folders, and returns its exit status."""
    parser = argparse.ArgumentParser(prog="przybornik.py na_ekranie", description=na_ekranie.__doc__)
    parser.add_argument("--ekran", default="1024x768x24", help="the screen, WxHxDEPTH")
    parser.add_argument("komenda", nargs="+")
    a = parser.parse_args(argv)
    x = Xvfb(a.ekran)
    try:
        with tymczasowe_xdg() as (_, xdg):
            env = dict(os.environ, DISPLAY=x.display, SDL_AUDIODRIVER="dummy", **xdg)
            return subprocess.run(a.komenda, env=env).returncode
    finally:
        x.zamknij()


if __name__ == "__main__":
    if sys.argv[1:2] != ["na_ekranie"]:
        sys.exit(__doc__)
    sys.exit(na_ekranie(sys.argv[2:]))
