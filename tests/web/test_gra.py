#!/usr/bin/env python3
"""Playing in the page: the title drawn on the canvas, keys through the menu into play and out
through the in-game menu, sound from Web Audio only after the first key, the exit showing the
ended page that starts the game again, a hidden page pausing play as a hidden window does, and
on a touch screen the gestures and the page's buttons, and a gamepad in the standard mapping.
Nothing comes on the console meanwhile."""
import time
import unittest

from selenium.webdriver.common.keys import Keys

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import czekaj, uruchom

# Counts the sounds the page starts, before any script of the page runs.
LICZNIK_DZWIEKOW = """
window.zorbitDzwieki = 0;
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...a) { ++window.zorbitDzwieki; return start.apply(this, a); };
window.zorbitPad = {id: "pad testowy", index: 0, connected: true, mapping: "standard", timestamp: 0, axes: [0, 0, 0, 0],
                    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
navigator.getGamepads = () => [window.zorbitPad];
"""


def barwy(kanwa):
    """How many colours a picture has, over a sample of its pixels: a drawn scene has dozens,
    a blank or one-colour canvas one or two."""
    _, _, rgb = kanwa
    return len({rgb[i:i + 3] for i in range(0, len(rgb) - 2, 3 * 97)})


def dotyk(c, typ, *palce):
    """A touch event through Chromium's own input: the fingers on the screen after it."""
    c.sterownik.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": typ, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(palce)]})


def tapnij(c, x, y, palcami=1):
    dotyk(c, "touchStart", (x, y))
    if palcami == 2:
        dotyk(c, "touchStart", (x, y), (x + 40, y))
    dotyk(c, "touchEnd")


def przesun(c, x, y, dx, dy):
    dotyk(c, "touchStart", (x, y))
    for krok in (1, 2, 3):
        dotyk(c, "touchMove", (x + dx * krok / 3, y + dy * krok / 3))
    dotyk(c, "touchEnd")


class Gra(unittest.TestCase):
    def setUp(self):
        self.serwer = Serwer(BUDOWA_WEB).__enter__()
        self.c = Chromium()
        self.c.sterownik.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LICZNIK_DZWIEKOW})
        self.c.get(self.serwer.adres + "index.html")
        czekaj(lambda: barwy(self.c.kanwa()) > 20, 60, "the title drawn on the canvas")

    def tearDown(self):
        bledy = self.c.bledy()
        self.c.__exit__()
        self.serwer.__exit__()
        self.assertEqual(bledy, [])

    def dzwieki(self):
        return self.c.js("return window.zorbitDzwieki;")

    def test_z_tytulu_do_gry_i_wyjscie(self):
        c = self.c
        time.sleep(0.5)
        self.assertEqual(self.dzwieki(), 0)   # the title makes no sound, and none may come before a key
        self.assertIsNone(c.js("return Module.dzwiek.kontekst;"))
        tytul = c.kanwa()
        c.klawisze(Keys.ENTER)                # the menu, with its sound
        czekaj(lambda: c.kanwa() != tytul, 10, "the menu drawn")
        czekaj(lambda: self.dzwieki() >= 1, 10, "the menu's sound")
        c.klawisze(Keys.ENTER, "x")           # "Nowa gra", then the banner into play
        time.sleep(1)
        c.klawisze(Keys.ESCAPE, Keys.ARROW_DOWN, Keys.ENTER)   # the in-game menu, "Wyjscie"
        self.assertEqual(c.czekaj_na_koniec(10), 0)
        self.assertTrue(c.js("return !document.getElementById('koniec').hidden;"))
        self.assertGreaterEqual(self.dzwieki(), 4)   # menu, new game, the click down, the exit
        c.sterownik.find_element("id", "od-nowa").click()
        czekaj(lambda: c.js("return document.readyState === 'complete' && !document.documentElement.dataset.koniec;"),
               10, "the page loaded again")
        czekaj(lambda: barwy(c.kanwa()) > 20, 60, "the title drawn again")

    def test_ukryta_strona_pauzuje(self):
        c = self.c
        c.klawisze(Keys.ENTER, Keys.ENTER, "x")   # into play
        time.sleep(1)
        gra = c.sterownik.current_window_handle
        c.sterownik.switch_to.new_window("tab")   # the game's page is hidden, then shown again
        c.sterownik.close()
        c.sterownik.switch_to.window(gra)
        # Only the in-game menu, which the hidden page opened, leaves on Down and Enter.
        c.klawisze(Keys.ARROW_DOWN, Keys.ENTER)
        self.assertEqual(c.czekaj_na_koniec(10), 0)

    def test_gesty_i_przyciski_strony(self):
        c = self.c
        x, y = c.js("const r = document.getElementById('canvas').getBoundingClientRect();"
                    "return [r.x + r.width / 2, r.y + r.height / 2];")
        tapnij(c, x, y)                                  # a tap is Enter: the menu, with its sound
        czekaj(lambda: self.dzwieki() >= 1, 10, "the menu's sound")
        tapnij(c, x, y)                                  # "Nowa gra"
        tapnij(c, x, y)                                  # and into play
        time.sleep(1)
        tapnij(c, x, y, palcami=2)                       # a two-finger tap is Esc: the in-game menu
        dzwiek = c.sterownik.find_element("css selector", "#przyciski [data-kod='109']")
        self.assertTrue(dzwiek.is_displayed())           # the buttons show on a touch screen
        dzwiek.click()                                   # m: sound off
        time.sleep(0.5)
        ile = self.dzwieki()
        przesun(c, x, y, 0, 120)                         # a swipe down is Down: "Wyjscie", silently
        time.sleep(0.5)
        self.assertEqual(self.dzwieki(), ile)
        dzwiek.click()                                   # m: sound on
        przesun(c, x, y, 0, -120)                        # Up, with its click
        czekaj(lambda: self.dzwieki() > ile, 10, "the click of Up")
        przesun(c, x, y, 0, 120)                         # Down again
        tapnij(c, x, y)                                  # Enter on "Wyjscie"
        self.assertEqual(c.czekaj_na_koniec(10), 0)

    def pad(self, skrypt):
        self.c.js("const p = window.zorbitPad; " + skrypt)
        time.sleep(0.3)   # a few of the game's polls

    def test_pad_steruje_i_wybiera(self):
        c = self.c
        self.pad("p.buttons[0].pressed = true;")    # A is Enter: the menu
        self.pad("p.buttons[0].pressed = false;")
        self.pad("p.axes[1] = 1;")                   # the left stick down is Down: "Wyjscie"
        self.pad("p.axes[1] = 0;")
        self.pad("p.buttons[0].pressed = true;")    # Enter on it
        self.assertEqual(c.czekaj_na_koniec(10), 0)


if __name__ == "__main__":
    uruchom(Gra)
