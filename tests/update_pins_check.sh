#!/bin/sh
# update_pins_check.sh WRITE_PINS RUBYHOST SOURCE_DIR
# The command that rewrites the pinned files (update_pins.sh), run over a copy of the table with
# pinned files and expected outputs of its own, first written by the command from what the built
# library answers, then each time with a pinned line edited by hand so that it has a file to
# rewrite. Whatever stops it (a pinned file missing, a pinned file or one of rubyhost's expected
# outputs that cannot be written, rubyhost failing) ends it with status 1 and one line on standard
# error that names it, with no file under tests/ changed. rubyhost_sample.sh run as the test never
# writes its expected files, whether their lines differ or rubyhost fails. With nothing in the
# way, the command rewrites the edited file and names it.
set -u
write_pins=$1 rubyhost=$2 source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir -p "$src/tests/pins"
cp -R "$source_dir/table" "$src/"
cp "$source_dir/tests/update_pins.sh" "$source_dir/tests/rubyhost_sample.sh" "$src/tests/"
# Whatever the project's own tests/pins/ and expected outputs hold or lack: an empty pinned file
# for every block and the whole table, which the command fills.
for block in "$src"/table/*-*/; do
  : >"$src/tests/pins/$(basename "$block").txt"
done
: >"$src/tests/pins/table.txt"
if ! sh "$src/tests/update_pins.sh" "$write_pins" "$rubyhost" "$src" >"$work/out" 2>"$work/err"; then
  echo "FAIL: the command does not write the copy's pinned files and expected outputs"
  cat "$work/err"
  exit 1
fi
# A digest no table has: the command rewrites table.txt.
sed -i '/^table digest /d' "$src/tests/pins/table.txt"
echo "table digest 0x0000000000000000" >>"$src/tests/pins/table.txt"
cat > "$work/failing_rubyhost" <<'STUB'
#!/bin/sh
echo "rubyhost: cannot load the plug-in: RubyReadings.so: no such file" >&2
exit 1
STUB
chmod +x "$work/failing_rubyhost"

failures=0
fail() {
  echo "FAIL: $*"
  [ -s "$work/err" ] && { echo "--- stderr:"; cat "$work/err"; }
  failures=$((failures + 1))
}
snapshot() { rm -rf "$work/before"; cp -R "$src/tests" "$work/before"; }
unchanged() { diff -r "$work/before" "$src/tests" >/dev/null || fail "$1: files under tests/ changed"; }

# refused CASE PATTERN RUBYHOST: the command exits 1 with one line on standard error matching the
# extended regular expression PATTERN, and changes no file under tests/.
refused() {
  snapshot
  sh "$src/tests/update_pins.sh" "$write_pins" "$3" "$src" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq 1 ] || fail "$1: exit status $got, wanted 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$1: standard error is not one line"
  grep -Eq "$2" "$work/err" || fail "$1: standard error does not match $2"
  unchanged "$1"
}

mv "$src/tests/pins/6958-6ECF.txt" "$work/6958-6ECF.txt"
refused "a pinned file missing" \
  "^update-pins: tests/pins/6958-6ECF\.txt is missing, .*restore it, as git checkout HEAD -- tests/pins/6958-6ECF\.txt does, then run the command again; no file was rewritten$" \
  "$rubyhost"
mkdir "$src/tests/pins/6958-6ECF.txt"
refused "a pinned file that cannot be written" "/tests/pins/6958-6ECF\.txt:0: cannot be replaced \(it is a folder\); no file was changed$" \
  "$rubyhost"
rmdir "$src/tests/pins/6958-6ECF.txt"
mv "$work/6958-6ECF.txt" "$src/tests/pins/6958-6ECF.txt"

mv "$src/tests/rubyhost_sample.expected" "$work/rubyhost_sample.expected"
mkdir "$src/tests/rubyhost_sample.expected"
refused "an expected output that cannot be written" \
  "/tests/rubyhost_sample\.expected:0: cannot be replaced \(it is a folder\); no file was changed$" "$rubyhost"
rmdir "$src/tests/rubyhost_sample.expected"
mv "$work/rubyhost_sample.expected" "$src/tests/rubyhost_sample.expected"

refused "rubyhost failing" \
  "^update-pins: rubyhost failed for tests/rubyhost_sample\.expected \(exit status 1: rubyhost: cannot load the plug-in: RubyReadings\.so: no such file\); no file was rewritten$" \
  "$work/failing_rubyhost"

# The test itself: it fails, and writes nothing.
printf 'a line rubyhost does not print\n' >>"$src/tests/rubyhost_sample.expected"
for host in "$rubyhost" "$work/failing_rubyhost"; do
  snapshot
  sh "$src/tests/rubyhost_sample.sh" "$host" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq 1 ] || fail "rubyhost_sample.sh with $host: exit status $got, wanted 1"
  unchanged "rubyhost_sample.sh with $host"
done
: >"$work/err"
# With a pinned file missing, the failure ends with what restores it, not with the command, which
# would refuse.
mv "$src/tests/pins/6958-6ECF.txt" "$work/6958-6ECF.txt"
sh "$src/tests/rubyhost_sample.sh" --pins "$write_pins" "$rubyhost" >"$work/out" 2>"$work/err"
grep -q "^tests/pins/6958-6ECF\.txt is missing, .*git checkout HEAD -- tests/pins/6958-6ECF\.txt does, then run the tests again$" \
  "$work/out" || fail "rubyhost_sample.sh with a pinned file missing does not name it"
grep -q "update-pins" "$work/out" && fail "rubyhost_sample.sh with a pinned file missing gives the command"
mv "$work/6958-6ECF.txt" "$src/tests/pins/6958-6ECF.txt"
: >"$work/err"

# Nothing in the way: the edited files are rewritten and named.
sh "$src/tests/update_pins.sh" "$write_pins" "$rubyhost" "$src" >"$work/out" 2>"$work/err"
got=$?
[ "$got" -eq 0 ] || fail "the command: exit status $got, wanted 0"
grep -q "^    tests/pins/table\.txt$" "$work/out" || fail "the command does not name tests/pins/table.txt"
grep -q "^    tests/rubyhost_sample\.expected$" "$work/out" || fail "the command does not name tests/rubyhost_sample.expected"
grep -q "^table digest 0x0000000000000000$" "$src/tests/pins/table.txt" && fail "table.txt keeps the edited digest"
grep -q "^a line rubyhost does not print$" "$src/tests/rubyhost_sample.expected" &&
  fail "rubyhost_sample.expected keeps the added line"
[ -z "$(ls -A "$src/tests" "$src/tests/pins" | grep 'tablegen-')" ] || fail "the command left files of its own in tests/"

[ "$failures" -eq 0 ] || exit 1
echo "update_pins_check: all cases passed"
