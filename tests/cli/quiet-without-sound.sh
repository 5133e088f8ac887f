#!/bin/sh
# With no sound device the game says so in one line of its own and plays silently; what
# the sound library prints while it looks for a card never reaches the terminal. ALSA is
# given an empty configuration, so it finds no device on any machine and complains.
set -u
. "$(dirname "$0")/window-game.sh"
game=$1
dir=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
: >"$dir/asound.conf"
ALSA_CONFIG_PATH=$dir/asound.conf SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa \
  "$game" play --data-dir "$dir/data" >"$dir/out" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$dir/out"
tries=0
until grep -q "playing silently" "$dir/out"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$pid" 2>/dev/null; then echo "the game never said it plays silently"; cat "$dir/out"; exit 1; fi
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
if [ "$status" -ne 0 ]; then echo "the game ended with $status"; cat "$dir/out"; exit 1; fi
if grep -q "ALSA lib" "$dir/out"; then echo "the sound library's lines reached the terminal"; cat "$dir/out"; exit 1; fi
if [ "$(grep -c "playing silently" "$dir/out")" -ne 1 ]; then echo "not said once"; cat "$dir/out"; exit 1; fi
echo "no sound device: one line, and the game plays silently"
