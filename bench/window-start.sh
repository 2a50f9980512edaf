#!/usr/bin/env bash
# The editor's window against an empty Qt dialog, both run the same way: on the offscreen
# platform, each ended by the same preloaded hook right after its first paint. Prints the
# median time to the first paint of each (whole process, from exec), the median peak resident
# memory, and the ratios (goal: both within 1.2x).
#
#   bash bench/window-start.sh            (BUILD=dir for another build folder,
#                                          ROUNDS=n RUNS=n for more or fewer runs)
#   QUICK=1 bash bench/window-start.sh    (CI: one run of each, no warm-up)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
rounds=${ROUNDS:-5}
runs=${RUNS:-20}
warmup=3
if [ "${QUICK:-0}" = 1 ]; then rounds=1; runs=1; warmup=0; fi

bash "$root/scripts/deps.sh"  # hyperfine among them

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target kestrune kestrune-empty-dialog kestrune-first-paint-exit >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
hook="$build/bench/libkestrune-first-paint-exit.so"
empty="$build/bench/kestrune-empty-dialog"
editor="$build/app/kestrune"
cd "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Start: rounds of the programs in turn; the median of the rounds' medians. The empty dialog
# with one line of text is a second yardstick: what drawing any text at all costs.
: > empty.times; : > text.times; : > editor.times
for ((r = 0; r < rounds; ++r)); do
  hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv round.csv \
    "env LD_PRELOAD=$hook $empty" "env LD_PRELOAD=$hook $empty --text" "env LD_PRELOAD=$hook $editor" >/dev/null
  awk -F, 'NR == 2 { print $4 * 1000 }' round.csv >> empty.times
  awk -F, 'NR == 3 { print $4 * 1000 }' round.csv >> text.times
  awk -F, 'NR == 4 { print $4 * 1000 }' round.csv >> editor.times
done

# Peak memory: the programs in turn, as the hook reports it.
peak() { env LD_PRELOAD="$hook" "$@" 2>&1 >/dev/null | awk '/^peak-kib/ { print $2 }'; }
: > empty.peaks; : > text.peaks; : > editor.peaks
for ((i = 0; i < runs; ++i)); do
  peak "$empty" >> empty.peaks
  peak "$empty" --text >> text.peaks
  peak "$editor" >> editor.peaks
done

awk -v es="$(median < empty.times)" -v ts="$(median < text.times)" -v ks="$(median < editor.times)" \
    -v ep="$(median < empty.peaks)" -v tp="$(median < text.peaks)" -v kp="$(median < editor.peaks)" 'BEGIN {
  printf "%-26s %16s %16s\n", "", "to first paint", "peak memory"
  printf "%-26s %13.1f ms %12.1f MiB\n", "empty dialog", es, ep / 1024
  printf "%-26s %13.1f ms %12.1f MiB   (%.2fx, %.2fx)\n", "empty dialog, one text", ts, tp / 1024, ts / es, tp / ep
  printf "%-26s %13.1f ms %12.1f MiB\n", "kestrune", ks, kp / 1024
  printf "%-26s %15.2fx %15.2fx   (goal: within 1.2x)\n", "kestrune / empty dialog", ks / es, kp / ep
}'
