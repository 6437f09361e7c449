#!/bin/sh
# rubyhost_pattern_setting.sh RUBYHOST CMAKELISTS
# Where no line of rubyhost's output matches the pattern that pins the line for 一, rubyhost_check
# gives the set(rubyhost_row_4E00 …) to write in tests/CMakeLists.txt. For the line rubyhost prints
# now, that is to the byte the setting CMAKELISTS holds: what a failure gives to paste pins the
# line it was made from.
set -u
dir="$(dirname "$0")"
rubyhost=$1 cmakelists=$2
given="$(RUBYHOST_PATTERN=rubyhost_row_4E00 sh "$dir/rubyhost_check.sh" 0 - '^no line is this$' "$rubyhost" 一 |
  sed -n 's/^    \(set(rubyhost_row_4E00 .*\)$/\1/p')"
held="$(grep '^set(rubyhost_row_4E00 ' "$cmakelists")"
if [ "$given" != "$held" ]; then
  echo "rubyhost_pattern_setting: for the line rubyhost prints for 一, rubyhost_check gives"
  printf '    %s\n' "$given"
  echo "and tests/CMakeLists.txt holds"
  printf '    %s\n' "$held"
  echo "If the line for 一 is meant to change, write there what rubyhost_check gives."
  exit 1
fi
