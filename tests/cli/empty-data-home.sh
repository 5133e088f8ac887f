#!/bin/sh
# An empty XDG_DATA_HOME counts as unset: the save goes under $HOME/.local/share, never
# to a folder at the file system's root.
set -u
. "$(dirname "$0")/window-game.sh"
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
if [ -e /skirmbox ]; then echo "/skirmbox exists already; cannot tell"; exit 1; fi
HOME=$home XDG_DATA_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" play >"$home/out" 2>&1 &
pid=$!
wait_for_first_frame "$pid" "$home/out"
kill -TERM "$pid"
wait "$pid"
if [ -e /skirmbox ]; then rm -rf /skirmbox; echo "the save went to /skirmbox"; exit 1; fi
if ! find "$home/.local/share" -name currentBaseSkirmer.json | grep -q .; then echo "no save under \$HOME/.local/share"; exit 1; fi
echo "an empty XDG_DATA_HOME falls back to \$HOME/.local/share"
