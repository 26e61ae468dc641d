#!/bin/sh
# Runs a Windows program under Wine: the emulator of the cross builds (each
# build calls it through its generated BUILD_DIR/wine-run).
#   wine-run.sh x86|x64 BUILD_DIR PROGRAM [ARGUMENTS...]
# Each architecture goes straight to its own loader: Debian's `wine` script
# falls back to the 64-bit one when the 32-bit one cannot start.
#
# Exits with 77 (CTest's "skipped") for one reason only: a 32-bit program on
# a machine whose kernel refuses 32-bit programs (kernel-32bit.sh finds out
# once and keeps the answer in BUILD_DIR). A missing Wine, a prefix that
# cannot be made or a program that starts and fails is a failure.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
architecture=$1
build_dir=$2
shift 2
export WINEDEBUG="${WINEDEBUG:--all}"

case $architecture in
  x86)
    answer=$("$here/kernel-32bit.sh" "$build_dir/kernel-32bit")
    if [ "$answer" != runs ]; then
      echo "wine-run.sh: skipped: $answer" >&2
      exit 77
    fi
    # As Debian's `wine` script starts it: the 32-bit loader finds the
    # 64-bit one itself.
    loader=/usr/lib/wine/wine
    package=wine32:i386
    ;;
  x64)
    loader=/usr/lib/wine/wine64
    package=wine64
    export WINELOADER="$loader"
    ;;
  *)
    echo "wine-run.sh: unknown architecture '$architecture' (x86 or x64)" >&2
    exit 2
    ;;
esac
if [ ! -x "$loader" ]; then
  echo "wine-run.sh: $loader is missing: install $package (scripts/install-deps.sh does)" >&2
  exit 1
fi
"$here/wine-prefix.sh" "$build_dir"
exec "$loader" "$@"
