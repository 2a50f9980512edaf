#!/usr/bin/env bash
# The function coverage of each fuzz target: both built once more with clang's source-based
# coverage, each run for FUZZ_SECONDS (default 60) on the seeds of kestrune-sample --corpus, and
# llvm-cov's summary of the product's sources they reached (the targets, the tests and the
# sample tool left out).
#
#   bash fuzz/coverage.sh            (BUILD=dir for another build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-coverage}
seconds=${FUZZ_SECONDS:-60}
coverage="-fprofile-instr-generate -fcoverage-mapping"

cmake -S "$root" -B "$build" -DKESTRUNE_FUZZ=ON -DKESTRUNE_GUI=OFF -DKESTRUNE_TESTS=OFF -DKESTRUNE_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$coverage" -DCMAKE_EXE_LINKER_FLAGS="$coverage" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrune-fuzz kestrune-fuzz-edits kestrune-sample >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/kestrune-sample" --corpus "$work/seeds" >/dev/null
for target in kestrune-fuzz kestrune-fuzz-edits; do
  mkdir "$work/$target"
  LLVM_PROFILE_FILE="$work/$target.profraw" "$build/fuzz/$target" "$work/$target" "$work/seeds" \
    -max_total_time="$seconds" -timeout=10 >/dev/null 2>&1
  llvm-profdata merge -sparse "$work/$target.profraw" -o "$work/$target.profdata"
  echo "== $target, $seconds s: functions, lines and branches of the product reached"
  llvm-cov report "$build/fuzz/$target" -instr-profile="$work/$target.profdata" \
    -ignore-filename-regex='(/usr/|/fuzz/|/tests/|/tools/)' | sed -n '1p;$p'
done
