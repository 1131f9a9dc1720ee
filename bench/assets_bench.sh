#!/usr/bin/env bash
# Times a clean generation of all pictures, sheet pictures and sounds: three runs into empty
# directories, prints each time and the median. Uses the release build's generator.
#   bench/assets_bench.sh [build dir]        (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
[ -d "$build" ] || cmake --preset release >/dev/null
cmake --build "$build" --target assetgen >/dev/null
gen="$build/tools/assetgen/assetgen"

times=()
for run in 1 2 3; do
  out="$(mktemp -d)"
  start=$(date +%s.%N)
  QT_QPA_PLATFORM=offscreen "$gen" --assets assets --layouts src --out "$out" 2>/dev/null
  end=$(date +%s.%N)
  rm -rf "$out"
  t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
  times+=("$t")
  printf 'assets_bench: run %d: %.2f s\n' "$run" "$t"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)
printf 'assets_bench: clean generation, median of 3: %.2f s (%d cores)\n' "$median" "$(nproc)"
