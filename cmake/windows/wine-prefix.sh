#!/bin/sh
# Makes the Wine prefix of the tests (WINEPREFIX, default ~/.wine) when it is
# missing or was made by another Wine installation, and otherwise leaves it
# alone. A prefix made while the 32-bit loader was missing lacks the 32-bit
# system DLLs for good ("could not load kernel32.dll"): the stamp in the
# prefix names the Wine packages and whether the kernel runs 32-bit programs,
# and a prefix with another stamp is made anew.
#   wine-prefix.sh BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$1
prefix=${WINEPREFIX:-$HOME/.wine}
export WINEPREFIX="$prefix" WINEDEBUG="${WINEDEBUG:--all}"

kernel=$("$here/kernel-32bit.sh" "$build_dir/kernel-32bit")
stamp=$(
  dpkg-query -W -f='${Package}:${Architecture} ${Version} ${Status}\n' \
    wine wine64 wine32:i386 libwine:amd64 libwine:i386 2>/dev/null | grep ' installed$' || true
  echo "32-bit programs: $kernel"
)
if [ -f "$prefix/.tervol-stamp" ] && [ "$(cat "$prefix/.tervol-stamp")" = "$stamp" ]; then
  exit 0
fi

# One maker at a time (tests may start in parallel); the others wait.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.tervol-stamp" ] && [ "$(cat "$prefix/.tervol-stamp")" = "$stamp" ]; then
  exit 0
fi
echo "wine-prefix.sh: making the Wine prefix $prefix (about 20 s)" >&2
wineserver --kill >/dev/null 2>&1 || true
rm -rf "$prefix"
# The 32-bit loader, where the kernel runs it, makes a prefix for both
# architectures; otherwise the 64-bit one makes a 64-bit prefix.
if [ "$kernel" = runs ]; then
  loader=/usr/lib/wine/wine
else
  loader=/usr/lib/wine/wine64
  export WINELOADER="$loader"
fi
if ! "$loader" wineboot --init >"$build_dir/wineboot.log" 2>&1; then
  echo "wine-prefix.sh: wineboot failed; its output is in $build_dir/wineboot.log" >&2
  exit 1
fi
wineserver --wait >/dev/null 2>&1 || true
printf '%s\n' "$stamp" >"$prefix/.tervol-stamp"
