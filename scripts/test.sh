#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite headless.
#   scripts/test.sh          optimised build (build/release), warnings as errors
#   scripts/test.sh asan     with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
# The release build is configured with the ci preset: the same folder, warnings as errors.
cmake --preset "${preset/#release/ci}" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
