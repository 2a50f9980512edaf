#!/usr/bin/env bash
# Builds and installs Kestrune into ./out, fills a demo save folder with generated characters,
# points a Wine-style registry at it and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$PWD/out"
cmake --build build -j "$(nproc)"
cmake --install build
demo="$PWD/demo"
bash scripts/make-demo.sh "$demo" "$PWD/out"
cd "$PWD/out/share/kestrune"
WINEPREFIX="$demo/wineprefix" exec "$OLDPWD/out/bin/kestrune" "$@"
