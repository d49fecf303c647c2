#!/usr/bin/env python3
"""Compares two folders of the same frames (bench/kadry's PPM pictures) pixel by pixel: for each
picture the largest difference of each channel and the share of pixels that differ by more than
a bound in any channel.

    bench/porownaj_kadry.py OLD_DIR NEW_DIR [--bound 8] [--diff DIR]

--diff writes, for each picture, a PPM of where pixels differ past the bound (white), else black."""
import argparse
import os
import sys


def czytaj_ppm(sciezka):
    with open(sciezka, "rb") as f:
        dane = f.read()
    pola, poz = [], 0
    while len(pola) < 4:
        while dane[poz:poz + 1].isspace():
            poz += 1
        koniec = poz
        while not dane[koniec:koniec + 1].isspace():
            koniec += 1
        pola.append(dane[poz:koniec])
        poz = koniec
    szer, wys = int(pola[1]), int(pola[2])
    return szer, wys, dane[poz + 1:poz + 1 + szer * wys * 3]


def porownaj(a, b, granica):
    najwiecej = [0, 0, 0]
    ponad = 0
    for i in range(0, len(a), 3):
        roznice = [abs(a[i + k] - b[i + k]) for k in range(3)]
        for k in range(3):
            najwiecej[k] = max(najwiecej[k], roznice[k])
        if max(roznice) > granica:
            ponad += 1
    return najwiecej, ponad


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("stare")
    p.add_argument("nowe")
    p.add_argument("--bound", type=int, default=8)
    p.add_argument("--diff")
    a = p.parse_args()
    print("%-10s %5s %5s %5s  %s" % ("frame", "max R", "max G", "max B", "pixels within %d" % a.bound))
    for nazwa in sorted(os.listdir(a.stare)):
        if not nazwa.endswith(".ppm") or not os.path.exists(os.path.join(a.nowe, nazwa)):
            continue
        szer, wys, stary = czytaj_ppm(os.path.join(a.stare, nazwa))
        szer2, wys2, nowy = czytaj_ppm(os.path.join(a.nowe, nazwa))
        if (szer, wys) != (szer2, wys2):
            sys.exit("%s: sizes differ" % nazwa)
        najwiecej, ponad = porownaj(stary, nowy, a.bound)
        print("%-10s %5d %5d %5d  %.3f%%" % (nazwa[:-4], *najwiecej, 100.0 * (1 - ponad / (szer * wys))))
        if a.diff:
            maska = bytearray()
            for i in range(0, len(stary), 3):
                roznica = max(abs(stary[i + k] - nowy[i + k]) for k in range(3))
                maska += b"\xff\xff\xff" if roznica > a.bound else b"\0\0\0"
            with open(os.path.join(a.diff, nazwa), "wb") as f:
                f.write(b"P6\n%d %d\n255\n" % (szer, wys) + bytes(maska))


if __name__ == "__main__":
    main()
