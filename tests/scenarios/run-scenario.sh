#!/bin/sh
# Runs one scenario script. With a NAME.expected file beside it, the script's standard
# output must equal that file; either way the script must exit 0.
set -u
binary=$1
script=$2
expected="${script%.skirm}.expected"
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$binary" script "$script" >"$output"
status=$?
if [ "$status" -ne 0 ]; then
  echo "scenario exited $status; its output:"
  cat "$output"
  exit 1
fi
if [ -f "$expected" ] && ! diff -u "$expected" "$output"; then
  echo "scenario output differs from $expected"
  exit 1
fi
exit 0
