#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing), then
# configures and builds into build/game, content included: everything, or
# with `game` only the four programs and the content (what ./play needs).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev fonts-liberation2
  libopenal-dev libsndfile1-dev libxmp-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev gettext
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/build.ninja ]; then
  launcher=()
  # A compiler cache, where the machine has one, makes a fresh clone's build
  # reuse what another checkout of the same sources already compiled.
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
# Paths relative to the checkout in the cache key: another clone of the same
# sources (a second checkout, a CI run) compiles nothing twice.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [ "${1:-}" = game ]; then
  cmake --build build --target Pelvanto2 kisa asetukset editori content kaannokset
else
  cmake --build build
fi
