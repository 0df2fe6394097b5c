#!/usr/bin/env bash
# Starts the program under Wine on a private Xvfb display, brings its main
# window back from the notification area, and saves a picture of the whole
# virtual desktop.
#
#   scripts/screenshot.sh OUT.png [PROGRAM.exe [WINDOW_CLASS]]
#
# PROGRAM.exe defaults to build/win64/dist/QuickFolder.exe, WINDOW_CLASS to
# TForm1. The program is closed afterwards, unless QF_KEEP_RUNNING=1: then it
# runs on until it ends or Ctrl-C (./run uses that). QF_SHOT_KEYS="KEY..." types
# keys into the window before the picture (see tools/wintool), for example
# "f10 right" for the drop-down of the second menu bar item, "tray" for the tray
# menu, "altspace" for the window menu; QF_SHOT_WAIT=SECONDS waits that long after
# the keys (default 1), for a dialog that takes longer to show. QF_PROGRAM_ARGS="ARG..." are passed to the
# program, for example the skin gallery:
#   QF_PROGRAM_ARGS=/gallery scripts/screenshot.sh /tmp/gallery.png "" TGalleryForm
# (an empty PROGRAM.exe stands for the default one).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: scripts/screenshot.sh OUT.png [PROGRAM.exe [WINDOW_CLASS]]" >&2
  exit 2
fi
out=$(realpath -m "$1")
program=$(realpath -m "${2:-$root/build/win64/dist/QuickFolder.exe}")
class=${3:-TForm1}
wintool=$root/build/win64/tools/wintool/wintool.exe

# A session of its own with an Xvfb display: the picture is of that screen.
if [ "${QF_WINE_SESSION:-}" != 1 ] || [ -z "${QF_XVFB_DISPLAY:-}" ]; then
  [ -f "$program" ] || { echo "screenshot: no $program (build it: scripts/build.sh win64)" >&2; exit 1; }
  if [ ! -f "$wintool" ]; then cmake --build "$root/build/win64" --target wintool >/dev/null; fi
  unset QF_WINE_SESSION QF_USE_DISPLAY
  exec "$root/scripts/wine-session.sh" "${BASH_SOURCE[0]}" "$out" "$program" "$class"
fi

log=$WINEPREFIX/.qf/program.log
# The program looks for its files beside itself.
cd "$(dirname "$program")"
# shellcheck disable=SC2086 # one word per argument
wine "$program" ${QF_PROGRAM_ARGS:-} >"$log" 2>&1 &
pid=$!

if ! wine "$wintool" wait "$class" 60; then
  echo "screenshot: no window of class $class appeared; the program said:" >&2
  cat "$log" >&2
  exit 1
fi
# The program hides itself in the notification area after its first
# activation; let that happen, then bring the window back.
sleep 3
wine "$wintool" restore "$class"
sleep 2
if [ -n "${QF_SHOT_KEYS:-}" ]; then
  # shellcheck disable=SC2086 # one word per key
  wine "$wintool" keys "$class" $QF_SHOT_KEYS
  sleep "${QF_SHOT_WAIT:-1}"
fi
mkdir -p "$(dirname "$out")"
import -display "$QF_XVFB_DISPLAY" -window root "$out"
echo "screenshot: saved $out"

if [ "${QF_KEEP_RUNNING:-}" = 1 ]; then
  echo "screenshot: the program runs on display $QF_XVFB_DISPLAY; Ctrl-C ends it"
  set +e
  wait "$pid"
  exit 0
fi
wine "$wintool" close "$class" || true
# The rest goes with the session's teardown should the program not end.
for _ in $(seq 50); do
  state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || break
  [ -n "$state" ] && [ "$state" != Z ] || break
  sleep 0.1
done
