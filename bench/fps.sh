#!/bin/sh
# Frame-rate benchmark of the real frame in play (30 ghosts, full board) at 640x480 and
# 1280x960 on its own Xvfb. Usage: bench/fps.sh [BUILD_DIR] [SECONDS]
# Run from the source root (it reads data/gfx when the pictures are there).
set -e
BUDOWA=${1:-build}
SEKUNDY=${2:-5}
cmake --build "$BUDOWA" --target kadr_fps >/dev/null
PRZYBORNIK=$(dirname "$0")/../tests/support/przybornik.py
exec python3 "$PRZYBORNIK" na_ekranie --ekran 1600x1200x24 -- sh -c \
    'for r in "640 480" "1280 960"; do "$0" $r "$1" || exit; done' "$BUDOWA/bench/kadr_fps" "$SEKUNDY"
