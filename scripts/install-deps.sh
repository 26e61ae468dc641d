#!/bin/sh
# Installs every Debian package the project needs to build, test and run.
# Idempotent: packages already present are left alone and the package lists
# are refreshed at most once per run.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  qt6-base-dev qt6-base-dev-tools libgl-dev
  xvfb xauth x11-apps x11-utils openbox libxcb1-dev
  fonts-dejavu-core xdg-utils
  nlohmann-json3-dev libcli11-dev libcsv-dev
  valgrind
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64
  wine wine64 wine32:i386
"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The 32-bit Wine (wine32:i386) comes from the i386 architecture.
refresh=""
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  refresh=yes
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  if [ -n "$refresh" ]; then $SUDO apt-get update -qq; fi
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
echo "installing:$missing" >&2
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
