#!/usr/bin/env bash
# Processor time of screens left alone: each program is brought to a screen
# by its input script, the script ends there, and once it has ended the whole
# process (every thread, the software renderer's included) is measured over
# 10 s. Goal: under 1 % of one core on every screen. The floor is a bare SDL
# program (bench/idle_floor.c) that shows one frame and waits for events.
#
#   bench/idle-cpu.sh [SCREEN-REGEX]   (needs a built build/game, or GAME=folder; runs under Xvfb)
#
# The last rows are no still screen: a race running (throttle held, second
# gear), for comparing a window with full screen: WINDOWED=0 runs the
# programs full screen, XSCREEN=1920x1080x24 sets the Xvfb screen. Its floor
# is a bare SDL program (bench/scaled_floor.c) that changes and scales an
# 800 x 600 picture into the window at the race's 25 frames a second.
#
# MUSIC=off switches the career's music off in the copy measured: a playing
# piece is decoded and mixed all the time, which is work, not idling.
#
# Prints the load average before and after, then one line per screen: the
# share of one core.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GAME:-$root/build/game}
only=${1:-.}
[ -x "$game/Pelvanto2" ] || { echo "build the game first (cmake --build build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp -r "$game" "$work/game"
if [ "${MUSIC:-on}" = off ]; then
  # The setup file is Windows-1252: "MusaPäällä".
  LC_ALL=C sed -i 's/^MusaP\xe4\xe4ll\xe4=1/MusaP\xe4\xe4ll\xe4=0/' "$work/game/Data/setup.ini"
  grep -qa "=0" <(LC_ALL=C grep -a '^MusaP' "$work/game/Data/setup.ini") || { echo "music could not be switched off"; exit 1; }
fi
for f in idle_floor scaled_floor; do cc -O2 "$root/bench/$f.c" $(pkg-config --cflags --libs sdl2) -o "$work/$f"; done

if [ -z "${DISPLAY:-}" ]; then
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "${XSCREEN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
fi
export ALSOFT_DRIVERS=null PELVANTO2_WINDOWED=${WINDOWED:-1} SDL_VIDEODRIVER=x11

# A race order for the race program (a test drive, so no opponent picture).
# The car has 20 hp, so that the running race is still running when its
# sample ends (it reaches the board some 17 s after the launch).
data="$work/game/Data"
. "$root/bench/race-order.sh"
race_order "$data" 20
[ -f "$data/OmaAuto.tmp" ] || cp "$(ls "$work"/game/Autot/*.car | head -1)" "$data/OmaAuto.tmp"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system ticks, all threads

# sample NAME PID: 1 s to settle, then 10 s of the process left alone.
sample() {
  local name=$1 pid=$2 a b
  sleep 1
  a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v d=$((b - a)) -v t="$ticks" 'BEGIN {printf "%-34s %5.1f %% of one core\n", n, d / t / 10 * 100}'
}

# measure NAME VARIABLE PROGRAM SCRIPT-LINES...: runs the program until its
# script, which ends with logging "ready", has run to its end; then samples it.
measure() {
  local name=$1 var=$2 program=$3; shift 3
  [[ $name =~ $only ]] || return 0
  printf '%s\n' "$@" "log ready" > "$work/script.txt"
  : > "$work/log.txt"
  env "$var=$work/script.txt" PELVANTO2_LOG="$work/log.txt" "$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 900); do grep -q '^ready$' "$work/log.txt" && break; sleep 0.1; done
  grep -q '^ready$' "$work/log.txt" || echo "($name: the script did not reach its end)"
  sample "$name" "$pid"
}

# floor NAME PROGRAM: a bare SDL program, sampled once it says "ready".
floor() {
  local name=$1 pid
  [[ $name =~ $only ]] || return 0
  : > "$work/floor.txt"
  "$work/$2" > "$work/floor.txt" &
  pid=$!
  for _ in $(seq 100); do grep -q ready "$work/floor.txt" && break; sleep 0.1; done
  sample "$name" "$pid"
}

echo "music ${MUSIC:-on}; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
floor "floor (bare SDL, waiting)" idle_floor

p="$work/game/Pelvanto2"
new=("wait 1500" "click Aloitus Image1" "waitfor Valikko" "wait 1500")
measure "start screen (Aloitus)" PELVANTO2_SCRIPT "$p" "wait 1500"
measure "hub (Valikko)" PELVANTO2_SCRIPT "$p" "${new[@]}"
i=1
for screen in Autot Tek Työstö Tal Taulukko Kisat Rahaasiat; do
  measure "destination ($screen)" PELVANTO2_SCRIPT "$p" "${new[@]}" "click Valikko Image$i" "wait 2500"
  i=$((i + 1))
done
measure "settings (asetukset)" PELVANTO2_SCRIPT "$work/game/asetukset" "wait 1500"
measure "car editor (editori)" PELVANTO2_SCRIPT "$work/game/editori" "wait 1500"
race=${RACE_SCRIPT_VAR:-PELVANTO2_RACE_SCRIPT}
measure "race countdown (Kisa)" "$race" "$data/kisa" "waitfor Kisa" "wait 300"
measure "race at green, engine off (Kisa)" "$race" "$data/kisa" "waitfor Kisa" "wait 7000"
measure "race results board (Taulu)" "$race" "$data/kisa" "waitfor Kisa" "down Up" \
  "wait 5700" "down Space" "wait 100" "up Space" "waitfor Taulu 60000" "up Up" "wait 500"
measure "race running (Kisa)" "$race" "$data/kisa" "waitfor Kisa" "down Up" "wait 5700" "down Space" \
  "wait 100" "up Space"
floor "race running floor (bare SDL, 25 scaled frames/s)" scaled_floor
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
