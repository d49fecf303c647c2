"""The best scores on the real program: a game lost to a ghost is entered as its end screen shows,
under the settings' name, so that it survives a kill there; --scores lists that table without a display and without reading
standard input, and a damaged table without touching it; a replayed demo writes no table."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from przybornik import (BEZ_EKRANU, BIN, ZRODLO, Gra, czekaj, komorki, plansza, powtorka, tymczasowe_xdg, uruchom,
                        kolumna)

DEMA = os.path.join(ZRODLO, "tests", "demo")
NAGLOWEK = " #    score  level  date        player\n"


def korytarz():
    """Walls but for a short corridor: the player, three pellets towards a ghost at its end; and a
    walled-in pellet, so that the level is never cleared and the ghost takes every life."""
    return komorki(plansza(*kolumna(23, 23, "P...G"), (23, 21, "."), wnetrze="#"))


def dane(katalog):
    """A data/ with the shipped pictures and sounds, the shipped intro board and the corridor as level 1."""
    os.makedirs(os.path.join(katalog, "mapy"))
    for d in ("gfx", "sfx"):
        os.symlink(os.path.join(ZRODLO, "data", d), os.path.join(katalog, d))
    shutil.copy(os.path.join(ZRODLO, "data", "mapy", "intro.map"), os.path.join(katalog, "mapy"))
    with open(os.path.join(katalog, "mapy", "1.map"), "wb") as f:
        f.write(korytarz())
    return katalog


def pliki(korzen):
    return sorted(os.path.relpath(os.path.join(k, n), korzen) for k, _, nazwy in os.walk(korzen) for n in nazwy)


def wyniki(katalog, env):
    """zorbit3d --scores in katalog with no display, its standard input left open and never written:
    (status, stdout, stderr)."""
    env = {k: v for k, v in env.items() if k != "DISPLAY"}
    proces = subprocess.Popen([BIN, "--scores"], cwd=katalog, env=env, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        wyjscie, bledy = proces.communicate(timeout=20)   # closes stdin only once the program has ended
    except subprocess.TimeoutExpired:
        proces.kill()
        proces.communicate()
        raise
    return proces.returncode, wyjscie, bledy


class Wyniki(unittest.TestCase):
    def test_gra_zabita_na_ekranie_konca_zostaje_w_tabeli(self):
        katalog = tempfile.mkdtemp(prefix="zorbit-wyniki-")
        self.addCleanup(shutil.rmtree, katalog, True)
        konfiguracja = os.path.join(katalog, "config")
        os.makedirs(os.path.join(konfiguracja, "zorbit3d"))
        with open(os.path.join(konfiguracja, "zorbit3d", "ustawienia"), "w") as f:
            f.write("name =  Anna Kowalska \n")   # in place of the login
        with Gra(odpowiedz="2\n", dane=dane(os.path.join(katalog, "data")), env={"XDG_CONFIG_HOME": konfiguracja}) as g:
            g.okno()
            g.klawisz("Return", "Return", "Return", "Up")   # menu, new game, play, towards the ghost
            folder = os.path.join(g.env["XDG_DATA_HOME"], "zorbit3d")
            tabele = lambda: [n for n in os.listdir(folder) if n.endswith(".txt")] if os.path.isdir(folder) else []
            nazwa = czekaj(tabele, 90, "the best scores' table")[0]
            self.assertTrue(g.dziala(), g.bledy())
            g.proces.kill()   # on the end screen, without a chance to save anything
            g.czekaj_na_koniec(10)

            plik = os.path.join(folder, nazwa)
            with open(plik) as f:
                linie = f.read().splitlines()
            self.assertEqual(linie[0], "zorbit3d-scores 1")
            self.assertEqual(len(linie), 2, linie)
            punkty, plansza, data, gracz = linie[1].split("\t", 3)
            self.assertGreater(int(punkty), 0)
            self.assertEqual(plansza, "1")
            self.assertRegex(data, r"^\d{4}-\d\d-\d\d$")
            self.assertEqual(gracz, "Anna Kowalska")
            self.assertEqual(g.bledy(), "")

            status, wyjscie, bledy = wyniki(g.katalog, g.env)
            self.assertEqual((status, bledy), (0, ""))
            self.assertEqual(wyjscie, NAGLOWEK + " 1  %7s  %5s  %-10s  %s\n" % (punkty, plansza, data, gracz))

            # The shipped levels are another set, with a table of their own: none yet.
            inny = os.path.join(katalog, "inny")
            os.makedirs(inny)
            os.symlink(os.path.join(ZRODLO, "data"), os.path.join(inny, "data"))
            self.assertEqual(wyniki(inny, g.env), (0, NAGLOWEK, ""))

            # A damaged table is listed as empty, with one line, and left as it is.
            with open(plik, "w") as f:
                f.write("zorbit3d-scores 1\nnie\n")
            status, wyjscie, bledy = wyniki(g.katalog, g.env)
            self.assertEqual((status, wyjscie), (0, NAGLOWEK))
            self.assertRegex(bledy, r"^zorbit3d: .*%s: damaged table \(line 2: bad score\)\n$" % re.escape(nazwa))
            with open(plik) as f:
                self.assertEqual(f.read(), "zorbit3d-scores 1\nnie\n")
            self.assertEqual([n for n in os.listdir(folder) if not n.endswith(".lock")], [nazwa])

    def test_odtworzone_demo_nie_pisze_tabeli(self):
        """The demo reaches the end screen with 28 points, replayed with and without its window."""
        demo = os.path.join(DEMA, "wygrana.demo")
        with tymczasowe_xdg("zorbit-wyniki-") as (gracz, xdg):
            zrzut = powtorka(demo, os.path.join(DEMA, "dane"), env=dict(BEZ_EKRANU, HOME=gracz, **xdg))
            self.assertEqual(zrzut.returncode, 0, zrzut.stderr)
            self.assertIn(" KoniecTemp level 3 score 28 ", zrzut.stdout)
            self.assertEqual(pliki(gracz), [])

        with Gra(odpowiedz=None, dane=os.path.join(DEMA, "dane", "data"), argumenty=["--replay", demo]) as g:
            self.assertEqual(g.czekaj_na_koniec(120), 0, g.bledy())
            self.assertEqual(pliki(g.env["XDG_DATA_HOME"]), [])


if __name__ == "__main__":
    uruchom(Wyniki)
