#!/bin/sh
# A save where earlier versions kept it (the game's name twice under the data home) is
# moved up to $XDG_DATA_HOME/skirmbox at the first start, said in one line, and played on.
set -u
. "$(dirname "$0")/window-game.sh"
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
earlier=$home/data/skirmbox/skirmbox
printf 'start\nset /trophySave 225\nquit\n' >"$home/progress.skirm"
"$game" script "$home/progress.skirm" --data-dir "$earlier" >/dev/null || { echo "could not make the progress"; exit 1; }
HOME=$home XDG_DATA_HOME=$home/data SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" play >"$home/out" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$home/out"
kill -TERM "$pid"
wait "$pid"
if ! grep -q '"trophySave":225' "$home/data/skirmbox/currentBaseSkirmer.json"; then echo "the save did not move"; cat "$home/out"; exit 1; fi
if [ -e "$earlier" ]; then echo "the earlier folder is still there"; exit 1; fi
if [ "$(grep -c "moved the save" "$home/out")" -ne 1 ]; then echo "the move was not said once"; cat "$home/out"; exit 1; fi
echo "the earlier save moved up to the data home's skirmbox folder"
