#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (or an Ubuntu with CMake >= 3.25, i.e. 23.04 and
# later), then fetches the icon set the picture generator draws with.
#   scripts/setup.sh          what building, playing and the tests need
set -euo pipefail
cd "$(dirname "$0")/.."

PKGS=(
  build-essential cmake ninja-build pkg-config git clang-format clang-tidy
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  libsdl2-dev libfontconfig-dev libespeak-ng-dev espeak-ng-data espeak-ng libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick sox
  fonts-liberation fonts-dejavu-core fonts-noto-color-emoji
  curl ca-certificates
  # packaging checks, and the sound server and session bus the tests and benchmarks start
  desktop-file-utils appstream dpkg-dev file pulseaudio pulseaudio-utils dbus-daemon
)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "setup: missing packages; as root run: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=300 update
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y \
    --no-install-recommends "${missing[@]}"
fi

bash scripts/fetch-icons.sh
