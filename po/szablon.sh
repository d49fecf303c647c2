#!/bin/sh
# Writes the message template from every source that has words for the player (the game's
# sources, the picture generator, and the browser page's script, page and manifest), run from the
# source root: po/szablon.sh OUT.pot VERSION
set -eu
pliki="$1.pliki"
strona="$1.strona.pot"
python3 web/slowa.py szablon > "$strona"
{ find src -name '*.cpp' -o -name '*.h'; echo tools/grafika/grafika.py; echo web/strona.js; echo "$strona"; } \
  | LC_ALL=C sort > "$pliki"
xgettext --from-code=UTF-8 --keyword=_ --keyword=N_ --keyword=slowo --add-comments=TRANSLATORS: --package-name=Zorbit3D \
  --package-version="$2" --msgid-bugs-address=zorbit3d@users.noreply.github.com --no-wrap --sort-by-file \
  --files-from="$pliki" -o "$1"
rm -f "$pliki" "$strona"
