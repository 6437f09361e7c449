#!/bin/sh
# update_pins.sh WRITE_PINS RUBYHOST SOURCEDIR
# Rewrites every pinned file of the project from what the built library answers: the figures
# under tests/pins/ and rubyhost's expected outputs. Only files whose text changes are written;
# each one written is named. Run by the build target update-pins.
set -u
write_pins=$1 rubyhost=$2 source=$3
if ! pins="$("$write_pins" "$source")"; then
  echo "update-pins: the pinned figures could not be rewritten; no file after the last one named was written" >&2
  [ -n "$pins" ] && printf '%s\n' "$pins" >&2
  exit 1
fi
if ! outputs="$(sh "$source/tests/rubyhost_sample.sh" --write "$rubyhost")"; then
  echo "update-pins: rubyhost's expected outputs could not be rewritten" >&2
  exit 1
fi
written="$(printf '%s\n%s\n' "$pins" "$outputs" | sed '/^$/d')"
if [ -z "$written" ]; then
  echo "update-pins: every pinned file already holds what the built library answers; none was rewritten"
else
  echo "update-pins: rewrote these files from what the built library answers:"
  printf '%s\n' "$written" | sed 's/^/    /'
  echo "Review them with git diff tests/, run the tests, and commit them with the change to table/."
fi
