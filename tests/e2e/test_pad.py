"""A game controller alone, end to end: SDL's virtual controller, preloaded into the real game
(pad_wirtualny.c), goes from the title through the menu, play and the in-game menu to the exit,
pulled out and plugged in again on the way, while the game records a demo; the demo holds the
controller's presses as the keys they stand for, and replays."""
import os
import time
import unittest

from przybornik import BIN, Gra, czekaj, powtorka, uruchom

# SDL's numbering of a standard controller's buttons and axes.
A, B, X, Y, BACK, START, LB, RB, GORA, DOL, LEWO, PRAWO = 0, 1, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14
LEWA_X = 0


def biblioteka_pada():
    """The preloaded controller: named by CTest, else beside the tests of this build or, for
    the sanitizer build in build/asan, of the build around it."""
    if os.environ.get("ZORBIT_PAD_WIRTUALNY"):
        return os.environ["ZORBIT_PAD_WIRTUALNY"]
    for budowa in (os.path.dirname(BIN), os.path.dirname(os.path.dirname(BIN))):
        sciezka = os.path.join(budowa, "tests", "libpad_wirtualny.so")
        if os.path.exists(sciezka):
            return sciezka
    raise unittest.SkipTest("libpad_wirtualny.so not built (target pad_wirtualny)")


class Pad(unittest.TestCase):
    def test_cala_gra_padem_nagrana_jako_klawisze(self):
        srodowisko = ["LD_PRELOAD=" + biblioteka_pada(), "ZORBIT_PAD_FIFO=pad.fifo"]
        if "ASAN_OPTIONS" in os.environ:   # the sanitizer's runtime need not come first then
            srodowisko.append("ASAN_OPTIONS=%s:verify_asan_link_order=0" % os.environ["ASAN_OPTIONS"])
        with Gra(odpowiedz=None, program="/usr/bin/env",
                 argumenty=srodowisko + [BIN, "--window", "--record", "gra.demo"],
                 przed_startem=lambda katalog: os.mkfifo(os.path.join(katalog, "pad.fifo"))) as g:
            g.okno()

            def otworz():   # succeeds once the game's controller is plugged in and reading
                try:
                    return os.open(os.path.join(g.katalog, "pad.fifo"), os.O_WRONLY | os.O_NONBLOCK)
                except OSError:
                    if not g.dziala():
                        raise AssertionError("the game ended: " + g.bledy())
                    return None
            fifo = os.fdopen(czekaj(otworz, 20, "the virtual controller"), "w")

            def graj(*kroki, odstep=0.3):
                for krok in kroki:
                    fifo.write(krok + "\n")
                    fifo.flush()
                    time.sleep(odstep)

            def przycisk(n):
                return "przycisk %d" % n

            graj(przycisk(A), przycisk(A), przycisk(GORA), przycisk(A))   # menu, new game, the wish, play
            graj("os %d -30000" % LEWA_X, "os %d 0" % LEWA_X, przycisk(X), przycisk(Y), przycisk(LB), przycisk(RB))
            graj("odlacz", "podlacz", przycisk(PRAWO))
            graj(przycisk(B), przycisk(START), przycisk(BACK), odstep=0.6)   # menu, resume, menu
            graj(przycisk(DOL), przycisk(A))                                   # "Wyjscie"
            fifo.close()
            self.assertEqual(g.czekaj_na_koniec(20), 0, g.bledy())
            self.assertNotIn("pad_wirtualny", g.bledy())

            demo = os.path.join(g.katalog, "gra.demo")
            with open(demo) as f:
                klawisze = [l.strip() for l in f if l.startswith(("k ", "s "))]
            self.assertEqual(klawisze, ["k 13", "k 13", "s 101", "k 13",
                                        "s 100", "k 102", "k 109", "s 104", "s 105",
                                        "s 102", "k 27", "k 27", "k 27", "s 103", "k 13"])
            odtworzenie = powtorka(demo, g.katalog)
            self.assertEqual(odtworzenie.returncode, 0, odtworzenie.stderr)


if __name__ == "__main__":
    uruchom(Pad)
