#!/usr/bin/env python3
"""The player's files in the page, kept in the browser's storage under the desktop's names and
formats: settings and a best score there after a reload, a setting changed in play kept without
any exit, the name field's name in the scores, two tabs' games both in the table, damaged stored
files dealt with as on the desktop; without storage the game plays on, having said so in one line."""
import os
import time
import unittest

from selenium.webdriver.common.keys import Keys

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import ZRODLO, czekaj, id_zestawu, uruchom
from test_gra import LICZNIK_DZWIEKOW, barwy

BEZ_INDEXEDDB = "Object.defineProperty(window, 'indexedDB', {get() { throw new Error('no storage here'); }});"

DOM = "/home/web_user"
USTAWIENIA = DOM + "/.config/zorbit3d/ustawienia"


def _mapa(nazwa):
    """A level file of the test build, whose levels are the demos' own."""
    with open(os.path.join(ZRODLO, "tests", "demo", "dane", "data", "mapy", nazwa), "rb") as f:
        return f.read()


TABELA = DOM + "/.local/share/zorbit3d/" + id_zestawu([(n, _mapa(n)) for n in ("intro.map", "1.map", "2.map")])


def otworz(c, adres):
    c.get(adres)
    czekaj(lambda: barwy(c.kanwa()) > 20, 60, "the title drawn")
    czekaj(lambda: c.js("return !document.getElementById('imie').disabled;"), 10, "the name field")


def podaj_imie(c, imie):
    """The name typed into the page's field, as a player does: Enter hands the keys back to the game."""
    pole = c.sterownik.find_element("id", "imie")
    pole.clear()
    pole.send_keys(imie, Keys.ENTER)


def do_wyniku(c):
    """From the title, a new game steered up the levels' corridors until it ends, won or lost; the
    stored table's lines once this game's entry has reached the browser's storage."""
    przed = c.plik_magazynu(TABELA)
    c.klawisze(Keys.ENTER, Keys.ENTER)   # the menu, "Nowa gra": the banner

    def wpisana():
        c.klawisze(Keys.ARROW_UP, "x")  # the wish up the corridor; x leaves a level's banner
        tabela = c.plik_magazynu(TABELA)
        return tabela != przed and tabela

    return czekaj(wpisana, 180, "the game's entry in the stored table").splitlines()


def gracze(linie):
    return sorted(linia.split("\t")[3] for linia in linie[1:])


class Pliki(unittest.TestCase):
    def test_ustawienia_i_wynik_po_przeladowaniu(self):
        """Sound off and a name, set in play, and a game's score; the page then reloaded without
        leaving the game, as a closed tab leaves it."""
        with Serwer(BUDOWA_WEB) as s, Chromium() as c:
            c.sterownik.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LICZNIK_DZWIEKOW})
            otworz(c, s.adres + "index.html")
            self.assertEqual(c.js("return document.getElementById('imie').value;"), "")
            podaj_imie(c, "  Anna K ")
            self.assertEqual(c.js("return document.getElementById('imie').value;"), "Anna K")
            tabela = do_wyniku(c)
            self.assertEqual(tabela[0], "zorbit3d-scores 1")
            self.assertEqual(gracze(tabela), ["Anna K"])
            c.klawisze("m")
            czekaj(lambda: "sound = off" in (c.plik_magazynu(USTAWIENIA) or ""), 10, "the setting stored in play")
            self.assertIn("name = Anna K", c.plik_magazynu(USTAWIENIA))

            otworz(c, s.adres + "index.html")
            self.assertEqual(c.js("return document.getElementById('imie').value;"), "Anna K")
            self.assertEqual(c.js("return new TextDecoder().decode(Module.FS.readFile(arguments[0]));", TABELA),
                             "\n".join(tabela) + "\n")
            c.klawisze(Keys.ENTER, Keys.ARROW_DOWN)   # the menu and its click: silent
            time.sleep(1)
            self.assertEqual(c.js("return window.zorbitDzwieki;"), 0)
            c.klawisze("m", Keys.ARROW_UP)             # sound on: Up clicks
            czekaj(lambda: c.js("return window.zorbitDzwieki;") > 0, 10, "a sound once it is on")
            self.assertEqual(c.bledy(), [])

    def test_dwie_karty_nic_nie_gubia(self):
        """Two windows of one browser open the page; each plays a game under its own name, the
        second with the table it read at its start long out of date. Both games are in the table.
        (A window that is not the browser's front one cannot count a key as the player's: its sound
        would stay held, with the browser's warning.)"""
        with Serwer(BUDOWA_WEB) as s, Chromium("--autoplay-policy=no-user-gesture-required") as c:
            otworz(c, s.adres + "index.html")
            pierwsze = c.sterownik.current_window_handle
            c.sterownik.switch_to.new_window("window")
            otworz(c, s.adres + "index.html")
            drugie = c.sterownik.current_window_handle
            for okno, imie in ((pierwsze, "Ala"), (drugie, "Bob")):
                c.sterownik.switch_to.window(okno)
                podaj_imie(c, imie)
                tabela = do_wyniku(c)
            self.assertEqual(gracze(tabela), ["Ala", "Bob"])
            self.assertEqual(c.bledy(), [])

    def test_uszkodzone_pliki_jak_na_pulpicie(self):
        """Damaged files in storage: settings with control characters are read for what they hold
        and never written over; a table that is no table is set aside beside itself and a new one
        begins. One line on the console each, and the game plays on."""
        with Serwer(BUDOWA_WEB) as s, Chromium() as c:
            otworz(c, s.adres + "index.html")
            uszkodzone = {USTAWIENIA: "sound = off\ncamera-height = \x01\n", TABELA: "lorem ipsum\n"}
            c.zapisz_w_magazynie(uszkodzone)
            otworz(c, s.adres + "index.html")
            c.klawisze("f")   # a change this run may not keep
            tabela = do_wyniku(c)
            self.assertEqual(gracze(tabela), ["gracz"])   # no name given in the page
            self.assertEqual(c.plik_magazynu(USTAWIENIA), uszkodzone[USTAWIENIA])
            self.assertEqual(c.plik_magazynu(TABELA + ".uszkodzony-1"), uszkodzone[TABELA])
            bledy = c.bledy()
            self.assertEqual(len(bledy), 2, bledy)
            self.assertIn("ustawienia: line 2: control characters", bledy[0])
            self.assertIn("damaged table (line 1: not a scores file); set aside as %s.uszkodzony-1" % TABELA,
                          bledy[1])

    def test_bez_magazynu_gra_dalej(self):
        with Serwer(BUDOWA_WEB) as s, Chromium() as c:
            c.sterownik.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": BEZ_INDEXEDDB})
            otworz(c, s.adres + "index.html")
            c.klawisze(Keys.ENTER, "m", Keys.ARROW_DOWN, Keys.ENTER)
            self.assertEqual(c.czekaj_na_koniec(10), 0)
            bledy = c.bledy()
            self.assertEqual(len(bledy), 1, bledy)
            self.assertIn("the browser keeps no files for this page", bledy[0])


if __name__ == "__main__":
    uruchom(Pliki)
