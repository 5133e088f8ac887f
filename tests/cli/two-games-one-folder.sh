#!/bin/sh
# Two games on one data folder: while a game in its window holds the folder, a second game
# says so and ends with status 2, writing nothing; the first plays on, and its progress is
# what the folder keeps. (The window runs on SDL's dummy drivers; SIGTERM closes it as a
# window manager would, and the game saves as it quits.)
set -u
. "$(dirname "$0")/window-game.sh"
game=$1
dir=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$dir"' EXIT
printf 'start\nset /trophySave 225\nquit\n' >"$dir/progress.skirm"
"$game" script "$dir/progress.skirm" --data-dir "$dir/data" >/dev/null || { echo "could not make the progress"; exit 1; }
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" play --data-dir "$dir/data" >"$dir/first.out" 2>&1 &
first=$!
# The first game holds the folder once its window has drawn.
wait_for_first_frame "$first" "$dir/first.out"
printf 'start\nset /trophySave 0\nquit\n' >"$dir/second.skirm"
"$game" script "$dir/second.skirm" --data-dir "$dir/data" >"$dir/second.out" 2>&1
status=$?
if [ "$status" -ne 2 ]; then echo "the second game exited $status"; cat "$dir/second.out"; exit 1; fi
if ! grep -q "in use by another game" "$dir/second.out"; then echo "the second game did not say why"; cat "$dir/second.out"; exit 1; fi
kill -TERM "$first"
wait "$first"
status=$?
first=""
if [ "$status" -ne 0 ]; then echo "the first game ended with $status"; cat "$dir/first.out"; exit 1; fi
if ! grep -q '"trophySave":225' "$dir/data/currentBaseSkirmer.json"; then echo "the first game's progress was lost"; exit 1; fi
echo "the second game on the folder was refused, and nothing was lost"
