#!/usr/bin/env bash
# Runs a Windows program under Wine and returns its exit status: the emulator
# that ctest puts in front of every Windows test.
#
#   scripts/wine-exec.sh PROGRAM.exe [ARGS...]
#
# Inside a session (scripts/wine-session.sh) it uses that session's prefix,
# display and wineserver. Outside one it starts a session for this program
# alone, so `ctest` works without the wrapper, only slower.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: scripts/wine-exec.sh PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
if [ "${QF_WINE_SESSION:-}" != 1 ] || [ ! -d "${WINEPREFIX:-}" ]; then
  exec "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh" "${BASH_SOURCE[0]}" "$@"
fi

# The session's prefix names "shell" as the default desktop of every program
# started from Linux, and its Explorer owns that desktop: the program's
# windows land beside the task bar and the notification area. A desktop given
# for this program alone in the registry would override that; the session
# never sets one.
exec wine "$@"
