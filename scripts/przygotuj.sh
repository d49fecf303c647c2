#!/usr/bin/env bash
# Installs the Debian packages Zorbit3D needs, only those that are missing (apt-get, through sudo
# when not root). Usage: scripts/przygotuj.sh [gra|web|testy]
#   gra    what building and playing needs
#   web    what building the browser build and serving it needs (./zagraj.sh --web)
#   testy  those and everything the tests and benchmarks need (the default)
set -euo pipefail

# python3: a play build makes the pictures and sounds with tools/grafika and tools/dzwieki.
GRA=(
  build-essential cmake pkg-config gettext python3
  libglut-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri
  libsdl2-dev libx11-dev libxxf86vm-dev
)
WEB=(cmake make emscripten python3)
TESTY=(
  chromium chromium-driver python3-selenium
  libegl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-apps x11-utils imagemagick sox
  desktop-file-utils appstream lintian dpkg-dev debhelper xauth groff-base man-db file
)

case "${1:-testy}" in
  gra) PAKIETY=("${GRA[@]}") ;;
  web) PAKIETY=("${WEB[@]}") ;;
  *) PAKIETY=("${GRA[@]}" "${WEB[@]}" "${TESTY[@]}") ;;
esac

brakuje=()
for p in "${PAKIETY[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakuje+=("$p")
done
[ ${#brakuje[@]} -eq 0 ] && exit 0

echo "Installing: ${brakuje[*]}"
jako_root=()
[ "$(id -u)" -eq 0 ] || jako_root=(sudo)
"${jako_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${jako_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${brakuje[@]}" >/dev/null
