#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program within a second in every state a child can leave
# it in: idle on the start page, blocked in a sound played to its end (the chooser's tune), in a
# glide (sheet 4, "Een beetje anders", a right click), and in the middle of a drag (sheet 20). The
# program is started from / , so it must find its data folder itself.
#   end_signals_test.sh PROGRAM [STATE...]   (idle sound glide drag; starts its own X server)
# Positions are for an 800 x 600 screen, where one design pixel (15 twips) is one screen pixel.
set -uo pipefail
for tool in xdotool xvfb-run; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
if [ -z "${KK_IN_XVFB:-}" ]; then
  # The states run side by side: each looks for a free display from its own random number, so
  # that two of them do not pick the same one at the same moment.
  KK_IN_XVFB=1 exec xvfb-run -a -n $((300 + RANDOM % 600)) -s "-screen 0 800x600x24 -nolisten tcp" \
    bash "$0" "$@"
fi
program="$(realpath "$1")"
shift
states=("$@")
[ ${#states[@]} -gt 0 ] || states=(idle sound glide drag)
cd /
export SDL_AUDIODRIVER=dummy
# No session bus here: without this, libdbus starts one through dbus-launch for the X display,
# and the game's sound thread (SDL) and Qt's accessibility set-up wait for it at the same time.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kriebelklas-bus
unset QT_QPA_PLATFORM
failures=0
pid=

start_game() {
  "$program" >/tmp/kk-end-signals.$$.log 2>&1 &
  pid=$!
  timeout 10 xdotool search --sync --onlyvisible --name '^Zonnesprong$' >/dev/null
  sleep 0.3
}
click() { xdotool mousemove "$1" "$2" click 1; }
enter_name() {
  xdotool mousemove 400 300 type Ana
  xdotool key Return
  sleep 0.3
}
wait_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" >/dev/null; }

state_idle() { :; }
state_sound() {
  enter_name
  click 76 234 # "Blaadje 4": the chooser plays its tune (2.2 s) to its end
  wait_window '^Kriebelklas\.\.\.$'
  sleep 0.6
}
state_glide() {
  state_sound
  sleep 2.2 # the tune's end
  click 698 141 # "Een beetje anders"; the screen speaks its instruction to its end (2.7 s)
  wait_window 'blaadje 4'
  sleep 3.4
  click 423 276 # the drawing asked for: the figure glides onto it (20 steps of 80 ms)
  sleep 0.5
}
state_drag() {
  enter_name
  click 148 234 # "Blaadje 20"
  wait_window '^Kriebelklas\.\.\.$'
  sleep 2.8
  click 698 75 # "Zoals op het blaadje"
  wait_window 'blaadje 20'
  sleep 0.5
  xdotool mousemove 610 334 mousedown 1 # the sun piece
  for x in 590 560 520 480; do xdotool mousemove "$x" 320; sleep 0.05; done
  sleep 0.2
}

# What each signal leaves as the exit status: TERM ends the game as the farewell screen does, INT
# and HUP end it by the signal, as a shell expects.
declare -A want=([TERM]=0 [INT]=130 [HUP]=129)

for state in "${states[@]}"; do
  for sig in TERM INT HUP; do
    start_game
    "state_$state"
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "FAIL $state/$sig: the game ended before the signal"; failures=$((failures + 1)); continue
    fi
    t0=$(date +%s%N)
    kill -"$sig" "$pid"
    # wait returns when the game has ended; a watchdog ends a game that does not.
    ( sleep 5; kill -KILL "$pid" 2>/dev/null ) &
    watchdog=$!
    wait "$pid"
    rc=$?
    ms=$(( ($(date +%s%N) - t0) / 1000000 ))
    kill "$watchdog" 2>/dev/null; wait "$watchdog" 2>/dev/null
    xdotool mouseup 1 2>/dev/null
    if [ "$rc" -ne "${want[$sig]}" ] || [ "$ms" -gt 1000 ]; then
      echo "FAIL $state/$sig: exit status $rc (want ${want[$sig]}) after $ms ms"
      sed 's/^/  | /' /tmp/kk-end-signals.$$.log
      failures=$((failures + 1))
    else
      echo "ok   $state/$sig: exit status $rc after $ms ms"
    fi
  done
done
rm -f /tmp/kk-end-signals.$$.log
[ "$failures" -eq 0 ]
