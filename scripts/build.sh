#!/usr/bin/env bash
# Configures and builds one tree: native (build/native) or win64 (build/win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:?usage: scripts/build.sh native|win64}
case "$tree" in
  native) args=() ;;
  win64) args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake") ;;
  *) echo "unknown tree: $tree" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release "${args[@]}" >/dev/null
cmake --build "$root/build/$tree"
