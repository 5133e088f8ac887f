#!/bin/sh
# Runs skirmbox on something it must refuse, and checks that it refuses it at once and
# plainly: exit status 2, nothing on standard output (nothing ran), the problem named on
# standard error in a few lines however large the input was.
#
#   refuses.sh BINARY STDIN MESSAGE ARG...
#
# STDIN is the file standard input reads ("-": /dev/null). In STDIN and the arguments,
# @FOLDER@ stands for a directory, @FIFO@ for a FIFO no one ever writes to, @BIG@ for a
# file of 16 MB and one byte, @LONG@ for a word of 100000 bytes and @LONGOPTION@ for the
# same after "--".
set -u
binary=$1
input=$2
message=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
mkfifo "$work/fifo"
truncate -s 16777217 "$work/big"
long=$(printf '%0100000d' 0)

placed() {
  case $1 in
    @FOLDER@) printf '%s' "$work/folder" ;;
    @FIFO@) printf '%s' "$work/fifo" ;;
    @BIG@) printf '%s' "$work/big" ;;
    @LONG@) printf '%s' "$long" ;;
    @LONGOPTION@) printf '%s' "--$long" ;;
    *) printf '%s' "$1" ;;
  esac
}

count=$#
for arg do
  set -- "$@" "$(placed "$arg")"
done
shift "$count"
if [ "$input" = "-" ]; then input=/dev/null; else input=$(placed "$input"); fi

"$binary" "$@" <"$input" >"$work/out" 2>"$work/err"
status=$?
failed=0
if [ "$status" -ne 2 ]; then
  echo "exit status $status, not 2"
  failed=1
fi
if [ -s "$work/out" ]; then
  echo "standard output is not empty:"
  head -c 2000 "$work/out"
  failed=1
fi
if ! grep -qF -- "$message" "$work/err"; then
  echo "standard error does not say: $message"
  failed=1
fi
size=$(wc -c <"$work/err")
if [ "$size" -gt 4096 ]; then
  echo "standard error holds $size bytes"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "standard error (at most 2000 bytes):"
  head -c 2000 "$work/err"
fi
exit "$failed"
