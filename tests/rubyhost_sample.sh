#!/bin/sh
# The stand-in host loads the bundle and answers rows, and a line for a character outside the
# table; a control character gets its line without the raw character, and after -- everything
# is text. Each run must exit 0 with nothing on standard error and print exactly the expected
# lines.
set -u
dir="$(dirname "$0")"
rubyhost=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# expect EXPECTED ARGUMENT...: runs rubyhost with the arguments and compares with EXPECTED.
expect() {
  expected=$1
  shift
  "$rubyhost" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
    echo "rubyhost_sample: $expected: exit status $got, wanted 0 with nothing on standard error"
    echo "--- stderr:"
    cat "$work/err"
    exit 1
  fi
  diff -u "$dir/$expected" "$work/out" || exit 1
}

expect rubyhost_sample.expected 一A卷
expect rubyhost_controls.expected -- "$(printf 'a\n\033\t\177\302\205')" --h 一
