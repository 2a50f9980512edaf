#!/usr/bin/env bash
# Builds and installs Kestrune into ./out, fills a demo save folder with generated characters,
# points a Wine-style registry at it and starts the editor (it finds its help page beside the
# installed program). Arguments are passed to the editor, e.g. a character file to load.
# CMAKE_BUILD_PARALLEL_LEVEL=N limits the build to N jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRUNE_GUI=ON -DCMAKE_INSTALL_PREFIX="$root/out"
# What is installed, and the generator of the demo characters.
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target kestrune kestrune-cli kestrune-man kestrune-cli-man kestrune-sample
cmake --install build
KESTRUNE_BUILD_DIR="$root/build" bash scripts/make-demo.sh "$root/demo" "$root/out"
WINEPREFIX="$root/demo/wineprefix" exec "$root/out/bin/kestrune" "$@"
