#!/bin/sh
# The performance report: builds the game, its frame and step benchmarks, the reference scene
# and the launch probe, then prints each figure for the game and the reference side by side.
#   bench/raport.sh [BUILD_DIR] [raport.py options: --rounds N --seconds S --play S ...]
# Run from anywhere; it needs the test set-up (scripts/przygotuj.sh testy). The build is the testy
# preset's, in the folder given; the browser build's is the web preset's, build-web/.
set -e
ZRODLO=$(cd "$(dirname "$0")/.." && pwd)
BUDOWA=build
case "$1" in -*|"") ;; *) BUDOWA=$1; shift ;; esac
cmake -S "$ZRODLO" --preset testy -B "$BUDOWA" >/dev/null
cmake --build "$BUDOWA" -j2 --target zorbit3d kadr_fps idle_bench scena_wzorcowa pierwsza_klatka >/dev/null
cmake -S "$ZRODLO" --preset web >/dev/null
cmake --build "$ZRODLO/build-web" -j2 >/dev/null
export PYTHONPATH="$ZRODLO/tests/support:$ZRODLO/web${PYTHONPATH:+:$PYTHONPATH}"
# Debian's own Python, which sees python3-selenium for the browser's figures.
exec /usr/bin/python3 "$ZRODLO/bench/raport.py" "$BUDOWA" --web "$ZRODLO/build-web" "$@"
