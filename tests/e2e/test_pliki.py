"""Files that are not what they claim, on the real program: a FIFO, a link to /dev/zero, a file
the player cannot read, one far too large, links the player keeps, a window larger than the
screen, an accented letter in a level text, and signals while the game waits. Each case runs
under a timeout and checks the one line the game says, its exit status, and that the player's
bytes are still there as they were (or, through a link, changed only at the link's target)."""
import collections
import os
import signal
import subprocess
import tempfile
import time
import unittest

from przybornik import (BEZ_EKRANU, BIN, BOK, ZRODLO, Gra, czekaj, id_zestawu, komorki, plansza, swieze_xdg, uruchom,
                        wiersz)

NIKT = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]   # an ordinary user: modes bind
DEMO = os.path.join(ZRODLO, "tests", "demo", "menu.demo")
NAJWIEKSZE_DEMO = 16 << 20
Z_DANYMI = dict(BEZ_EKRANU, ZORBIT_DANE=ZRODLO)   # no "no data/" line beside the one looked for


def korytarz(znak="."):
    """A clean level text: all walls but a corridor along row 1, the player and four pellets;
    znak in place of the last pellet."""
    return plansza(*wiersz(1, 1, "P..." + znak), wnetrze="#")


def zapisz(sciezka, tresc, tryb=0o644):
    os.makedirs(os.path.dirname(sciezka), exist_ok=True)
    with open(sciezka, "wb") as f:
        f.write(tresc.encode() if isinstance(tresc, str) else tresc)
    os.chmod(sciezka, tryb)


def fifo(sciezka):
    os.makedirs(os.path.dirname(sciezka), exist_ok=True)
    os.mkfifo(sciezka)


def do_zera(sciezka):
    os.makedirs(os.path.dirname(sciezka), exist_ok=True)
    os.symlink("/dev/zero", sciezka)


def stan(sciezka):
    """What a path holds, to compare before and after: a link's target, a FIFO, or the bytes."""
    if os.path.islink(sciezka):
        return ("link", os.readlink(sciezka))
    if not os.path.isfile(sciezka):
        return ("fifo" if os.path.exists(sciezka) else "brak",)
    with open(sciezka, "rb") as f:
        return ("plik", f.read())


# Each case without a window: how the folder is laid out (zrob(katalog)), the arguments, the
# standard input, whether it runs as an ordinary user, the exit status, the one line expected
# (on standard error, or on standard output for --check-level; {k} is the folder), and the
# paths whose contents must come through unchanged.
Bez = collections.namedtuple("Bez", "zrob argumenty status linia wyjscie wejscie nikt chronione",
                             defaults=("stderr", None, False, ()))
BEZ_OKNA = {
    "fifo_tekst_sprawdzany": Bez(lambda k: fifo(k + "/moje/1.txt"), ["--check-level", "moje/1.txt"], 1,
                                 "moje/1.txt:1:1: cannot read the file (not a regular file)", "stdout"),
    "fifo_tekst_w_folderze": Bez(lambda k: fifo(k + "/moje/1.txt"), ["--levels", "moje", "--scores"], 2,
                                 "moje/1.txt: cannot read the file (not a regular file)"),
    "fifo_mapa_w_folderze": Bez(lambda k: fifo(k + "/moje/1.map"), ["--levels", "moje"], 2,
                                "moje/1.map: cannot read the file (not a regular file)"),
    "fifo_demo": Bez(lambda k: fifo(k + "/gra.demo"), ["--replay", "gra.demo", "--dump"], 2,
                     "zorbit3d: {k}/gra.demo: cannot be read (not a regular file)"),
    "mapa_do_dev_zero": Bez(lambda k: do_zera(k + "/moje/1.map"), ["--levels", "moje", "--scores"], 2,
                            "moje/1.map: cannot read the file (not a regular file)"),
    "demo_dev_zero": Bez(lambda k: None, ["--replay", "/dev/zero", "--dump"], 2,
                         "zorbit3d: /dev/zero: cannot be read (not a regular file)"),
    # A pipe is refused at once, whatever flows in it: the replay reads demos from files.
    "demo_z_niekonczacego_sie_wejscia": Bez(lambda k: None, ["--replay", "/dev/stdin", "--dump"], 2,
                                            "zorbit3d: /dev/stdin: cannot be read (not a regular file)",
                                            wejscie=["yes", "d"]),
    "demo_za_duze": Bez(lambda k: zapisz(k + "/gra.demo", open(DEMO, "rb").read() + b"d\n" * (NAJWIEKSZE_DEMO // 2)),
                        ["--replay", "gra.demo", "--dump"], 2,
                        "zorbit3d: {k}/gra.demo: cannot be read (over %d bytes)" % NAJWIEKSZE_DEMO,
                        chronione=["gra.demo"]),
    "mapa_nie_do_czytania": Bez(lambda k: zapisz(k + "/moje/1.map", bytes(BOK * BOK), 0o000),
                                ["--levels", "moje", "--scores"], 2,
                                "moje/1.map: cannot read the file (Permission denied)", nikt=True,
                                chronione=["moje/1.map"]),
    "folder_nie_do_czytania": Bez(lambda k: (zapisz(k + "/moje/1.map", bytes(BOK * BOK)), os.chmod(k + "/moje", 0o300)),
                                  ["--levels", "moje"], 2, "zorbit3d: moje: Permission denied", nikt=True),
    "tekst_za_duzy": Bez(lambda k: zapisz(k + "/moje/1.txt", korytarz() * 200), ["--check-level", "moje/1.txt"], 1,
                         "moje/1.txt:1:1: cannot read the file (over 65536 bytes)", "stdout"),
    "litera_z_akcentem": Bez(lambda k: zapisz(k + "/moje/1.txt", korytarz("\u00e9")), ["--check-level", "moje/1.txt"], 1,
                             "moje/1.txt:2:6: unknown character '\u00e9' (U+00E9)", "stdout",
                             chronione=["moje/1.txt"]),
    "bajt_spoza_utf8": Bez(lambda k: zapisz(k + "/moje/1.txt", korytarz("\udcff").encode(errors="surrogateescape")),
                           ["--check-level", "moje/1.txt"], 1, "moje/1.txt:2:6: unknown character '\\xff'", "stdout"),
}


class BezOkna(unittest.TestCase):
    def test_kazdy_przypadek_jedna_linia_i_status(self):
        for nazwa, p in BEZ_OKNA.items():
            with self.subTest(nazwa), tempfile.TemporaryDirectory(prefix="zorbit-pliki-") as k:
                os.chmod(k, 0o755)
                p.zrob(k)
                przed = {c: stan(os.path.join(k, c)) for c in p.chronione}
                wejscie = subprocess.Popen(p.wejscie, stdout=subprocess.PIPE) if p.wejscie else None
                wynik = subprocess.run((NIKT if p.nikt else []) + [BIN] + p.argumenty, cwd=k, env=Z_DANYMI,
                                       stdin=wejscie.stdout if wejscie else subprocess.DEVNULL,
                                       capture_output=True, text=True, timeout=20)
                if wejscie:
                    wejscie.kill()
                    wejscie.wait()
                linie = getattr(wynik, p.wyjscie)
                self.assertEqual((wynik.returncode, linie), (p.status, p.linia.format(k=k) + "\n"),
                                 wynik.stdout + wynik.stderr)
                self.assertEqual({c: stan(os.path.join(k, c)) for c in p.chronione}, przed)


class ZOknem(unittest.TestCase):
    """The player's files through a played game: settings the game could not read are left as
    they were, whatever the player changes; settings and best scores kept as links stay links."""

    def zagraj(self, klawisze, przygotuj, nikt=False):
        """Plays in a window with fresh XDG folders, after przygotuj() has laid out the player's files
        (self.domowy, self.konfiguracja); (status, standard error)."""
        self.domowy = tempfile.mkdtemp(prefix="zorbit-pliki-")
        os.chmod(self.domowy, 0o755)
        env = swieze_xdg(self.domowy)
        self.konfiguracja = os.path.join(env["XDG_CONFIG_HOME"], "zorbit3d")
        opcje = dict(program="setpriv", argumenty=NIKT[1:] + [BIN, "--window"]) if nikt else \
            dict(argumenty=["--window"])
        with Gra(odpowiedz=None, env=env, przed_startem=lambda k: (os.chmod(k, 0o755), przygotuj()), **opcje) as g:
            g.okno()
            g.klawisz(*klawisze)
            return g.czekaj_na_koniec(20), g.bledy()

    def test_ustawienia_ktorych_nie_przeczytano_zostaja(self):
        przypadki = {
            "nie_do_czytania": (lambda p: zapisz(p, "camera-height = 12\n", 0o000), "Permission denied"),
            "za_duze": (lambda p: zapisz(p, "# mine\n" * 10000), "over 65536 bytes"),
            "fifo": (fifo, "not a regular file"),
            "do_dev_zero": (do_zera, "not a regular file"),
        }
        for nazwa, (zrob, powod) in przypadki.items():
            with self.subTest(nazwa):
                przed = {}

                def przygotuj():
                    plik = os.path.join(self.konfiguracja, "ustawienia")
                    zrob(plik)
                    os.chmod(self.konfiguracja, 0o777)   # the game could write there
                    przed[plik] = stan(plik)
                status, bledy = self.zagraj(("space", "m", "Prior", "Down", "Return"), przygotuj,
                                            nikt=nazwa == "nie_do_czytania")
                self.assertEqual(status, 0, bledy)
                (plik, bylo), = przed.items()
                self.assertIn("zorbit3d: %s: %s; default settings used, and this run's changes will not be kept\n"
                              % (plik, powod), bledy)
                self.assertEqual(stan(plik), bylo)
                self.assertEqual(os.listdir(self.konfiguracja), ["ustawienia"])

    def test_ustawienia_przez_dowiazanie_z_komentarzami(self):
        def przygotuj():
            zapisz(os.path.join(self.domowy, "kropki", "ustawienia"),
                   "# my dotfiles\ncamera-height = 12  \nfuture-key = 3\n", 0o640)
            os.makedirs(self.konfiguracja)
            os.symlink("../../kropki/ustawienia", os.path.join(self.konfiguracja, "ustawienia"))
        status, bledy = self.zagraj(("space", "m", "Down", "Return"), przygotuj)
        self.assertEqual((status, bledy), (0, ""))
        self.assertEqual(os.readlink(os.path.join(self.konfiguracja, "ustawienia")), "../../kropki/ustawienia")
        cel = os.path.join(self.domowy, "kropki", "ustawienia")
        self.assertEqual(stan(cel), ("plik", b"# my dotfiles\ncamera-height = 12\nfuture-key = 3\n"
                                             b"sound = off\nshow-fps = off\n"))
        self.assertEqual(os.stat(cel).st_mode & 0o777, 0o640)
        self.assertEqual(os.listdir(os.path.dirname(cel)), ["ustawienia"])

    def test_wyniki_przez_dowiazanie(self):
        """A corridor of four pellets and no level 2: the end screen enters the game, which is then
        left by a kill, as a player may."""
        tekst = korytarz().encode()
        with open(os.path.join(ZRODLO, "data", "mapy", "intro.map"), "rb") as f:
            tabela = id_zestawu([("intro.map", f.read()), ("1.txt", komorki(korytarz()))])
        domowy = tempfile.mkdtemp(prefix="zorbit-pliki-")
        env = swieze_xdg(domowy)
        folder = os.path.join(env["XDG_DATA_HOME"], "zorbit3d")
        cel = os.path.join(domowy, "kropki", tabela)
        stary = b"zorbit3d-scores 1\n1\t1\t2026-01-01\tktos\n"

        def przygotuj(k):
            zapisz(os.path.join(k, "moje", "1.txt"), tekst)
            zapisz(cel, stary)
            os.makedirs(folder)
            os.symlink(cel, os.path.join(folder, tabela))
        with Gra(odpowiedz=None, env=env, argumenty=["--window", "--levels", "moje"], przed_startem=przygotuj) as g:
            g.okno()
            g.klawisz("Return", "Return", "Right", "Return")   # menu, new game, the wish, play
            czekaj(lambda: stan(cel) != ("plik", stary), 30, "the table at the link's target")
            g.proces.kill()
            g.czekaj_na_koniec(10)
            self.assertEqual(g.bledy(), "")
        self.assertEqual(os.readlink(os.path.join(folder, tabela)), cel)
        linie = stan(cel)[1].decode().splitlines()
        self.assertEqual((len(linie), linie[2]), (3, "1\t1\t2026-01-01\tktos"), linie)
        self.assertEqual(os.listdir(os.path.dirname(cel)), [tabela])


class OknoISygnaly(unittest.TestCase):
    def test_okno_wieksze_niz_ekran(self):
        with Gra(odpowiedz=None, argumenty=["-geometry", "99999x99999", "--window"]) as g:
            self.assertEqual(g.geometria()[2:], (1024, 768))
            g.klawisz("space", "Down", "Return")
            self.assertEqual(g.czekaj_na_koniec(10), 0, g.bledy())
            self.assertEqual(g.bledy(), "zorbit3d: a 99999x99999 window is larger than the 1024x768 screen;"
                                        " it is 1024x768\n")

    def test_sygnal_konczy_gre_ktora_czeka(self):
        """The exit sound holds the game for three seconds (ten minutes long, at one sample a
        second), after which it would leave with status 0. A SIGTERM meanwhile ends it with 143:
        the main loop is not free to see it, so a second after it the game ends all the same. A
        second signal ends it at once, with that signal's status. Each keeps the demo so far."""
        for sygnaly, status in (([signal.SIGTERM], 128 + signal.SIGTERM),
                                ([signal.SIGTERM, signal.SIGINT], 128 + signal.SIGINT)):
            with self.subTest(sygnaly), tempfile.TemporaryDirectory(prefix="zorbit-pliki-") as dane:
                for nazwa in ("mapy", "gfx"):
                    os.symlink(os.path.join(ZRODLO, "data", nazwa), os.path.join(dane, nazwa))
                os.makedirs(os.path.join(dane, "sfx"))
                for nazwa in os.listdir(os.path.join(ZRODLO, "data", "sfx")):
                    if nazwa != "menu2.wav":
                        os.symlink(os.path.join(ZRODLO, "data", "sfx", nazwa), os.path.join(dane, "sfx", nazwa))
                zapisz(os.path.join(dane, "sfx", "menu2.wav"), wav_na_dziesiec_minut())
                with Gra(odpowiedz=None, dane=dane, argumenty=["--window", "--record", "gra.demo"]) as g:
                    g.okno()
                    demo = os.path.join(g.katalog, "gra.demo")
                    czekaj(lambda: os.path.exists(demo) and os.path.getsize(demo) > 0, 10, "the demo's first frames")
                    g.klawisz("space", "Down", "Return")
                    time.sleep(0.3)
                    for s in sygnaly:
                        g.proces.send_signal(s)
                    self.assertEqual(g.czekaj_na_koniec(10), status, g.bledy())
                    with open(demo) as f:
                        self.assertTrue(f.readline().startswith("zorbit3d-demo 1 "))


def wav_na_dziesiec_minut():
    """A mono 8-bit WAV of 600 samples at 1 Hz: ten minutes that cost 600 bytes."""
    dane = bytes([128, 255] * 300)
    fmt = (b"fmt " + (16).to_bytes(4, "little") + (1).to_bytes(2, "little") + (1).to_bytes(2, "little")
           + (1).to_bytes(4, "little") + (1).to_bytes(4, "little") + (1).to_bytes(2, "little") + (8).to_bytes(2, "little"))
    tresc = b"WAVE" + fmt + b"data" + len(dane).to_bytes(4, "little") + dane
    return b"RIFF" + len(tresc).to_bytes(4, "little") + tresc


if __name__ == "__main__":
    uruchom(BezOkna, ZOknem, OknoISygnaly)
