#!/usr/bin/env bash
# Runs a Windows program under Wine and returns its exit status: the emulator
# that ctest puts in front of every Windows test.
#
#   scripts/wine-exec.sh PROGRAM.exe [ARGS...]
#
# Inside a session (scripts/wine-session.sh) it uses that session's prefix,
# display and wineserver. Outside one it starts a session for this program
# alone, so `ctest` works without the wrapper, only slower.
#
# The session's prefix names "shell" as the default desktop of every program
# started from Linux, and the session's Explorer owns that desktop, so the
# program's windows land beside the task bar and the notification area.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: scripts/wine-exec.sh PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
if [ "${QF_WINE_SESSION:-}" != 1 ] || [ ! -d "${WINEPREFIX:-}" ]; then
  exec "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh" "${BASH_SOURCE[0]}" "$@"
fi

# Processes the program starts (Explorer windows, a Notepad with help text)
# inherit its output. Were that our pipe, whoever reads it (ctest) would wait
# for them until they end. So the program writes to files, and tail relays
# them as they grow and stops when the program has ended.
logs=$(mktemp -d "${TMPDIR:-/tmp}/wine-exec.XXXXXX")
program=""
relays=()
finish() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then kill "$program" 2>/dev/null || true; fi
  ((${#relays[@]})) && wait "${relays[@]}" 2>/dev/null || true
  rm -rf "$logs"
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

run() {
  : >"$logs/out"
  : >"$logs/err"
  wine "$@" <&0 >"$logs/out" 2>"$logs/err" &
  program=$!
  relays=()
  tail -q -s 0.1 --pid="$program" -n +1 -f "$logs/out" &
  relays+=($!)
  tail -q -s 0.1 --pid="$program" -n +1 -f "$logs/err" >&2 &
  relays+=($!)
  set +e
  wait "$program"
  status=$?
  set -e
  program=""
  wait "${relays[@]}" 2>/dev/null || true
}

started=$SECONDS
run "$@"
# Now and then, early in a fresh session, Wine gives up on a program before it has
# run a line (a failure within a second, not a word written). That is Wine's
# start, not the program's: it is started once more, and said so.
if [ "$status" -ne 0 ] && ((SECONDS - started <= 1)) && [ ! -s "$logs/out" ] && [ ! -s "$logs/err" ]; then
  echo "wine-exec: $1 ended at once with status $status and no output; starting it again" >&2
  sleep 1
  run "$@"
fi
exit "$status"
