#!/bin/sh
# Cross-builds the Windows presets (mingw-w64) and runs their tests under
# Wine: the library's portable tests, the export tables, the entries called
# from C, and mncalc.exe against the Linux mncalc of build/release (built
# first by scripts/test.sh; without it those comparisons are skipped).
# Then packs the release archives. 32-bit tests are skipped, with a message,
# on machines that cannot run 32-bit programs. Takes about 5 minutes on two
# cores from scratch.
set -eu
cd "$(dirname "$0")/.."
WINEPREFIX="$PWD/build/wine"
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG

for preset in windows-x64 windows-x86; do
  cmake --preset "$preset" -G Ninja >/dev/null
  cmake --build --preset "$preset"
done

# The first start of Wine makes its prefix (about 20 s). One Wine server
# for all the tests: every later start of a program is then quick.
cmake/toolchains/wine-run.sh x64 wineboot --init >/dev/null 2>&1 || true
wineserver --persistent=60 >/dev/null 2>&1 &
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
for preset in windows-x64 windows-x86; do
  ctest --preset "$preset"
done

# The release archives: build/windows-*/package/tervol-<version>-windows-*.zip
for preset in windows-x64 windows-x86; do
  cpack --config "build/$preset/CPackConfig.cmake" -B "build/$preset/package" >/dev/null
  ls "build/$preset/package/"*.zip
done
