#!/usr/bin/env bash
# Builds both fuzz targets with clang and runs each for a few seconds on the seeds of
# kestrune-sample --corpus, as CI does: a target that no longer builds, or that finds a fault
# at once (a failed check, a sanitizer report, a hang), fails the script, which prints the end
# of its log and keeps the input that failed in the build folder.
#
# With --coverage the targets are built once more with clang's source-based coverage (in
# build-coverage), run for FUZZ_SECONDS (default 60) each, and llvm-cov's summary of the
# product's sources they reached is printed (the targets, the tests and the sample tool left
# out); each target's profile stays in the build folder for llvm-cov show or report.
#
#   bash fuzz/brief.sh [--coverage]   (FUZZ_SECONDS=n seconds per target, default 10;
#                                      BUILD=dir for another build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
coverage=""
if [ "${1:-}" = "--coverage" ]; then coverage="-fprofile-instr-generate -fcoverage-mapping"; fi
build=${BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-10}
if [ -n "$coverage" ]; then build=${BUILD:-$root/build-coverage}; seconds=${FUZZ_SECONDS:-60}; fi

cmake -S "$root" -B "$build" -DKESTRUNE_FUZZ=ON -DKESTRUNE_GUI=OFF -DKESTRUNE_TESTS=OFF -DKESTRUNE_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$coverage" -DCMAKE_EXE_LINKER_FLAGS="$coverage" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrune-fuzz kestrune-fuzz-edits kestrune-sample >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LLVM_PROFILE_FILE="$work/sample.profraw" "$build/tools/kestrune-sample" --corpus "$work/seeds" >/dev/null
for target in kestrune-fuzz kestrune-fuzz-edits; do
  mkdir "$work/$target"
  if ! LLVM_PROFILE_FILE="$build/$target.profraw" "$build/fuzz/$target" "$work/$target" "$work/seeds" \
       -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/$target-" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "$target failed; the input is kept as $build/$target-*" >&2
    exit 1
  fi
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") runs in ${seconds} s, no finding"
  if [ -n "$coverage" ]; then
    llvm-profdata merge -sparse "$build/$target.profraw" -o "$build/$target.profdata"
    llvm-cov report "$build/fuzz/$target" -instr-profile="$build/$target.profdata" \
      -ignore-filename-regex='(/usr/|/fuzz/|/tests/|/tools/)' | sed -n '1p;$p'
  fi
done
