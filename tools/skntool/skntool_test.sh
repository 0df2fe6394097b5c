#!/usr/bin/env bash
# End-to-end checks of the archive commands: a pack / list / extract / unpack
# round trip, and errors that must end with one line on stderr and status 1.
# Usage: skntool_test.sh PATH/TO/skntool
set -uo pipefail
tool=${1:?usage: skntool_test.sh SKNTOOL}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_error NAME ARGS...: status 1, exactly one line on stderr, no crash.
expect_error() {
  local name=$1; shift
  "$tool" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 1 ] || fail "$name: status $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr was: $(cat "$work/err")"
}

mkdir "$work/src"
printf '[Form]\r\nTitle=title.bmp\r\n' >"$work/src/Skin.ini"
head -c 5000 /dev/urandom >"$work/src/title.bmp"
printf 'BM' >"$work/src/a.bmp"
: >"$work/src/empty.bmp"
printf 'not packed' >"$work/src/notes.txt"

"$tool" pack "$work/src" "$work/a.skn" || fail "pack"
printf 'version 20000\nskin.ini\t25\na.bmp\t2\nempty.bmp\t0\ntitle.bmp\t5000\n' >"$work/expected"
"$tool" list "$work/a.skn" >"$work/list" || fail "list"
cmp -s "$work/list" "$work/expected" || fail "list output: $(cat "$work/list")"

"$tool" extract "$work/a.skn" TITLE.BMP "$work/title.out" || fail "extract"
cmp -s "$work/title.out" "$work/src/title.bmp" || fail "extracted bytes"

"$tool" unpack "$work/a.skn" "$work/un" || fail "unpack"
cmp -s "$work/un/skin.ini" "$work/src/Skin.ini" || fail "unpacked ini"
cmp -s "$work/un/title.bmp" "$work/src/title.bmp" || fail "unpacked bitmap"
[ ! -e "$work/un/notes.txt" ] || fail "non-skin file packed"

"$tool" pack "$work/src" "$work/b.skn" --version 60000 || fail "pack --version"
[ "$("$tool" list "$work/b.skn" | head -1)" = "version 60000" ] || fail "version 60000"

"$tool" lzh-encode "$work/src/title.bmp" "$work/t.lzh" || fail "lzh-encode"
"$tool" lzh-decode "$work/t.lzh" "$work/t.out" || fail "lzh-decode"
cmp -s "$work/t.out" "$work/src/title.bmp" || fail "lzh round trip"

# An archive whose entry name climbs out of the target folder.
printf '\x20\x4e\x00\x00\x09\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00../evil\r\n\x01\x00\x00\x00x' \
  >"$work/evil.img"
"$tool" lzh-encode "$work/evil.img" "$work/evil.skn" || fail "lzh-encode evil"
mkdir "$work/deep"
expect_error "unsafe entry name" unpack "$work/evil.skn" "$work/deep/out"
[ ! -e "$work/deep/evil" ] || fail "unpack wrote outside its folder"

# craft NAME OUT.skn ENTRY...: a skin (version 20000) whose entries have these names and
# one byte each, for names the pack command would never make.
craft() {
  local out=$1; shift
  python3 - "$work/craft.img" "$@" <<'PY'
import struct, sys
names = [n.encode('latin-1', 'surrogateescape') for n in sys.argv[2:]]
text = b''.join(n + b'\r\n' for n in names)
img = struct.pack('<IIII', 20000, len(text), 0, 0) + text
img += b''.join(struct.pack('<i', 1) for _ in names) + b'x' * len(names)
open(sys.argv[1], 'wb').write(img)
PY
  "$tool" lzh-encode "$work/craft.img" "$out" || fail "lzh-encode $out"
}

# Names that are no plain file name anywhere refuse the whole archive: nothing is written,
# not even the good entries before them.
bad_names=('ok.bmp' $'esc\x1b]0;owned\x07.bmp' 'nul.bmp' 'CON' 'com1.ini' 'dot.bmp.' 'blank.bmp ' \
  'a:b.bmp' 'q?.bmp' $'tab\tname.bmp')
for bad in "${bad_names[@]:1}"; do
  craft "$work/bad.skn" ok.bmp "$bad"
  rm -rf "$work/badout"
  expect_error "bad name $(printf %q "$bad")" unpack "$work/bad.skn" "$work/badout"
  [ ! -e "$work/badout/ok.bmp" ] || fail "an entry was written before the bad name $(printf %q "$bad")"
  if grep -q $'[\x01-\x1f]' "$work/err"; then fail "control bytes reached the message"; fi
done

# list shows control bytes escaped: one line per entry, two columns.
craft "$work/ctl.skn" $'tab\tname.bmp' $'esc\x1bx.bmp'
"$tool" list "$work/ctl.skn" >"$work/list" || fail "list of control names"
printf 'version 20000\ntab\\x09name.bmp\t1\nesc\\x1bx.bmp\t1\n' >"$work/expected"
cmp -s "$work/list" "$work/expected" || fail "escaped list: $(cat -v "$work/list")"

# Existing files and links in the target folder are never written through or over...
craft "$work/two.skn" a.bmp b.bmp
mkdir -p "$work/target" "$work/outside"
echo keep >"$work/target/b.bmp"
ln -s "$work/outside/planted" "$work/target/a.bmp"
expect_error "existing file" unpack "$work/two.skn" "$work/target"
[ ! -e "$work/outside/planted" ] || fail "unpack wrote through a link"
[ "$(cat "$work/target/b.bmp")" = keep ] || fail "unpack replaced a file"
# ...unless --force, which replaces them (the link itself, not what it points to).
"$tool" unpack "$work/two.skn" "$work/target" --force || fail "unpack --force"
[ ! -L "$work/target/a.bmp" ] && [ "$(cat "$work/target/a.bmp")" = x ] || fail "--force on a link"
[ ! -e "$work/outside/planted" ] || fail "--force followed a link"
[ "$(cat "$work/target/b.bmp")" = x ] || fail "--force on a file"
expect_error "bad option" unpack "$work/two.skn" "$work/target" --frobnicate

head -c 100 /dev/urandom >"$work/junk"
printf '\x10\x00\x00\x00' >"$work/older.skn"
mkdir "$work/noini"
expect_error "no arguments"
expect_error "unknown command" frobnicate
expect_error "wrong argument count" list
expect_error "missing file" list "$work/missing.skn"
expect_error "junk file" list "$work/junk"
expect_error "unknown version" list "$work/older.skn"
expect_error "missing entry" extract "$work/a.skn" none.bmp "$work/x"
expect_error "bad version option" pack "$work/src" "$work/c.skn" --version 12345
expect_error "folder without ini" pack "$work/noini" "$work/c.skn"
expect_error "missing folder" pack "$work/nothere" "$work/c.skn"
expect_error "unwritable output" lzh-encode "$work/junk" "$work/nothere/out"
expect_error "junk stream" lzh-decode "$work/junk" "$work/x"

[ "$failures" -eq 0 ] && echo "skntool: all checks passed"
exit $((failures > 0))
