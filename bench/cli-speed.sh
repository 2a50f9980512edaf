#!/usr/bin/env bash
# kestrune-cli on the largest file it takes (8 MiB: the typical character and a tail) against
# the plain tools that move the same bytes: show --json against cat, set --out against cp and
# against a copy flushed to the disk as every save is (dd conv=fsync). Prints the medians and
# the ratios (goals: show within 2x cat, set within 2x cp).
#
#   bash bench/cli-speed.sh            (BUILD=dir for another build folder, RUNS=n)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
runs=${RUNS:-40}

bash "$root/scripts/deps.sh"  # hyperfine among them
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target kestrune-cli kestrune-sample >/dev/null
cli="$build/cli/kestrune-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/tools/kestrune-sample" --out typical.d2s >/dev/null
cp typical.d2s big.d2s
head -c $((8 * 1024 * 1024 - $(stat -c %s typical.d2s))) /dev/urandom >> big.d2s

hyperfine -N --style none --warmup 5 --runs "$runs" --export-json times.json \
  "cat big.d2s" "$cli show --json big.d2s" \
  "cp big.d2s copy.d2s" "dd if=big.d2s of=flushed.d2s bs=8M conv=fsync status=none" \
  "$cli set big.d2s --out rebuilt.d2s" >/dev/null 2>&1

python3 - <<'PY'
import json
m = [r["median"] * 1000 for r in json.load(open("times.json"))["results"]]
cat, show, cp, flushed, set_ = m
print(f"{'8 MiB file':34} {'median':>10}")
for name, t in [("cat", cat), ("kestrune-cli show --json", show), ("cp", cp),
                ("dd conv=fsync", flushed), ("kestrune-cli set --out", set_)]:
    print(f"{name:34} {t:7.2f} ms")
print(f"{'show --json / cat':34} {show / cat:8.2f}x   (goal: within 2x)")
print(f"{'set --out / cp':34} {set_ / cp:8.2f}x   (goal: within 2x)")
print(f"{'set --out / dd conv=fsync':34} {set_ / flushed:8.2f}x   (both flush to the disk)")
PY
