#!/bin/sh
# The stand-in host loads the bundle and answers rows, and a line for a character outside the
# table; a control character gets its line without the raw character, and after -- everything
# is text. Each run must exit 0 with nothing on standard error and print exactly the expected
# lines. Lines that differ are kept in the working directory, in a file of the expected file's
# name ending in .out, and the failure says how to put them in the expected file.
set -u
dir="$(cd "$(dirname "$0")" && pwd)"
rubyhost=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# expect EXPECTED ARGUMENT...: runs rubyhost with the arguments and compares with EXPECTED.
expect() {
  expected=$1
  shift
  kept="$PWD/${expected%.expected}.out"
  rm -f "$kept"
  "$rubyhost" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
    echo "rubyhost_sample: $expected: exit status $got, wanted 0 with nothing on standard error"
    echo "--- stderr:"
    cat "$work/err"
    failed=1
  elif ! diff -u "$dir/$expected" "$work/out"; then
    cp "$work/out" "$kept"
    echo "rubyhost_sample: rubyhost's lines differ from tests/$expected as above (+: what it prints now)."
    echo "If the change is meant, put what it prints now in that file:"
    echo "    cp '$kept' '$dir/$expected'"
    failed=1
  fi
}

expect rubyhost_sample.expected 一A卷
expect rubyhost_controls.expected -- "$(printf 'a\n\033\t\177\302\205')" --h 一
exit $failed
