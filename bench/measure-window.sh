#!/bin/bash
# The window's process-level figures, each beside an empty SDL window's (bench/EmptyWindow.cpp)
# with the same renderer, as a table: the time from process start to the first drawn frame,
# the peak resident memory while playing, and the idle CPU of the main menu. See
# bench/README.md for what each figure means and what it is held to.
#
#   bench/measure-window.sh            # RUNS=7 starts each, IDLE_SECONDS=20, ROUNDS=3 openings
#
# Runs itself under Xvfb (a 1080 x 1920 screen: the game's window is then 720 x 1280) and
# measures three set-ups: SDL's software renderer putting its frames to X directly
# ("software"), SDL's default there, the OpenGL renderer on Mesa's software rasteriser
# ("opengl"), and the software renderer on SDL's dummy video driver, without X ("dummy").
# Playing is driven with xdotool: mega box openings tapped through to the end, then every
# screen of the main menu's bar. Installs xvfb and xdotool when they are missing (Debian).
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."

# --- taps for the probe's --drive: design coordinates (1080 x 1920) on the game's window ---
if [ "${1:-}" = "--tap-through" ]; then
  wid=$(xdotool search --sync --onlyvisible --name '^Skirmbox$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  tap() {
    xdotool mousemove --window "$wid" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) click 1
    sleep "$3"
  }
  sleep 4 # the loading screen, then the main menu
  for _ in $(seq 1 "${ROUNDS:-3}"); do
    tap 880 1660 0.8 # the mega box on the main menu
    tap 540 950 2.0  # open it; the box shakes and bursts
    for _ in $(seq 1 12); do tap 540 700 0.35; done # reveal the drops one by one
    tap 910 1820 0.8 # skip whatever is left
    tap 540 1575 0.8 # the summary's OK
    tap 995 295 0.8  # close the box screen
  done
  for b in 0 1 2 3 4; do
    tap $((135 + 210 * b)) 1365 1.0 # a screen of the main menu's bar
    tap 995 95 0.8                  # and back
  done
  exit 0
fi

RUNS=${RUNS:-7}
IDLE_SECONDS=${IDLE_SECONDS:-20}
export ROUNDS=${ROUNDS:-3}

need() {
  command -v "$1" >/dev/null 2>&1 && return
  echo "installing $2" >&2
  apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$2" >/dev/null
}
need xvfb-run xvfb
need xdotool xdotool

if [ -z "${SKIRMBOX_UNDER_XVFB:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target skirmbox skirmbox_empty_window skirmbox_window_probe >/dev/null
  SKIRMBOX_UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1080x1920x24' "$self" "$@"
fi

game=build/release/skirmbox
empty=build/release/bench/skirmbox_empty_window
probe=build/release/bench/skirmbox_window_probe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# SDL's per-user folder and Mesa's shader cache stay out of the home folder.
export XDG_DATA_HOME=$work/xdg-data XDG_CACHE_HOME=$work/xdg-cache

# A player past the policy and the name, on the main menu, with gems to spend.
printf '%s\n' start 'call startPanelManager.AcceptPolitical' 'type startPanelManager.textName "Robin"' \
  'call startPanelManager.PastName' 'set /gems 100000' 'wait 3' quit |
  "$game" script - --data-dir "$work/player" >/dev/null
fresh() { rm -rf "$work/run" && cp -r "$work/player" "$work/run" && echo "$work/run"; }

# The value of KEY in a probe's output.
field() { sed -n "s/^$1=//p"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The environment of each set-up, for `env`.
setup_env() {
  case "$1" in
    software) echo "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0" ;;
    # The same with a sound device (SDL's disk driver, which plays into a file): the mixer,
    # its clips and the audio thread come in.
    software-sound) echo "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null" ;;
    opengl) echo "SKIRMBOX_SETUP=opengl" ;;
    dummy) echo "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software" ;;
  esac
}

rows=()
row() { rows+=("$(printf '| %s | %s | %s | %s | %s | %s | %s |' "$@")"); }
verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "yes" : "**no**") }'; }

for setup in ${SETUPS:-software software-sound opengl dummy}; do
  # shellcheck disable=SC2046
  set -- $(setup_env "$setup")
  echo "== $setup: $RUNS starts of each" >&2
  empty_ms=() empty_logged=() game_ms=() game_logged=()
  for _ in $(seq 1 "$RUNS"); do
    out=$(env "$@" "$probe" -- "$empty")
    empty_ms+=("$(field first_frame_ms <<<"$out")")
    empty_logged+=("$(field logged_first_frame_ms <<<"$out")")
    out=$(env "$@" "$probe" -- "$game" play --data-dir "$(fresh)")
    game_ms+=("$(field first_frame_ms <<<"$out")")
    game_logged+=("$(field logged_first_frame_ms <<<"$out")")
  done
  e=$(printf '%s\n' "${empty_ms[@]}" | median)
  g=$(printf '%s\n' "${game_ms[@]}" | median)
  el=$(printf '%s\n' "${empty_logged[@]}" | median)
  gl=$(printf '%s\n' "${game_logged[@]}" | median)
  ratio=$(awk -v g="$g" -v e="$e" 'BEGIN { printf "%.2fx", g / e }')
  if [ "$setup" = dummy ]; then
    # Without a display the empty window's start is SDL's alone (a few ms): no baseline to hold to.
    row "start to first frame (exec to frame; from main: $gl vs $el ms)" "$setup" "$g ms" "$e ms" "$ratio" "(for information)" ""
  else
    row "start to first frame (exec to frame; from main: $gl vs $el ms)" "$setup" "$g ms" "$e ms" "$ratio" "<= 1.5x" \
      "$(verdict "$(awk -v g="$g" -v e="$e" 'BEGIN { print (g <= 1.5 * e) }')")"
  fi

  echo "== $setup: peak memory" >&2
  em=$(env "$@" "$probe" --hold 1 -- "$empty" --hold 30 | field peak_rss_kib)
  if [ "$setup" = dummy ]; then
    # No window to tap on: the game's main menu, after its loading screen.
    gm=$(env "$@" "$probe" --hold 6 -- "$game" play --data-dir "$(fresh)" | field peak_rss_kib)
    what="peak memory on the main menu (no taps without X)"
  else
    gm=$(env "$@" "$probe" --drive "$self --tap-through" -- "$game" play --data-dir "$(fresh)" | field peak_rss_kib)
    what="peak memory while playing ($ROUNDS mega boxes, every screen)"
  fi
  row "$what" "$setup" "$(awk -v k="$gm" 'BEGIN { printf "%.1f MiB", k / 1024 }')" \
    "$(awk -v k="$em" 'BEGIN { printf "%.1f MiB", k / 1024 }')" "$(awk -v g="$gm" -v e="$em" 'BEGIN { printf "+%.1f MiB", (g - e) / 1024 }')" \
    "<= +40 MiB" "$(verdict "$(awk -v g="$gm" -v e="$em" 'BEGIN { print (g - e <= 40 * 1024) }')")"

  if [ "$setup" != dummy ]; then
    # The same window drawing one small picture: what the renderer's driver itself takes for
    # drawing pictures (Mesa's software rasteriser compiles their shaders with LLVM).
    ep=$(env "$@" "$probe" --hold 1 -- "$empty" --hold 30 --one-picture | field peak_rss_kib)
    row "peak memory while playing, beside an empty window that draws one picture" "$setup" "$(awk -v k="$gm" 'BEGIN { printf "%.1f MiB", k / 1024 }')" \
      "$(awk -v k="$ep" 'BEGIN { printf "%.1f MiB", k / 1024 }')" "$(awk -v g="$gm" -v e="$ep" 'BEGIN { printf "+%.1f MiB", (g - e) / 1024 }')" \
      "(for information)" ""
  fi

  if [ "$setup" != dummy ]; then
    echo "== $setup: idle CPU over $IDLE_SECONDS s" >&2
    cpu=$(env "$@" "$probe" --settle 6 --idle "$IDLE_SECONDS" -- "$game" play --data-dir "$(fresh)" | field idle_cpu_percent)
    row "idle CPU of the main menu (${IDLE_SECONDS} s, after loading)" "$setup" "$cpu %" "" "" "< 1 %" \
      "$(verdict "$(awk -v c="$cpu" 'BEGIN { print (c < 1) }')")"
  fi
done

echo
echo "| figure | set-up | skirmbox | empty window | ratio | held to | holds |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "($(nproc) cores; medians of $RUNS starts; $(date -u +%F))"
