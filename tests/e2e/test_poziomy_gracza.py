"""The player's own levels on the real program: a folder of level texts or of map files played,
recorded and replayed with the same --levels, and refused by a replay with other levels; a faulty
level text, a missing folder or one without level 1 stops the start before the console question
and the window, with status 2."""
import os
import subprocess
import tempfile
import time
import unittest

from przybornik import BEZ_EKRANU, BIN, ZRODLO, Gra, plansza, powtorka, uruchom, wiersz


def korytarz(*zmiany):
    """All walls but a corridor along line 1: the player at its start, four pellets after it."""
    return plansza(*wiersz(1, 1, "P...."), *zmiany, wnetrze="#")


def zapisz(sciezka, tekst):
    os.makedirs(os.path.dirname(sciezka), exist_ok=True)
    with open(sciezka, "w", newline="") as f:
        f.write(tekst)


def bez_okna(argumenty, katalog, env=BEZ_EKRANU):
    return subprocess.run([BIN] + argumenty, cwd=katalog, env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60)


class PoziomyGracza(unittest.TestCase):
    def test_zagrane_nagrane_i_odtworzone_z_tymi_samymi_poziomami(self):
        for rodzaj in ("txt", "map"):
            with self.subTest(rodzaj):
                self.zagraj_i_odtworz(rodzaj)

    def zagraj_i_odtworz(self, rodzaj):
        def poziomy(katalog):
            # Relative, from a working directory without data/: the game changes into the
            # repository's data folder, and the levels must still be found. "inne" holds another
            # board under the same name.
            for folder, tekst in (("moje", korytarz()), ("inne", korytarz((2, 1, ".")))):
                zrodlo = os.path.join(katalog, "zrodla", folder, "1.txt")
                zapisz(zrodlo, tekst)
                os.makedirs(os.path.join(katalog, folder))
                if rodzaj == "txt":
                    os.link(zrodlo, os.path.join(katalog, folder, "1.txt"))
                else:
                    wynik = bez_okna(["--compile-level", folder, zrodlo], katalog)
                    self.assertEqual((wynik.returncode, wynik.stdout, wynik.stderr), (0, "", ""))

        env = {"ZORBIT_DANE": ZRODLO}
        with Gra(odpowiedz=None, dane=False, env=env, przed_startem=poziomy,
                 argumenty=["--window", "--levels", "moje", "--record", "gra.demo"]) as g:
            g.okno()
            g.klawisz("Return", "Return", "Up", "Return")   # menu, new game, the wish, play
            time.sleep(5)                                   # about 2 s to eat the corridor; no level 2: the end
            g.proces.terminate()
            self.assertEqual(g.czekaj_na_koniec(10), 128 + 15)
            with open(os.path.join(g.katalog, "gra.demo")) as f:
                self.assertIn(" 1.%s=" % rodzaj, f.readline())

            dump_env = dict(BEZ_EKRANU, ZORBIT_DANE=ZRODLO)
            zrzut = powtorka("gra.demo", g.katalog, "--levels", "moje", env=dump_env)
            self.assertEqual(zrzut.returncode, 0, zrzut.stderr)
            linie = zrzut.stdout.splitlines()
            # The corridor's four pellets, then no level 2: the end.
            self.assertTrue(any(" Gra level 1 " in l and " player 1," in l for l in linie), linie)
            self.assertTrue(any(" KoniecTemp level 2 score 4 lives 3 pellets 0 " in l for l in linie), linie)
            self.assertEqual(linie[-1], "level 2, score 4, lives 3")

            # Without the folder, or with other levels of the same names, it is refused.
            for argumenty, roznica in (([], "1.%s differs" % rodzaj), (["--levels", "inne"], "1.%s differs" % rodzaj)):
                inny = powtorka("gra.demo", g.katalog, *argumenty, env=dump_env)
                self.assertEqual((inny.returncode, inny.stdout), (2, ""))
                self.assertTrue(inny.stderr.endswith("gra.demo: recorded with other level files (%s)\n" % roznica),
                                inny.stderr)

    def test_bledny_poziom_zatrzymuje_start(self):
        with tempfile.TemporaryDirectory() as katalog:
            zapisz(os.path.join(katalog, "moje", "1.txt"), korytarz())
            zapisz(os.path.join(katalog, "moje", "2.txt"), korytarz((0, 7, " "), (3, 3, "P")))
            os.makedirs(os.path.join(katalog, "pusty"))
            przypadki = [
                ("moje", "moje/2.txt:1:8: border cell is not a wall '#'\n"
                         "moje/2.txt:4:4: another player start 'P' (the first is at 2:2)\n"),
                ("nie-ma", "zorbit3d: nie-ma: no such folder\n"),
                ("pusty", "zorbit3d: pusty: no level 1 (1.map or 1.txt)\n"),
            ]
            for folder, bledy in przypadki:
                with self.subTest(folder):
                    # No display and no answer: the start must stop before either is wanted.
                    wynik = bez_okna(["--levels", folder], katalog)
                    self.assertEqual((wynik.returncode, wynik.stdout, wynik.stderr), (2, "", bledy))


if __name__ == "__main__":
    uruchom(PoziomyGracza)
