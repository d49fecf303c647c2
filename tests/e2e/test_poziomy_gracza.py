"""The player's own levels on the real program: a folder of level texts or of map files played,
recorded and replayed with the same --levels, and refused by a replay with other levels; a faulty
level text, a missing folder or one without level 1 stops the start before the console question
and the window, with status 2."""
import os
import subprocess
import tempfile
import time
import unittest
import zlib

from przybornik import BEZ_EKRANU, BIN, ZRODLO, Gra, kolumna, plansza, powtorka, uruchom


def korytarz(*zmiany):
    """All walls but a corridor up the right edge: the player at its foot, four pellets above it."""
    return plansza(*kolumna(23, 23, "P...."), *zmiany, wnetrze="#")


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
            for folder, tekst in (("moje", korytarz()), ("inne", korytarz((23, 22, ".")))):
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
                         "moje/2.txt:24:24: another player start 'P' (the first is at 4:4)\n"),
                ("nie-ma", "zorbit3d: nie-ma: no such folder\n"),
                ("pusty", "zorbit3d: pusty: no level 1 (1.map or 1.txt)\n"),
            ]
            for folder, bledy in przypadki:
                with self.subTest(folder):
                    # No display and no answer: the start must stop before either is wanted.
                    wynik = bez_okna(["--levels", folder], katalog)
                    self.assertEqual((wynik.returncode, wynik.stdout, wynik.stderr), (2, "", bledy))

    def test_tekst_czyta_sie_jak_widzi_kamera(self):
        # Around the player's start in an open hall: a wall four cells to its left in the text and
        # one four lines above it. From the play camera the first stands left of the ball, the
        # second beyond it (up the screen); nothing stands right of it or nearer the camera.
        scianki = [(l, 8, "#") for l in range(10, 15)] + [(8, c, "#") for c in range(10, 15)]
        tekst = plansza((12, 12, "P"), (20, 20, "."), *scianki)
        with tempfile.TemporaryDirectory() as katalog:
            zapisz(os.path.join(katalog, "1.txt"), tekst)
            with Gra(odpowiedz=None, argumenty=["--window", "--levels", katalog]) as g:
                g.okno()
                g.klawisz("Return", "Return", "space")   # menu, new game, past the banner: play
                time.sleep(1)
                w, h, rgb = g.piksele()

        def cegly(x0, y0, x1, y1):
            """The share of brick-red pixels in the rectangle: the inner walls' texture."""
            ile = sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2)
                      if rgb[3 * (y * w + x)] > rgb[3 * (y * w + x) + 1] + 60)
            return ile / (((x1 - x0) // 2) * ((y1 - y0) // 2))

        lewo, prawo = cegly(0, 2 * h // 5, w // 3, 7 * h // 10), cegly(2 * w // 3, 2 * h // 5, w, 7 * h // 10)
        gora, dol = cegly(w // 3, 0, 2 * w // 3, h // 3), cegly(w // 3, 2 * h // 3, 2 * w // 3, h)
        self.assertGreater(lewo, 0.03, (lewo, prawo))
        self.assertLess(prawo, 0.005, (lewo, prawo))
        self.assertGreater(gora, 0.03, (gora, dol))
        self.assertLess(dol, 0.005, (gora, dol))

    def test_demo_poziomu_tekstowego_z_wersji_11_odrzucone(self):
        # Version 1.1 named a level text by the checksum of its text; a demo now names the board it
        # compiles to, which the new reading of texts changed: a 1.1 demo of a text level is refused
        # in one line, never replayed on another board.
        tekst = korytarz()
        with tempfile.TemporaryDirectory() as katalog:
            zapisz(os.path.join(katalog, "moje", "1.txt"), tekst)
            with open(os.path.join(ZRODLO, "data", "mapy", "intro.map"), "rb") as f:
                intro = zlib.crc32(f.read())
            zapisz(os.path.join(katalog, "gra.demo"), "zorbit3d-demo 1 crc32 intro.map=%08x 1.txt=%08x\n"
                   "seed 1\nstart 0\nd\n" % (intro, zlib.crc32(tekst.encode())))
            wynik = powtorka("gra.demo", katalog, "--levels", "moje", env=dict(BEZ_EKRANU, ZORBIT_DANE=ZRODLO))
            self.assertEqual((wynik.returncode, wynik.stdout), (2, ""))
            self.assertTrue(wynik.stderr.endswith("gra.demo: recorded with other level files (1.txt differs)\n"),
                            wynik.stderr)


if __name__ == "__main__":
    uruchom(PoziomyGracza)
