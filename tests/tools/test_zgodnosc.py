#!/usr/bin/env python3
"""The content tools speak the game's language: the level compiler's board size, ghost limit and
cell codes, the picture generator's files and the sound generator's files are the ones the C++
headers hold. The tools keep their own copies so that each runs alone; this keeps them honest."""
import os
import re
import unittest

import dzwieki
import grafika
import poziomy

ZRODLO = os.environ.get('ZORBIT_ZRODLO',
                        os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
# Where the game's state and constants live; the first that exists is read.
NAGLOWKI_STANU = ['src/state/stan.h', 'src/shell/stale.h']
NAGLOWKI_KODOW = ['src/board/mapa.h', 'src/state/stan.h', 'src/shell/stale.h']
NAGLOWEK_DZWIEKOW = 'src/state/dzwieki.h'
# The cell code's name in C++ -> its character in a level's text.
ZNAKI_KODOW = {'PODLOGA': ' ', 'SCIANA': '#', 'JEDZENIE': '.', 'START_DUCHA': 'G', 'BONUS': 'B',
               'START_ZORBITA': 'P'}


def czytaj(sciezka):
    with open(os.path.join(ZRODLO, sciezka)) as f:
        return f.read()


def pierwszy_z(sciezki, wzorzec):
    """(path, matches of wzorzec) in the first of sciezki that exists and matches; fails if none."""
    for sciezka in sciezki:
        if os.path.exists(os.path.join(ZRODLO, sciezka)):
            trafienia = re.findall(wzorzec, czytaj(sciezka))
            if trafienia:
                return sciezka, trafienia
    raise AssertionError('%s not found in any of %s' % (wzorzec, ', '.join(sciezki)))


def stala(nazwa):
    sciezka, trafienia = pierwszy_z(NAGLOWKI_STANU, r'constexpr\s+\w+\s+%s\s*=\s*(\d+)\s*;' % nazwa)
    return sciezka, int(trafienia[0])


def pliki_tablicy(sciezka, tablica, katalog, rozszerzenie):
    """The file names, without folder and extension, that the C++ array tablica lists."""
    m = re.search(r'\b%s\s*\[[^]]*\]\s*=\s*\{(.*?)\};' % tablica, czytaj(sciezka), re.S)
    if not m:
        raise AssertionError('%s: no array %s' % (sciezka, tablica))
    return re.findall(r'"%s/(\w+)\.%s"' % (katalog, rozszerzenie), m.group(1))


class Zgodnosc(unittest.TestCase):
    def test_bok_planszy_i_limit_duchow(self):
        for nazwa, narzedzie in (('MAX', poziomy.BOK), ('MAX_DUCHOW', poziomy.MAX_DUCHOW)):
            with self.subTest(nazwa):
                sciezka, wartosc = stala(nazwa)
                self.assertEqual(narzedzie, wartosc, '%s in %s' % (nazwa, sciezka))

    def test_kody_komorek(self):
        sciezka, kody = pierwszy_z(NAGLOWKI_KODOW, r'\bKOD_(\w+)\s*=\s*(\d+)\s*;')
        gry = {ZNAKI_KODOW.get(nazwa, 'KOD_' + nazwa): int(kod) for nazwa, kod in kody}
        self.assertEqual(poziomy.KODY, gry, 'the cell codes of tools/poziomy/poziomy.py and ' + sciezka)

    def test_pliki_tekstur(self):
        gry = pliki_tablicy('src/render/tekstury.h', 'PLIKI_TEKSTUR', 'data/gfx', 'bmp')
        self.assertEqual(len(gry), len(set(gry)), gry)
        self.assertEqual(sorted(grafika.OBRAZY), sorted(gry))

    def test_pliki_dzwiekow(self):
        if not os.path.exists(os.path.join(ZRODLO, NAGLOWEK_DZWIEKOW)):
            self.skipTest('%s is not there: the sound files have no table to check against' % NAGLOWEK_DZWIEKOW)
        gry = pliki_tablicy(NAGLOWEK_DZWIEKOW, 'PLIKI_DZWIEKOW', 'data/sfx', 'wav')
        self.assertEqual(len(gry), len(set(gry)), gry)
        self.assertEqual(sorted(dzwieki.DZWIEKI), sorted(gry))


if __name__ == '__main__':
    unittest.main(verbosity=2)
