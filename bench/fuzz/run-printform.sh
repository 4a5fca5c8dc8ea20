#!/usr/bin/env bash
# Fuzzes the print-form reader with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer). Not part of ./test or the CMake build.
#
#   bench/fuzz/run-printform.sh [seconds]      (default 600)
#
# Builds into fuzz-out/printform/, keeps the growing corpus there, and puts any
# crashing input into fuzz-out/printform/crashes/. Runs one job at low priority.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
out=${FUZZ_OUT:-$root/fuzz-out/printform}
. "$root/bench/fuzz/lib.sh"

sources=(
  "$root/bench/fuzz/printform_fuzz.cpp"
  "$root/common/PrintForm.cpp"
  "$root/platform/files.cpp"
  "$root/platform/Fault.cpp"
)
fuzz_build_and_run "$out" printform_fuzz "$root/bench/fuzz/printform.dict" \
  "$root/bench/fuzz/printform-seeds" "$seconds" "${sources[@]}"
