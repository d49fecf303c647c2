#!/usr/bin/env python3
"""The page's own words in the player's language, from the game's message catalogs.

    web/slowa.py szablon                  the words of index.html and of the manifest, as template
                                          entries (po/szablon.sh adds them to po/zorbit3d.pot)
    web/slowa.py strona PO_DIR OUT_DIR    OUT_DIR/slowa.js, each catalog's translations of the
                                          page's words, and OUT_DIR/manifest.CODE.webmanifest

The page marks a word for translation with a data-slowo attribute (its text and its title are
the ids) and strona.js with slowo("..."); the ids are the page's English words, so a language
without a catalog reads them as they stand.
"""
import html.parser
import json
import os
import re
import sys

WEB = os.path.dirname(os.path.abspath(__file__))
STRONA = os.path.join(WEB, "index.html")
MANIFEST = os.path.join(WEB, "manifest.webmanifest")


def jedna_linia(tekst):
    return " ".join(tekst.split())


class _Oznaczone(html.parser.HTMLParser):
    """The ids of the elements marked data-slowo: (id, line), in the page's order."""

    def __init__(self):
        super().__init__()
        self.slowa = []
        self.otwarte = []   # [tag, text so far, line] of the marked elements being read

    def handle_starttag(self, tag, atrybuty):
        atrybuty = dict(atrybuty)
        if "data-slowo" not in atrybuty:
            return
        linia = self.getpos()[0]
        if atrybuty.get("title"):
            self.slowa.append((jedna_linia(atrybuty["title"]), linia))
        self.otwarte.append([tag, "", linia])

    def handle_data(self, dane):
        for otwarty in self.otwarte:
            otwarty[1] += dane

    def handle_endtag(self, tag):
        if self.otwarte and self.otwarte[-1][0] == tag:
            _, tekst, linia = self.otwarte.pop()
            if jedna_linia(tekst):
                self.slowa.append((jedna_linia(tekst), linia))


def slowa_strony():
    """Every id of index.html and the manifest's description, each with where it stands."""
    czytnik = _Oznaczone()
    with open(STRONA, encoding="utf-8") as f:
        czytnik.feed(f.read())
    with open(MANIFEST, encoding="utf-8") as f:
        opis = json.load(f)["description"]
    return [(s, "web/index.html:%d" % l) for s, l in czytnik.slowa] + [(opis, "web/manifest.webmanifest")]


def napis_po(tekst):
    return '"' + tekst.replace("\\", "\\\\").replace('"', '\\"') + '"'


def szablon():
    gdzie = {}
    for slowo, miejsce in slowa_strony():
        gdzie.setdefault(slowo, []).append(miejsce)
    wpisy = ['msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n']
    for slowo, miejsca in gdzie.items():
        wpisy.append("#: %s\nmsgid %s\nmsgstr \"\"\n" % (" ".join(miejsca), napis_po(slowo)))
    sys.stdout.write("\n".join(wpisy))


_ESCAPE = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def _napis(linia):
    return re.sub(r'\\(.)', lambda m: _ESCAPE.get(m.group(1), m.group(1)), linia.strip()[1:-1])


def czytaj_po(sciezka):
    """{id: translation} of the catalog's entries that stand in web/, translated and not fuzzy."""
    slowa = {}
    wpis = {"miejsca": "", "flagi": "", "msgid": None, "msgstr": None}
    pole = None

    def zamknij():
        if wpis["msgid"] and wpis["msgstr"] and "web/" in wpis["miejsca"] and "fuzzy" not in wpis["flagi"]:
            slowa[wpis["msgid"]] = wpis["msgstr"]
        wpis.update(miejsca="", flagi="", msgid=None, msgstr=None)

    with open(sciezka, encoding="utf-8") as f:
        for linia in f:
            if linia.startswith("#:"):
                if wpis["msgstr"] is not None:
                    zamknij()
                wpis["miejsca"] += linia
            elif linia.startswith("#,"):
                wpis["flagi"] += linia
            elif linia.startswith("msgid "):
                if wpis["msgstr"] is not None:
                    zamknij()
                pole = "msgid"
                wpis[pole] = _napis(linia[6:])
            elif linia.startswith("msgstr "):
                pole = "msgstr"
                wpis[pole] = _napis(linia[7:])
            elif linia.startswith('"') and pole:
                wpis[pole] += _napis(linia)
            elif not linia.strip():
                if wpis["msgstr"] is not None:
                    zamknij()
                pole = None
    zamknij()
    return slowa


def strona(po, wyjscie):
    with open(os.path.join(po, "LINGUAS"), encoding="utf-8") as f:
        jezyki = [j for l in f if not l.startswith("#") for j in l.split()]
    tabela = {j: czytaj_po(os.path.join(po, j + ".po")) for j in jezyki}
    with open(os.path.join(wyjscie, "slowa.js"), "w", encoding="utf-8") as f:
        f.write("// Written by web/slowa.py from po/*.po: the page's own words in each catalog's language.\n")
        f.write("const SLOWA_STRONY = " + json.dumps(tabela, ensure_ascii=False, sort_keys=True, indent=0) + ";\n")
    with open(MANIFEST, encoding="utf-8") as f:
        manifest = json.load(f)
    for jezyk, slowa in tabela.items():
        przetlumaczony = dict(manifest, lang=jezyk, description=slowa.get(manifest["description"], manifest["description"]))
        with open(os.path.join(wyjscie, "manifest.%s.webmanifest" % jezyk), "w", encoding="utf-8") as f:
            json.dump(przetlumaczony, f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    if sys.argv[1:2] == ["szablon"]:
        szablon()
    elif sys.argv[1:2] == ["strona"] and len(sys.argv) == 4:
        strona(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
