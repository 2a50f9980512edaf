#!/usr/bin/env bash
# Installs what building, testing and running Kestrune need on Debian 12.
set -euo pipefail
packages=(build-essential cmake clang libclang-rt-14-dev qt6-base-dev qt6-base-dev-tools
          libgl-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev hyperfine time python3 xvfb xauth
          fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
          help2man man-db desktop-file-utils appstream shared-mime-info dpkg-dev lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
