#!/bin/sh
# The table's build rules (cmake/TableRules.cmake) as a maintainer meets them, built with the
# CMake generator GENERATOR in the project tests/table_rules over a copy of the table:
#   - a copy of a data file left beside the data, and a bad row, each stop the build at the check
#     with tablegen's own line, in a few lines of output, build after build until they go;
#   - once they are gone, the next build passes without configuring by hand;
#   - names that begin with "." (editor lock files) are no data files;
#   - a build after a build does nothing.
# usage: table_rules.sh TABLEGEN SOURCE_DIR GENERATOR
set -u
tablegen=$1
source_dir=$2
generator=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir -p "$src/table"
cp "$source_dir/tests/table_rules/CMakeLists.txt" "$src/"
cp -R "$source_dir"/table/*-*/ "$src/table/"
failures=0
fail() {
  echo "FAIL ($generator): $*"
  failures=$((failures + 1))
}
# tablegen as the build runs it. While $work/hold exists, a check kills the build tool that runs
# it (ninja, or the make that runs the step) as kill -9 would, before it ends itself.
cat > "$work/tablegen" <<WRAPPER
#!/bin/sh
if [ "\$1" = check ] && [ -e "$work/hold" ]; then
  touch "$work/held"
  pid=\$\$
  while [ "\$pid" -gt 1 ]; do
    pid=\$(sed 's/.*) [A-Za-z] \([0-9]*\) .*/\1/' "/proc/\$pid/stat")
    case \$(cat "/proc/\$pid/comm") in
      ninja|make|gmake) kill -KILL "\$pid"; exit 1 ;;
    esac
  done
  exit 1
fi
exec "$tablegen" "\$@"
WRAPPER
chmod +x "$work/tablegen"
if ! cmake -S "$src" -B "$work/build" -G "$generator" -DRUBY_SOURCE_DIR="$source_dir" \
    -DTABLEGEN="$work/tablegen" > "$work/configure" 2>&1; then
  cat "$work/configure"
  echo "FAIL ($generator): the project does not configure"
  exit 1
fi

build() {
  cmake --build "$work/build" > "$work/out" 2>&1
}
ran() {  # whether the last build ran the step whose comment is $1
  grep -q "$1 the data files in table/\|$1 the filler routines from table/" "$work/out"
}

passes() {  # $1: what the table holds now
  build || { cat "$work/out"; fail "$1: the build fails"; }
}

does_nothing() {  # $1: what came before
  build || { cat "$work/out"; fail "$1, a second build fails"; return; }
  if ran Checking || ran Generating; then
    cat "$work/out"
    fail "$1, a second build checks or generates again"
  fi
}

# $1: what is wrong. The line tablegen's check gives is the build's, from its check step: the
# sources are not generated, and the output stays short. The same again on the next build.
refused() {
  line=$(cd "$src" && "$tablegen" check table 2>&1)
  case $line in
    table/*:[0-9]*:\ *) ;;
    *) fail "$1: tablegen check says \"$line\""; return ;;
  esac
  for attempt in first second; do
    if build; then
      cat "$work/out"
      fail "$1: the $attempt build passes"
      continue
    fi
    grep -qxF "$line" "$work/out" || { cat "$work/out"; fail "$1: the $attempt build does not print \"$line\""; }
    ran Checking || { cat "$work/out"; fail "$1: the $attempt build does not stop at the check"; }
    if ran Generating; then
      cat "$work/out"
      fail "$1: the $attempt build generates sources"
    fi
    size=$(wc -c < "$work/out")
    [ "$size" -lt 2000 ] || { cat "$work/out"; fail "$1: the $attempt build prints $size bytes"; }
  done
}

block=$src/table/6958-6ECF
passes "the table"
does_nothing "after the first build"

cp "$block/6C14.tsv" "$block/6C14.orig.tsv"
refused "a copy beside a data file"
rm "$block/6C14.orig.tsv"
passes "the copy beside a data file removed"
does_nothing "the copy removed"

cp -R "$block" "$src/table/6958-6ECF.bak"
refused "a copy of a block's folder"
rm -r "$src/table/6958-6ECF.bak"
passes "the copy of the block's folder removed"

cp "$block/6C14.tsv" "$src/table/4E00-5377/6C14.tsv"
refused "a copy of a data file in another block's folder"
rm "$src/table/4E00-5377/6C14.tsv"
passes "the copy in another block's folder removed"

# What an editor leaves while a file is open: Emacs's lock, a link to nothing, and macOS's
# resource file.
ln -s "user@host.4242:1765600000" "$block/.#6C14.tsv"
printf '\000\005\026\007' > "$block/._6C14.tsv"
does_nothing "names that begin with a dot"
rm "$block/.#6C14.tsv" "$block/._6C14.tsv"
does_nothing "the names that begin with a dot removed"

# 汉 U+6C49, line 54 of 6C14.tsv, with its stroke count written with a leading zero.
cp "$block/6C14.tsv" "$work/6C14.tsv"
sed 's/^\(U+6C49	[^	]*	[^	]*	\)/\10/' "$work/6C14.tsv" > "$block/6C14.tsv"
cmp -s "$block/6C14.tsv" "$work/6C14.tsv" && fail "the bad row was not written"
refused "a stroke count with a leading zero"

# A build killed while it checks the bad row (kill -9, a machine that stops) leaves no stamp that
# says the row passed: the next build checks it again.
touch "$work/hold"
build
[ -e "$work/held" ] || fail "the build killed while it checks: the check did not start"
rm -f "$work/hold" "$work/held"
refused "a stroke count with a leading zero, after a build killed while it checked"

cp "$work/6C14.tsv" "$block/6C14.tsv"
passes "the row put right"
does_nothing "the row put right"

[ "$failures" -eq 0 ] || exit 1
echo "the table's build rules hold with $generator"
