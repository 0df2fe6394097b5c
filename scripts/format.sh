#!/usr/bin/env bash
# Formats the repository's C++ sources with its .clang-format.
#   scripts/format.sh           formats every tracked .cpp and .h file in place
#   scripts/format.sh --check   changes nothing; lists the files that differ and fails if any do
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing: run scripts/setup-debian.sh" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  differ=()
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || differ+=("$f")
  done
  if ((${#differ[@]})); then
    echo "format: these files differ from .clang-format (scripts/format.sh formats them):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
  fi
  exit 0
fi
clang-format -i "${files[@]}"
