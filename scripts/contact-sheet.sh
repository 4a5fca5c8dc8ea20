#!/usr/bin/env bash
# One PNG tiling every generated picture of the installation with its name.
# Usage: scripts/contact-sheet.sh [game dir] [out.png] [name filter] [cell size]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
game="${1:-$root/build/game}"
out="${2:-$root/build/contact-sheet.png}"
tool="$root/build/contact-sheet"
if [ ! -x "$tool" ] || [ "$here/contact-sheet.cpp" -nt "$tool" ]; then
  mkdir -p "$root/build"
  g++ -std=c++20 -O2 "$here/contact-sheet.cpp" -o "$tool" \
    $(pkg-config --cflags --libs sdl2 SDL2_image cairo) -lm
fi
"$tool" "$game" "$out" "${3:-}" "${4:-160}"
