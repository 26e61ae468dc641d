#!/bin/sh
# Runs the entry test program of the Windows build under Wine and the same
# program of the Linux build, and compares what they print (every result
# bit) and the reports they leave in TEMP, byte for byte but for the time
# stamp. Exits 77 (skipped) without a Linux build to compare with, but under CI
# (CI set), where that is a failure.
#   compare_entry_bits.sh WINE_RUN WINDOWS_PROGRAM LINUX_PROGRAM WORK_DIR
set -eu
wine_run=$1
windows_program=$2
linux_program=$3
work=$4
if [ ! -x "$linux_program" ]; then
  if [ -n "${CI:-}" ]; then
    echo "no Linux build to compare with ($linux_program): continuous integration builds the release preset first" >&2
    exit 1
  fi
  echo "skipped: no Linux build to compare with ($linux_program; build the release preset first)" >&2
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
"$linux_program" "$work/linux" >"$work/linux.out"
# The directory as Windows names it: Wine shows the root file system as Z:.
windows_dir="Z:$(printf '%s' "$work/windows" | tr / '\\')"
status=0
"$wine_run" "$windows_program" "$windows_dir" >"$work/windows.out" || status=$?
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
tr -d '\r' <"$work/windows.out" >"$work/windows.lf"
if ! cmp -s "$work/linux.out" "$work/windows.lf"; then
  diff "$work/linux.out" "$work/windows.lf" >&2 || true
  echo "the entries' results differ from Linux" >&2
  exit 1
fi
stamp='[0-9][0-9]\.[0-9][0-9]\.[0-9][0-9]  [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
for side in linux windows; do
  sed "s/$stamp/dd.mm.yy  hh:mm:ss/" "$work/$side/tervol.lst" >"$work/$side.lst"
done
if ! cmp "$work/linux.lst" "$work/windows.lst"; then
  diff "$work/linux.lst" "$work/windows.lst" >&2 || true
  echo "the reports differ from Linux's" >&2
  exit 1
fi
echo "$(grep -c '' "$work/linux.out") result lines and the report ($(wc -c <"$work/linux.lst") bytes) identical to Linux"
