"""The game's language on the real program, on a machine where only the C, C.UTF-8 and POSIX
locales exist: LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose it even so, the settings file's
"language" wins over them and --lang over that; a code without a catalog gives one line on
standard error and the game's own words. The console question shows it, before any window."""
import os
import subprocess
import tempfile
import unittest

from przybornik import BEZ_EKRANU, BIN, uruchom

WLASNE = "[1] Pelen ekran\n[2] Okno 640x480\nTwoj wybor: \nBrak odpowiedzi, otwieram okno 640x480.\n"
PYTANIA = {
    "pl": "[1] Pełen ekran\n[2] Okno 640x480\nTwój wybór: \nBrak odpowiedzi, otwieram okno 640x480.\n",
    "en": "[1] Full screen\n[2] Window 640x480\nYour choice: \nNo answer, opening a 640x480 window.\n",
    "de": "[1] Vollbild\n[2] Fenster 640x480\nDeine Wahl: \nKeine Antwort, ein Fenster mit 640x480 wird geöffnet.\n",
    "fr": "[1] Plein écran\n[2] Fenêtre 640x480\nVotre choix : \nPas de réponse, ouverture d'une fenêtre 640x480.\n",
    "es": "[1] Pantalla completa\n[2] Ventana 640x480\nTu elección: \nSin respuesta, se abre una ventana de 640x480.\n",
}


class Jezyki(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.config = os.path.join(self.tmp.name, "config")

    def tearDown(self):
        self.tmp.cleanup()

    def pytanie(self, env, *argumenty, ustawienia=None):
        """The console question's words (no answer, no display: the game stops at the window)
        and standard error, without GLUT's line about the display."""
        if ustawienia is not None:
            os.makedirs(os.path.join(self.config, "zorbit3d"), exist_ok=True)
            with open(os.path.join(self.config, "zorbit3d", "ustawienia"), "w") as f:
                f.write(ustawienia)
        pelne = dict(BEZ_EKRANU, XDG_CONFIG_HOME=self.config, **env)
        p = subprocess.run([BIN, *argumenty], stdin=subprocess.DEVNULL, capture_output=True, env=pelne,
                           timeout=20)
        bledy = [l for l in p.stderr.decode().splitlines() if "display" not in l]
        return p.stdout.decode(), bledy

    def test_kazdy_jezyk_ze_zmiennych(self):
        przypadki = [
            ({"LANGUAGE": "de"}, "de"),                                 # LANGUAGE alone, no such locale
            ({"LANGUAGE": "pl", "LC_ALL": "C"}, "pl"),                  # ... and over the C locale
            ({"LC_ALL": "", "LANG": "fr_FR.UTF-8"}, "fr"),              # a locale not generated here
            ({"LC_ALL": "", "LC_MESSAGES": "es_ES.UTF-8", "LANG": "de_DE.UTF-8"}, "es"),
            ({"LC_ALL": "en_GB.UTF-8", "LANG": "de_DE"}, "en"),
            ({"LANGUAGE": "ja:de"}, "de"),                              # the list's first with a catalog
            ({"LC_ALL": "C.UTF-8"}, None),
            ({"LC_ALL": "", "LANG": "ja_JP.UTF-8"}, None),               # no catalog: quietly our words
        ]
        for env, jezyk in przypadki:
            with self.subTest(env=env):
                wyjscie, bledy = self.pytanie(env)
                self.assertEqual(wyjscie, PYTANIA[jezyk] if jezyk else WLASNE)
                self.assertEqual(bledy, [])

    def test_plik_ustawien_i_opcja(self):
        self.assertEqual(self.pytanie({"LANGUAGE": "de"}, ustawienia="language = fr\n")[0], PYTANIA["fr"])
        self.assertEqual(self.pytanie({"LANGUAGE": "de"}, "--lang", "es", ustawienia="language = fr\n")[0],
                         PYTANIA["es"])
        self.assertEqual(self.pytanie({}, "--lang=pl_PL.UTF-8")[0], PYTANIA["pl"])

    def test_nieznany_kod(self):
        for argumenty, ustawienia, linia in (
                (["--lang", "xx"], None, "zorbit3d: --lang xx: no such language (there are: pl, en, de, fr, es)"),
                ([], "language = tlh\n", "zorbit3d: language = tlh: no such language (there are: pl, en, de, fr, es)")):
            with self.subTest(linia=linia):
                wyjscie, bledy = self.pytanie({"LANGUAGE": "de"}, *argumenty, ustawienia=ustawienia)
                self.assertEqual((wyjscie, bledy), (WLASNE, [linia]))

    def test_pomoc_i_zla_opcja_w_jezyku(self):
        pomoc = subprocess.run([BIN, "--lang", "de", "--help"], capture_output=True, env=BEZ_EKRANU, timeout=20)
        self.assertTrue(pomoc.stdout.decode().startswith("Aufruf: zorbit3d [OPTION]..."), pomoc.stdout)
        zla = subprocess.run([BIN, "--lang", "fr", "--okno"], capture_output=True, env=BEZ_EKRANU, timeout=20)
        self.assertEqual(zla.stderr.decode(), "zorbit3d: option inconnue --okno (zorbit3d --help liste les options)\n")


if __name__ == "__main__":
    uruchom(Jezyki)
