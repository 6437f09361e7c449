#!/bin/sh
# rubyhost_not_a_file.sh RUBYHOST BUNDLE ROW
# A --plugin path that is not a regular file once its links are followed (a FIFO, a folder, a
# device, a link to a FIFO) is refused before it is loaded, with one line on standard error that
# names the path and its kind, and status 1. dlopen of a FIFO waits for a writer forever, so each
# run has a time limit: a FIFO that reaches dlopen fails here with status 124 rather than
# hanging. A link to the real bundle still loads: a line of its output matches ROW, the pattern of
# the line for 一 as rubyhost_check.sh takes it.
set -u
dir="$(dirname "$0")"
rubyhost=$1 bundle=$2 row=$3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkfifo "$work/fifo.so"
mkdir "$work/folder.so"
ln -s "$work/fifo.so" "$work/link-to-fifo.so"
ln -s "$bundle" "$work/link-to-bundle.so"
# NAME KIND: a path in $work and the kind the message gives it.
cases='fifo.so a FIFO
folder.so a folder
link-to-fifo.so a FIFO'
# Devices no driver answers: opening one fails, so only a look at the path before it is opened
# tells its kind. Making them takes privileges; without, they are left out.
if mknod "$work/char.so" c 0 0 2>/dev/null && mknod "$work/block.so" b 0 0 2>/dev/null; then
  cases="$cases
char.so a character device
block.so a block device"
else
  echo "rubyhost_not_a_file: mknod is not permitted here; the devices without a driver are left out"
fi

failed=0
# check STATUS PATTERN PATH: rubyhost run with PATH as the plug-in, for at most 10 seconds.
check() {
  sh "$dir/rubyhost_check.sh" "$1" - "$2" timeout 10 "$rubyhost" --plugin="$3" 一 ||
    { echo "  (--plugin=$3)"; failed=1; }
}
refused='^rubyhost: cannot load the plug-in: '
while read -r name kind; do
  check 1 "$refused.*/$name is not a file \\(it is $kind\\)$" "$work/$name"
done <<EOF
$cases
EOF
check 1 "$refused/dev/null is not a file \\(it is a character device\\)$" /dev/null
check 0 "$row" "$work/link-to-bundle.so"
exit $failed
