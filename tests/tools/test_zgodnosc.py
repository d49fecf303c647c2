#!/usr/bin/env python3
"""The content tools speak the game's language: the level tools' board size and ghost limit, the
picture generator's files and the sound generator's files are the ones the C++ headers hold. The
tools keep their own copies so that each runs alone; this keeps them honest. (The cell codes and
the level rules the tools take from the game itself.)"""
import os
import re
import unittest

import dzwieki
import glify
import grafika
import poziomy

from przybornik import BOK, MAX_DUCHOW, ZRODLO


def czytaj(sciezka):
    with open(os.path.join(ZRODLO, sciezka), encoding='utf-8') as f:
        return f.read()


def pliki_tablicy(sciezka, tablica, katalog, rozszerzenie):
    """The file names, without folder and extension, that the C++ array tablica lists."""
    m = re.search(r'\b%s\s*\[[^]]*\]\s*=\s*\{(.*?)\};' % tablica, czytaj(sciezka), re.S)
    if not m:
        raise AssertionError('%s: no array %s' % (sciezka, tablica))
    return re.findall(r'"%s/(\w+)\.%s"' % (katalog, rozszerzenie), m.group(1))


class Zgodnosc(unittest.TestCase):
    def test_bok_planszy_i_limit_duchow(self):
        self.assertEqual((poziomy.BOK, poziomy.MAX_DUCHOW), (BOK, MAX_DUCHOW), 'MAX and MAX_DUCHOW of src/state/stan.h')

    def test_pliki_tekstur(self):
        gry = pliki_tablicy('src/render/tekstury.h', 'PLIKI_TEKSTUR', 'data/gfx', 'bmp')
        self.assertEqual(len(gry), len(set(gry)), gry)
        self.assertEqual(sorted(grafika.OBRAZY), sorted(gry))

    def test_litery_czcionki(self):
        """The letters past ASCII, in their cells' order: a letter out of place draws another."""
        m = re.search(r'DODATKOWE_ZNAKI\[\] = U"([^"]*)";', czytaj('src/render/glify.h'))
        self.assertEqual(m.group(1), glify.DODATKOWE, 'DODATKOWE_ZNAKI of src/render/glify.h')

    def test_pliki_dzwiekow(self):
        gry = pliki_tablicy('src/state/dzwieki.h', 'PLIKI_DZWIEKOW', 'data/sfx', 'wav')
        self.assertEqual(len(gry), len(set(gry)), gry)
        self.assertEqual(sorted(dzwieki.DZWIEKI), sorted(gry))


if __name__ == '__main__':
    unittest.main(verbosity=2)
