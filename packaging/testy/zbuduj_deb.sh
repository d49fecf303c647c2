#!/usr/bin/env bash
# Builds the Debian packages from a copy of the sources in a temporary folder, since
# dpkg-buildpackage writes beside the tree it builds, and leaves the .deb files, the
# .changes and the .buildinfo in OUT (emptied first). Usage: zbuduj_deb.sh SOURCES OUT
set -euo pipefail
zrodla=$(cd "$1" && pwd)
wyjscie=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zorbit-deb-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/zorbit3d"

# What git tracks or would track, as it stands in the work tree (no build folders);
# every file when the sources are not a git checkout.
if git -C "$zrodla" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$zrodla" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' plik; do [ -e "$zrodla/$plik" ] && printf '%s\0' "$plik"; done |
    tar -C "$zrodla" --null -T - -cf - | tar -C "$tmp/zorbit3d" -xf -
else
  cp -a "$zrodla/." "$tmp/zorbit3d"
fi

(cd "$tmp/zorbit3d" && dpkg-buildpackage -us -uc -b -J2)
rm -rf "$wyjscie"
mkdir -p "$wyjscie"
cp "$tmp"/*.deb "$tmp"/*.changes "$tmp"/*.buildinfo "$wyjscie"/
