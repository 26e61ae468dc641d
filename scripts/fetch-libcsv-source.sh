#!/bin/sh
# Fetches the source of libcsv (LGPL-2.1+) from the Debian archive into the
# given directory (in the build tree; the sources are never committed), for
# the Windows builds, which compile it into their own libcsv.dll.
#
# Uses a private apt state under the target directory with a deb-src entry
# made from the machine's own Debian sources, so it changes nothing of the
# system's apt set-up and needs no root. Does nothing when the directory
# already holds the sources.
set -eu
target=${1:?usage: fetch-libcsv-source.sh TARGET_DIR}
if [ -f "$target/libcsv.c" ] && [ -f "$target/csv.h" ]; then
  exit 0
fi
mkdir -p "$target"
target=$(cd "$target" && pwd)
work="$target.fetch"
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/parts" "$work/download"

# The machine's Debian sources, as deb-src (one-line and deb822 formats).
sources="$work/sources.list"
: >"$sources"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  grep -E '^deb[[:space:]].*debian' "$list" | sed 's/^deb[[:space:]]/deb-src /' >>"$sources" || true
done
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] || continue
  grep -q 'debian' "$list" || continue
  sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/parts/$(basename "$list")"
done
if [ ! -s "$sources" ] && [ -z "$(ls "$work/parts")" ]; then
  echo "fetch-libcsv-source.sh: no Debian sources in /etc/apt to fetch libcsv from" >&2
  exit 1
fi

apt_options="-o Dir::Etc::SourceList=$sources -o Dir::Etc::SourceParts=$work/parts
  -o Dir::State::Lists=$work/lists -o Dir::Cache=$work/cache
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root -qq"
# shellcheck disable=SC2086
apt-get $apt_options update >&2
# shellcheck disable=SC2086
(cd "$work/download" && apt-get $apt_options source --download-only libcsv >&2)

# The upstream tarball holds libcsv.c, csv.h and COPYING.LESSER; Debian's
# copyright file names the authors.
orig=$(ls "$work/download"/libcsv_*.orig.tar.* | head -n 1)
tar -xf "$orig" -C "$work"
upstream=$(find "$work" -maxdepth 3 -name libcsv.c -print | head -n 1)
upstream=$(dirname "$upstream")
cp "$upstream/libcsv.c" "$upstream/csv.h" "$target/"
for licence in COPYING.LESSER COPYING; do
  if [ -f "$upstream/$licence" ]; then
    cp "$upstream/$licence" "$target/COPYING.LESSER"
    break
  fi
done
debian=$(ls "$work/download"/libcsv_*.debian.tar.* 2>/dev/null | head -n 1 || true)
if [ -n "$debian" ]; then
  tar -xf "$debian" -C "$work" debian/copyright && cp "$work/debian/copyright" "$target/copyright"
fi
basename "$orig" >"$target/SOURCE"
rm -rf "$work"
echo "libcsv sources in $target" >&2
