#!/usr/bin/env bash
# Fuzzes one of the career readers with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer). Not part of ./test or the CMake build.
#
#   bench/fuzz/run-career.sh saved-game|car-description|roster [seconds]   (default 600)
#
# Builds into fuzz-out/<target>/, keeps the growing corpus there, and puts any
# crashing input into fuzz-out/<target>/crashes/. One job, low priority.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
target=${1:?saved-game, car-description or roster}
seconds=${2:-600}
out=${FUZZ_OUT:-$root/fuzz-out/$target}
. "$root/bench/fuzz/lib.sh"

common=(
  "$root/bench/fuzz/career_fuzz_stubs.cpp"
  "$root/career/model/Catalogues.cpp"
  "$root/career/model/CarFiles.cpp"
  "$root/career/model/Series.cpp"
  "$root/common/PrintForm.cpp"
  "$root/common/Guard.cpp"
  "$root/common/Rnd.cpp"
  "$root/platform/files.cpp"
  "$root/platform/Fault.cpp"
)
case "$target" in
  saved-game) sources=("$root/bench/fuzz/saved_game_fuzz.cpp" "$root/career/model/SavedGame.cpp"
                       "$root/career/model/Pelitilanne.cpp") ;;
  car-description) sources=("$root/bench/fuzz/car_description_fuzz.cpp") ;;
  roster) sources=("$root/bench/fuzz/roster_fuzz.cpp" "$root/career/season/Rosters.cpp") ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac
fuzz_build_and_run "$out" "${target//-/_}_fuzz" "$root/bench/fuzz/career.dict" \
  "$root/bench/fuzz/career-seeds/$target" "$seconds" "${sources[@]}" "${common[@]}"
