#!/bin/sh
# rubyhost_check.sh STATUS OUT PATTERN COMMAND...
# Runs COMMAND with its standard output going to OUT (a file such as /dev/full, or - for a
# temporary file) and checks that it exits with STATUS. With a STATUS other than 0, standard
# error must be exactly one line and match the extended regular expression PATTERN; with 0,
# standard error must be empty and a line of the output must match PATTERN. Where PATTERN pins a
# row, RUBYHOST_PATTERN names the variable of tests/CMakeLists.txt that holds it: when no line
# matches, the failure gives that variable's setting for the first line of the output.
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
  if ! grep -Eq -- "$pattern" "$out"; then
    printf 'rubyhost_check: no line of the output matches %s\n' "$pattern"
    echo "--- output:"
    cat "$out"
    if [ -n "${RUBYHOST_PATTERN:-}" ]; then
      # The line as a pattern (its ERE special characters escaped), written in CMake's quotes:
      # each backslash doubled, a quote escaped, a tab as \t.
      tab="$(printf '\t')"
      line="$(head -n 1 "$out" | sed -e 's/[][\\.^$*+?(){}|]/\\&/g' -e 's/\\/\\\\/g' -e 's/"/\\"/g' \
        -e "s/$tab/\\\\t/g")"
      echo "The pattern is $RUBYHOST_PATTERN of tests/CMakeLists.txt. If the change is meant, set it there to"
      echo "the first line rubyhost prints now:"
      printf '    set(%s "^%s$")\n' "$RUBYHOST_PATTERN" "$line"
    fi
    exit 1
  fi
else
  [ "$lines" -eq 1 ] || fail "standard error holds $lines lines, wanted one"
  grep -Eq -- "$pattern" "$work/err" || fail "standard error does not match $pattern"
fi
