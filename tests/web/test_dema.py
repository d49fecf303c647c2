#!/usr/bin/env python3
"""The browser build plays the same game as the desktop's: every committed demo, replayed in
the page, writes its desktop dump line by line on the console, and after every game step the
same state hash as the desktop build; nothing else comes on the console. A demo of another
origin is refused with a line and never fetched."""
import glob
import os
import unittest

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import ZRODLO, powtorka, uruchom

DEMA = os.path.join(ZRODLO, "tests", "demo")


def na_pulpicie(demo):
    """The desktop build's headless replay with the dump and the hashes, in the demos' data folder."""
    wynik = powtorka(demo, os.path.join(DEMA, "dane"), "--state-hash")
    wynik.check_returncode()
    return wynik.stdout.splitlines()


def bez_skrotow(linie):
    return [l for l in linie if not l.startswith("hash ")]


class Dema(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.serwer = Serwer(BUDOWA_WEB, {"/dema/": DEMA}).__enter__()
        cls.chromium = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.chromium.__exit__()
        cls.serwer.__exit__()

    def test_kazde_demo_jak_na_pulpicie(self):
        dema = sorted(glob.glob(os.path.join(DEMA, "*.demo")))
        self.assertTrue(dema)
        for demo in dema:
            nazwa = os.path.basename(demo)
            with self.subTest(nazwa):
                pulpit = na_pulpicie(demo)
                c = self.chromium
                c.get(self.serwer.adres + "index.html?replay=dema/%s&dump&hash" % nazwa)
                self.assertEqual(c.czekaj_na_koniec(120), 0, c.bledy())
                strona = c.linie()
                with open(os.path.splitext(demo)[0] + ".zrzut") as f:
                    self.assertEqual(bez_skrotow(strona), f.read().splitlines())
                # The first step where the two builds part, rather than two walls of hashes.
                rozne = next((i for i, (a, b) in enumerate(zip(strona, pulpit)) if a != b), None)
                self.assertIsNone(rozne, rozne is not None and "desktop %r, page %r" % (pulpit[rozne], strona[rozne]))
                self.assertEqual(len(strona), len(pulpit))
                self.assertEqual(c.bledy(), [])

    def test_demo_z_innego_zrodla_odrzucone(self):
        c = self.chromium
        c.get(self.serwer.adres + "index.html?replay=http://localhost:9/obce.demo&dump")
        self.assertEqual(c.bledy(), ["zorbit3d: http://localhost:9/obce.demo: not of this page's origin; "
                                     "only this page's own demos are replayed"])
        self.assertIsNone(c.js("return document.documentElement.dataset.koniec;"))
        self.assertEqual(c.js("return performance.getEntriesByType('resource')"
                              ".filter(e => !e.name.startsWith(location.origin)).length;"), 0)


if __name__ == "__main__":
    uruchom(Dema)
