#!/usr/bin/env python3
"""Replays a committed demo headlessly and compares its dump with the expected one.

    porownaj.py ZORBIT3D DEMO            compare DEMO's dump with DEMO's .zrzut, line by line, and
                                         find a state hash after each of its steps among them
    porownaj.py ZORBIT3D DEMO --zapisz   write the .zrzut anew (after a wanted change)

The replay runs in dane/ beside this script, whose data/mapy are the demos' own levels.
"""
import os
import sys

from przybornik import powtorka

DANE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dane")


def zrzut(program, demo):
    """The dump's lines and the state hash lines, from one replay with both."""
    wynik = powtorka(os.path.abspath(demo), DANE, "--state-hash", program=os.path.abspath(program), timeout=100)
    if wynik.returncode != 0:
        sys.exit("%s: the replay ended with status %d: %s" % (demo, wynik.returncode, wynik.stderr.strip()))
    linie = wynik.stdout.splitlines()
    return [l for l in linie if not l.startswith("hash ")], [l for l in linie if l.startswith("hash ")]


def kroki(demo):
    """The game steps a demo holds: its "i MS" lines, "i MS xN" counting N."""
    ile = 0
    with open(demo) as f:
        for linia in f:
            slowa = linia.split()
            if slowa[:1] == ["i"]:
                ile += int(slowa[2][1:]) if len(slowa) == 3 else 1
    return ile


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["--zapisz"]):
        sys.exit(__doc__)
    program, demo = sys.argv[1], sys.argv[2]
    wzor = os.path.splitext(demo)[0] + ".zrzut"
    linie, skroty = zrzut(program, demo)
    if sys.argv[3:]:
        with open(wzor, "w") as f:
            f.write("".join(l + "\n" for l in linie))
        print("%s: %d lines" % (wzor, len(linie)))
        return
    with open(wzor) as f:
        oczekiwane = f.read().splitlines()
    for nr, (jest, ma_byc) in enumerate(zip(linie, oczekiwane), 1):
        if jest != ma_byc:
            sys.exit("%s:%d: the replay differs\n  expected: %s\n  got:      %s" % (wzor, nr, ma_byc, jest))
    if len(linie) != len(oczekiwane):
        sys.exit("%s: %d lines expected, the replay gave %d" % (wzor, len(oczekiwane), len(linie)))
    numery = [int(l.split()[1]) for l in skroty]
    if numery != list(range(1, kroki(demo) + 1)):
        sys.exit("%s: %d steps, but hash lines numbered %s..%s (%d)"
                 % (demo, kroki(demo), numery[:1], numery[-1:], len(numery)))
    print("%s: %d lines agree" % (os.path.basename(demo), len(linie)))


if __name__ == "__main__":
    main()
