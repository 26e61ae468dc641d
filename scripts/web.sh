#!/bin/sh
# Builds the web calculator (the library compiled to WebAssembly and its
# page) and serves it on http://127.0.0.1:8080 until Ctrl+C. The page needs
# nothing but these static files.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/configure.sh wasm
cmake --build --preset wasm
echo "The calculator: http://127.0.0.1:8080/  (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build/wasm/site
