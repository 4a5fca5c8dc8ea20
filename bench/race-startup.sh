#!/usr/bin/env bash
# Start-up time of the race program: whole processes, from start to the first
# drawn race frame (the input script quits right after it), against a bare SDL
# program that opens a window and draws one frame. Prints both medians.
#
#   bench/race-startup.sh [runs]          (default 15; needs a built build/game, or GAME=folder)
#
# Runs with the offscreen video driver unless SDL_VIDEODRIVER is set (run it
# under xvfb-run with SDL_VIDEODRIVER=x11 to include a real X server).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
game=${GAME:-$root/build/game}
[ -x "$game/Data/kisa" ] || { echo "build the game first (cmake --build build)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 "$root/bench/bare_frame.c" $(pkg-config --cflags --libs sdl2) -o "$work/bare"

# A copy of the installation with a sample race order.
cp -r "$game" "$work/game"
data="$work/game/Data"
. "$root/bench/race-order.sh"
race_order "$data"
# Plain pictures where the installation has no content of its own yet, so the
# race screen starts without a fault dialog.
python3 - "$work/game" <<'PY'
import os, struct, sys
game = sys.argv[1]
def bmp(rel, w, h, rgb):
    path = os.path.join(game, rel)
    if os.path.exists(path): return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    row = bytes(rgb[::-1]) * w + b"\0" * ((4 - w * 3 % 4) % 4)
    data = row * h
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, "wb").write(head + info + data)
k = "kuvat/kisa/"
for name, w, h in [("Valot.bmp", 45, 140), ("Puna.bmp", 25, 25), ("Puna2.bmp", 25, 25),
                   ("Viher.bmp", 25, 25), ("Viher2.bmp", 25, 25), ("Picture1.bmp", 96, 96),
                   ("Turpo.bmp", 72, 72), ("Lieska.png", 30, 20), ("Image1.bmp", 400, 300)]:
    bmp(k + name, w, h, (90, 90, 90))
for pair in range(1, 6):
    bmp(k + "r%d_0.bmp" % pair, pair + 2, 7, (255, 255, 255))
    bmp(k + "r%d_1.bmp" % pair, pair + 2, 7, (0, 0, 0))
s = k
for side in ("Ukko", "Ucco"):
    for n in range(1, 15):
        for i in (0, 1): bmp(s + "%s%d_%d.bmp" % (side, n, i), 23, 38, (255 * (1 - i), 0, 0))
for o, w, h in [("Puu1", 43, 93), ("Puu2", 51, 93), ("Puu3", 30, 56), ("Puska1", 47, 29),
                ("Puska2", 16, 16), ("Kivi1", 21, 20), ("Puu4", 34, 43), ("Puu5", 48, 93),
                ("Puu6", 43, 76), ("Roskis1", 16, 22), ("Kyltti1", 56, 44), ("Kyltti2", 9, 37),
                ("Hot1", 54, 58)]:
    bmp(s + o + "V.bmp", w, h, (255, 255, 255))
    bmp(s + o + "M.bmp", w, h, (0, 0, 0))
for i in range(1, 9): bmp("kuvat/maisemat/tausta%d.jpg" % i, 140, 300, (30, 120, 30))
for i in range(1, 6): bmp("kuvat/maisemat/tie%d.jpg" % i, 120, 300, (70, 70, 70))
bmp("Data/OmaAuto.tmp", 50, 70, (30, 30, 200))  # a car picture is at most 54 x 74
os.makedirs(os.path.join(game, "äänet"), exist_ok=True)
PY
# A check run must reach the race without a dialog on the way (a dialog left
# open when the script ends is answered and logged).
printf 'waitfor Kisa\nwait 300\nkey Escape\n' > "$work/check.txt"
# (A race left waiting behind an unanswered dialog is stopped.)
PELVANTO2_RACE_SCRIPT="$work/check.txt" PELVANTO2_LOG="$work/check.log" ALSOFT_DRIVERS=null \
  SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} PELVANTO2_WINDOWED=1 timeout 60 "$data/kisa" 2>/dev/null || true
if [ "$(cat "$work/check.log")" != "end 0" ]; then
  echo "the race did not start cleanly:"; cat "$work/check.log"; exit 1
fi

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export PELVANTO2_WINDOWED=1

# Each run is timed from its start to the line "frame" (the bare program's own
# output; the race program's log line written by the input script right after
# its first drawn race frame), and to its exit.
printf 'waitfor Kisa\nwait 1\nlog frame\nquit\n' > "$work/first-frame.txt"
python3 - "$runs" "$work/bare" "$data/kisa" "$work/first-frame.txt" <<'PY'
import os, statistics, subprocess, sys, time
runs, bare, kisa, script = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
def timed(prog, env):
    t0 = time.perf_counter()
    p = subprocess.Popen([prog], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                         cwd=os.path.dirname(prog), text=True)
    frame = None
    for line in p.stdout:
        if line.strip() == "frame" and frame is None:
            frame = time.perf_counter() - t0
    p.wait()
    return frame * 1000, (time.perf_counter() - t0) * 1000
env = dict(os.environ)
kisa_env = dict(env, PELVANTO2_RACE_SCRIPT=script, PELVANTO2_LOG="/dev/stdout")
b, k = [], []
for _ in range(runs):
    b.append(timed(bare, env))
    k.append(timed(kisa, kisa_env))
med = lambda xs, i: statistics.median(x[i] for x in xs)
print("bare SDL program: first frame median %.1f ms (whole process %.1f ms) over %d runs"
      % (med(b, 0), med(b, 1), runs))
print("kisa: first race frame median %.1f ms (whole process %.1f ms) over %d runs"
      % (med(k, 0), med(k, 1), runs))
print("ratio of the first frames %.2f (goal <= 1.5)" % (med(k, 0) / med(b, 0)))
PY
