"""The window's comforts on the real program: the frame pace (and a key that does not wait for
it), F11 full screen, the pause when the window is hidden in play, and the settings kept
between runs."""
import os
import shutil
import signal
import tempfile
import threading
import time
import unittest

from przybornik import Gra, czekaj, klatki_dema, powtorka, tymczasowe_xdg, uruchom


def stany_powtorki(demo, katalog):
    """The states of the demo's game, a line a game second, from the headless replay."""
    wynik = powtorka(demo, katalog, timeout=60)
    return [linia.split()[1] for linia in wynik.stdout.splitlines() if linia.split()[0].isdigit()]


class Tempo(unittest.TestCase):
    def tempo(self, *argumenty):
        """Frames a second of the game in its menu over three seconds, as its demo counts them."""
        with Gra(argumenty=["--window", "--record", "tempo.demo"] + list(argumenty)) as g:
            g.okno()
            g.klawisz("space")
            time.sleep(3)
            g.proces.send_signal(signal.SIGTERM)
            self.assertEqual(g.czekaj_na_koniec(10), 128 + signal.SIGTERM)
            klatki, ms = klatki_dema(os.path.join(g.katalog, "tempo.demo"))
        self.assertGreater(ms, 2000)
        return klatki * 1000.0 / ms

    def test_limit_trzyma_tempo_z_gory(self):
        # Upper bounds only: a loaded machine draws fewer frames, never more.
        self.assertLessEqual(self.tempo("--fps-limit", "30"), 30 * 1.1)
        # Xvfb has no vsync and tells no refresh rate: the default is 60 Hz.
        self.assertLessEqual(self.tempo(), 60 * 1.1)

    def test_klawisz_nie_czeka_na_klatke(self):
        # One frame a second: the menu's click must sound long before the next frame would come,
        # so the wait wakes for the key instead of sleeping the second out.
        fifo = os.path.join(tempfile.mkdtemp(prefix="zorbit-tempo-"), "dzwiek")
        os.mkfifo(fifo)
        uslyszany = []
        env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": fifo}
        # The reader first: the disk driver's open waits for one.
        threading.Thread(target=self.sluchaj, args=(fifo, uslyszany), daemon=True).start()
        try:
            with Gra(argumenty=["--window", "--fps-limit", "1"], env=env) as g:
                g.okno()
                g.klawisz("space")
                time.sleep(2)   # the device runs, silent, and the title's sound is over
                uslyszany.clear()
                nacisniety = time.monotonic()
                g.klawisz("Down", odstep=0)
                czekaj(lambda: uslyszany, 5, "the menu's click")
                self.assertLess(uslyszany[0] - nacisniety, 0.5)
        finally:
            shutil.rmtree(os.path.dirname(fifo), ignore_errors=True)

    @staticmethod
    def sluchaj(fifo, uslyszany):
        with open(fifo, "rb") as f:
            while True:
                kawalek = f.read(1024)
                if not kawalek:
                    return
                if any(kawalek) and not uslyszany:
                    uslyszany.append(time.monotonic())


class Okno(unittest.TestCase):
    def test_f11_przelacza_pelny_ekran(self):
        with Gra(argumenty=["--window"]) as g:
            g.okno()
            self.assertEqual(g.geometria()[2:], (640, 480))
            g.klawisz("F11")
            czekaj(lambda: g.geometria()[2:] == (1024, 768), 5, "the full-screen window")
            g.klawisz("F11")
            czekaj(lambda: g.geometria()[2:] == (640, 480), 5, "the 640x480 window again")
            self.assertTrue(g.dziala())

    def test_ukryte_okno_w_grze_otwiera_menu(self):
        with Gra(argumenty=["--window", "--record", "pauza.demo"]) as g:
            wid = g.okno()
            g.klawisz("space", "Return", "space")   # title, new game, the banner: play
            g._x("xdotool", "windowunmap", wid)
            time.sleep(1)
            g._x("xdotool", "windowmap", wid)
            time.sleep(1.5)
            g.proces.send_signal(signal.SIGTERM)
            g.czekaj_na_koniec(10)
            with open(os.path.join(g.katalog, "pauza.demo")) as f:
                self.assertIn("k 27\n", f.read())   # kept in the demo as the Esc it stands for
            stany = stany_powtorki(os.path.join(g.katalog, "pauza.demo"), g.katalog)
        self.assertEqual(stany[-1], "MenuGra")   # no Esc was pressed: the hidden window opened it

    def test_ukryte_okno_w_menu_nic_nie_robi(self):
        with Gra(argumenty=["--window", "--record", "menu.demo"]) as g:
            wid = g.okno()
            g.klawisz("space")
            g._x("xdotool", "windowunmap", wid)
            time.sleep(1)
            g._x("xdotool", "windowmap", wid)
            g.proces.send_signal(signal.SIGTERM)
            g.czekaj_na_koniec(10)
            with open(os.path.join(g.katalog, "menu.demo")) as f:
                self.assertNotIn("k 27\n", f.read())


class Ustawienia(unittest.TestCase):
    def setUp(self):
        # One player's folders for every game of a test: the settings go on from game to game.
        self.folder, self.xdg = self.enterContext(tymczasowe_xdg("zorbit-ustawienia-"))
        self.plik = os.path.join(self.xdg["XDG_CONFIG_HOME"], "zorbit3d", "ustawienia")

    def ustawienia(self):
        if not os.path.exists(self.plik):
            return ""
        with open(self.plik) as f:
            return f.read()

    def zagraj(self, *klawisze, env=None):
        env = dict(env or {}, **self.xdg)
        with Gra(argumenty=["--window"], env=env) as g:
            g.okno()
            g.klawisz(*klawisze)
            return g.czekaj_na_koniec(10)

    def test_przelaczniki_przetrwaja_wyjscie(self):
        # No change, no file: a player who touches nothing starts as ever next time.
        self.assertEqual(self.zagraj("space", "Down", "Return"), 0)
        self.assertFalse(os.path.exists(self.plik))
        self.assertEqual(self.zagraj("space", "m", "f", "Prior", "Down", "Return"), 0)
        with open(self.plik) as f:
            ustawienia = [linia.strip() for linia in f if not linia.startswith("#")]
        for linia in ("sound = off", "camera-height = 10", "show-fps = on"):
            self.assertIn(linia, ustawienia)
        # The next run starts silent: its menu click never reaches the sound device.
        nagranie = os.path.join(self.folder, "dzwiek.raw")
        env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": nagranie}
        self.assertEqual(self.zagraj("space", "Down", "Up", "Down", "Return", env=env), 0)
        with open(nagranie, "rb") as f:
            self.assertFalse(any(f.read()))

    def test_zmiana_w_pliku_bez_wyjscia(self):
        # Written as soon as it changes: a game killed outright keeps it, as a closed page must.
        with Gra(argumenty=["--window"], env=self.xdg) as g:
            g.okno()
            g.klawisz("space", "Next")
            czekaj(lambda: "camera-height = 8" in self.ustawienia(), 10, "the camera's height in the file")
            g.proces.kill()
            g.czekaj_na_koniec(10)


if __name__ == "__main__":
    uruchom(Tempo, Okno, Ustawienia)
