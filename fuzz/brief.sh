#!/usr/bin/env bash
# Builds both fuzz targets with clang and runs each for a few seconds on the seeds of
# kestrune-sample --corpus, as CI does: a target that no longer builds, or that finds a fault
# at once (a failed check, a sanitizer report, a hang), fails the script, which prints the end
# of its log and keeps the input that failed in the build folder.
#
#   bash fuzz/brief.sh            (FUZZ_SECONDS=n seconds per target, default 10;
#                                  BUILD=dir for another build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-10}

cmake -S "$root" -B "$build" -DKESTRUNE_FUZZ=ON -DKESTRUNE_GUI=OFF -DKESTRUNE_TESTS=OFF -DKESTRUNE_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrune-fuzz kestrune-fuzz-edits kestrune-sample >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/kestrune-sample" --corpus "$work/seeds" >/dev/null
for target in kestrune-fuzz kestrune-fuzz-edits; do
  mkdir "$work/$target"
  if ! "$build/fuzz/$target" "$work/$target" "$work/seeds" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/$target-" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "$target failed; the input is kept as $build/$target-*" >&2
    exit 1
  fi
  echo "$target: $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") runs in ${seconds} s, no finding"
done
