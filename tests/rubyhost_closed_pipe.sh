#!/bin/sh
# rubyhost_closed_pipe.sh RUBYHOST
# A reader that stops after the first line ends rubyhost --dump as it ends other filters: by
# SIGPIPE, status 128+13, nothing on standard error. Exits 77 (skipped) when SIGPIPE was already
# ignored when this started: rubyhost inherits that and is then told of the closed pipe by the
# failing write instead.
set -u
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status)
if [ $((0x${ignored#"${ignored%????}"} & 0x1000)) -ne 0 ]; then
  echo "rubyhost_closed_pipe: SIGPIPE is ignored here"
  exit 77
fi
{ "$1" --dump 2>"$work/err"; echo $? >"$work/status"; } | head -n 1 >/dev/null
got=$(cat "$work/status")
fail() { echo "rubyhost_closed_pipe: $*"; echo "--- stderr:"; cat "$work/err"; exit 1; }
[ "$got" -eq 141 ] || fail "exit status $got, wanted 141 (SIGPIPE)"
[ -s "$work/err" ] && fail "standard error is not empty"
exit 0
