#!/usr/bin/env python3
"""Generator of levels 11 to 20: symmetric mazes grown from a fixed seed each, with loops,
30 ghosts spread away from the player, and bonuses where they matter.

    generuj.py [--wyjscie DIR]     writes DIR/11.txt ... DIR/20.txt (default: poziomy/)

The output depends only on the table POZIOMY below: run again, it is the same byte for byte.
Each level is then checked by the game's level rules (through poziomy.py) like any hand-made one,
and the status is 1 when one has a fault.
"""
import argparse
import os
import random
import sys
from collections import deque
from dataclasses import dataclass

import poziomy

BOK = poziomy.BOK
KIERUNKI = ((0, 1), (1, 0), (0, -1), (-1, 0))
START = (1, 1)          # the player starts in the board's corner [1][1], as on levels 1-10
ILE_DUCHOW = poziomy.MAX_DUCHOW
KROKI_SYMULACJI = 2000  # ghost steps (one a cell) counted for the traffic of the crossings

# The images of a cell under each symmetry of a layout (the identity first).
SYMETRIE = {
    'lustro': lambda r, c: [(r, c), (r, BOK - 1 - c)],
    'obrot': lambda r, c: [(r, c), (BOK - 1 - r, BOK - 1 - c)],
    'przekatna': lambda r, c: [(r, c), (c, r)],
    'cztery': lambda r, c: [(r, c), (r, BOK - 1 - c), (BOK - 1 - r, c),
                            (BOK - 1 - r, BOK - 1 - c)],
}


@dataclass
class Projekt:
    """What makes one level: its layout and how hard it plays."""
    ziarno: int         # the seed of the level's random draws
    symetria: str
    prostota: float     # 0..1: how long the corridors run before they branch or bend
    splot: float        # 0..1: share of dead ends opened into loops
    odstep: int         # the nearest ghost start is at least this many steps from the player
    premie: tuple       # bonus places, in order: 'koniec', 'skrzyzowanie' or 'gromada'
    obwodka: bool = False   # an open corridor all round the border
    pokoj: tuple = ()       # (row0, col0, row1, col1): an open room without pellets
    w_pokoju: int = 0       # ghosts that start in the room


# Each level a step up: longer corridors, fewer loops, ghosts nearer the start, no more
# bonuses than the level before.
POZIOMY = {
    11: Projekt(1101, 'lustro', 0.35, 0.90, 16, ('koniec', 'skrzyzowanie', 'gromada'),
                obwodka=True, pokoj=(10, 10, 14, 14), w_pokoju=4),
    12: Projekt(1202, 'obrot', 0.40, 0.85, 15, ('koniec', 'skrzyzowanie', 'gromada')),
    13: Projekt(1303, 'cztery', 0.45, 0.80, 14, ('koniec',),
                pokoj=(11, 9, 13, 15), w_pokoju=6),
    14: Projekt(1404, 'przekatna', 0.50, 0.75, 14, ('koniec', 'skrzyzowanie')),
    15: Projekt(1505, 'lustro', 0.55, 0.70, 13, ('koniec', 'skrzyzowanie'),
                pokoj=(9, 9, 15, 15), w_pokoju=8),
    16: Projekt(1606, 'cztery', 0.60, 0.65, 12, ('skrzyzowanie',), obwodka=True),
    17: Projekt(1707, 'obrot', 0.65, 0.60, 12, ('koniec', 'gromada'),
                pokoj=(10, 11, 14, 13), w_pokoju=4),
    18: Projekt(1808, 'przekatna', 0.70, 0.55, 11, ('koniec', 'skrzyzowanie'), obwodka=True),
    19: Projekt(1909, 'lustro', 0.75, 0.50, 10, ('koniec', 'skrzyzowanie')),
    20: Projekt(2010, 'cztery', 0.80, 0.45, 9, ('gromada',),
                pokoj=(10, 10, 14, 14), w_pokoju=10),
}


class Plansza:
    """The open cells of a level being made, kept symmetric: every change goes to the
    whole orbit of a cell."""

    def __init__(self, symetria):
        self.obrazy = SYMETRIE[symetria]
        self.otwarte = set()

    def orbita(self, komorka):
        return sorted(set(self.obrazy(*komorka)))

    def otworz(self, komorka):
        self.otwarte.update(self.orbita(komorka))

    def sasiedzi(self, komorka):
        r, c = komorka
        return [(r + dr, c + dc) for dr, dc in KIERUNKI if (r + dr, c + dc) in self.otwarte]

    def odleglosci(self, zrodla):
        """Steps from the nearest of the cells zrodla to every open cell reached."""
        odl = {z: 0 for z in zrodla}
        kolejka = deque(zrodla)
        while kolejka:
            k = kolejka.popleft()
            for s in self.sasiedzi(k):
                if s not in odl:
                    odl[s] = odl[k] + 1
                    kolejka.append(s)
        return odl


def wezly():
    """The maze's nodes: the cells at odd row and column inside the border."""
    return [(r, c) for r in range(1, BOK - 1, 2) for c in range(1, BOK - 1, 2)]


def w_srodku(r, c):
    return 0 < r < BOK - 1 and 0 < c < BOK - 1


def wyhoduj(plansza, rng, prostota):
    """A growing tree from the start, mirrored as it grows: with odds `prostota` it goes on
    from the newest node and straight on, so the corridors come out long."""
    odwiedzone = set(plansza.orbita(START))
    plansza.otworz(START)
    aktywne = [(START, None)]
    while aktywne:
        i = len(aktywne) - 1 if rng.random() < prostota else rng.randrange(len(aktywne))
        (r, c), kier = aktywne[i]
        wolne = [(dr, dc) for dr, dc in KIERUNKI
                 if w_srodku(r + 2 * dr, c + 2 * dc) and (r + 2 * dr, c + 2 * dc) not in odwiedzone]
        if not wolne:
            aktywne.pop(i)
            continue
        dr, dc = kier if kier in wolne and rng.random() < prostota else rng.choice(wolne)
        nowy = (r + 2 * dr, c + 2 * dc)
        plansza.otworz((r + dr, c + dc))
        plansza.otworz(nowy)
        odwiedzone.update(plansza.orbita(nowy))
        aktywne.append((nowy, (dr, dc)))


def sciany_miedzy_wezlami(plansza):
    """Closed cells between two nodes, each with its two nodes."""
    for r, c in wezly():
        for dr, dc in ((0, 1), (1, 0)):
            if w_srodku(r + 2 * dr, c + 2 * dc) and (r + dr, c + dc) not in plansza.otwarte:
                yield (r + dr, c + dc), (r, c), (r + 2 * dr, c + 2 * dc)


def polacz(plansza, rng):
    """Opens walls between parts that the mirrored trees left apart, until all is one."""
    while True:
        odl = plansza.odleglosci([START])
        mosty = [s for s, a, b in sciany_miedzy_wezlami(plansza) if (a in odl) != (b in odl)]
        if not mosty:
            return
        plansza.otworz(rng.choice(mosty))


def slepe_konce(plansza):
    return [w for w in wezly() if len(plansza.sasiedzi(w)) == 1]


def dlugosc_slepego(plansza, koniec):
    """Cells from a dead end back to the first crossing."""
    poprzedni, k, dlugosc = None, koniec, 0
    while True:
        dalej = [s for s in plansza.sasiedzi(k) if s != poprzedni]
        if len(dalej) != 1:
            return dlugosc
        poprzedni, k, dlugosc = k, dalej[0], dlugosc + 1


def zaplec(plansza, rng, splot):
    """Opens a share of the dead ends into loops, preferring the wall straight ahead; the
    longest dead end stays, for a bonus at its far end."""
    konce = slepe_konce(plansza)
    rng.shuffle(konce)
    konce.sort(key=lambda k: -dlugosc_slepego(plansza, k))
    zostaje = set(plansza.orbita(konce[0]))
    for r, c in konce:
        if (r, c) in zostaje or len(plansza.sasiedzi((r, c))) != 1 or rng.random() >= splot:
            continue
        (sr, sc), = plansza.sasiedzi((r, c))
        na_wprost = (r - sr, c - sc)
        mozliwe = [(dr, dc) for dr, dc in KIERUNKI
                   if w_srodku(r + 2 * dr, c + 2 * dc) and (r + dr, c + dc) not in plansza.otwarte
                   and (r + 2 * dr, c + 2 * dc) not in zostaje]
        if mozliwe:
            dr, dc = na_wprost if na_wprost in mozliwe else rng.choice(mozliwe)
            plansza.otworz((r + dr, c + dc))


def obszar(r0, c0, r1, c1):
    return [(r, c) for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)]


def obwodka():
    return (obszar(1, 1, 1, BOK - 2) + obszar(BOK - 2, 1, BOK - 2, BOK - 2)
            + obszar(1, 1, BOK - 2, 1) + obszar(1, BOK - 2, BOK - 2, BOK - 2))


def ruch_duchow(plansza, rng, duchy):
    """How often the ghosts cross each cell, by their own rule: straight on, a sideways wish
    about every three cells taken at the next opening, a random way out of a dead end."""
    ruch = {k: 0 for k in plansza.otwarte}
    stan = [[k, (0, 0), (0, 0)] for k in duchy]
    for krok in range(KROKI_SYMULACJI):
        for duch in stan:
            (r, c), kier, chec = duch
            if kier == (0, 0):
                kier = chec = rng.choice(KIERUNKI)
            elif krok % 3 == 0:
                chec = rng.choice(((kier[1], kier[0]), (-kier[1], -kier[0])))
            if (r + chec[0], c + chec[1]) in plansza.otwarte:
                kier = chec
            if (r + kier[0], c + kier[1]) in plansza.otwarte:
                r, c = r + kier[0], c + kier[1]
                ruch[(r, c)] += 1
            else:
                kier = (0, 0)
            duch[:] = [(r, c), kier, chec]
    return ruch


def rozstaw_duchy(plansza, rng, projekt, zajete):
    """Thirty ghosts: the room's first, then each orbit as far as can be from the ghosts
    already placed, never nearer the player than the level allows."""
    od_gracza = plansza.odleglosci([START])
    wolne = [k for k in sorted(od_gracza) if all(
        od_gracza[o] >= projekt.odstep and o not in zajete for o in plansza.orbita(k))]
    duchy = []
    if projekt.pokoj:
        pokoj = set(obszar(*projekt.pokoj))
        w_pokoju = [k for k in wolne if k in pokoj]
        rng.shuffle(w_pokoju)
        w_pokoju.sort(key=lambda k: -len(plansza.orbita(k)))
        for k in w_pokoju:
            orbita = plansza.orbita(k)
            if len(duchy) + len(orbita) <= projekt.w_pokoju and not set(orbita) & set(duchy):
                duchy += orbita
    najwieksza = max(len(plansza.orbita(k)) for k in wolne)
    while len(duchy) < ILE_DUCHOW:
        od_duchow = plansza.odleglosci(duchy) if duchy else od_gracza
        # Whole orbits of the largest size, but first a remainder that they cannot make,
        # from the cells on the axes.
        reszta = (ILE_DUCHOW - len(duchy)) % najwieksza or najwieksza
        kandydaci = [k for k in wolne if k not in duchy and len(plansza.orbita(k)) == reszta]
        kandydaci = kandydaci or [k for k in wolne if k not in duchy
                                  and len(plansza.orbita(k)) < reszta]
        if not kandydaci:
            sys.exit(f'no room for {ILE_DUCHOW} ghosts')
        najdalej = max(min(od_duchow[o] for o in plansza.orbita(k)) for k in kandydaci)
        k = rng.choice([k for k in kandydaci
                        if min(od_duchow[o] for o in plansza.orbita(k)) == najdalej])
        duchy += plansza.orbita(k)
    return duchy


def najlepsza_orbita(plansza, miara, zajete, rodzaj):
    """The orbit of cells outside zajete that scores highest, miara summed over it."""
    wolne = [k for k in sorted(plansza.otwarte) if not set(plansza.orbita(k)) & zajete]
    ocena = {k: sum(miara(o) for o in plansza.orbita(k)) for k in wolne}
    k = max(wolne, key=ocena.get)
    if ocena[k] <= 0:
        sys.exit(f'no place for a bonus of the kind {rodzaj!r}')
    return plansza.orbita(k)


def koniec_slepego(plansza):
    """Scores the far end of a dead end by its length; any other cell scores nothing."""
    return lambda k: dlugosc_slepego(plansza, k) if len(plansza.sasiedzi(k)) == 1 else -1


def miary_przy_duchach(plansza, rng, duchy):
    """Scores of a cell as a bonus place that depend on the ghosts: 'skrzyzowanie', how
    often they cross it if it is a crossing; 'gromada', how many start within 3 steps."""
    ruch = ruch_duchow(plansza, rng, duchy)
    starty = set(duchy)
    return {
        'skrzyzowanie': lambda k: ruch[k] if len(plansza.sasiedzi(k)) >= 3 else -1,
        'gromada': lambda k: sum(1 for d, o in plansza.odleglosci([k]).items()
                                 if o <= 3 and d in starty),
    }


def labirynt(projekt, rng, pokoj):
    """The open cells: the mirrored tree, the ring and the room, joined, some loops closed."""
    plansza = Plansza(projekt.symetria)
    wyhoduj(plansza, rng, projekt.prostota)
    for k in (obwodka() if projekt.obwodka else []) + sorted(pokoj):
        plansza.otworz(k)
    polacz(plansza, rng)
    zaplec(plansza, rng, projekt.splot)
    return plansza


def zrob(projekt):
    """The text of one level."""
    rng = random.Random(projekt.ziarno)
    pokoj = set(obszar(*projekt.pokoj)) if projekt.pokoj else set()
    plansza = labirynt(projekt, rng, pokoj)
    # The dead end's bonus is placed before the ghosts, who would take it as a far cell.
    premie = []
    if 'koniec' in projekt.premie:
        premie += najlepsza_orbita(plansza, koniec_slepego(plansza), {START} | pokoj, 'koniec')
    duchy = rozstaw_duchy(plansza, rng, projekt, {START} | set(premie))
    miary = miary_przy_duchach(plansza, rng, duchy)
    for rodzaj in projekt.premie:
        if rodzaj != 'koniec':
            zajete = {START} | pokoj | set(duchy) | set(premie)
            premie += najlepsza_orbita(plansza, miary[rodzaj], zajete, rodzaj)
    siatka = [['#'] * BOK for _ in range(BOK)]
    for r, c in plansza.otwarte:
        siatka[r][c] = ' ' if (r, c) in pokoj else '.'
    for znak, komorki in (('G', duchy), ('B', premie), ('P', [START])):
        for r, c in komorki:
            siatka[r][c] = znak
    # The board is made by its cells [row][column]; its text reads as the play camera shows it,
    # line l, character c being the cell [BOK-1-c][BOK-1-l] (src/board/poziom_tekst.h).
    return ''.join(''.join(siatka[BOK - 1 - c][BOK - 1 - l] for c in range(BOK)) + '\n' for l in range(BOK))


def main(argv=None):
    parser = argparse.ArgumentParser(description='Write levels 11 to 20 of Zorbit3D.')
    domyslny = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'poziomy')
    parser.add_argument('--wyjscie', metavar='DIR', default=os.path.normpath(domyslny))
    args = parser.parse_args(argv)
    pliki = [os.path.join(args.wyjscie, f'{numer}.txt') for numer in POZIOMY]
    for plik, projekt in zip(pliki, POZIOMY.values()):
        with open(plik, 'w', newline='') as f:
            f.write(zrob(projekt))
    return poziomy.main(pliki)


if __name__ == '__main__':
    sys.exit(main())
