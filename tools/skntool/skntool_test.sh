#!/usr/bin/env bash
# End-to-end checks of the archive commands: a pack / list / extract / unpack
# round trip, and errors that must end with one line on stderr and status 1; and of
# info and its bitmap files, on a small crafted skin and on the skins in SKIN_DIR.
# Usage: skntool_test.sh PATH/TO/skntool SKIN_DIR
set -uo pipefail
tool=${1:?usage: skntool_test.sh SKNTOOL SKIN_DIR}
skin_dir=${2:?usage: skntool_test.sh SKNTOOL SKIN_DIR}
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

# info: a small skin with a composite combo box, MDI buttons, caption button sections
# whose names repeat, collide once made plain, or are not UTF-8, and a coordinate picture
# whose every pixel says where it belongs.
mkdir "$work/skin"
python3 - "$work/skin" <<'PY'
import struct, sys
def bmp(name, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = b''.join(b''.join(bytes(pixel(x, y)[::-1]) for x in range(w)).ljust(row, b'\0')
                    for y in reversed(range(h)))
    head = struct.pack('<2sIHHIIiiHHIIiiII', b'BM', 54 + len(data), 0, 0, 54, 40, w, h, 1, 24,
                       0, len(data), 0, 0, 0, 0)
    open(f'{sys.argv[1]}/{name}', 'wb').write(head + data)
bmp('left.bmp', 6, 20, lambda x, y: (x * 40, y * 12, 77))
bmp('top.bmp', 9, 9, lambda x, y: (255, 0, 0))
bmp('combo.bmp', 68, 21, lambda x, y: (0, 100 + x, 0))
bmp('sunk.bmp', 40, 21, lambda x, y: (10 + x, 0, 0))
bmp('close.bmp', 30, 10, lambda x, y: (x, x, x))
bmp('mdi.bmp', 48, 8, lambda x, y: (0, 0, x))
ini = ('[Personality]\r\nLeft=left.bmp\r\nTop=top.bmp\r\n[Colours]\r\nButtonFace=200,200,200\r\n'
       '[ComboButton]\r\nImage=combo.bmp\r\n[SunkEdge]\r\nImage=sunk.bmp\r\n'
       '[MDICONTROLS]\r\nImage=mdi.bmp\r\n[BUTTON.CLOSE]\r\nButtonImage=close.bmp\r\n'
       '[BUTTON.CLOSE]\r\n[BUTTON.A:B]\r\nButtonImage=close.bmp\r\n'
       '[BUTTON.A_B]\r\nButtonImage=close.bmp\r\n').encode()
ini += b'[BUTTON.\xb9\xd8]\r\nButtonImage=close.bmp\r\n'
open(f'{sys.argv[1]}/skin.ini', 'wb').write(ini)
PY
"$tool" pack "$work/skin" "$work/skin.skn" || fail "pack the info skin"

# check_info JSON DIR [EXPECTED_FILES...]: the JSON is the skin as loaded (ready, the
# toolbar's gradient colours) and DIR holds exactly one readable 32-bit bottom-up BMP per
# non-empty bitmap, under the name its "file" gives and of the size the JSON gives, the
# Toolbar's first and last rows in the gradient's colours; with EXPECTED_FILES, the
# caption buttons' files are these, in order.
check_info() {
  python3 - "$@" <<'PY'
import json, os, struct, sys
info, folder, expected = json.load(open(sys.argv[1])), sys.argv[2], sys.argv[3:]
failed = []
def fail(message): failed.append(print(f'FAIL: {sys.argv[1]}: {message}'))
def bitmaps(o):
    return [(k, v) for k, v in o.items() if isinstance(v, dict) and 'width' in v]
def rows(path):
    b = open(path, 'rb').read()
    magic, size, offset, header, w, h, planes, bpp, compression = struct.unpack_from(
        '<2sI4xIIiiHHI', b)
    if (magic, offset, header, planes, bpp, compression) != (b'BM', 54, 40, 1, 32, 0) \
            or size != len(b) or len(b) != 54 + 4 * w * h or h <= 0:
        fail(f'{path}: not a 32-bit bottom-up BMP')
        return w, h, []
    return w, h, [[tuple(b[54 + 4 * (w * (h - 1 - y) + x):][:3][::-1]) for x in range(w)]
                  for y in range(h)]
def rgb(hex_colour):
    v = int(hex_colour, 16)
    return (v & 255, (v >> 8) & 255, (v >> 16) & 255)
if info.get('ready') is not True: fail('not ready')
objects = info['objects'] + info['captionButtons']
files = []
for o in objects:
    for key, b in bitmaps(o):
        if b['width'] == 0 or b['height'] == 0:
            if 'file' in b or 'usedWhen' in b: fail(f"{o['section']}.{key}: empty, yet described")
            continue
        if 'file' not in b:
            fail(f"{o['section']}.{key}: no file")
            continue
        files.append(b['file'])
        w, h, picture = rows(os.path.join(folder, b['file']))
        if (w, h) != (b['width'], b['height']): fail(f"{b['file']}: {w} x {h}")
        if o['section'] == 'Toolbar' and picture:
            if (picture[0][0], picture[-1][0]) != (rgb(o['gradientTop']), rgb(o['gradientBottom'])):
                fail('the Toolbar gradient is not the strip\'s')
if len(set(files)) != len(files): fail(f'a file name given twice: {files}')
if sorted(os.listdir(folder)) != sorted(files + ['notes.txt'] * os.path.exists(
        os.path.join(folder, 'notes.txt'))):
    fail(f'the folder holds {sorted(os.listdir(folder))}')
captions = [o['bitmap'].get('file') for o in info['captionButtons']]
if expected and captions != expected: fail(f'caption button files {captions}')
sys.exit(bool(failed))
PY
}

# A folder that already holds a link and a file of the names written, and a file of its own.
mkdir -p "$work/bitmaps" "$work/outside"
ln -s "$work/outside/planted" "$work/bitmaps/Left.bitmap.bmp"
echo old >"$work/bitmaps/Top.bitmap.bmp"
echo mine >"$work/bitmaps/notes.txt"
"$tool" info "$work/skin.skn" --bitmaps "$work/bitmaps" >"$work/info.json" || fail "info --bitmaps"
check_info "$work/info.json" "$work/bitmaps" BUTTON.CLOSE.bitmap.bmp BUTTON.CLOSE.bitmap-2.bmp \
  BUTTON.A_B.bitmap.bmp BUTTON.A_B.bitmap-2.bmp BUTTON.__.bitmap.bmp MDIMINIMIZE.bitmap.bmp \
  MDIRESTORE.bitmap.bmp MDICLOSE.bitmap.bmp || fail "bitmap files of the small skin"
[ ! -e "$work/outside/planted" ] || fail "info --bitmaps wrote through a link"
[ ! -L "$work/bitmaps/Left.bitmap.bmp" ] || fail "info --bitmaps left the link"
[ "$(cat "$work/bitmaps/notes.txt")" = mine ] || fail "info --bitmaps touched another file"
"$tool" info "$work/skin.skn" >"$work/plain.json" || fail "info"
small=("$work/info.json" "$work/plain.json" "$work/bitmaps/Left.bitmap.bmp")
python3 - "${small[@]}" <<'PY' || fail "info of the small skin"
import json, sys
info, plain = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
failed = []
def fail(message): failed.append(print(f'FAIL: {message}'))
def drop_files(v):
    if isinstance(v, dict): return {k: drop_files(x) for k, x in v.items() if k != 'file'}
    if isinstance(v, list): return [drop_files(x) for x in v]
    return v
if drop_files(info) != plain: fail('info without --bitmaps differs but for the file names')
by_section = {o['section']: o for o in info['objects'] + info['captionButtons']}
# The toolbar's colours for a red frame over a ButtonFace of 200 (as the definition tests).
toolbar = by_section['Toolbar']
if (toolbar.get('gradientTop'), toolbar.get('gradientBottom')) != ('0x00F7F7F7', '0x008C8CFF'):
    fail(f'toolbar gradient {toolbar.get("gradientTop")} {toolbar.get("gradientBottom")}')
# Derived objects under the program's names; the images used in some cases only say which.
for derived in 'Track', 'TRACKVERT', 'Toolbar', 'ComboxArrow', 'MDIMINIMIZE', 'MDIRESTORE', \
        'MDICLOSE':
    if derived not in by_section: fail(f'no {derived} object')
for section, key, words in [
        ('SunkEdge', 'bitmap', 'at the left'), ('ComboButton', 'bitmap2', 'at the left'),
        ('ComboButton', 'bitmap', 'at the right'), ('ComboxArrow', 'bitmap', 'on its own'),
        ('MDICLOSE', 'bitmap', 'MDI'), ('Left', 'bitmap', 'not maximised'),
        ('Top', 'bitmap', None), ('Track', 'bitmap', None), ('BUTTON.CLOSE', 'bitmap', None)]:
    when = by_section.get(section, {}).get(key, {}).get('usedWhen')
    if (words is None) != (when is None) or (words and words not in when):
        fail(f'{section}.{key} usedWhen: {when}')
# Every pixel of a bitmap as the skin gives it comes back in place, bottom row first.
b = open(sys.argv[3], 'rb').read()
w, h = 6, 20
if any(tuple(b[54 + 4 * (w * (h - 1 - y) + x):][:4]) != (77, y * 12, x * 40, 0)
       for y in range(h) for x in range(w)):
    fail('Left.bitmap.bmp pixels')
sys.exit(bool(failed))
PY

# The skins the program ships.
shipped=("$skin_dir"/*.skn)
[ -e "${shipped[0]}" ] || fail "no skin in $skin_dir"
for skn in "${shipped[@]}"; do
  [ -e "$skn" ] || continue
  rm -rf "$work/shipped"
  "$tool" info "$skn" --bitmaps "$work/shipped" >"$work/shipped.json" || fail "info $skn"
  check_info "$work/shipped.json" "$work/shipped" || fail "bitmap files of $skn"
done

# Skins the program refuses are refused, and no folder is made for them.
cp -r "$work/skin" "$work/damaged"
printf 'BM not a bitmap' >"$work/damaged/combo.bmp"
"$tool" pack "$work/damaged" "$work/damaged.skn" || fail "pack damaged"
expect_error "damaged bitmap" info "$work/damaged.skn" --bitmaps "$work/none"
mkdir "$work/long"
{ printf '[Personality]\r\nLeft=left.bmp\r\n'; head -c 1048577 /dev/zero | tr '\0' ';'; } \
  >"$work/long/skin.ini"
"$tool" pack "$work/long" "$work/long.skn" || fail "pack long"
expect_error "definition over its limit" info "$work/long.skn" --bitmaps "$work/none"
[ ! -e "$work/none" ] || fail "a folder was made for a refused skin"
# Folders that cannot be written.
mkdir -p "$work/taken/Left.bitmap.bmp"
expect_error "a folder at a file's name" info "$work/skin.skn" --bitmaps "$work/taken"
[ "$(ls "$work/taken")" = Left.bitmap.bmp ] || fail "written beside a folder at a file's name"
expect_error "folder under a file" info "$work/skin.skn" --bitmaps "$work/junk/sub"
expect_error "folder is a file" info "$work/skin.skn" --bitmaps "$work/junk"
expect_error "--bitmaps without a folder" info "$work/skin.skn" --bitmaps
expect_error "unknown info option" info "$work/skin.skn" --frobnicate x

[ "$failures" -eq 0 ] && echo "skntool: all checks passed"
exit $((failures > 0))
