#!/bin/bash
# The window's frames while playing: every present of the real window is timed (from
# outside, bench/PresentTimer.cpp loaded with LD_PRELOAD) while xdotool taps through box
# openings, every stage of them; then the frame intervals while something moves and the time
# from each tap to the window's next frames. See bench/README.md.
#
#   bench/measure-frames.sh            # 720x1280 and 1080x1920, software and opengl, ROUNDS=2
#
# Needs Xvfb and xdotool; starts its own Xvfb on DISPLAY :59 (a 1920 x 1920 screen).
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."

# --- taps, in design coordinates (1080 x 1920) on the game's window; each tap's time is logged ---
if [ "${1:-}" = "--tap-through" ]; then
  wid=$(xdotool search --sync --onlyvisible --name '^Skirmbox$' | head -1)
  xdotool windowsize --sync "$wid" "$WINDOW_W" "$WINDOW_H" 2>/dev/null || xdotool windowsize "$wid" "$WINDOW_W" "$WINDOW_H"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  tap() {
    xdotool mousemove --window "$wid" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920))
    sleep 0.05
    echo "tap $(date +%s%N) $4" >>"$TAP_LOG"
    xdotool click 1
    sleep "$3"
  }
  sleep 4 # the loading screen, then the main menu
  for _ in $(seq 1 "${ROUNDS:-2}"); do
    for box in 200 540 880; do    # the free box, the big box and the mega box on the main menu
      tap "$box" 1660 0.8 box
      if [ "$box" = 200 ]; then   # the free box comes after its advert
        sleep 10.5
        tap 975 145 0.8 advert    # the advert's close control
      fi
      tap 540 950 2.0 open        # open it; the box shakes and bursts
      for _ in $(seq 1 12); do tap 540 700 0.5 reveal; done # reveal the drops one by one
      tap 910 1820 0.8 skip       # skip whatever is left
      tap 540 1575 0.8 summary    # the summary's OK
      tap 995 295 0.8 close       # close the box screen
    done
  done
  exit 0
fi

ROUNDS=${ROUNDS:-2}
export ROUNDS
cmake --build --preset release --target skirmbox skirmbox_present_timer >/dev/null
game=${GAME:-$PWD/build/release/skirmbox} # GAME=... measures another build of the game
timer=$PWD/build/release/bench/libskirmbox_present_timer.so
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
Xvfb :59 -screen 0 1920x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:59 XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/xdg-data SDL_AUDIODRIVER=dummy

# A player past the policy and the name, on the main menu, with coins and gems to spend.
printf '%s\n' start 'call startPanelManager.AcceptPolitical' 'type startPanelManager.textName "Robin"' \
  'call startPanelManager.PastName' 'set /gems 100000' 'set /coins 100000' 'wait 3' quit |
  "$game" script - --data-dir "$work/player" >/dev/null

printf '%-10s %-9s %7s %10s %7s %9s %8s %14s %13s\n' window renderer frames median_ms p99_ms worst_ms over_33 tap_median_ms tap_worst_ms
for size in ${SIZES:-720x1280 1080x1920}; do
  for renderer in ${RENDERERS:-software opengl}; do
    run=$work/$size-$renderer
    mkdir -p "$run"
    cp -r "$work/player" "$run/data"
    : >"$run/taps"
    extra=()
    [ "$renderer" = software ] && extra=(SDL_FRAMEBUFFER_ACCELERATION=0)
    env SDL_RENDER_DRIVER="$renderer" "${extra[@]}" SKIRMBOX_PRESENT_LOG="$run/presents" LD_PRELOAD="$timer" \
      "$game" play --data-dir "$run/data" 2>"$run/stderr" &
    pid=$!
    WINDOW_W=${size%x*} WINDOW_H=${size#*x} TAP_LOG=$run/taps "$self" --tap-through
    kill -TERM "$pid"
    wait "$pid" || true
    python3 - "$size" "$renderer" "$run/presents" "$run/taps" <<'PY'
import sys
size, renderer, presents_path, taps_path = sys.argv[1:5]
presents = [int(l.split()[1]) for l in open(presents_path) if l.startswith("present")]
taps = [(int(l.split()[1]), l.split()[2]) for l in open(taps_path) if l.startswith("tap")]
# Frames while something moves, from the first tap on (the loading screen, and its repaint at
# the size the window is given, are not play): an interval over 250 ms is the window asleep.
played = [p for p in presents if taps and p > taps[0][0]]
intervals = sorted((b - a) / 1e6 for a, b in zip(played, played[1:]) if b - a < 250e6)
def pct(v, q):
    return v[min(len(v) - 1, int(q * len(v)))] if v else float("nan")
# From each tap to the window's next frame (the first that shows the tap).
first = []
for t, _ in taps:
    after = [p for p in presents if p > t]
    if after: first.append((after[0] - t) / 1e6)
first.sort()
print(f"{size:<10} {renderer:<9} {len(intervals):7d} {pct(intervals, .5):10.1f} {pct(intervals, .99):7.1f} {intervals[-1] if intervals else 0:9.1f} "
      f"{sum(1 for i in intervals if i > 33):8d} {pct(first, .5):14.1f} {first[-1] if first else 0:13.1f}")
PY
  done
done
