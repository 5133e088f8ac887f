#!/bin/sh
# Every command answers --help with its own usage and options on standard output and exit
# status 0, whether --help comes before or after it; --version prints the version.
#
#   help-and-version.sh BINARY VERSION
set -u
game=$1
version=$2
failed=0
fail() { echo "$*"; failed=1; }

# command, the start of its usage line, an option its help must describe ("-" for none)
while IFS="|" read -r command usage option; do
  for args in "$command --help" "--help $command" "$command -h"; do
    # shellcheck disable=SC2086
    out=$("$game" $args 2>&1); status=$?
    [ "$status" -eq 0 ] || fail "skirmbox $args: exit status $status"
    echo "$out" | head -n 1 | grep -qF "usage: $usage" || fail "skirmbox $args: no \"usage: $usage\" first: $out"
    [ "$option" = - ] || echo "$out" | grep -qE "^ +$option " || fail "skirmbox $args: $option is not described"
  done
done <<'TABLE'
play|skirmbox [play]|--data-dir
script|skirmbox script|--content
shot|skirmbox shot|--size
content|skirmbox content|--content
simulate|skirmbox simulate|--openings
licences|skirmbox licences|-
TABLE

out=$("$game" --help); status=$?
[ "$status" -eq 0 ] && echo "$out" | grep -q "skirmbox simulate" || fail "skirmbox --help: status $status: $out"
for args in "--version" "play --version" "--content /nonexistent --version"; do
  # shellcheck disable=SC2086
  out=$("$game" $args 2>&1); status=$?
  [ "$status" -eq 0 ] && [ "$out" = "skirmbox $version" ] || fail "skirmbox $args: status $status, \"$out\""
done
[ "$failed" -eq 0 ] && echo "every command has its help, and the version is $version"
exit "$failed"
