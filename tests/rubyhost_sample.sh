#!/bin/sh
# rubyhost_sample.sh [--pins WRITE_PINS] RUBYHOST, or rubyhost_sample.sh --answers DIR RUBYHOST
# The stand-in host loads the bundle and answers rows, and a line for a character outside the
# table; a control character gets its line without the raw character, and after -- everything
# is text. Each run must exit 0 with nothing on standard error and print exactly the lines of its
# expected file under tests/, which this script only reads. Where they differ, the failure ends
# with the command that rewrites the expected files; with --pins, where a pinned file is missing
# (write_pins --missing names it), it ends with what restores that file instead, as the command
# would refuse to run.
# With --answers, what rubyhost prints for each expected file goes into DIR under the expected
# file's name, for update_pins.sh to put in place; a run that fails ends it with one line on
# standard error and status 1.
set -u
dir="$(cd "$(dirname "$0")" && pwd)"
answers="" write_pins=""
if [ "${1:-}" = "--answers" ]; then
  answers=$2
  shift 2
elif [ "${1:-}" = "--pins" ]; then
  write_pins=$2
  shift 2
fi
rubyhost=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# expect EXPECTED ARGUMENT...: runs rubyhost with the arguments and compares with EXPECTED.
expect() {
  expected=$1
  shift
  "$rubyhost" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ -n "$answers" ]; then
    if [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
      echo "update-pins: rubyhost failed for tests/$expected (exit status $got$(sed -n '1s/^/: /p' "$work/err")); no file was rewritten" >&2
      exit 1
    fi
    cp "$work/out" "$answers/$expected" || exit 1
  elif [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
    echo "rubyhost_sample: $expected: exit status $got, wanted 0 with nothing on standard error" >&2
    echo "--- stderr:" >&2
    cat "$work/err" >&2
    failed=1
  elif ! cmp -s "$dir/$expected" "$work/out"; then
    diff -u "$dir/$expected" "$work/out"
    echo "rubyhost_sample: rubyhost's lines differ from tests/$expected as above (-: pinned, +: what it prints now)."
    missing=""
    [ -z "$write_pins" ] || missing="$("$write_pins" --missing "$dir/..")"
    if [ -n "$missing" ]; then
      echo "$missing, then run the tests again"
    else
      echo "If the change is meant (check it first: git diff table/), or the file was edited by hand (git diff"
      echo "tests/), rewrite every pinned file from what the built library answers, then review git diff tests/"
      echo "and commit it with the data:"
      echo "    cmake --build --preset dev --target update-pins"
    fi
    failed=1
  fi
}

expect rubyhost_sample.expected 一A卷
expect rubyhost_controls.expected -- "$(printf 'a\n\033\t\177\302\205')" --h 一
exit $failed
