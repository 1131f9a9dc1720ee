#!/usr/bin/env bash
# Sets everything up, builds the game (the program and its pictures and sounds, not the tests or
# benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target kriebelklas
exec build/release/kriebelklas "$@"
