#!/bin/sh
# The stand-in host loads the bundle and answers rows, and a line for a character outside the table.
set -eu
expected="$(dirname "$0")/rubyhost_sample.expected"
"$1" 一A卷 | diff -u "$expected" -
