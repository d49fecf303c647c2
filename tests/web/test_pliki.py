#!/usr/bin/env python3
"""The player's files in the page: settings changed in play are there after a reload, kept in
the browser's storage under the desktop's name and format; without storage the game plays on,
having said so in one line."""
import time
import unittest

from selenium.webdriver.common.keys import Keys

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import czekaj, uruchom
from test_gra import LICZNIK_DZWIEKOW, barwy

BEZ_INDEXEDDB = "Object.defineProperty(window, 'indexedDB', {get() { throw new Error('no storage here'); }});"


class Pliki(unittest.TestCase):
    def otworz(self, c, adres):
        c.get(adres)
        czekaj(lambda: barwy(c.kanwa()) > 20, 60, "the title drawn")

    def test_ustawienia_po_przeladowaniu(self):
        with Serwer(BUDOWA_WEB) as s, Chromium() as c:
            c.sterownik.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LICZNIK_DZWIEKOW})
            self.otworz(c, s.adres + "index.html")
            c.klawisze(Keys.ENTER, "m", Keys.ARROW_DOWN, Keys.ENTER)   # the menu, sound off, "Wyjscie"
            self.assertEqual(c.czekaj_na_koniec(10), 0)
            plik = czekaj(lambda: c.plik_magazynu("/home/web_user/.config/zorbit3d/ustawienia"), 10,
                          "the settings file in the browser's storage")
            self.assertIn("sound = off", plik)

            self.otworz(c, s.adres + "index.html")
            c.klawisze(Keys.ENTER, Keys.ARROW_DOWN)   # the menu and its click: silent
            time.sleep(1)
            self.assertEqual(c.js("return window.zorbitDzwieki;"), 0)
            c.klawisze("m", Keys.ARROW_UP)             # sound on: Up clicks
            czekaj(lambda: c.js("return window.zorbitDzwieki;") > 0, 10, "a sound once it is on")
            self.assertEqual(c.bledy(), [])

    def test_bez_magazynu_gra_dalej(self):
        with Serwer(BUDOWA_WEB) as s, Chromium() as c:
            c.sterownik.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": BEZ_INDEXEDDB})
            self.otworz(c, s.adres + "index.html")
            c.klawisze(Keys.ENTER, "m", Keys.ARROW_DOWN, Keys.ENTER)
            self.assertEqual(c.czekaj_na_koniec(10), 0)
            bledy = c.bledy()
            self.assertEqual(len(bledy), 1, bledy)
            self.assertIn("the browser keeps no files for this page", bledy[0])


if __name__ == "__main__":
    uruchom(Pliki)
