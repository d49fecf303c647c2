#!/usr/bin/env python3
"""Level checker and compiler, in front of the game's own level rules (src/board/poziom_tekst.cpp),
which `zorbit3d --check-level` and `zorbit3d --compile-level` run: the tools and the game judge a
board the same way because there is one implementation.

    poziomy.py FILE...                 check the boards, report every fault
    poziomy.py --wyjscie DIR FILE...   check them and write DIR/<name>.map for each

Faults are printed as "file:line:col: reason"; the exit status is 1 when any board has
one (and then no .map file is written for that board), 0 when all are clean.

The game is $ZORBIT_GRA, else build/zorbit3d or build-gra/zorbit3d of this repository, else
zorbit3d on the PATH.
"""
import argparse
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile

# The game's figures that the level generator builds with (MAX and MAX_DUCHOW in
# src/state/stan.h), kept here so that the tool runs alone; tests/tools/test_zgodnosc.py holds
# them to the C++ headers.
BOK = 25          # side of the board, in cells
MAX_DUCHOW = 30   # the game places no more ghosts than this

ZRODLO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Blad(Exception):
    """One fault of a board, at a 1-based line and column."""

    def __init__(self, wiersz, kolumna, powod):
        super().__init__(powod)
        self.wiersz, self.kolumna, self.powod = wiersz, kolumna, powod


def gra():
    """The game program whose level rules are used."""
    kandydaci = [os.environ.get('ZORBIT_GRA', '')] + [
        os.path.join(ZRODLO, katalog, 'zorbit3d') for katalog in ('build', 'build-gra')]
    for program in kandydaci:
        if program and os.access(program, os.X_OK):
            return program
    program = shutil.which('zorbit3d')
    if not program:
        sys.exit('poziomy.py: the game is needed for its level rules: build it '
                 '(cmake --build build --target zorbit3d) or name it in ZORBIT_GRA')
    return program


def uruchom_gre(*argumenty, **opcje):
    return subprocess.run([gra(), *argumenty], check=False, **opcje)


@contextlib.contextmanager
def na_dysku(tekst):
    """A board text as a file in a throw-away folder, for the game to read: (folder, file)."""
    with tempfile.TemporaryDirectory() as tmp:
        plik = os.path.join(tmp, 'plansza.txt')
        with open(plik, 'w', newline='') as f:
            f.write(tekst)
        yield tmp, plik


def sprawdz(tekst):
    """All faults of one board text, in place order; an empty list means a clean board."""
    with na_dysku(tekst) as (_, plik):
        wynik = uruchom_gre('--check-level', plik, capture_output=True, text=True, errors='replace')
    linie = wynik.stdout.splitlines()
    if wynik.returncode != (1 if linie else 0):
        raise RuntimeError(f'{gra()} --check-level failed:\n{wynik.stderr}')
    bledy = []
    for linia in linie:
        wiersz, kolumna, powod = linia[len(plik) + 1:].split(':', 2)
        bledy.append(Blad(int(wiersz), int(kolumna), powod[1:]))
    return bledy


def skompiluj(tekst):
    """The .map bytes of a clean board: 625 cell codes, row after row, no line breaks."""
    with na_dysku(tekst) as (tmp, plik):
        wynik = uruchom_gre('--compile-level', tmp, plik, capture_output=True, text=True)
        if wynik.returncode != 0:
            raise ValueError('not a clean board:\n' + wynik.stdout + wynik.stderr)
        with open(os.path.join(tmp, 'plansza.map'), 'rb') as f:
            return f.read()


def main(argv=None):
    parser = argparse.ArgumentParser(description='Check Zorbit3D boards and compile them.')
    parser.add_argument('--wyjscie', metavar='DIR',
                        help='write DIR/<name>.map for every clean board')
    parser.add_argument('pliki', nargs='+', metavar='FILE')
    args = parser.parse_args(argv)
    tryb = ['--compile-level', args.wyjscie] if args.wyjscie else ['--check-level']
    sys.stdout.flush()
    return uruchom_gre(*tryb, *args.pliki).returncode


if __name__ == '__main__':
    sys.exit(main())
