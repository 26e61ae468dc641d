#!/bin/sh
# Configures a CMake preset (every preset builds with Ninja into
# build/<preset>). A build directory that was configured with another
# generator, by hand or by an older version of the presets, cannot be reused
# as it is: it is configured afresh (cmake --fresh), with a message.
#   scripts/configure.sh PRESET [CMAKE_ARGUMENTS...]
set -eu
cd "$(dirname "$0")/.."
preset=${1:?usage: scripts/configure.sh PRESET [CMAKE_ARGUMENTS...]}
shift
cache=build/$preset/CMakeCache.txt
if [ -f "$cache" ]; then
  generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
  if [ "$generator" != Ninja ]; then
    echo "configure.sh: build/$preset was configured with \"$generator\", the presets use Ninja:" \
         "configuring it afresh (cmake --fresh)" >&2
    exec cmake --fresh --preset "$preset" "$@"
  fi
fi
exec cmake --preset "$preset" "$@"
