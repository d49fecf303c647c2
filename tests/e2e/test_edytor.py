#!/usr/bin/env python3
"""The level editor on the real program, driven with xdotool's mouse and keys: painting in strokes,
undo and redo, the faults marked and named in the status line (which the editor also prints on
standard output), saving and opening again, a folder's levels page by page, the guard before
unsaved work is left, the recovery copy after a killed window, a read-only folder, and F5's play
with the way back.

    cmake --build build --target odnow_zrzut_edytora   # redraw the README's picture of the editor
"""
import os
import shutil
import signal
import sys
import tempfile
import time
import unittest

from przybornik import (BIN, ZRODLO, Gra, czekaj, plansza, punkt_edytora as punkt, punkt_palety, tymczasowe_xdg, uruchom,
                        wiersz)

SCIANA, JEDZENIE, GRACZ = 1, 2, 5   # keys of the palette
ZRZUT = os.path.join(ZRODLO, "docs", "zrzut-edytora.png")


class Edytor:
    """The editor of one level under test: its window, the mouse and the status lines it printed."""

    def __init__(self, g):
        self.g = g
        self.wid = g.okno()

    def mysz(self, *polecenia):
        self.g._x("xdotool", *polecenia)
        time.sleep(0.1)

    def kliknij(self, linia, znak, przycisk="1"):
        x, y = punkt(linia, znak)
        self.mysz("mousemove", "--window", self.wid, str(x), str(y), "click", przycisk)

    def pociagnij(self, od, do):
        """Left button down on cell od, moved cell by cell along its line to do, then up."""
        (l, c0), c1 = od, do
        self.mysz("mousemove", "--window", self.wid, *map(str, punkt(l, c0)), "mousedown", "1")
        for c in range(c0 + 1, c1 + 1):
            self.mysz("mousemove", "--window", self.wid, *map(str, punkt(l, c)))
        self.mysz("mouseup", "1")

    def wybierz_myszka(self, klocek):
        self.mysz("mousemove", "--window", self.wid, *map(str, punkt_palety(klocek)), "click", "1")

    def status(self, linia, timeout=5):
        """Waits until the status line last printed is linia."""
        czekaj(lambda: self.g.konsola().splitlines()[-1:] == [linia], timeout,
               "the status %r (last: %r)" % (linia, self.g.konsola().splitlines()[-1:]))

    def czysty_poziom(self):
        """The player's start bottom right and a row of pellets along the near side: no fault."""
        self.g.klawisz(str(GRACZ))
        self.kliknij(23, 23)
        self.wybierz_myszka(JEDZENIE)
        self.pociagnij((23, 1), 22)
        self.status("no faults: the level plays")

    def czerwone(self, linia, znak):
        """The share of pure red pixels in a cell: its fault mark."""
        w, h, rgb = self.g.piksele()
        x0, y0 = punkt(linia, znak)
        piksele = [rgb[3 * (y * w + x):3 * (y * w + x) + 3] for y in range(y0 - 8, y0 + 9) for x in range(x0 - 8, x0 + 9)]
        return sum(1 for r, g, b in piksele if r > 200 and g < 60 and b < 60) / len(piksele)

    def w_edytorze(self):
        """The editor's dark background at the window's right edge, where nothing is drawn."""
        w, _, rgb = self.g.piksele()
        r, g, b = rgb[3 * (240 * w + 636):3 * (240 * w + 636) + 3]
        return r < 50 and g < 50 and b < 60


class TestEdytor(unittest.TestCase):
    def setUp(self):
        self.katalog = self.enterContext(tempfile.TemporaryDirectory(prefix="zorbit-edytor-"))
        self.plik = os.path.join(self.katalog, "poziom.txt")
        _, self.xdg = self.enterContext(tymczasowe_xdg("zorbit-edytor-xdg-"))

    def edytuj(self, sciezka=None, **opcje):
        return Gra(odpowiedz=None, argumenty=["--edit", sciezka or self.plik], env=self.xdg, **opcje)

    def test_malowanie_cofanie_zapis_i_ponowne_otwarcie(self):
        with self.edytuj() as g:
            e = Edytor(g)
            e.status("1:1: no player start 'P' (1 of 2 faults)")
            e.czysty_poziom()
            g.klawisz("ctrl+z")
            e.status("1:1: no pellet '.'")
            g.klawisz("ctrl+y")
            e.status("no faults: the level plays")
            e.kliknij(23, 10, przycisk="3")   # the right button: floor
            e.kliknij(0, 5)                   # the ring stays wall
            g.klawisz("ctrl+s")
            e.status("saved poziom.txt")
            g.klawisz("Escape")
            self.assertEqual(g.czekaj_na_koniec(10), 0)
        oczekiwany = plansza(*wiersz(23, 1, "." * 9 + " " + "." * 12 + "P"))
        with open(self.plik) as f:
            self.assertEqual(f.read(), oczekiwany)
        with self.edytuj() as g:
            e = Edytor(g)
            e.status("no faults: the level plays")
            g.klawisz("Escape")   # nothing unsaved: it leaves at once
            self.assertEqual(g.czekaj_na_koniec(10), 0)

    def test_bledy_oznaczone_na_planszy(self):
        with self.edytuj() as g:
            e = Edytor(g)
            e.status("1:1: no player start 'P' (1 of 2 faults)")
            czekaj(lambda: e.czerwone(0, 0) > 0.1, 5, "the corner marked")
            e.czysty_poziom()
            czekaj(lambda: e.czerwone(0, 0) == 0, 5, "the corner's mark gone")
            g.klawisz(str(SCIANA))
            for l, c in ((4, 5), (6, 5), (5, 4), (5, 6)):
                e.kliknij(l, c)
            g.klawisz(str(JEDZENIE))
            e.kliknij(5, 5)
            e.status("6:6: pellet cannot be reached from the player start")
            czekaj(lambda: e.czerwone(5, 5) > 0.1, 5, "the walled-in pellet marked")
            self.assertEqual(e.czerwone(5, 7), 0)

    def test_strony_folderu(self):
        moje = os.path.join(self.katalog, "moje")
        os.makedirs(moje)
        with open(os.path.join(moje, "1.txt"), "w") as f:
            f.write(plansza(*wiersz(23, 22, ".P")))
        nowy = "1:1: no player start 'P' (1 of 2 faults)"
        with self.edytuj(moje) as g:
            e = Edytor(g)
            e.status("no faults: the level plays")
            g.klawisz("Prior")                  # no level before the first
            g.klawisz("Next")                   # the page after the last begins a new level
            e.status(nowy)
            g.klawisz("Next")                   # which must be saved before another follows it
            e.status("save this level first: the levels are played in order")
            e.kliknij(5, 5)
            g.klawisz("Prior")                  # unsaved: asked first, and the second press leaves it
            e.status("unsaved changes: Page Up again leaves them, Ctrl+S saves")
            g.klawisz("Prior")
            e.status("no faults: the level plays")
            g.klawisz("Next")
            e.status(nowy)
            g.klawisz("Prior")                  # the drawing left is gone: nothing to ask about
            e.status("no faults: the level plays")
            g.klawisz("Next")
            e.status(nowy)
            e.czysty_poziom()
            g.klawisz("ctrl+s")
            e.status("saved 2.txt")
            g.klawisz("Next")
            e.status(nowy)
            g.klawisz("Escape")
            self.assertEqual(g.czekaj_na_koniec(10), 0)
        self.assertEqual(sorted(os.listdir(moje)), ["1.txt", "2.txt"])
        with open(os.path.join(moje, "2.txt")) as f:
            self.assertEqual(f.read(), plansza(*wiersz(23, 1, "." * 22 + "P")))

    def test_niezapisane_pyta_przed_wyjsciem(self):
        with self.edytuj() as g:
            e = Edytor(g)
            e.czysty_poziom()
            g.klawisz("Escape")
            e.status("unsaved changes: Esc again leaves them, Ctrl+S saves")
            self.assertTrue(g.dziala())
            g.klawisz("Escape")
            self.assertEqual(g.czekaj_na_koniec(10), 0)
        self.assertFalse(os.path.exists(self.plik))

    def test_kopia_odzysku_po_zabitym_oknie(self):
        with self.edytuj() as g:
            e = Edytor(g)
            e.czysty_poziom()
            g.proces.send_signal(signal.SIGTERM)
            g.czekaj_na_koniec(10)
        self.assertFalse(os.path.exists(self.plik))
        kopie = os.listdir(os.path.join(self.xdg["XDG_STATE_HOME"], "zorbit3d"))
        self.assertEqual(len(kopie), 1, kopie)
        with self.edytuj() as g:
            e = Edytor(g)
            e.status("unsaved work on this level was kept: Ctrl+R brings it back")
            g.klawisz("ctrl+r")
            e.status("no faults: the level plays")
            g.klawisz("ctrl+s")
            e.status("saved poziom.txt")
        with open(self.plik) as f:
            self.assertIn("P#\n", f.read())
        self.assertEqual(os.listdir(os.path.join(self.xdg["XDG_STATE_HOME"], "zorbit3d")), [])

    def test_folder_tylko_do_odczytu(self):
        # As an ordinary user: root writes anyway.
        os.makedirs(os.path.join(self.katalog, "moje"))
        with open(os.path.join(self.katalog, "moje", "1.txt"), "w") as f:
            f.write(plansza(*wiersz(23, 22, ".P")))
        for korzen in (self.katalog, os.path.join(self.katalog, "moje")):
            os.chmod(korzen, 0o555)

        def dostep(katalog_roboczy):
            os.chmod(katalog_roboczy, 0o755)
        with Gra(odpowiedz=None, program="setpriv", przed_startem=dostep, env=self.xdg,
                 argumenty=["--reuid=65534", "--regid=65534", "--clear-groups", BIN, "--edit",
                            os.path.join(self.katalog, "moje")]) as g:
            e = Edytor(g)
            e.status("no faults: the level plays")
            e.kliknij(23, 5)   # a wall
            g.klawisz("ctrl+s")
            czekaj(lambda: g.konsola().splitlines()[-1].startswith("not saved: "), 5, "the failed save")
            self.assertTrue(g.dziala())
            self.assertTrue(g.konsola().splitlines()[-1].endswith("; the work stays here"), g.konsola())
            g.klawisz("Escape", "Escape")
            self.assertEqual(g.czekaj_na_koniec(10), 0)

    def test_f5_gra_i_powrot(self):
        with self.edytuj() as g:
            e = Edytor(g)
            g.klawisz("F5")
            e.status("it will not play: 1:1: no player start 'P' (1 of 2 faults)")
            g.klawisz(str(GRACZ))
            e.kliknij(23, 23)
            g.klawisz(str(JEDZENIE))
            e.kliknij(22, 23)   # one pellet, just up the screen from the start
            e.status("no faults: the level plays")
            g.klawisz("F5")
            czekaj(lambda: not e.w_edytorze(), 5, "the game")
            g.klawisz("space", "Escape", "Down", "Return")   # play, the in-game menu, "Wyjscie"
            czekaj(e.w_edytorze, 5, "the editor again")
            self.assertTrue(g.dziala())
            g.klawisz("ctrl+z")   # the history is kept: the pellet goes
            e.status("1:1: no pellet '.'")
            g.klawisz("ctrl+y", "F5")
            czekaj(lambda: not e.w_edytorze(), 5, "the game")
            g.klawisz("space", "Up")    # the pellet eaten: no level 2, the end screen
            time.sleep(2)
            g.klawisz("x")              # leaves the end screen: back to the editor
            czekaj(e.w_edytorze, 5, "the editor after the game's end")
            g.klawisz("Escape", "Escape")
            self.assertEqual(g.czekaj_na_koniec(10), 0)


def zapisz_zrzut():
    """The README's picture of the editor, drawn by the game: a shipped level whose top corridor a
    stroke of walls has just cut off from the start, each pellet there marked as a fault."""
    with tempfile.TemporaryDirectory(prefix="zorbit-zrzut-edytora-") as katalog, \
            tymczasowe_xdg("zorbit-zrzut-edytora-xdg-") as (_, xdg):
        moje = os.path.join(katalog, "moje")
        os.makedirs(moje)
        shutil.copy(os.path.join(ZRODLO, "poziomy", "3.txt"), os.path.join(moje, "1.txt"))
        with Gra(odpowiedz=None, argumenty=["--edit", moje], env=xdg) as g:
            e = Edytor(g)
            e.status("no faults: the level plays")
            g.klawisz(str(SCIANA))
            e.kliknij(2, 1)
            e.kliknij(2, 23)
            czekaj(lambda: g.konsola().splitlines()[-1].startswith("2:2: "), 5, "the corridor's faults")
            time.sleep(0.5)
            os.makedirs(os.path.dirname(ZRZUT), exist_ok=True)
            g.zrzut(ZRZUT)
            print("wrote", ZRZUT)


if __name__ == "__main__":
    if "--zapisz" in sys.argv:
        zapisz_zrzut()
    else:
        uruchom(TestEdytor)
