#!/bin/sh
# rubyhost_check.sh STATUS OUT PATTERN COMMAND...
# Runs COMMAND with its standard output going to OUT (a file such as /dev/full, or - for a
# temporary file) and checks that it exits with STATUS. With a STATUS other than 0, standard
# error must be exactly one line and match the extended regular expression PATTERN; with 0,
# standard error must be empty and a line of the output must match PATTERN. A PATTERN of the form
# @U+XXXX stands for the row of that code point: a line of the output must be the line that
# $DATA_FILE_LINE gives for it, from its data file and the row rules.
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
  case $pattern in
    @*)
      row="$("${DATA_FILE_LINE:?names the program that gives a row of the data files}" "${pattern#@}")" ||
        fail "the data files give no line for ${pattern#@}"
      grep -Fxq -- "$row" "$out" && exit 0
      printf 'rubyhost_check: no line of the output is the row that the data files and the rules give:\n%s\n' "$row"
      ;;
    *)
      grep -Eq -- "$pattern" "$out" && exit 0
      printf 'rubyhost_check: no line of the output matches %s\n' "$pattern"
      ;;
  esac
  echo "--- output:"
  cat "$out"
  exit 1
else
  [ "$lines" -eq 1 ] || fail "standard error holds $lines lines, wanted one"
  grep -Eq -- "$pattern" "$work/err" || fail "standard error does not match $pattern"
fi
