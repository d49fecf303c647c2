#!/usr/bin/env bash
# Installs what the tests need, builds Zorbit3D with its tests and benchmarks into build/ (the testy
# preset) and runs every test: unit, render, end-to-end, fuzz, sanitizer, long, demo and release.
# Run as ./testuj.sh (a link to this file); extra arguments go to ctest (./testuj.sh -L unit).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/przygotuj.sh testy
cmake --preset testy >/dev/null
cmake --build --preset testy -j"$(nproc)"
ctest --preset testy -j"$(nproc)" "$@"
