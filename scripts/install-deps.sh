#!/bin/sh
# Installs every Debian package the project needs to build, test and run,
# the Windows cross builds and their tests under Wine and the Debian
# packages with their checks included.
# Idempotent: packages already present are left alone, the i386 architecture
# (for the 32-bit Wine) is added once, and the package lists are refreshed
# only when something is missing, at most once per run.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  python3 python3-dev pybind11-dev
  python3-numpy python3-pandas python3-matplotlib python3-dask python3-distributed
  python3-pytest python3-build python3-venv python3-setuptools python3-wheel
  qt6-base-dev qt6-base-dev-tools libgl-dev
  xvfb xauth x11-apps x11-utils openbox libxcb1-dev
  fonts-dejavu-core xdg-utils
  nlohmann-json3-dev libcli11-dev
  valgrind clang-format-14
  emscripten chromium
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64
  dpkg-dev lintian help2man desktop-file-utils man-db
"
# The 32-bit Wine loader runs the 32-bit Windows builds (the DLL that
# spreadsheets load); it comes from the i386 architecture.
FOREIGN_PACKAGES="wine32:i386"

# npm installs the web page's packages: Debian's own package, unless the
# installed nodejs brings it along (as NodeSource's does, which conflicts
# with Debian's npm).
if ! command -v npm >/dev/null 2>&1; then
  PACKAGES="$PACKAGES npm"
fi

# The web page's JavaScript packages (chart library, browser driver), pinned
# by web/package-lock.json; reinstalled only when the lock file changed.
install_web_packages() {
  lock=web/package-lock.json
  stamp=web/node_modules/.installed-lock.json
  if [ -f "$lock" ] && ! cmp -s "$lock" "$stamp" 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    cp "$lock" "$stamp"
  fi
}
cd "$(dirname "$0")/.."

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=""
for p in $PACKAGES $FOREIGN_PACKAGES; do
  if ! installed "$p"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  install_web_packages
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "adding the i386 architecture (for the 32-bit Wine)" >&2
  $SUDO dpkg --add-architecture i386
fi
echo "installing:$missing" >&2
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
install_web_packages
