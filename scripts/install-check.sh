#!/usr/bin/env bash
# Installs the built game into a temporary prefix with `cmake --install`, checks the desktop entry
# and the AppStream data, and starts the installed program from / under its own X server: the
# chooser of "Blaadje 2" must show its sheet picture, and sound must have been played (SDL's disk
# driver writes what the game plays to a file, which must not be silent).
#   scripts/install-check.sh [BUILD_DIR]       (default build/release, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build/release}")"
if [ -z "${KK_IN_XVFB:-}" ]; then
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  cmake --build "$build" --target kriebelklas icon >/dev/null
  cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
  desktop-file-validate "$tmp/prefix/share/applications/nl.kriebelklas.Kriebelklas.desktop"
  appstreamcli validate --no-net --explain "$tmp/prefix/share/metainfo/nl.kriebelklas.Kriebelklas.metainfo.xml" >/dev/null
  "$tmp/prefix/bin/kriebelklas" --version >/dev/null
  KK_IN_XVFB=1 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash "$0" "$tmp"
  exit
fi

tmp="$1"
cd /
# No session bus here: without this, libdbus starts one through dbus-launch for the X display,
# and the game's sound thread (SDL) and Qt's accessibility set-up wait for it at the same time.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kriebelklas-bus
unset QT_QPA_PLATFORM
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" "$tmp/prefix/bin/kriebelklas" >"$tmp/log" 2>&1 &
pid=$!
end() { kill -TERM "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap end EXIT
timeout 10 xdotool search --sync --onlyvisible --name '^Zonnesprong$' >/dev/null
sleep 0.3
xdotool mousemove 400 300 type Ana
xdotool key Return
sleep 0.3
# "Blaadje 2" at 800 x 600, where one design pixel is one screen pixel.
xdotool mousemove 76 154 click 1
timeout 10 xdotool search --sync --onlyvisible --name '^Kriebelklas\.\.\.$' >/dev/null
sleep 1
import -window root "$tmp/chooser.png"
end
trap - EXIT

# The chooser's picture control: 2835 x 5115 twips at (1485, 1155). Without its picture it is
# the form's plain back colour.
colours="$(convert "$tmp/chooser.png" -crop 189x341+99+77 +repage -format %k info:)"
audible="$(tr -d '\000' <"$tmp/audio.raw" | wc -c)"
ok=1
if [ "$colours" -lt 16 ]; then
  echo "install-check: no sheet picture on the chooser ($colours colours where it should be)"
  ok=0
fi
if [ "$audible" -eq 0 ]; then
  echo "install-check: the installed game played no sound"
  ok=0
fi
if grep -q "kriebelklas:" "$tmp/log"; then
  echo "install-check: the installed game complained:"
  sed 's/^/  | /' "$tmp/log"
  ok=0
fi
if [ "$ok" -eq 1 ]; then
  echo "install-check: installed game started from /, sheet picture shown ($colours colours), sound played"
  if [ -n "${KK_KEEP_SCREENSHOT:-}" ]; then cp "$tmp/chooser.png" "$KK_KEEP_SCREENSHOT"; fi
else
  exit 1
fi
