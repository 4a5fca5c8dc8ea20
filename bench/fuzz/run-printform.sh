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
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out/corpus" "$out/crashes"

sources=(
  "$root/bench/fuzz/printform_fuzz.cpp"
  "$root/common/PrintForm.cpp"
  "$root/platform/files.cpp"
  "$root/platform/Fault.cpp"
)
nice -n 19 "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "${sources[@]}" -o "$out/printform_fuzz"

exec nice -n 19 "$out/printform_fuzz" \
  -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/bench/fuzz/printform.dict" \
  -artifact_prefix="$out/crashes/" \
  "$out/corpus" "$root/bench/fuzz/printform-seeds"
