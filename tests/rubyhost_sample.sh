#!/bin/sh
# rubyhost_sample.sh RUBYHOST, or rubyhost_sample.sh --write RUBYHOST
# The stand-in host loads the bundle and answers rows, and a line for a character outside the
# table; a control character gets its line without the raw character, and after -- everything
# is text. Each run must exit 0 with nothing on standard error and print exactly the lines of its
# expected file. With --write, each expected file whose lines differ gets what rubyhost prints
# now, and its path is printed (update_pins.sh runs it so).
set -u
dir="$(cd "$(dirname "$0")" && pwd)"
write=0
if [ "${1:-}" = "--write" ]; then
  write=1
  shift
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
  if [ "$got" -ne 0 ] || [ -s "$work/err" ]; then
    echo "rubyhost_sample: $expected: exit status $got, wanted 0 with nothing on standard error" >&2
    echo "--- stderr:" >&2
    cat "$work/err" >&2
    failed=1
  elif cmp -s "$dir/$expected" "$work/out"; then
    :
  elif [ "$write" -eq 1 ]; then
    # in one step: a new file beside the old one, renamed over it
    if cp "$work/out" "$dir/$expected.new" && mv -f "$dir/$expected.new" "$dir/$expected"; then
      echo "tests/$expected"
    else
      rm -f "$dir/$expected.new"
      failed=1
    fi
  else
    diff -u "$dir/$expected" "$work/out"
    echo "rubyhost_sample: rubyhost's lines differ from tests/$expected as above (-: pinned, +: what it prints now)."
    echo "If the change is meant (check it first: git diff table/), rewrite every pinned file from what the built"
    echo "library answers, then review git diff tests/ and commit it with the data:"
    echo "    cmake --build --preset dev --target update-pins"
    failed=1
  fi
}

expect rubyhost_sample.expected 一A卷
expect rubyhost_controls.expected -- "$(printf 'a\n\033\t\177\302\205')" --h 一
exit $failed
