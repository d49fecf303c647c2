"""The rooms point one way: a file in src/<room>/ includes headers only from its own room and
from the rooms its library links (the table the build writes to pokoje.txt, one line a room:
"room: the libraries it links"). Run as: test_pokoje.py BUILD/pokoje.txt SRC_DIR"""
import os
import re
import sys

DOLACZENIE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]+"', re.M)


def tabela(sciezka):
    """{room: rooms it may use}; a linked library zorbit_X names room X (zorbit_bmp is render's)."""
    pokoje = {}
    with open(sciezka) as f:
        for linia in f:
            pokoj, _, biblioteki = linia.strip().partition(":")
            uzywa = set()
            for b in biblioteki.replace(";", " ").split():
                if b.startswith("zorbit_"):
                    uzywa.add("render" if b == "zorbit_bmp" else b[len("zorbit_"):])
            pokoje[pokoj] = uzywa
    return pokoje


def naruszenia(pokoje, src):
    for pokoj in sorted(os.listdir(src)):
        katalog = os.path.join(src, pokoj)
        if not os.path.isdir(katalog):
            continue
        if pokoj not in pokoje:
            yield f"src/{pokoj}/: a folder that is no room of the build's table"
            continue
        for nazwa in sorted(os.listdir(katalog)):
            with open(os.path.join(katalog, nazwa), encoding="utf-8") as f:
                for cel in DOLACZENIE.findall(f.read()):
                    if cel != pokoj and cel not in pokoje[pokoj]:
                        yield f"src/{pokoj}/{nazwa}: includes {cel}/, which room {pokoj} may not use"


def zglos(bledy, gdy_czysto):
    """Each fault a line, or the one line that all is well; the exit status."""
    for b in bledy:
        print(b)
    if not bledy:
        print(gdy_czysto)
    return 1 if bledy else 0


def main():
    return zglos(list(naruszenia(tabela(sys.argv[1]), sys.argv[2])), "every #include follows the rooms' table")


if __name__ == "__main__":
    sys.exit(main())
