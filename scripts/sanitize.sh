#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, into build-san/, through the compiler cache where there is one) and
# runs the whole test suite under them. The libFuzzer targets are built too,
# so they keep compiling; bench/fuzz/run.sh runs them.
#
#   scripts/sanitize.sh [ctest arguments...]
#
# Leaks in our own code fail a test; the leaks the system libraries keep for
# the life of the process (fonts, the X and GL drivers, OpenAL) are listed in
# scripts/lsan.supp. Any UBSan report ends the process that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# clang 16 and its sanitizer runtimes, where the machine lacks them. Not the
# distribution's default clang 14: its code generator crashes on value-
# initialised arrays of string arrays in C++20 (`std::array<KuljettajaRivi, N> x{}`).
cc=clang-16
cxx=clang++-16
# llvm-16 brings the symbolizer that names the lines in a report.
if ! command -v "$cxx" >/dev/null || [ ! -x /usr/lib/llvm-16/bin/llvm-symbolizer ] ||
   ! dpkg-query -W -f='${Status}' libclang-rt-16-dev 2>/dev/null | grep -q "ok installed"; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-16 libclang-rt-16-dev llvm-16
fi

# A tree configured with another compiler is configured again.
if [ -f build-san/CMakeCache.txt ] && ! grep -q "^CMAKE_CXX_COMPILER:.*$cxx\$" build-san/CMakeCache.txt; then
  rm -rf build-san
fi
if [ ! -f build-san/build.ninja ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  CC=$cc CXX=$cxx cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DPELVANTO2_SANITIZE=ON -DPELVANTO2_FUZZ=ON "${launcher[@]}"
fi
# Paths relative to the checkout in the cache key, as scripts/setup.sh does.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake --build build-san
ctest --test-dir build-san --output-on-failure -j"$(nproc)" --timeout 600 "$@"
