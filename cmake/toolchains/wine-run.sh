#!/bin/sh
# Runs a Windows program under Wine: the emulator of the cross builds.
#   wine-run.sh x86|x64 PROGRAM [ARGUMENTS...]
# 64-bit programs go straight to the 64-bit loader: Debian's `wine` script
# tries the 32-bit loader first. Exits with 77 (CTest's "skipped") when this
# machine cannot run such programs at all: some kernels and sandboxes run no
# 32-bit Linux programs, and the 32-bit Wine is one.
set -eu
architecture=$1
shift
export WINEDEBUG="${WINEDEBUG:--all}"
loader=wine
if [ "$architecture" = x64 ]; then
  for candidate in /usr/lib/wine/wine64 /usr/lib64/wine/wine64 "$(command -v wine64 || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      loader=$candidate
      export WINELOADER="$candidate"
      break
    fi
  done
fi
if ! "$loader" --version >/dev/null 2>&1; then
  echo "wine-run.sh: skipped: this machine cannot run $architecture Windows programs" \
       "($loader does not start; for 32-bit ones the kernel must run 32-bit Linux programs)" >&2
  exit 77
fi
exec "$loader" "$@"
