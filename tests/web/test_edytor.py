#!/usr/bin/env python3
"""The level editor in the page (index.html?edit): painting with the mouse and saving into the
browser's storage, where the level is found after a reload; downloading the level and uploading
a text; on a touch screen a tap paints, a long press clears and the page's buttons undo; F5 plays
the level without reloading the page, and the in-game menu's "Wyjscie" comes back; unsaved work
outlives a reload and is forgotten once left on purpose. Nothing comes on the console but the
editor's status lines."""
import os
import tempfile
import time
import unittest

from selenium.webdriver.common.keys import Keys

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import czekaj, plansza, punkt_edytora, punkt_palety, uruchom, wiersz
from test_gra import barwy, dotyk

POZIOMY = "/home/web_user/.local/share/zorbit3d/poziomy"
KOPIE = "/home/web_user/.local/state/zorbit3d/odzysk-"
JEDZENIE, GRACZ = 2, 5   # keys of the palette
CZYSTY = "no faults: the level plays"
# The player's start bottom right and pellets along the near side, as czysty_poziom draws it.
NARYSOWANY = plansza(*wiersz(23, 1, "." * 22 + "P"))


class Edytor(unittest.TestCase):
    def setUp(self):
        self.serwer = Serwer(BUDOWA_WEB).__enter__()
        self.c = Chromium()
        self.otworz()

    def tearDown(self):
        bledy = self.c.bledy()
        self.c.__exit__()
        self.serwer.__exit__()
        self.assertEqual(bledy, [])

    def otworz(self):
        self.c.get(self.serwer.adres + "index.html?edit")
        czekaj(lambda: barwy(self.c.kanwa()) > 20, 60, "the editor drawn")

    def status(self, linia, timeout=10):
        """Waits until the editor's status line, which it prints on the console, is linia."""
        czekaj(lambda: self.c.linie()[-1:] == [linia], timeout,
               "the status %r (last: %r)" % (linia, self.c.linie()[-1:]))

    def na_stronie(self, x, y):
        """A window pixel of the 640x480 canvas at the page's pixels, as the canvas is scaled."""
        l, g, w, h = self.c.js("const r = document.getElementById('canvas').getBoundingClientRect();"
                               "return [r.left, r.top, r.width, r.height];")
        return l + (x + 0.5) * w / 640, g + (y + 0.5) * h / 480

    def mysz(self, typ, komorka, przycisk="left"):
        x, y = self.na_stronie(*punkt_edytora(*komorka))
        self.c.sterownik.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": typ, "x": x, "y": y, "button": przycisk, "clickCount": 1,
            "buttons": {"left": 1, "right": 2}[przycisk] if typ != "mouseReleased" else 0})

    def czysty_poziom(self):
        """With the mouse: the start by a click, the pellets by a stroke along line 23."""
        self.c.klawisze(str(GRACZ))
        self.mysz("mousePressed", (23, 23))
        self.mysz("mouseReleased", (23, 23))
        self.c.klawisze(str(JEDZENIE))
        self.mysz("mousePressed", (23, 1))
        for znak in range(2, 23):
            self.mysz("mouseMoved", (23, znak))
        self.mysz("mouseReleased", (23, 22))
        self.status(CZYSTY)

    def test_malowanie_zapis_i_przeladowanie(self):
        c = self.c
        self.status("1:1: no player start 'P' (1 of 2 faults)")
        self.czysty_poziom()
        for komorka in ((23, 23), (23, 5)):   # the right button clears
            self.mysz("mousePressed", komorka, "right")
            self.mysz("mouseReleased", komorka, "right")
            if komorka == (23, 23):
                self.status("1:1: no player start 'P'")
                c.klawisze(Keys.CONTROL + "z")   # Ctrl+Z, the browser's key elsewhere, undoes it
                self.status(CZYSTY)
        c.klawisze(Keys.CONTROL + "s")
        self.status("saved 1.txt")
        plik = czekaj(lambda: c.plik_magazynu(POZIOMY + "/1.txt"), 10, "the level in the browser's storage")
        self.assertEqual(plik, plansza(*wiersz(23, 1, "." * 4 + " " + "." * 17 + "P")))
        self.otworz()
        self.status(CZYSTY)
        c.klawisze(Keys.PAGE_DOWN)   # the page after the last begins a new level
        self.status("1:1: no player start 'P' (1 of 2 faults)")

    def test_pobranie_i_wgranie(self):
        c = self.c
        with tempfile.TemporaryDirectory(prefix="zorbit-pobrane-") as katalog:
            c.sterownik.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": katalog})
            moj = os.path.join(katalog, "moj.txt")
            for tekst, status in ((NARYSOWANY.replace("\n", "\r\n", 3), "moj.txt: " + CZYSTY),
                                  (NARYSOWANY[:-26], "moj.txt: 25:1: board has 24 rows, expected 25")):
                with open(moj, "w", newline="") as f:
                    f.write(tekst)
                c.sterownik.find_element("id", "wgraj").send_keys(moj)
                self.status(status)
            c.klawisze(Keys.CONTROL + "z")   # the short text undone: the clean one again
            self.status(CZYSTY)
            c.sterownik.find_element("id", "pobierz").click()
            pobrany = os.path.join(katalog, "1.txt")
            czekaj(lambda: os.path.exists(pobrany), 10, "the downloaded level")
            with open(pobrany, newline="") as f:
                self.assertEqual(f.read(), NARYSOWANY)

    def test_dotyk_i_przyciski(self):
        c = self.c

        def palec(*komorki, trzymaj=0.0):
            punkty = [self.na_stronie(*punkt_edytora(*k)) for k in komorki]
            dotyk(c, "touchStart", punkty[0])
            time.sleep(trzymaj)
            for p in punkty[1:]:
                dotyk(c, "touchMove", p)
            dotyk(c, "touchEnd")

        for klocek, komorki in ((GRACZ, [(23, 23)]), (JEDZENIE, [(23, z) for z in range(1, 23)])):
            dotyk(c, "touchStart", self.na_stronie(*punkt_palety(klocek)))   # a tap on the palette
            dotyk(c, "touchEnd")
            palec(*komorki)   # a tap, then a drag
        self.status(CZYSTY)
        palec((23, 23), trzymaj=1.0)   # a long press clears the start
        self.status("1:1: no player start 'P'")
        self.assertTrue(c.sterownik.find_element("css selector", "#edytor [data-kod='26']").is_displayed())
        c.sterownik.find_element("css selector", "#edytor [data-kod='26']").click()   # Undo
        self.status(CZYSTY)
        c.sterownik.find_element("css selector", "#edytor [data-kod='19']").click()   # Save
        self.status("saved 1.txt")

    def test_kopia_odzysku_po_przeladowaniu(self):
        c = self.c
        self.czysty_poziom()
        czekaj(lambda: c.magazyn(KOPIE), 10, "the recovery copy in the browser's storage")
        self.otworz()   # the tab reloaded on unsaved work
        self.status("unsaved work on this level was kept: Ctrl+R brings it back")
        c.klawisze(Keys.CONTROL + "r")   # the editor's, not the browser's reload
        self.status(CZYSTY)
        c.klawisze(Keys.ESCAPE, Keys.ESCAPE)   # left on purpose: nothing to bring back
        self.assertEqual(c.czekaj_na_koniec(10), 0)
        czekaj(lambda: not c.magazyn(KOPIE), 10, "the recovery copy gone from the browser's storage")

    def test_f5_gra_bez_przeladowania(self):
        c = self.c
        self.czysty_poziom()
        c.js("window.zorbitBezPrzeladowania = true;")
        edytor = c.kanwa()
        c.klawisze(Keys.F5)
        czekaj(lambda: barwy(c.kanwa()) > 20 and c.kanwa() != edytor, 10, "the level played")
        time.sleep(1)
        c.klawisze(" ", Keys.ESCAPE, Keys.ARROW_DOWN, Keys.ENTER)   # play, the in-game menu, "Wyjscie"
        czekaj(lambda: c.kanwa() == edytor, 10, "the editor again")
        self.assertTrue(c.js("return window.zorbitBezPrzeladowania === true;"))
        c.klawisze(Keys.CONTROL + "z")   # the history is kept: the stroke of pellets goes
        self.status("1:1: no pellet '.'")


if __name__ == "__main__":
    uruchom(Edytor)
