#!/usr/bin/env bash
# Whole-process timings of the career program, against the bare SDL program:
#   start        Pelvanto2 from exec to the start screen's first frame
#   new career   the click on "Uusi tilanne" to the hub's first frame (the
#                run that clicks, less the run that only starts)
# Each program ends itself right after the frame through an input script.
# Runs under one Xvfb server (or the DISPLAY given), with the null sound
# output, in a copy of the installation (GAME=path overrides build/game).
#
#   bench/career.sh [runs]      (default 15) -> medians in milliseconds
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
game=${GAME:-build/game}
cmake --build build --target Pelvanto2 bench_bare_sdl >/dev/null
[ -d "$game/kuvat" ] || { echo "no content in $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp -r "$game" "$work/game"
# A GAME given is measured with its own program (a build kept from before a change).
[ -n "${GAME:-}" ] || cp build/game/Pelvanto2 "$work/game/"
printf 'wait 1\nquit\n' >"$work/start.txt"
printf 'wait 1\nclick Aloitus Image1\nwait 1\nquit\n' >"$work/career.txt"

if [ -z "${DISPLAY:-}" ]; then
  n=97
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi
export ALSOFT_DRIVERS=null

ms() {  # milliseconds one run of the command takes
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

bare=() start=() career=()
for ((i = 0; i < runs; i++)); do
  bare+=("$(ms build/bench/bench_bare_sdl)")
  start+=("$(ms env PELVANTO2_SCRIPT="$work/start.txt" "$work/game/Pelvanto2")")
  career+=("$(ms env PELVANTO2_SCRIPT="$work/career.txt" "$work/game/Pelvanto2")")
done
mb=$(printf '%s\n' "${bare[@]}" | median)
ms_=$(printf '%s\n' "${start[@]}" | median)
mc=$(printf '%s\n' "${career[@]}" | median)
echo "runs: $runs"
echo "bare SDL program:            $mb ms"
echo "Pelvanto2 to the start screen: $ms_ ms ($(awk -v a="$ms_" -v b="$mb" 'BEGIN {printf "%.2f", a / b}') x the bare program)"
echo "start and a new career:      $mc ms"
echo "new career (click to hub):   $(awk -v a="$mc" -v b="$ms_" 'BEGIN {print a - b}') ms"
