#!/usr/bin/env bash
# kestrune-cli against the plain tools that move the same bytes, side by side in one run:
# show --json of the largest file it takes (8 MiB: the typical character and a tail) against
# cat of it, both of the typical file alone (what the 8 MiB add is the difference), the file
# read into its image and nothing more (kestrune-bench-read: what holding the bytes costs), and
# dd holding the 8 MiB in one buffer; backups of a character with 1,000 backups
# against cat of them all; set --out against cp and against a copy flushed to the disk as every
# save is (dd conv=fsync). Prints the medians, the ratios and the page faults of show against cat
# (goals: show within 1.5x cat, backups within 1.2x cat, set within 2x cp).
#
#   bash bench/cli-speed.sh            (BUILD=dir for another build folder, ROUNDS=n, RUNS=n
#                                       runs of each command a round)
#   QUICK=1 bash bench/cli-speed.sh    (CI: every command once, no goal judged; a command
#                                       that fails fails the script)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
quick=${QUICK:-0}
# The commands of a comparison take turns, round after round, and a ratio is the median of the
# rounds' ratios: a machine that slows down for a while slows both sides of a round alike.
rounds=${ROUNDS:-10}
runs=${RUNS:-5}
warmup=2
if [ "$quick" = 1 ]; then rounds=1; runs=1; warmup=0; fi

bash "$root/scripts/deps.sh"  # hyperfine among them
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target kestrune-cli kestrune-sample kestrune-bench-read >/dev/null
cli="$build/cli/kestrune-cli"
sample="$build/tools/kestrune-sample"
read_alone="$build/bench/kestrune-bench-read"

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
# time_them NAME HYPERFINE-ARGUMENTS: one NAME.ROUND.json a round.
time_them() {
  local name=$1 round
  shift
  for round in $(seq "$rounds"); do
    hyperfine --style none --runs "$runs" --warmup "$warmup" --export-json "$name.$round.json" "$@" >/dev/null
  done
}
time_them read -N "cat big.d2s" "$cli show --json big.d2s" "cat typical.d2s" \
  "$cli show --json typical.d2s" "$read_alone big.d2s" "dd if=big.d2s bs=8M status=none"
time_them backups "cat typical.d2s typical.d2s.bak*" "$cli backups typical.d2s"
time_them write -N --prepare "rm -f copy.d2s flushed.d2s rebuilt.d2s" \
  "cp big.d2s copy.d2s" "dd if=big.d2s of=flushed.d2s bs=8M conv=fsync status=none" \
  "$cli set big.d2s --out rebuilt.d2s"

# Page faults (minor), the median of a few runs each.
faults() { for _ in 1 2 3 4 5; do /usr/bin/time -f %R "$@" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 3p; }
cat_faults=$(faults cat big.d2s)
show_faults=$(faults "$cli" show --json big.d2s)

QUICK=$quick CAT_FAULTS=$cat_faults SHOW_FAULTS=$show_faults python3 - <<'PY'
import glob, json, os, statistics
def rounds(name):
    """Per round, each command's median in ms, in the order given."""
    return [[r["median"] * 1000 for r in json.load(open(f))["results"]] for f in sorted(glob.glob(name + ".*.json"))]
read, backups, write = rounds("read"), rounds("backups"), rounds("write")
CAT, SHOW, CAT_SMALL, SHOW_SMALL, READ_ALONE, DD = range(6)
CAT_BACKUPS, BACKUPS = range(2)
CP, FLUSHED, SET = range(3)
def median(rs, i):
    return statistics.median(r[i] for r in rs)
def ratio(rs, f):
    return statistics.median(f(r) for r in rs)
judge = os.environ["QUICK"] != "1"
def goal(value, limit):
    if not judge:
        return "(quick run: not judged)"
    return f"(goal: within {limit}x: {'met' if value <= limit else 'NOT MET'})"
print(f"{'':40} {'median':>10}")
for name, rs, i in [("cat, 8 MiB", read, CAT), ("kestrune-cli show --json, 8 MiB", read, SHOW),
                    ("cat, the typical file", read, CAT_SMALL),
                    ("kestrune-cli show --json, typical file", read, SHOW_SMALL),
                    ("8 MiB read into the image alone", read, READ_ALONE),
                    ("dd bs=8M, 8 MiB in one buffer", read, DD),
                    ("cat of 1,000 backups and the file", backups, CAT_BACKUPS),
                    ("kestrune-cli backups, 1,000", backups, BACKUPS),
                    ("cp, 8 MiB", write, CP), ("dd conv=fsync, 8 MiB", write, FLUSHED),
                    ("kestrune-cli set --out, 8 MiB", write, SET)]:
    print(f"{name:40} {median(rs, i):7.2f} ms")
print(f"ratios (each the median of {len(read)} rounds' own):")
show_cat = ratio(read, lambda r: r[SHOW] / r[CAT])
print(f"{'show --json / cat':40} {show_cat:8.2f}x   {goal(show_cat, 1.5)}")
grown = [r for r in read if r[CAT] > r[CAT_SMALL]]  # one quick run can time the small file slower
if grown:
    print(f"{'what the 8 MiB add: show / cat':40} "
          f"{ratio(grown, lambda r: (r[SHOW] - r[SHOW_SMALL]) / (r[CAT] - r[CAT_SMALL])):8.2f}x")
print(f"{'the read alone / cat':40} {ratio(read, lambda r: r[READ_ALONE] / r[CAT]):8.2f}x   (holding the 8 MiB)")
print(f"{'show --json / the read alone':40} {ratio(read, lambda r: r[SHOW] / r[READ_ALONE]):8.2f}x   "
      "(checking and listing them)")
print(f"{'show --json / dd bs=8M':40} {ratio(read, lambda r: r[SHOW] / r[DD]):8.2f}x")
backups_cat = ratio(backups, lambda r: r[BACKUPS] / r[CAT_BACKUPS])
print(f"{'backups / cat of them':40} {backups_cat:8.2f}x   {goal(backups_cat, 1.2)}")
set_cp = ratio(write, lambda r: r[SET] / r[CP])
print(f"{'set --out / cp':40} {set_cp:8.2f}x   {goal(set_cp, 2)}")
print(f"{'set --out / dd conv=fsync':40} {ratio(write, lambda r: r[SET] / r[FLUSHED]):8.2f}x   (both flush to the disk)")
print(f"{'page faults: show --json / cat':40} {os.environ['SHOW_FAULTS']:>7} / {os.environ['CAT_FAULTS']}")
PY
