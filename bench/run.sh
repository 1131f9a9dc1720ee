#!/usr/bin/env bash
# Benchmarks of what the child at the screen notices; prints one Markdown table of every figure:
# samples, median, min, max, target and whether it is met.
#   bash bench/run.sh           the full run (a few minutes)
#   bash bench/run.sh --quick   every benchmark once or a few times, to see that each one works
# Builds with `cmake --build --preset release` and runs from build/release. The exit status is 0
# unless a benchmark could not run at all: a missed target is a finding, never a failure. Details
# of every benchmark (what it said on standard error) go to build/release/bench-log.txt.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
quick=()
case "${1:-}" in
--quick) quick=(--quick) ;;
"") ;;
*) echo "usage: bash bench/run.sh [--quick]" >&2; exit 2 ;;
esac

[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null || exit 1
cmake --build --preset release || { echo "bench: the build failed" >&2; exit 1; }
cd build/release || exit 1

log=$PWD/bench-log.txt
results=$PWD/bench-results.txt
: >"$log"
: >"$results"
failed=0

# run FIGURES COMMAND...: appends the command's samples to the results; a failure is recorded there
# against the figures (a comma-separated list) that it should have measured.
run() {
    local figure=$1 status
    shift
    printf '== %s: %s\n' "$figure" "$*" >>"$log"
    "$@" >>"$results" 2>>"$log"
    status=$?
    if [ "$status" -ne 0 ]; then
        printf 'KKFAIL %s exit status %d (see %s)\n' "$figure" "$status" "$log" >>"$results"
        failed=1
    fi
}

# A real X server at 1920x1080 for the figures on a real window; offscreen where there is none.
offscreen="offscreen:configfile=$root/bench/offscreen-1920x1080.json"
xvfb_pid=""
display=""
bus_pid=""
stop_xvfb() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null; }
stop_all() {
    stop_xvfb
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
}
trap stop_all EXIT
# A session bus, as every desktop session has one: without it each Qt program that makes a text
# box tries to start one (libdbus's autolaunch) while it starts, which no child's desktop does.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
    if bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>>"$log"); then
        export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
        bus_pid=$(sed -n 2p <<<"$bus")
    fi
fi
if command -v Xvfb >/dev/null; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
    if [ -n "$display" ]; then
        Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >>"$log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X${display#:}" ] && break
            sleep 0.1
        done
        [ -e "/tmp/.X11-unix/X${display#:}" ] || { stop_xvfb; xvfb_pid=""; display=""; }
    fi
fi
if [ -n "$display" ]; then
    window=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb)
    echo "KKNOTE real window: Xvfb $display at 1920x1080x24, Qt's xcb platform, ${bus_pid:+a session bus, }$(nproc) cores" >>"$results"
else
    window=(env QT_QPA_PLATFORM="$offscreen")
    echo "KKNOTE no X server: the window figures were measured offscreen at 1920x1080; $(nproc) cores" >>"$results"
    echo "KKFAIL startup.xvfb Xvfb is not installed or did not start" >>"$results"
fi

bench=./kriebel_bench
# Timings depend on what else the machine is doing; the table says how busy it was.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
if [ ${#quick[@]} -gt 0 ]; then runs=(--runs 3); memruns=1; else runs=(--runs 20); memruns=3; fi

# Start-up and memory run as the game runs: the sound device is whatever SDL finds here.
[ -n "$display" ] && run startup.xvfb "${window[@]}" "$bench" startup "${runs[@]}" --label xvfb
run startup.offscreen env QT_QPA_PLATFORM="$offscreen" "$bench" startup "${runs[@]}" --label offscreen
for _ in $(seq "$memruns"); do
    run memory.bare "${window[@]}" ./kriebel_bare_window --memory
    run memory.startup,memory.sheet4,memory.every "${window[@]}" "$bench" memory
done
run reaction "${window[@]}" SDL_AUDIODRIVER=dummy "$bench" reaction "${quick[@]}"
if [ -n "$display" ]; then
    # The floor: a bare window painted whole and handed to the same X server, in the same run.
    if [ ${#quick[@]} -gt 0 ]; then bare_repaints=5; else bare_repaints=100; fi
    run repaint-bare "${window[@]}" ./kriebel_bare_window --repaint "$bare_repaints" --label xvfb
    run repaint "${window[@]}" SDL_AUDIODRIVER=dummy "$bench" repaint "${quick[@]}"
else
    echo "KKFAIL repaint no X server for the real window" >>"$results"
fi
run repaint-offscreen env QT_QPA_PLATFORM="$offscreen" SDL_AUDIODRIVER=dummy "$bench" repaint "${quick[@]}" --label offscreen
run glide.slow,glide.fast,glide.onto "${window[@]}" SDL_AUDIODRIVER=dummy "$bench" glide "${quick[@]}"
run sound.start.dummy,sound.end.dummy "$bench" sound "${quick[@]}" --label dummy
run sound.start.device,sound.end.device env -u SDL_AUDIODRIVER "$bench" sound "${quick[@]}" --label device
run idle.cpu.game,idle.cpu.server,sound.start.afteridle "${window[@]}" bash "$root/bench/idle_sound.sh" "$bench" "${quick[@]}"

# Clean asset generation: the generator's own script (three clean runs, each one a sample).
if [ -f "$root/bench/assets_bench.sh" ]; then
    printf '== assets: bench/assets_bench.sh\n' >>"$log"
    if out=$(bash "$root/bench/assets_bench.sh" "$PWD" 2>>"$log"); then
        printf '%s\n' "$out" >>"$log"
        printf '%s\n' "$out" | sed -n 's/^assets_bench: run [0-9]*: \([0-9.]*\) s$/KKBENCH assets \1/p' >>"$results"
    else
        echo "KKFAIL assets bench/assets_bench.sh failed" >>"$results"
        failed=1
    fi
else
    echo "KKFAIL assets bench/assets_bench.sh is missing" >>"$results"
    failed=1
fi

# The whole test suite, as scripts/test.sh runs it. A run counts when every test ran (ctest's
# summary "N% tests passed, F tests failed out of T"), failed tests or not; one that stopped early
# (the test program could not be run, being rebuilt by someone else) timed less and does not.
test_runs=3
[ ${#quick[@]} -gt 0 ] && test_runs=1
counted=0
for run in $(seq "$test_runs"); do
    printf '== tests: ctest --preset release, headless and real windows\n' >>"$log"
    run_log=$(mktemp)
    start=$(date +%s.%N)
    # headless, then the real-window lane under an X server of its own, as scripts/test.sh does
    (cd "$root" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --preset release -LE window &&
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kriebelklas-bus SDL_AUDIODRIVER=dummy \
            xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb \
            ctest --preset release -L window) >"$run_log" 2>&1
    status=$?
    end=$(date +%s.%N)
    cat "$run_log" >>"$log"
    summary=$(grep -E '^[0-9]+% tests passed' "$run_log" | tail -1)
    rm -f "$run_log"
    if [ -n "$summary" ]; then
        awk -v a="$start" -v b="$end" 'BEGIN { printf "KKBENCH tests %.3f\n", b - a }' >>"$results"
        counted=$((counted + 1))
        [ "$status" -eq 0 ] || echo "KKNOTE test suite run $run: $summary (see $log)" >>"$results"
    else
        echo "KKNOTE test suite run $run stopped early (exit status $status, see $log) and is not counted" >>"$results"
    fi
done
[ "$counted" -gt 0 ] || echo "KKFAIL tests no run of the test suite ran to its end" >>"$results"

echo "KKNOTE load average (1, 5, 15 min) at the start: $load_before; at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >>"$results"
echo "KKNOTE made with: bash bench/run.sh ${quick[*]}" >>"$results"
"$bench" report "$results" || failed=1
exit "$failed"
