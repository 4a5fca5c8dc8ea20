#!/usr/bin/env bash
# Processor time of screens left alone: each program is brought to a screen
# by its input script, then left untouched; its whole process (every thread,
# the software renderer's included) is measured over 10 s. Goal: under 3 %
# of one core on every screen.
#
#   bench/idle-cpu.sh      (needs a built build/game, or GAME=folder; runs under Xvfb)
#
# Prints one line per screen: the share of one core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/game}
[ -x "$game/Pelvanto2" ] || { echo "build the game first (cmake --build build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp -r "$game" "$work/game"

if [ -z "${DISPLAY:-}" ]; then
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi
export ALSOFT_DRIVERS=null PELVANTO2_WINDOWED=1 SDL_VIDEODRIVER=x11

# A race order for the race program (a test drive, so no opponent picture).
data="$work/game/Data"
. "$root/bench/race-order.sh"
race_order "$data" 100
[ -f "$data/OmaAuto.tmp" ] || cp "$(ls "$work"/game/Autot/*.car | head -1)" "$data/OmaAuto.tmp"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system ticks, all threads

# measure NAME VARIABLE PROGRAM SCRIPT-LINES...: runs the program until its
# script logs "ready", then measures 10 s of it left alone.
measure() {
  local name=$1 var=$2 program=$3; shift 3
  printf '%s\n' "$@" "log ready" "wait 20000" "quit" > "$work/script.txt"
  : > "$work/log.txt"
  env "$var=$work/script.txt" PELVANTO2_LOG="$work/log.txt" "$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 900); do grep -q '^ready$' "$work/log.txt" && break; sleep 0.1; done
  sleep 1
  local a b
  a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v d=$((b - a)) -v t="$ticks" 'BEGIN {printf "%-28s %5.1f %% of one core\n", n, d / t / 10 * 100}'
}

p="$work/game/Pelvanto2"
measure "start screen (Aloitus)" PELVANTO2_SCRIPT "$p" "wait 1500"
measure "hub (Valikko)" PELVANTO2_SCRIPT "$p" "wait 1500" "click Aloitus Image1" "waitfor Valikko" "wait 1500"
measure "destination (Autot)" PELVANTO2_SCRIPT "$p" "wait 1500" "click Aloitus Image1" "waitfor Valikko" \
  "wait 500" "click Valikko Image1" "wait 2500"
measure "race results board (Taulu)" "${RACE_SCRIPT_VAR:-PELVANTO2_RACE_SCRIPT}" "$data/kisa" "waitfor Kisa" "down Up" \
  "wait 5700" "down Space" "wait 100" "up Space" "waitfor Taulu 60000" "up Up" "wait 500"
