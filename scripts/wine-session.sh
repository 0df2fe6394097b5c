#!/usr/bin/env bash
# Runs CMD [ARGS...] inside one Wine session and returns CMD's exit status.
#
# A session is a private Wine prefix (a copy of a cached pristine prefix), its
# own Xvfb display, a wineserver kept alive for the whole run and one Wine
# virtual desktop named "shell" (with task bar and notification area) in which
# every Windows program of the session lands. CMD sees the session through
# exported variables:
#   WINEPREFIX, DISPLAY, WINEDEBUG=-all, WINEDLLOVERRIDES, LC_ALL,
#   QF_WINE_SESSION=1    nested calls (wine-exec.sh, this script) reuse it,
#   QF_XVFB_DISPLAY=:N   the Xvfb display, for `import -display :N -window root`.
# Everything is torn down on exit, Ctrl-C included.
#
# Settings (environment):
#   QF_USE_DISPLAY=1     use the caller's DISPLAY instead of a private Xvfb
#   QF_KEEP_PREFIX=1     keep the per-run prefix (build/wine/run-XXXX) for a look
#   QF_WINE_LANG=LOCALE  locale for Wine (default zh_CN.UTF-8 when installed)
#   QF_WINE_DIR=DIR      where prefixes live (default build/wine)
set -euo pipefail

# Already inside a session: run CMD in it.
if [ "${QF_WINE_SESSION:-}" = 1 ] && [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX}" ]; then
  exec "$@"
fi
if [ $# -eq 0 ]; then
  echo "usage: scripts/wine-session.sh CMD [ARGS...]" >&2
  exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# CMD gets our standard input; make sure there is one (cron, `<&-`).
if ! { true <&0; } 2>/dev/null; then exec </dev/null; fi
wine_dir=${QF_WINE_DIR:-$root/build/wine}
desktop_size=1024x768

say() { echo "wine-session: $*" >&2; }
die() { say "$*"; exit 1; }

for tool in wine wineserver Xvfb xwininfo timeout flock; do
  command -v "$tool" >/dev/null || die "$tool is missing: run scripts/setup-debian.sh"
done

# Wine needs a home and a UTF-8 locale to pass Chinese arguments through.
if [ -z "${HOME:-}" ]; then
  HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
  export HOME
fi
lang=${QF_WINE_LANG:-}
if [ -z "$lang" ]; then
  if locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then lang=zh_CN.UTF-8; else lang=C.UTF-8; fi
fi
export LC_ALL=$lang
export WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries or file associations on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEARCH WINESERVER WINELOADER

# Polls "$@" every 0.1 s until it succeeds; fails after $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ! "$@"; do
    tries=$((tries - 1))
    ((tries > 0)) || return 1
    sleep 0.1
  done
}

# ---------------------------------------------------------------- pristine prefix

# Settings of the pristine prefix. Any change here (or a new Wine) remakes it.
registry() {
  cat <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="shell"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"shell"="$desktop_size"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"="WenQuanYi Micro Hei"
"新宋体"="WenQuanYi Micro Hei"
"SimSun"="WenQuanYi Micro Hei"
"NSimSun"="WenQuanYi Micro Hei"
"MS Shell Dlg"="WenQuanYi Micro Hei"
"MS Shell Dlg 2"="WenQuanYi Micro Hei"
"MS Sans Serif"="WenQuanYi Micro Hei"
"Tahoma"="WenQuanYi Micro Hei"
"Microsoft YaHei"="WenQuanYi Micro Hei"
"微软雅黑"="WenQuanYi Micro Hei"

[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]
"mscoree"=""
"mshtml"=""
"winemenubuilder.exe"=""
EOF
}

wine_share=$(dirname "$(readlink -f "$(command -v wineserver)")")/../../share/wine
[ -d "$wine_share" ] || wine_share=/usr/share/wine

stamp() {
  {
    echo "qf-pristine 2"
    wine --version
    stat -c '%Y %s' "$wine_share/wine.inf" 2>/dev/null || true
    echo "$lang"
    registry
  } | sha256sum | cut -d' ' -f1
}

# Builds the pristine prefix in $1 with its own short-lived wineserver.
make_pristine() {
  local prefix=$1
  rm -rf "$prefix"
  mkdir -p "$prefix"
  say "making the pristine Wine prefix (once, about 15 s)"
  (
    export WINEPREFIX=$prefix
    unset DISPLAY # nothing to show while it is made
    timeout 180 wine wineboot -i >"$wine_dir/pristine.log" 2>&1 || exit 1
    # Wine as Debian packs it does not find the fonts it ships. Caption
    # buttons, check marks and menu arrows are drawn with Marlett: give the
    # prefix the symbol fonts (the text faces come from the replacements).
    for font in marlett symbol webdings wingding; do
      if [ -f "$wine_share/fonts/$font.ttf" ]; then cp "$wine_share/fonts/$font.ttf" "$prefix/drive_c/windows/Fonts/"; fi
    done
    # Desktop, Documents and the like link into the host home: make them plain folders.
    find "$prefix/drive_c/users" -type l | while read -r link; do
      rm "$link"
      mkdir -p "$link"
    done
    registry | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$prefix/drive_c/qf-settings.reg"
    timeout 60 wine regedit /S 'C:\qf-settings.reg' >>"$wine_dir/pristine.log" 2>&1 || exit 1
    rm "$prefix/drive_c/qf-settings.reg"
    # The registry reaches the disk when the server ends.
    timeout 60 wineserver -w || { wineserver -k || true; exit 1; }
  ) || {
    say "making the prefix failed; see $wine_dir/pristine.log"
    return 1
  }
}

# Copies the pristine prefix to $1. The Windows system folders are never written
# to, so they are shared as hard links; everything else is a real copy.
copy_pristine() {
  local from=$wine_dir/pristine to=$1 big=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
  local excludes=() dir
  for dir in "${big[@]}"; do excludes+=(--exclude="./$dir"); done
  tar -C "$from" "${excludes[@]}" --exclude=./.qf-stamp -cf - . | tar -C "$to" -xf -
  for dir in "${big[@]}"; do
    if [ -d "$from/$dir" ]; then cp -al "$from/$dir" "$to/$dir" 2>/dev/null || cp -a "$from/$dir" "$to/$dir"; fi
  done
}

# True while process $1 runs (a zombie has ended).
alive() {
  local state
  # The name in field 2 may hold spaces; the state follows its ")".
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Removes run prefixes whose session died without tearing down (kill -9, power cut).
remove_dead_sessions() {
  local dir owner xvfb
  for dir in "$wine_dir"/run-*; do
    [ -f "$dir/.qf/session" ] || continue
    [ -e "$dir/.qf/kept" ] && continue
    read -r owner xvfb <"$dir/.qf/session" || continue
    alive "$owner" && continue
    WINEPREFIX=$dir timeout 10 wineserver -k 2>/dev/null || true
    if [ -n "$xvfb" ] && grep -q '^Xvfb' "/proc/$xvfb/cmdline" 2>/dev/null; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$dir"
  done
}

# ---------------------------------------------------------------- session

prefix=""
xvfb_pid=""
cmd_pid=""
teardown() {
  local status=$?
  trap - EXIT INT TERM HUP
  if [ -n "$cmd_pid" ] && alive "$cmd_pid"; then
    kill -TERM "$cmd_pid" 2>/dev/null || true
  fi
  if [ -n "$prefix" ] && [ -d "$prefix" ]; then
    WINEPREFIX=$prefix timeout 10 wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix timeout 10 wineserver -w 2>/dev/null || true
  fi
  if [ -n "$cmd_pid" ]; then
    wait_for 5 eval '! alive "$cmd_pid"' || kill -KILL "$cmd_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait_for 5 eval '! alive "$xvfb_pid"' || kill -9 "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$prefix" ] && [ -d "$prefix" ]; then
    if [ "${QF_KEEP_PREFIX:-}" = 1 ]; then
      touch "$prefix/.qf/kept"
      say "kept the prefix $prefix"
    else
      rm -rf "$prefix"
    fi
  fi
  exit "$status"
}
trap teardown EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The run prefix is made first so that everything of the session, logs
# included, lives in it and goes with it.
mkdir -p "$wine_dir"
prefix=$(mktemp -d "$wine_dir/run-XXXX")
work=$prefix/.qf
mkdir "$work"
echo "$$" >"$work/session"

# The display: a private Xvfb on a free display number unless asked otherwise.
if [ "${QF_USE_DISPLAY:-}" = 1 ]; then
  [ -n "${DISPLAY:-}" ] || die "QF_USE_DISPLAY=1 but DISPLAY is not set"
  unset QF_XVFB_DISPLAY
else
  auth=()
  if command -v xauth >/dev/null; then
    # A random cookie, so that only this session's programs reach the display.
    # The server takes every cookie in its file; clients need one for the display.
    export XAUTHORITY=$work/Xauthority
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    touch "$XAUTHORITY"
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    auth=(-auth "$XAUTHORITY")
  fi
  # -displayfd makes Xvfb pick a free display number itself and write it
  # once it accepts connections.
  Xvfb -displayfd 3 -screen 0 "${desktop_size}x24" -nolisten tcp "${auth[@]}" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  echo "$$ $xvfb_pid" >"$work/session"
  display_ready() {
    alive "$xvfb_pid" || die "Xvfb failed: $(cat "$work/xvfb.log")"
    grep -q '^[0-9]' "$work/display"
  }
  wait_for 20 display_ready || die "Xvfb did not start"
  export DISPLAY=:$(head -n1 "$work/display")
  export QF_XVFB_DISPLAY=$DISPLAY
  if ((${#auth[@]})); then
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  fi
fi

# The pristine prefix, remade when its settings or Wine change. The lock keeps
# parallel sessions from making or copying it at the same time.
want=$(stamp)
exec {lock}>"$wine_dir/pristine.lock"
flock -w 600 "$lock" || die "timed out waiting for the pristine prefix lock"
remove_dead_sessions
if [ "$(cat "$wine_dir/pristine/.qf-stamp" 2>/dev/null)" != "$want" ]; then
  make_pristine "$wine_dir/pristine.new"
  echo "$want" >"$wine_dir/pristine.new/.qf-stamp"
  rm -rf "$wine_dir/pristine"
  mv "$wine_dir/pristine.new" "$wine_dir/pristine"
fi
copy_pristine "$prefix"
flock -u "$lock"
exec {lock}>&-
export WINEPREFIX=$prefix

# One wineserver for the whole run, and the virtual desktop with its task bar.
wineserver -p >"$work/wineserver.log" 2>&1
wine explorer "/desktop=shell,$desktop_size" >"$work/explorer.log" 2>&1 &

# The desktop is ready when Explorer's task bar, a full-width strip at the
# bottom of the "shell - Wine desktop" window, is mapped.
taskbar_shown() {
  xwininfo -root -tree 2>/dev/null | awk '
    function indent(line) { match(line, /^ */); return RLENGTH }
    /"shell - Wine desktop"/ { inside = 1; depth = indent($0); next }
    inside && /0x[0-9a-f]+ / && indent($0) <= depth { exit }
    inside && match($0, /[0-9]+x[0-9]+\+0\+[0-9]+/) {
      split(substr($0, RSTART, RLENGTH), g, /[x+]/)
      if (g[1] >= 640 && g[2] > 1 && g[4] > 0) { found = 1; exit }
    }
    END { exit !found }'
}
wait_for 30 taskbar_shown || die "the Wine desktop did not come up (see $work/explorer.log)"

export QF_WINE_SESSION=1
# CMD runs as a child we wait for, so that Ctrl-C or a TERM ends the session
# at once even when CMD ignores them (a Wine GUI program does). A background
# job would ignore SIGINT; env gives it back its default, so CMD sees Ctrl-C
# from the terminal as well.
env --default-signal=INT,QUIT "$@" <&0 &
cmd_pid=$!
set +e
wait "$cmd_pid"
status=$?
set -e
cmd_pid=""
exit "$status"
