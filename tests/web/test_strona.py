#!/usr/bin/env python3
"""The page as a player's browser takes it: installable as an app by Chromium's own checks, a new
release reaching the player and then kept for offline loads, where it plays, words, never a blank page, when
WebGL 2 is missing or a file of the game cannot be downloaded, and the game in the browser's
language."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from przegladarka import BUDOWA_WEB, Chromium, Serwer
from przybornik import ZRODLO, czekaj, uruchom, WERSJA
from test_pliki import do_wyniku, otworz

DEMA = os.path.join(ZRODLO, "tests", "demo")
REPLAY = "index.html?replay=dema/wygrana.demo&dump"


def pliki_pracownika(katalog):
    """The service worker's cache name and its list of files, as the build wrote them."""
    with open(os.path.join(katalog, "sw.js")) as f:
        tekst = f.read()
    pamiec = re.search(r'const PAMIEC = "([^"]+)";', tekst).group(1)
    pliki = json.loads(re.search(r"const PLIKI = (\[[^\]]*\]);", tekst).group(1))
    return pamiec, pliki


def kopia_strony(cel):
    """The served files of the test build, alone, in cel."""
    _, pliki = pliki_pracownika(BUDOWA_WEB)
    os.makedirs(cel, exist_ok=True)
    for plik in [p[2:] for p in pliki if p != "./"] + ["sw.js"]:
        shutil.copy(os.path.join(BUDOWA_WEB, plik), cel)


def nowe_wydanie(katalog):
    """The same page with index.html changed, and its service worker written anew by the build's
    own step: what publishing a new release does. Returns the new cache name."""
    strona, pracownik = os.path.join(katalog, "index.html"), os.path.join(katalog, "sw.js")
    przed = {p: os.stat(p).st_mtime for p in (strona, pracownik)}
    with open(strona) as f:
        tekst = f.read().replace("</main>", "</main><!-- wydanie B -->")
    with open(strona, "w") as f:
        f.write(tekst)
    _, pliki = pliki_pracownika(katalog)
    subprocess.run(["cmake", "-DKATALOG=" + katalog, "-DWERSJA=" + WERSJA,
                    "-DPLIKI=" + ";".join(p[2:] for p in pliki if p != "./"),
                    "-DWZOR=" + os.path.join(ZRODLO, "web", "sw.js.in"),
                    "-P", os.path.join(ZRODLO, "web", "pracownik.cmake")], check=True)
    # Published in a later second than the release before, as any release is: the server's dates
    # count whole seconds, and the browser asks whether a file changed since the one it holds.
    for plik, kiedy in przed.items():
        os.utime(plik, (time.time(), max(os.stat(plik).st_mtime, kiedy + 1)))
    return pliki_pracownika(katalog)[0]


def pamieci(c):
    return c.sterownik.execute_async_script("caches.keys().then(arguments[arguments.length - 1]);")


class Strona(unittest.TestCase):
    def test_instalowalna_bez_bledow(self):
        with Serwer(BUDOWA_WEB, {"/dema/": DEMA}) as s, Chromium() as c:
            c.get(s.adres + REPLAY)
            self.assertEqual(c.czekaj_na_koniec(60), 0)
            wynik = c.sterownik.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(wynik["installabilityErrors"], [])
            manifest = c.sterownik.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            ikony = json.loads(manifest["data"])["icons"]
            self.assertEqual(sorted(i["sizes"] for i in ikony), ["192x192", "512x512"])
            self.assertEqual(c.bledy(), [])

    def test_nowe_wydanie_dociera_i_zostaje_bez_sieci(self):
        with tempfile.TemporaryDirectory() as tmp, Chromium() as c:
            serwowany = os.path.join(tmp, "strona")
            kopia_strony(serwowany)
            stara = pliki_pracownika(serwowany)[0]
            self.assertRegex(stara, r"^zorbit3d-%s-[0-9a-f]{16}$" % re.escape(WERSJA))
            with Serwer(serwowany, {"/dema/": DEMA}) as s:
                c.get(s.adres + REPLAY)
                self.assertEqual(c.czekaj_na_koniec(60), 0)
                czekaj(lambda: pamieci(c) == [stara], 90, "the first release's cache")

                nowa = nowe_wydanie(serwowany)
                self.assertNotEqual(nowa, stara)
                c.get(s.adres + REPLAY)
                self.assertIn("wydanie B", c.sterownik.page_source)
                self.assertEqual(c.czekaj_na_koniec(60), 0)
                czekaj(lambda: pamieci(c) == [nowa], 90, "the new release's cache alone")
                adres = s.adres
            # The server is gone: the page and the game's files come from the worker's cache, and
            # the game plays to its end screen and enters its score.
            otworz(c, adres + "index.html")
            self.assertIn("wydanie B", c.sterownik.page_source)
            self.assertEqual(len(do_wyniku(c)), 2)
            self.assertEqual(c.bledy(), [])

    def test_bez_webgl2_slowa(self):
        """In the browser's language; ?lang= wins over it."""
        for jezyk, adres, slowa in (("en-US", "", "no WebGL 2"), ("es-ES,es", "", "no ofrece WebGL 2"),
                                    ("es-ES,es", "?lang=pl", "nie udostępnia WebGL 2")):
            with self.subTest(jezyk=jezyk, adres=adres), Serwer(BUDOWA_WEB) as s, \
                    Chromium("--disable-webgl2", "--accept-lang=" + jezyk) as c:
                c.get(s.adres + "index.html" + adres)
                self.assertTrue(c.js("return !document.getElementById('wiadomosc').hidden;"))
                self.assertIn(slowa, c.js("return document.getElementById('wiadomosc').textContent;"))

    def test_nieudane_pobranie_slowa(self):
        with tempfile.TemporaryDirectory() as tmp, Chromium() as c:
            kopia_strony(tmp)
            os.remove(os.path.join(tmp, "zorbit3d.data"))
            with Serwer(tmp, {"/dema/": DEMA}) as s:
                c.get(s.adres + REPLAY)
                tekst = czekaj(lambda: c.js("const w = document.getElementById('wiadomosc');"
                                            "return !w.hidden && w.textContent;"), 30, "the page's words")
                self.assertIn("reload the page", tekst)
                self.assertIsNone(c.js("return document.documentElement.dataset.koniec;"))

    def test_jezyk_przegladarki(self):
        """The game speaks the browser's preferred language, and ?lang= wins over it: a demo of
        other levels is refused in that language."""
        with open(os.path.join(DEMA, "wygrana.demo")) as f:
            naglowek, reszta = f.read().split("\n", 1)
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "inne.demo"), "w") as f:
                f.write(re.sub(r" 1\.map=[0-9a-f]{8}", " 1.map=00000000", naglowek) + "\n" + reszta)
            for adres, kod, slowa, podpis in (
                    ("", "de", "mit anderen Level-Dateien aufgenommen (1.map", "Tasten und Gesten"),
                    ("&lang=fr", "fr", "enregistrée avec d'autres fichiers de niveau (1.map", "Touches et gestes")):
                with self.subTest(adres=adres), Serwer(BUDOWA_WEB, {"/dema/": tmp}) as s, \
                        Chromium("--accept-lang=de-AT,de") as c:
                    c.get(s.adres + "index.html?replay=dema/inne.demo&dump" + adres)
                    self.assertEqual(c.czekaj_na_koniec(60), 2)
                    self.assertTrue(any(slowa in b for b in c.bledy()), c.bledy())
                    # The page's own words and its manifest speak the game's language.
                    self.assertEqual(c.js("return document.querySelector('caption').textContent;"), podpis)
                    self.assertEqual(c.js("return document.documentElement.lang;"), kod)
                    manifest = c.sterownik.execute_cdp_cmd("Page.getAppManifest", {})
                    self.assertTrue(manifest["url"].endswith("manifest.%s.webmanifest" % kod), manifest["url"])
                    self.assertEqual(json.loads(manifest["data"])["lang"], kod)

    def test_jezyk_z_ustawien(self):
        """The settings file's language wins over the browser's, for the page's words as for the game's."""
        with Serwer(BUDOWA_WEB) as s, Chromium("--accept-lang=de") as c:
            c.get(s.adres + "index.html")
            czekaj(lambda: c.js("return window.Module && Module.calledRun === true;"), 60, "the game started")
            self.assertEqual(c.js("return document.querySelector('caption').textContent;"), "Tasten und Gesten")
            c.js("Module.FS.mkdirTree('/home/web_user/.config/zorbit3d');"
                 "Module.FS.writeFile('/home/web_user/.config/zorbit3d/ustawienia', 'language = es\\n');"
                 "Module.zachowajPlik('/home/web_user/.config/zorbit3d/ustawienia');")
            czekaj(lambda: c.plik_magazynu("/home/web_user/.config/zorbit3d/ustawienia") == "language = es\n",
                   10, "the settings in the browser's storage")
            c.get(s.adres + "index.html")
            czekaj(lambda: c.js("return document.querySelector('caption').textContent;") == "Teclas y gestos",
                   60, "the page in the settings' language")
            self.assertEqual(c.bledy(), [])


if __name__ == "__main__":
    uruchom(Strona)
