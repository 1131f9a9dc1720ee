#!/usr/bin/env bash
# Idle cost with a sound server: starts PulseAudio of its own (a null sink, in a private runtime
# folder), starts the game on the display it is given, lets the start page's tune end and the
# device close, and measures the CPU time of the game and of the server over a quiet spell. Then
# the first sound after idle (kriebel_bench sound-after-idle) on the same server.
#   bench/idle_sound.sh BENCH [--quick]      run from build/release, with DISPLAY or offscreen
# Prints KKBENCH lines: idle.cpu.game and idle.cpu.server in percent of one core.
set -uo pipefail
bench=$1
quick=${2:-}
if ! command -v pulseaudio >/dev/null; then
  echo "KKNOTE idle with a sound server: pulseaudio is not installed"
  exit 0
fi
dir=$(mktemp -d)
server=""
game=""
finish() {
  [ -n "$game" ] && kill -TERM "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT
HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L module-null-sink -L module-native-protocol-unix >&2 &
server=$!
for _ in $(seq 50); do [ -S "$dir/pulse/native" ] && break; sleep 0.1; done
[ -S "$dir/pulse/native" ] || { echo "bench: the sound server did not start" >&2; exit 1; }
export PULSE_SERVER="unix:$dir/pulse/native" SDL_AUDIODRIVER=pulseaudio

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
spell=20
[ "$quick" = --quick ] && spell=5
samples=3
[ "$quick" = --quick ] && samples=1

for _ in $(seq "$samples"); do
  ./kriebelklas >&2 &
  game=$!
  sleep 6 # the start page's tune (3.5 s) has ended and the device has closed
  g0=$(ticks "$game"); s0=$(ticks "$server")
  sleep "$spell"
  g1=$(ticks "$game"); s1=$(ticks "$server")
  awk -v t=$((g1 - g0)) -v hz="$hz" -v s="$spell" 'BEGIN { printf "KKBENCH idle.cpu.game %.3f\n", 100 * t / hz / s }'
  awk -v t=$((s1 - s0)) -v hz="$hz" -v s="$spell" 'BEGIN { printf "KKBENCH idle.cpu.server %.3f\n", 100 * t / hz / s }'
  kill -TERM "$game"; wait "$game"; game=""
done
"$bench" sound-after-idle $quick
