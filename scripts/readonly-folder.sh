#!/usr/bin/env bash
# Makes a copy of the shipped program in a folder that cannot be written, as under
# Program Files, for the end-to-end test of the program's data folder.
#
#   scripts/readonly-folder.sh mount DIST DIR   DIR: DIST's program and sample lists, read-only
#   scripts/readonly-folder.sh umount DIR
#
# Permissions cannot make a folder read-only for root, so the copy is made in DIR.src
# and bound read-only onto DIR. Where bind mounts are not permitted, DIR.skip says why
# and the test skips itself.
set -euo pipefail
action=${1:?usage: readonly-folder.sh mount DIST DIR | umount DIR}

release() {
  local dir=$1
  while mountpoint -q "$dir" 2>/dev/null; do umount "$dir" 2>/dev/null || umount -l "$dir"; done
}

case "$action" in
  mount)
    dist=${2:?DIST missing}
    dir=${3:?DIR missing}
    release "$dir"
    rm -rf "$dir" "$dir.src" "$dir.skip"
    mkdir -p "$dir" "$dir.src/样例文件夹"
    cp "$dist/QuickFolder.exe" "$dir.src/"
    cp "$dist"/样例文件夹/*.txt "$dir.src/样例文件夹/"
    sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo -n"
    if ! $sudo mount --bind -o ro "$dir.src" "$dir" 2>"$dir.skip"; then
      echo "read-only bind mount not permitted here: $(cat "$dir.skip")" >"$dir.skip"
      cat "$dir.skip" >&2
      exit 0
    fi
    # Some kernels take "ro" only on a remount of the bind.
    if touch "$dir/.probe" 2>/dev/null; then
      rm -f "$dir/.probe"
      $sudo mount -o remount,bind,ro "$dir" 2>/dev/null || true
    fi
    if touch "$dir/.probe" 2>/dev/null; then
      rm -f "$dir/.probe"
      release "$dir"
      echo "the folder stays writable (running as root without a read-only mount)" >"$dir.skip"
    else
      rm -f "$dir.skip"
    fi
    ;;
  umount)
    dir=${2:?DIR missing}
    release "$dir"
    rm -rf "$dir" "$dir.src" "$dir.skip"
    ;;
  *)
    echo "unknown action: $action" >&2
    exit 2
    ;;
esac
