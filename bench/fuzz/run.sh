#!/usr/bin/env bash
# Runs one libFuzzer target of the sanitizer build (scripts/sanitize.sh makes
# build-san/; this builds only the target asked for) as one job at low
# priority, keeping the growing corpus and any crashing input under
# fuzz-out/<name>/.
#
#   bench/fuzz/run.sh <name> [seconds]      (default 600)
#
# Names: the <name>_fuzz.cpp files here with '-' for '_' (saved-game,
# race-order, printform, ini, load-rosters, catalogues, career-number, garage-car,
# car-price, car-description, roster).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
name=${1:?target name}
seconds=${2:-600}
target=fuzz_${name//-/_}
out=${FUZZ_OUT:-$root/fuzz-out/$name}
seeds=$root/bench/fuzz/seeds/$name
dict=$root/bench/fuzz/$name.dict
[ -f "$dict" ] || dict=$root/bench/fuzz/career.dict

[ -f "$root/build-san/build.ninja" ] || { echo "run scripts/sanitize.sh first" >&2; exit 2; }
nice -n 19 cmake --build "$root/build-san" --target "$target"
mkdir -p "$out/corpus" "$out/crashes"
[ -d "$seeds" ] || seeds=
# The targets that write files flush every one; on a disk that leaves a few
# runs a minute, so their scratch installation goes to memory where it can.
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="detect_leaks=0"  # a leak report ends a run; the suite checks leaks
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec nice -n 19 "$root/build-san/fuzz/$target" \
  -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=1024 \
  -dict="$dict" -artifact_prefix="$out/crashes/" \
  "$out/corpus" ${seeds:+"$seeds"}
