#!/bin/sh
# rubyhost_check.sh STATUS OUT PATTERN COMMAND...
# Runs COMMAND with its standard output going to OUT (a file such as /dev/full, or - for a
# temporary file) and checks that it exits with STATUS. With a STATUS other than 0, standard
# error must be exactly one line and match the extended regular expression PATTERN; with 0,
# standard error must be empty and a line of the output must match PATTERN.
set -u
status=$1 out=$2 pattern=$3
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ "$out" = "-" ] && out="$work/out"
"$@" >"$out" 2>"$work/err"
got=$?
fail() { echo "rubyhost_check: $*"; echo "--- stderr:"; cat "$work/err"; exit 1; }
[ "$got" -eq "$status" ] || fail "exit status $got, wanted $status"
lines=$(wc -l <"$work/err")
if [ "$status" -eq 0 ]; then
  [ "$lines" -eq 0 ] || fail "standard error is not empty"
  grep -Eq -- "$pattern" "$out" || fail "no line of the output matches $pattern"
else
  [ "$lines" -eq 1 ] || fail "standard error holds $lines lines, wanted one"
  grep -Eq -- "$pattern" "$work/err" || fail "standard error does not match $pattern"
fi
