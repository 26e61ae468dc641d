#!/bin/sh
# Cross-builds the Windows presets (mingw-w64) and runs their tests under
# Wine: the library's portable tests, the export tables, the entries called
# from C, and mncalc.exe against the Linux mncalc of build/release (built
# first by scripts/test.sh). Then packs the release archives. Takes about 5
# minutes on two cores from scratch.
#
# The one accepted reason to skip a test: a 32-bit program on a machine whose
# kernel refuses 32-bit programs (found out once per run, by starting one).
# Per architecture, the script says how many tests ran and how many were
# skipped, and why.
set -eu
cd "$(dirname "$0")/.."
WINEPREFIX="$PWD/build/wine"
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG

for preset in windows-x64 windows-x86; do
  scripts/configure.sh "$preset" >/dev/null
  cmake --build --preset "$preset"
  # Ask the kernel anew on every run: the answer is kept for this run only.
  rm -rf "build/$preset/kernel-32bit"
done

# The prefix that both architectures share (made once, about 20 s). One Wine
# server for all the tests: every later start of a program is then quick.
cmake/windows/wine-prefix.sh build/windows-x86
wineserver --persistent=60 >/dev/null 2>&1 &
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT

summary=""
failed=0
for preset in windows-x64 windows-x86; do
  log="build/$preset/ctest.log"
  status=0
  ctest --preset "$preset" >"$log" 2>&1 || status=$?
  cat "$log"
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log")
  skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
  line="$preset: ${total:-0} tests, $(( ${total:-0} - skipped )) ran, $skipped skipped"
  if [ "$skipped" -gt 0 ]; then
    reason=$(cat "build/$preset/kernel-32bit/answer" 2>/dev/null || echo "see $log")
    line="$line ($reason)"
  fi
  [ "$status" -eq 0 ] || { line="$line; FAILED"; failed=1; }
  summary="$summary$line
"
done
printf '\n%s' "$summary"
[ "$failed" -eq 0 ] || exit 1

# The release archives: build/windows-*/package/tervol-<version>-windows-*.zip
for preset in windows-x64 windows-x86; do
  cpack --config "build/$preset/CPackConfig.cmake" -B "build/$preset/package" >/dev/null
  ls "build/$preset/package/"*.zip
done
