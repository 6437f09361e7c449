#!/bin/sh
# The stand-in host loads the bundle and answers rows, and a line for a character outside the
# table; a control character gets its line without the raw character, and after -- everything
# is text.
set -eu
dir="$(dirname "$0")"
"$1" 一A卷 | diff -u "$dir/rubyhost_sample.expected" -
"$1" -- "$(printf 'a\n\033\t\177\302\205')" --h 一 | diff -u "$dir/rubyhost_controls.expected" -
