# Shared by the fuzzing scripts: builds a libFuzzer target with clang
# (AddressSanitizer and UndefinedBehaviorSanitizer) and runs it as one job at
# low priority, keeping the growing corpus and any crashing input under $out.
#
#   fuzz_build_and_run <out> <binary name> <dict> <seeds> <seconds> <sources...>
fuzz_build_and_run() {
  local out=$1 name=$2 dict=$3 seeds=$4 seconds=$5
  shift 5
  local cxx=${CXX_FUZZ:-clang++}
  mkdir -p "$out/corpus" "$out/crashes"
  nice -n 19 "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" "$@" -o "$out/$name"
  exec nice -n 19 "$out/$name" \
    -max_total_time="$seconds" -print_final_stats=1 \
    -dict="$dict" -artifact_prefix="$out/crashes/" \
    "$out/corpus" "$seeds"
}
