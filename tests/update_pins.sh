#!/bin/sh
# update_pins.sh WRITE_PINS RUBYHOST SOURCEDIR
# Rewrites every pinned file of the project from what the built library answers: the figures
# under tests/pins/ and rubyhost's expected outputs. rubyhost runs first, into a folder of this
# run's own; write_pins then puts every file whose text changes in place, all of them or none,
# and names each one it wrote. Whatever fails ends it with one line on standard error and status
# 1, with no file rewritten. Run by the build target update-pins.
set -u
write_pins=$1 rubyhost=$2 source=$3
answers="$(mktemp -d)" || exit 1
trap 'rm -rf "$answers"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
sh "$source/tests/rubyhost_sample.sh" --answers "$answers" "$rubyhost" || exit 1
set --
for file in "$answers"/*; do
  set -- "$@" "tests/$(basename "$file")" "$file"
done
written="$("$write_pins" "$source" "$@")" || exit 1
if [ -z "$written" ]; then
  echo "update-pins: every pinned file already holds what the built library answers; none was rewritten"
else
  echo "update-pins: rewrote these files from what the built library answers:"
  printf '%s\n' "$written" | sed 's/^/    /'
  echo "Review them with git diff tests/, run the tests, and commit them with the change to table/."
fi
