#!/usr/bin/env bash
# Makes a demo save folder and a Wine-style prefix whose registry names it, so the editor finds
# the characters as it finds a real game's:
#   DEMO_DIR/saves/                 generated characters (.d2s, .key, .ma0, .ma1)
#   DEMO_DIR/wineprefix/system.reg  "Save Path" = Z:\...\saves\ under the game's key
#   DEMO_DIR/wineprefix/dosdevices/ c: -> ../drive_c, z: -> / (as Wine lays them out)
# Characters already in the folder are kept (edits and backups survive a second run).
# The generator is the build's tools/kestrune-sample ($KESTRUNE_BUILD_DIR, default ./build).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 DEMO_DIR [INSTALL_PREFIX]" >&2
  exit 2
fi

repo="$(cd "$(dirname "$0")/.." && pwd)"
demo="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="${2:-}"
build="${KESTRUNE_BUILD_DIR:-$repo/build}"
sample="$build/tools/kestrune-sample"

if [ ! -x "$sample" ]; then
  echo "make-demo.sh: $sample is missing; build first (cmake --build $build --target kestrune-sample)" >&2
  exit 1
fi

saves="$demo/saves"
wineprefix="$demo/wineprefix"
mkdir -p "$saves" "$wineprefix/dosdevices" "$wineprefix/drive_c"
"$sample" --demo "$saves"

# The drive links, replaced if they point elsewhere.
ln -sfn ../drive_c "$wineprefix/dosdevices/c:"
ln -sfn / "$wineprefix/dosdevices/z:"

# The save folder as Wine writes it in a hive: Z:\abs\path\ with every backslash and quote
# escaped by a backslash.
windows_path="Z:${saves//\//\\}\\"
escaped="${windows_path//\\/\\\\}"
escaped="${escaped//\"/\\\"}"

# A fresh hive written beside the old one and renamed over it, so it is never half-written.
reg="$wineprefix/system.reg"
tmp="$(mktemp "$wineprefix/.system.reg.XXXXXX")"
trap 'rm -f "$tmp"' EXIT
{
  printf 'WINE REGISTRY Version 2\n'
  printf ';; All keys relative to \\\\Machine\n\n'
  printf '#arch=win32\n\n'
  printf '[Software\\\\Blizzard Entertainment\\\\Diablo II] %s\n' "$(date +%s)"
  printf '"InstallPath"="C:\\\\Program Files\\\\Diablo II\\\\"\n'
  printf '"Save Path"="%s"\n' "$escaped"
} > "$tmp"
chmod 644 "$tmp"
mv -f "$tmp" "$reg"
trap - EXIT

echo "demo save folder: $saves"
echo "demo Wine prefix: $wineprefix (Save Path $windows_path)"
if [ -n "$prefix" ]; then
  if [ -x "$prefix/bin/kestrune" ]; then
    echo "start it with: (cd \"$prefix/share/kestrune\" && WINEPREFIX=\"$wineprefix\" \"$prefix/bin/kestrune\")"
  else
    echo "make-demo.sh: note: $prefix/bin/kestrune is not installed yet" >&2
  fi
fi
