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
