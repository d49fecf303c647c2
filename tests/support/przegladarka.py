r"""The browser tests' toolbox: the web build served on the loopback address, Debian's Chromium
driven headless through Selenium with its software WebGL 2, and the page's console read back.

    with Serwer(BUDOWA_WEB, {"/dema/": katalog_demow}) as s, Chromium() as c:
        c.get(s.adres + "index.html?replay=dema/menu.demo&dump")
        c.czekaj_na_koniec(60)
        linie = c.linie()        # what the page wrote with console.log, in order
        c.bledy()                # the console's errors and warnings

Run with Debian's Python (/usr/bin/python3), which sees Debian's python3-selenium. The build
served is build/web (ZORBIT_WEB, which the tests' CMake sets).
"""
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

import serwuj
from przybornik import ZRODLO, czekaj, czytaj_ppm

BUDOWA_WEB = os.path.abspath(os.environ.get("ZORBIT_WEB", os.path.join(ZRODLO, "build", "web")))


class Serwer:
    """The page's server (web/serwuj.py) on 127.0.0.1 and a free port, in a thread of this
    process: the root folder, and other folders under the prefixes given ({"/dema/": folder})."""

    def __init__(self, katalog, dodatkowe=None):
        self.serwer = serwuj.serwer(katalog, 0, dodatkowe)
        self.adres = "http://127.0.0.1:%d/" % self.serwer.server_address[1]
        self.watek = threading.Thread(target=self.serwer.serve_forever, daemon=True)

    def __enter__(self):
        self.watek.start()
        return self

    def __exit__(self, *_):
        self.serwer.shutdown()
        self.serwer.server_close()


# A console entry as ChromeDriver gives it: the script's address and place, then the text as JSON.
_WPIS = re.compile(r'^\S+ \d+:\d+ (".*")$', re.S)


class Chromium:
    """Headless Chromium with software WebGL 2 and a profile of its own."""

    def __init__(self, *flagi):
        self.profil = tempfile.mkdtemp(prefix="zorbit-chromium-")
        opcje = webdriver.ChromeOptions()
        opcje.binary_location = "/usr/bin/chromium"
        # The page's language pinned as the toolbox pins the game's, unless the test names its own.
        jezyk = () if any(f.startswith("--accept-lang=") for f in flagi) else ("--accept-lang=en-US",)
        for flaga in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                      "--window-size=800,700", "--user-data-dir=" + self.profil) + jezyk + flagi:
            opcje.add_argument(flaga)
        opcje.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.sterownik = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opcje)
        self.wpisy = []   # (level, text) of every console entry read so far

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.sterownik.quit()
        shutil.rmtree(self.profil, ignore_errors=True)

    def get(self, adres):
        """Opens a page; the console entries of the page before are dropped."""
        self.konsola()
        self.wpisy = []
        self.sterownik.get(adres)

    def js(self, skrypt, *argumenty):
        return self.sterownik.execute_script(skrypt, *argumenty)

    def konsola(self):
        """Reads what the console has gathered since the last call into self.wpisy."""
        for wpis in self.sterownik.get_log("browser"):
            m = _WPIS.match(wpis["message"])
            tekst = json.loads(m.group(1)) if m else wpis["message"]
            self.wpisy.append((wpis["level"], tekst))
        return self.wpisy

    def linie(self):
        """The page's console.log lines, in order."""
        return [t for poziom, t in self.konsola() if poziom == "INFO"]

    def bledy(self):
        """The console's errors and warnings (the browser's own included)."""
        return [t for poziom, t in self.konsola() if poziom in ("SEVERE", "WARNING")]

    def kanwa(self):
        """The canvas as the page shows it: (width, height, RGB bytes), from Chromium's own
        screenshot of the element (WebGL's drawing buffer is gone once a frame is shown)."""
        png = self.sterownik.find_element("id", "canvas").screenshot_as_png
        with tempfile.NamedTemporaryFile(suffix=".ppm") as ppm:
            subprocess.run(["convert", "png:-", "ppm:" + ppm.name], input=png, check=True)
            return czytaj_ppm(ppm.name)

    def klawisze(self, *klawisze):
        """Keys pressed on the canvas, which has the game's focus; Selenium's names (Keys.ENTER) or characters."""
        kanwa = self.sterownik.find_element("id", "canvas")
        for klawisz in klawisze:
            kanwa.send_keys(klawisz)

    def magazyn(self, prefiks):
        """The files of the page's home folder whose paths begin with prefiks, as the browser's
        storage (IndexedDB) holds them: {path: text}."""
        return self.sterownik.execute_async_script("""
            const [prefiks, gotowe] = arguments;
            const r = indexedDB.open("/home/web_user");
            r.onerror = () => gotowe({});
            r.onsuccess = () => {
                const pliki = {};
                const k = r.result.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
                k.onsuccess = () => {
                    const c = k.result;
                    if (!c)
                        return gotowe(pliki);
                    if (c.key.startsWith(prefiks) && c.value.contents)
                        pliki[c.key] = new TextDecoder().decode(c.value.contents);
                    c.continue();
                };
                k.onerror = () => gotowe({});
            };""", prefiks)

    def plik_magazynu(self, sciezka):
        """The text of the page's file at sciezka as the storage holds it, None when it holds none."""
        return self.magazyn(sciezka).get(sciezka)

    def zapisz_w_magazynie(self, pliki):
        """Files ({path: text}) put into the page's storage with their folders, as another tab or an
        earlier game would have left them; the page must have opened its storage once."""
        self.sterownik.execute_async_script("""
            const [pliki, gotowe] = arguments;
            const r = indexedDB.open("/home/web_user");
            r.onsuccess = () => {
                const t = r.result.transaction("FILE_DATA", "readwrite");
                const s = t.objectStore("FILE_DATA");
                for (const [droga, tresc] of Object.entries(pliki)) {
                    const czesci = droga.split("/");
                    for (let i = 4; i < czesci.length; ++i)   // the folders below /home/web_user
                        s.put({timestamp: new Date(), mode: 0o40755}, czesci.slice(0, i).join("/"));
                    s.put({timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(tresc)}, droga);
                }
                t.oncomplete = () => { r.result.close(); gotowe(true); };
            };""", pliki)

    def czekaj_na_koniec(self, timeout):
        """The game's exit status, once the page shows that it has ended. The console is read
        meanwhile, so that no long run overflows it."""
        def skonczona():
            self.konsola()
            return self.js("return document.documentElement.dataset.koniec;")
        return int(czekaj(skonczona, timeout, "the game to end in the page"))
