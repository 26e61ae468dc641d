#!/bin/sh
# Builds everything with warnings as errors and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/configure.sh release
cmake --build --preset release
QT_QPA_PLATFORM=offscreen ctest --preset release

# The Windows builds, tested under Wine against the Linux build above.
scripts/test-windows.sh

# The web calculator: the library compiled to WebAssembly, its bits against
# the native library (Node) and its page in Chromium.
scripts/configure.sh wasm
cmake --build --preset wasm
ctest --preset wasm
