#!/usr/bin/env bash
# kill -9 at every step of the career's file work. bench_file_steps (a new
# career, six race days of the other series with their saves, the season
# change and its save) runs once to its end, keeping its Data after each step:
# the states a kill may leave. Then it runs once for each of its write,
# fsync and rename system calls and is killed by SIGKILL at that call (strace
# injects the signal as the call begins), and the Data it leaves is compared
# with the states:
#   state    every file as one state left it
#   sets     every file whole, the step cut between two sets of files: each
#            series' four roster files, and each save's .sav, .lai and .kuv,
#            all from one state (some sets before the step, some after)
#   mixed    every file whole, but a set of files torn: some of one series'
#            roster files (or of one save) from before the step, some after
#   partial  a file that no state ever held (torn, empty or missing)
# The Data is compared as the next start of the career program leaves it
# (bench_file_steps --start: a set of files cut short between its renames is
# finished, stray temporaries are removed); the runs whose kill left
# temporaries or an unfinished set behind are counted apart, and no
# temporary may be left after the start.
#
#   bench/file-kill.sh [EVERY]   (EVERY=n kills at every n-th call only; default 1)
#
# Needs build/game and strace. A kill ends the process, not the machine, so
# what the disk has flushed does not matter here: the scratch copies go to
# /dev/shm where there is one (TMPDIR decides otherwise), which makes the
# seven hundred runs take minutes instead of half an hour.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
every=${1:-1}
game=${GAME:-$root/build/game}
(cd "$root" && cmake --build build --target bench_file_steps >/dev/null)
steps=$root/build/bench/bench_file_steps
command -v strace >/dev/null || { echo "needs strace"; exit 1; }
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/base"
cp -r "$game/Data" "$work/base/Data"
ln -s "$game/Autot" "$work/base/Autot"
rm -rf "$work/base/Data/tilanteet" "$work/base/Data/kisa"  # the race program is not needed

# manifest DIR: "path hash" of every visible file of its Data, sorted.
manifest() { (cd "$1/Data" && find . -type f ! -name '.*' -print0 | sort -z | xargs -0 md5sum); }

nsteps=$(cp -r "$work/base" "$work/count" && "$steps" "$work/count" | wc -l)
rm -rf "$work/count"
for ((i = 0; i <= nsteps; i++)); do
  rm -rf "$work/s"; cp -r "$work/base" "$work/s"
  "$steps" "$work/s" "$i" >/dev/null
  manifest "$work/s" > "$work/state.$i"
done
rm -rf "$work/s"

# How many of each call a whole run makes.
cp -r "$work/base" "$work/c"
strace -f -c -o "$work/calls" -e trace=write,fsync,rename "$steps" "$work/c" >/dev/null
rm -rf "$work/c"
echo "steps: $nsteps; calls in a whole run:"
awk '$NF ~ /^(write|fsync|rename)$/ {print "  " $NF ": " $4}' "$work/calls"

declare -A tally
runs=0
for call in rename fsync write; do
  n=$(awk -v c="$call" '$NF == c {print $4}' "$work/calls")
  for ((k = 1; k <= n; k += every)); do
    rm -rf "$work/k"; cp -r "$work/base" "$work/k"
    # (a shell of its own, which keeps the "Killed" notice to itself)
    (strace -f -o /dev/null -e trace="$call" -e inject="$call":signal=SIGKILL:when="$k" \
      "$steps" "$work/k"; true) >/dev/null 2>&1 || true
    left=$(find "$work/k/Data" -type f \( -name '.*.??????' -o -name .kesken \) | wc -l)
    "$steps" "$work/k" --start
    manifest "$work/k" > "$work/killed"
    after=$(find "$work/k/Data" -type f \( -name '.*.??????' -o -name .kesken \) | wc -l)
    [ "$after" -eq 0 ] || echo "  killed at $call #$k: $after temporaries left after the start"
    verdict=$(python3 - "$work" "$nsteps" <<'EOF'
import sys
work, n = sys.argv[1], int(sys.argv[2])
def load(p):
    d = {}
    for line in open(p):
        h, f = line.rstrip("\n").split("  ", 1)
        d[f] = h
    return d
states = [load(f"{work}/state.{i}") for i in range(n + 1)]
k = load(f"{work}/killed")
if any(k == s for s in states):
    print("state"); sys.exit()
import re
def group(f):
    # A series' roster files ("./nimet/d3Nimet.div"), a save's files.
    m = re.match(r"\./nimet/(mm|em|sm|sc|d1|d2|d3)(nimet|pisteet|autot|hpt)\.div$", f, re.I)
    if m: return "series " + m.group(1).lower()
    m = re.match(r"\./tilanteet/(.*)\.(sav|lai|kuv)$", f, re.I)
    return "save " + m.group(1) if m else f
for i in range(n):
    a, b = states[i], states[i + 1]
    names = set(a) | set(b) | set(k)
    if not all(k.get(f) in (a.get(f), b.get(f)) for f in names):
        continue
    changed = [f for f in names if a.get(f) != b.get(f)]
    old = {group(f) for f in changed if k.get(f) == a.get(f)}
    new = {group(f) for f in changed if k.get(f) == b.get(f)}
    torn = sorted(old & new)
    if torn: print(f"mixed step{i + 1}: {', '.join(torn)} torn"); sys.exit()
    print(f"sets step{i + 1}: {len(old)} sets before, {len(new)} after"); sys.exit()
print("partial")
EOF
)
    kind=${verdict%% *}
    tally[$kind]=$(( ${tally[$kind]:-0} + 1 ))
    tally[leftover]=$(( ${tally[leftover]:-0} + (left > 0 ? 1 : 0) ))
    [ "$kind" = state ] || [ "$kind" = sets ] || echo "  killed at $call #$k: $verdict"
    runs=$((runs + 1))
  done
done
rm -rf "$work/k"
echo "runs: $runs; whole states: ${tally[state]:-0}; cut between whole sets: ${tally[sets]:-0};" \
  "torn sets: ${tally[mixed]:-0}; partial files: ${tally[partial]:-0}; runs leaving temporaries for the next start: ${tally[leftover]:-0}"
