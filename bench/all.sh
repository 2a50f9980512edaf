#!/usr/bin/env bash
# Every benchmark in turn: loading and rebuilding against memcpy (kestrune-bench), the bytes an
# undo step keeps (kestrune-bench-undo), kestrune-cli against cat and cp (cli-speed.sh) and the
# window's start (window-start.sh). With --quick (CI) each runs once, briefly, and no figure is
# judged: a benchmark that no longer builds, runs or prints fails the script.
#
#   bash bench/all.sh [--quick]      (BUILD=dir for another build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
quick=0
if [ "${1:-}" = "--quick" ]; then quick=1; fi
flag=()
if [ "$quick" = 1 ]; then flag=(--quick); fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrune-bench kestrune-bench-undo >/dev/null
echo "== load and rebuild against memcpy"
"$build/bench/kestrune-bench" "${flag[@]}" | sed -n '/^file /,$p'
echo "== the bytes an undo step keeps"
"$build/bench/kestrune-bench-undo" "${flag[@]}"
echo "== kestrune-cli against cat and cp"
QUICK=$quick BUILD="$build" bash "$root/bench/cli-speed.sh"
echo "== the window to its first paint"
QUICK=$quick BUILD="$build" bash "$root/bench/window-start.sh"
