#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the Wine runs need.
# Quick when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev python3
  googletest libgtest-dev libbenchmark-dev libstb-dev nlohmann-json3-dev libjpeg62-turbo-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 libwine fonts-wine xvfb xauth x11-utils xdotool imagemagick
  fonts-wqy-microhei sox locales dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its code page from the locale: under zh_CN.UTF-8 (code page 936)
# its own dialogs and console tools speak Chinese, as on a Chinese Windows.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  echo "setup: making the zh_CN.UTF-8 locale"
  $sudo localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi

# The Windows tree builds libjpeg-turbo from Debian's source package, which
# `apt-get source` fetches only with a deb-src entry. Add one for the mirror and
# suite this machine already takes its packages from, when none is there.
if ! apt-cache showsrc libjpeg-turbo 2>/dev/null | grep '^Package:' >/dev/null; then
  # The origin of an installed package names the mirror and suite, whatever
  # the format of the sources files: the first line of the policy that names a URI, as
  # " 500 <the mirror's address> bookworm/main ...".
  origin=$(apt-cache policy libjpeg62-turbo-dev | awk '!found && $2 ~ /^(https?|file):/ {print $2, $3; found = 1}')
  [ -n "$origin" ] || { echo "setup: cannot tell the Debian mirror of libjpeg62-turbo-dev" >&2; exit 1; }
  uri=${origin%% *}
  echo "setup: adding deb-src entries for $uri"
  # deb822 files: a stanza of that mirror gets the deb-src type beside deb.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q "$uri" "$f" || continue
    $sudo sed -i -E '/^Types:/{/deb-src/!s/^Types:[[:space:]]*(.*)$/Types: \1 deb-src/}' "$f"
  done
  # One-line files: each "deb" line of that mirror gets its "deb-src" twin.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && grep -E "^deb[[:space:]].*$uri" "$f" >/dev/null || continue
    grep -E "^deb[[:space:]].*$uri" "$f" | sed 's/^deb /deb-src /' | while read -r line; do
      grep -qxF "$line" "$f" || echo "$line" | $sudo tee -a "$f" >/dev/null
    done
  done
  $sudo apt-get update -qq
  apt-cache showsrc libjpeg-turbo 2>/dev/null | grep '^Package:' >/dev/null ||
    { echo "setup: still no source package libjpeg-turbo after adding deb-src" >&2; exit 1; }
fi
"$(dirname "$0")/fetch-debian-source.sh" libjpeg-turbo
