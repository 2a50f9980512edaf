#!/usr/bin/env bash
# kestrune-cli against the plain tools that move the same bytes, side by side in one run:
# show --json of the largest file it takes (8 MiB: the typical character and a tail) against
# cat of it, both of the typical file alone (what the 8 MiB add is the difference) and dd holding
# the 8 MiB in one buffer, as show holds its image; backups of a character with 1,000 backups
# against cat of them all; set --out against cp and against a copy flushed to the disk as every
# save is (dd conv=fsync). Prints the medians, the ratios and the page faults of show against cat
# (goals: show within 1.5x cat, backups within 1.2x cat, set within 2x cp).
#
#   bash bench/cli-speed.sh            (BUILD=dir for another build folder, RUNS=n)
#   QUICK=1 bash bench/cli-speed.sh    (CI: every command once, no goal judged; a command
#                                       that fails fails the script)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
quick=${QUICK:-0}
runs=${RUNS:-40}
warmup=5
if [ "$quick" = 1 ]; then runs=1; warmup=0; fi

bash "$root/scripts/deps.sh"  # hyperfine among them
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target kestrune-cli kestrune-sample >/dev/null
cli="$build/cli/kestrune-cli"
sample="$build/tools/kestrune-sample"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$sample" --out typical.d2s >/dev/null
cp typical.d2s big.d2s
head -c $((8 * 1024 * 1024 - $(stat -c %s typical.d2s))) /dev/urandom >> big.d2s

# 1,000 backups of the typical character, of twenty levels, so that each differs from it.
for level in $(seq 11 30); do "$sample" --out "level$level.d2s" --level "$level" >/dev/null; done
for i in $(seq 0 999); do cp "level$((11 + i % 20)).d2s" "$(printf 'typical.d2s.bak%04d' "$i")"; done
rm level*.d2s

# hyperfine stops with status 1 when a command fails; its report of the failure stays visible.
time_them() { hyperfine --style none --runs "$runs" --warmup "$warmup" "$@" >/dev/null; }
time_them -N --export-json read.json "cat big.d2s" "$cli show --json big.d2s" "cat typical.d2s" \
  "$cli show --json typical.d2s" "dd if=big.d2s bs=8M status=none"
time_them --export-json backups.json "cat typical.d2s typical.d2s.bak*" "$cli backups typical.d2s"
time_them -N --prepare "rm -f copy.d2s flushed.d2s rebuilt.d2s" --export-json write.json \
  "cp big.d2s copy.d2s" "dd if=big.d2s of=flushed.d2s bs=8M conv=fsync status=none" \
  "$cli set big.d2s --out rebuilt.d2s"

# Page faults (minor), the median of a few runs each.
faults() { for _ in 1 2 3 4 5; do /usr/bin/time -f %R "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 3p; }
cat_faults=$(faults cat big.d2s)
show_faults=$(faults "$cli" show --json big.d2s)

QUICK=$quick CAT_FAULTS=$cat_faults SHOW_FAULTS=$show_faults python3 - <<'PY'
import json, os
def medians(name):
    return [r["median"] * 1000 for r in json.load(open(name))["results"]]
cat, show, cat_small, show_small, dd = medians("read.json")
cat_backups, backups = medians("backups.json")
cp, flushed, set_ = medians("write.json")
judge = os.environ["QUICK"] != "1"
def goal(ratio, limit):
    if not judge:
        return "(quick run: not judged)"
    return f"(goal: within {limit}x: {'met' if ratio <= limit else 'NOT MET'})"
print(f"{'':40} {'median':>10}")
for name, t in [("cat, 8 MiB", cat), ("kestrune-cli show --json, 8 MiB", show),
                ("cat, the typical file", cat_small), ("kestrune-cli show --json, typical file", show_small),
                ("dd bs=8M, 8 MiB in one buffer", dd),
                ("cat of 1,000 backups and the file", cat_backups), ("kestrune-cli backups, 1,000", backups),
                ("cp, 8 MiB", cp), ("dd conv=fsync, 8 MiB", flushed), ("kestrune-cli set --out, 8 MiB", set_)]:
    print(f"{name:40} {t:7.2f} ms")
print(f"{'show --json / cat':40} {show / cat:8.2f}x   {goal(show / cat, 1.5)}")
if cat > cat_small:  # one quick run can time the small file slower
    print(f"{'what the 8 MiB add: show / cat':40} {(show - show_small) / (cat - cat_small):8.2f}x   "
          f"({show - show_small:.2f} ms against {cat - cat_small:.2f} ms)")
print(f"{'show --json / dd bs=8M':40} {show / dd:8.2f}x")
print(f"{'backups / cat of them':40} {backups / cat_backups:8.2f}x   {goal(backups / cat_backups, 1.2)}")
print(f"{'set --out / cp':40} {set_ / cp:8.2f}x   {goal(set_ / cp, 2)}")
print(f"{'set --out / dd conv=fsync':40} {set_ / flushed:8.2f}x   (both flush to the disk)")
print(f"{'page faults: show --json / cat':40} {os.environ['SHOW_FAULTS']:>7} / {os.environ['CAT_FAULTS']}")
PY
