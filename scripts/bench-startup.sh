#!/usr/bin/env bash
# Times the program's start-up to a loaded list under Wine, beside a minimal
# Win32 program, in one run. Usage: scripts/bench-startup.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" win64 >/dev/null
exec "$root/scripts/wine-session.sh" wine "$root/build/win64/bench/startup_bench.exe" \
  "Z:$(echo "$root/build/win64/dist" | tr / '\\')" \
  "Z:$(echo "$root/build/win64/bench/minimal_window.exe" | tr / '\\')" "${1:-10}"
