#!/usr/bin/env bash
# Fuzzes the race program's order reader with libFuzzer (clang, AddressSanitizer
# and UndefinedBehaviorSanitizer). Not part of ./test or the CMake build.
#
#   bench/fuzz/run-race-order.sh [seconds]      (default 600)
#
# Builds into fuzz-out/race-order/, keeps the growing corpus there, and puts
# any crashing input into fuzz-out/race-order/crashes/. One job, low priority.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
out=${FUZZ_OUT:-$root/fuzz-out/race-order}
. "$root/bench/fuzz/lib.sh"

sources=(
  "$root/bench/fuzz/race_order_fuzz.cpp"
  "$root/race/RaceSimulation.cpp"
  "$root/race/Simulaatio.cpp"
  "$root/race/Vastus.cpp"
  "$root/race/Valot.cpp"
  "$root/race/Maali.cpp"
  "$root/race/Yleiso.cpp"
  "$root/race/Paneeli.cpp"
  "$root/race/Luvut.cpp"
  "$root/common/PrintForm.cpp"
  "$root/common/Guard.cpp"
  "$root/common/Rnd.cpp"
  "$root/platform/files.cpp"
  "$root/platform/Fault.cpp"
)
fuzz_build_and_run "$out" race_order_fuzz "$root/bench/fuzz/race-order.dict" \
  "$root/bench/fuzz/race-order-seeds" "$seconds" "${sources[@]}"
