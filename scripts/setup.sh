#!/usr/bin/env bash
# Installs what the build needs on Debian 12 / Ubuntu, then fetches the icon set.
set -euo pipefail
cd "$(dirname "$0")/.."

PKGS=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  libsdl2-dev libespeak-ng-dev espeak-ng-data libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils sox
  fonts-liberation fonts-dejavu-core
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from elsewhere than Debian (it does on many build machines).
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -f assets/package.json ]; then
  if [ ! -d assets/node_modules/openmoji ] || [ assets/package-lock.json -nt assets/node_modules/.package-lock.json ]; then
    (cd assets && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
