#!/bin/sh
# Options may stand before the command as well as after it: `skirmbox --content F content`
# reads F, `skirmbox --data-dir D script -` saves into D.
#
#   options-before-the-command.sh BINARY BROKEN_CONTENT
set -u
game=$1
broken=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$*"; failed=1; }

"$game" content >"$work/content.json" || fail "skirmbox content failed"
out=$("$game" --content "$work/content.json" content) && [ "$out" = "$(cat "$work/content.json")" ] ||
  fail "skirmbox --content F content does not print F"
out=$("$game" --content "$broken" content 2>&1); status=$?
[ "$status" -eq 2 ] && echo "$out" | grep -q "parse error" ||
  fail "skirmbox --content BROKEN content: status $status, did not read the file: $out"
mkdir "$work/data"
echo start | "$game" --data-dir "$work/data" script - >/dev/null || fail "skirmbox --data-dir D script - failed"
find "$work/data" -name currentBaseSkirmer.json | grep -q . || fail "skirmbox --data-dir D script - saved elsewhere"
out=$("$game" --content "$broken" simulate --box box --openings 1 2>&1); status=$?
[ "$status" -eq 2 ] || fail "skirmbox --content BROKEN simulate: status $status: $out"
[ "$failed" -eq 0 ] && echo "options before the command are read"
exit "$failed"
