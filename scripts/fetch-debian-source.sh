#!/usr/bin/env bash
# Fetches and unpacks a Debian source package (with Debian's patches applied)
# into the source cache, for libraries that the Windows tree builds itself.
#
#   scripts/fetch-debian-source.sh PACKAGE [CACHE]
#
# CACHE defaults to build/sources (outside the sources the repository tracks);
# the unpacked tree lands in CACHE/PACKAGE. Quick when it is already there.
# Needs a deb-src entry: scripts/setup-debian.sh adds one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package=${1:?usage: scripts/fetch-debian-source.sh PACKAGE [CACHE]}
cache=${2:-$root/build/sources}
dest=$cache/$package

if [ -f "$dest/.fetched" ]; then exit 0; fi
if ! apt-cache showsrc "$package" 2>/dev/null | grep '^Package:' >/dev/null; then
  echo "fetch: no source package $package known to apt: run scripts/setup-debian.sh" >&2
  exit 1
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/.fetch-$package.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "fetch: apt-get source $package" >&2
# Root downloads without apt's sandbox user; say so quietly instead of warning.
(cd "$work" && apt-get source -qq -o APT::Sandbox::User=root "$package" >/dev/null)
tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[ -n "$tree" ] || { echo "fetch: apt-get source left no $package-* folder" >&2; exit 1; }
basename "$tree" >"$tree/.fetched"
# Replace any half-made tree in one step.
rm -rf "$dest"
mv "$tree" "$dest"
