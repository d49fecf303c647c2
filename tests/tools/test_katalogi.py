"""The message catalogs: every word the code marks for the player is translated (not empty, not
fuzzy) in every catalog, so that no screen shows two languages at once; the committed template
is the one the sources make; msgfmt --check passes on each (formats, header)."""
import os
import subprocess
import tempfile
import unittest

import glify
from przybornik import JEZYKI, WERSJA, ZRODLO, uruchom

PO = os.path.join(ZRODLO, "po")


def msgcmp(definicje, odniesienie, *opcje):
    return subprocess.run(["msgcmp", *opcje, definicje, odniesienie], capture_output=True, text=True)


class Katalogi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.szablon = os.path.join(cls.tmp.name, "swiezy.pot")
        subprocess.run(["sh", os.path.join(PO, "szablon.sh"), cls.szablon, WERSJA], cwd=ZRODLO, check=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_kazde_slowo_w_kazdym_katalogu(self):
        self.assertEqual(sorted(JEZYKI), ["de", "en", "es", "fr", "pl"])
        for jezyk in JEZYKI:
            with self.subTest(jezyk=jezyk):
                po = os.path.join(PO, jezyk + ".po")
                wynik = msgcmp(po, self.szablon)
                self.assertEqual(wynik.returncode, 0, wynik.stderr)
                check = subprocess.run(["msgfmt", "--check", "-o", os.devnull, po], capture_output=True, text=True)
                self.assertEqual(check.returncode, 0, check.stderr)

    def test_szablon_jest_aktualny(self):
        zapisany = os.path.join(PO, "zorbit3d.pot")
        for a, b in ((zapisany, self.szablon), (self.szablon, zapisany)):
            wynik = msgcmp(a, b, "--use-untranslated")
            self.assertEqual(wynik.returncode, 0,
                             "po/zorbit3d.pot is out of date: cmake --build build --target tlumaczenia\n" + wynik.stderr)

    def test_czcionka_ma_kazda_litere(self):
        """Every letter a catalog uses has a glyph of our own, not the placeholder."""
        for jezyk in JEZYKI:
            with open(os.path.join(PO, jezyk + ".po"), encoding="utf-8") as f:
                tlumaczenia = "".join(l for l in f if l.startswith(("msgstr", '"')))
            with self.subTest(jezyk=jezyk):
                self.assertEqual({z for z in tlumaczenia if ord(z) > 127} - set(glify.DODATKOWE), set())

    def test_brak_slowa_jest_wykryty(self):
        """The check itself: a catalog with one word left out fails it."""
        with open(os.path.join(PO, "de.po"), encoding="utf-8") as f:
            tekst = f.read()
        niepelny = os.path.join(self.tmp.name, "de.po")
        with open(niepelny, "w", encoding="utf-8") as f:
            f.write(tekst.replace('msgstr "Leben:"', 'msgstr ""'))
        self.assertNotEqual(msgcmp(niepelny, self.szablon).returncode, 0)


if __name__ == "__main__":
    uruchom(Katalogi)
