#!/bin/sh
# Runs mncalc.exe under Wine and the Linux mncalc of the same sources on the
# same random gases and compares their CSV output byte for byte (every figure
# is written with the digits that identify its bits). Both a file and the
# standard output (a pipe) are compared: mncalc writes both in binary mode,
# with the input's line ends. Exits 77 (skipped) without a Linux build, but under CI
# (CI set), where that is a failure.
#   compare_with_linux.sh WINE_RUN MNCALC_EXE LINUX_MNCALC WORK_DIR ROWS
set -eu
wine_run=$1
windows_mncalc=$2
linux_mncalc=$3
work=$4
rows=$5
here=$(dirname "$0")
if [ ! -x "$linux_mncalc" ]; then
  if [ -n "${CI:-}" ]; then
    echo "no Linux build to compare with ($linux_mncalc): continuous integration builds the release preset first" >&2
    exit 1
  fi
  echo "skipped: no Linux build to compare with ($linux_mncalc; build the release preset first)" >&2
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
/usr/bin/python3 "$here/random_gases.py" "$rows" 15 >"$work/gases.csv"

# Rows that are rejected or fail make the exit code 1: compare the output.
"$linux_mncalc" --csv "$work/gases.csv" -o "$work/linux.csv" --properties --quiet 2>"$work/linux.err" || true
status=0
"$wine_run" "$windows_mncalc" --csv "$work/gases.csv" -o "$work/windows.csv" \
  --properties --quiet 2>"$work/windows.err" || status=$?
if [ "$status" -eq 77 ]; then
  exit 77
fi
"$wine_run" "$windows_mncalc" --csv - -o - --properties --quiet \
  <"$work/gases.csv" >"$work/windows-piped.csv" 2>/dev/null || true

failed=0
for output in windows.csv windows-piped.csv; do
  if ! cmp "$work/linux.csv" "$work/$output"; then
    diff "$work/linux.csv" "$work/$output" | head -20 >&2 || true
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "$rows gases: mncalc.exe wrote the same bytes as Linux's mncalc, to a file and to a pipe"
echo "status codes (count):"
# The status column follows the 18 input columns and the two methane numbers.
cut -d, -f21 "$work/linux.csv" | tail -n +2 | sort -n | uniq -c | sed 's/^/  /'
