#!/bin/sh
# rubyhost_cut_short.sh RUBYHOST BUNDLE ROW
# A copy of the bundle cut short, as an interrupted copy leaves it, is refused with one line on
# standard error and status 1, never a crash inside dlopen, wherever the cut falls in what the
# loader maps: the ELF header, the program header table, a loadable segment, one byte before
# the end of the last. A copy that keeps every loadable segment and loses only what lies past
# them (section headers, debug information) loads and answers: a line of its output matches ROW,
# the pattern of the line for 一 as rubyhost_check.sh takes it.
set -u
dir="$(dirname "$0")"
rubyhost=$1 bundle=$2 row=$3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Where the last loadable segment starts and ends in the file.
last_start=0 last_end=0
while read -r type offset vaddr paddr filesz rest; do
  [ "$type" = LOAD ] || continue
  if [ $((offset + filesz)) -gt "$last_end" ]; then
    last_start=$((offset)) last_end=$((offset + filesz))
  fi
done <<EOF
$(readelf -lW "$bundle")
EOF
size=$(wc -c <"$bundle")
if [ "$last_end" -le 65536 ] || [ "$last_end" -ge "$size" ]; then
  echo "rubyhost_cut_short: $bundle: its loadable segments end at $last_end of $size bytes;" \
    "the cuts below want them to end past 65536 and before the end of the file"
  exit 1
fi

failed=0
# check LENGTH STATUS PATTERN: the first LENGTH bytes of the bundle, run as the plug-in.
check() {
  head -c "$1" "$bundle" >"$work/cut.so"
  sh "$dir/rubyhost_check.sh" "$2" - "$3" "$rubyhost" --plugin "$work/cut.so" 一 ||
    { echo "  (the first $1 of $size bytes)"; failed=1; }
}
cut_short='^rubyhost: cannot load the plug-in: .*/cut\.so is cut short'
for length in 0 1 3 10; do
  check "$length" 1 "$cut_short \\($length bytes; its ELF header needs at least 16\\)$"
done
check 30 1 "$cut_short \\(30 bytes; its ELF header needs 64\\)$"
check 100 1 "$cut_short \\(100 bytes; its program header table needs [0-9]+\\)$"
for length in 1000 65536 "$last_start" $((last_end - 1)); do
  check "$length" 1 "$cut_short \\($length bytes; its loadable segments need $last_end\\)$"
done
check "$last_end" 0 "$row"
check $((size - 1)) 0 "$row"

# A 32-bit file cut short is told the same way: an ELF32 header and one loadable segment of
# 4096 bytes from the start, in a file of 84.
{
  printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000'
  printf '\003\000\003\000\001\000\000\000\000\000\000\000\064\000\000\000'
  printf '\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000'
  printf '\001\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000'
  printf '\000\020\000\000\000\020\000\000\005\000\000\000\000\020\000\000'
} >"$work/cut.so"
sh "$dir/rubyhost_check.sh" 1 - "$cut_short \\(84 bytes; its loadable segments need 4096\\)$" \
  "$rubyhost" --plugin "$work/cut.so" 一 || failed=1
exit $failed
