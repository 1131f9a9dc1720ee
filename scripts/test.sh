#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite headless.
#   scripts/test.sh          optimised build (build/release), warnings as errors
#   scripts/test.sh asan     with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)
# Each runs the suite headless, then the real-window tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
# The release build is configured with the ci preset: the same folder, warnings as errors.
cmake --preset "${preset/#release/ci}" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -LE window
# Once more for what only real windows show: the tests labelled "window" read the screen back from
# an X server of their own (Xvfb on a free display, no window manager) through Qt's X11 plugin.
# A test that fails is run once more before it counts: under a loaded machine a window now and then
# comes on the screen late (seen once in the sanitizer build).
# No session bus: without one, libdbus would start one for the X display, and Qt's accessibility
# and the sound thread can both sit waiting for it on a loaded machine.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kriebelklas-bus \
  xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
  ctest --preset "$preset" -L window --repeat until-pass:2
