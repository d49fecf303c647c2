#!/usr/bin/env bash
# Builds Zorbit3D for playing (the gra preset: no tests, no benchmarks) into build-gra/ and starts
# it from the repository root, where data/ lies. Run as ./zagraj.sh (a link to this file).
# ./zagraj.sh --web builds the browser build into build-web/ (the web preset) instead and serves it
# on the loopback address only, printing the address to open (port 8000, else a free one).
# Quiet when all goes well; a failed step shows its output.
# The set-up speaks for itself: one "Installing: ..." line while packages come, errors as they are.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
krok() {
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "zagraj.sh: failed: $*" >&2
    exit 1
  fi
}
if [ "${1:-}" = --web ]; then
  scripts/przygotuj.sh web
  krok cmake --preset web
  krok cmake --build --preset web -j"$(nproc)"
  exec python3 web/serwuj.py build-web
fi
scripts/przygotuj.sh gra
krok cmake --preset gra
krok cmake --build --preset gra -j"$(nproc)"
exec ./build-gra/zorbit3d "$@"
