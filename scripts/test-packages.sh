#!/bin/sh
# Builds the Debian packages, checks them with lintian, installs them with
# apt-get, tries the installed programs, manual pages, menu entry, library
# and CMake package from a directory outside the build tree, and purges them
# again: the files under /usr and /etc must then be the same as before.
#
# It installs into the system (as root): run it alone, never beside other
# tests, which would find the installed library.
set -eu
cd "$(dirname "$0")/.."
source_dir=$PWD
started=$(date +%s)
scripts/install-deps.sh

echo "== building the packages"
scripts/make-packages.sh >/dev/null
debs=$(ls "$PWD"/build/release/packages/*.deb)
packages=""
for deb in $debs; do
  packages="$packages $(dpkg-deb -f "$deb" Package)"
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
apt_options="-y -qq -o DPkg::Lock::Timeout=600"

echo "== lintian"
# Errors and warnings fail; overridden tags are fixed by the overrides the
# packages install.
# shellcheck disable=SC2086
lintian --fail-on error,warning $debs

scratch=$(mktemp -d)
installed_packages() {
  for p in $packages; do
    if dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "ok installed\|config-files"; then
      echo "$p"
    fi
  done
}
purge() {
  remaining=$(installed_packages)
  if [ -n "$remaining" ]; then
    # shellcheck disable=SC2086
    $SUDO apt-get purge $apt_options $remaining >/dev/null
  fi
}
cleanup() {
  status=$?
  purge
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

file_list() {
  find /usr /etc -xdev 2>/dev/null | sort
}

if [ -n "$(installed_packages)" ]; then
  echo "test-packages.sh: already installed:$(installed_packages | tr '\n' ' ') (purge them first)" >&2
  exit 1
fi
# Every dependency must be there already (the build needs them): what apt
# would add besides these packages would stay behind after the purge.
# shellcheck disable=SC2086
extra=$(apt-get install -s $debs 2>/dev/null | sed -n 's/^Inst \([^ ]*\).*/\1/p' | grep -vxF "$(printf '%s\n' $packages)" || true)
if [ -n "$extra" ]; then
  echo "test-packages.sh: installing the packages would also install: $extra" >&2
  exit 1
fi
file_list >"$scratch/before"

echo "== installing:$packages"
# shellcheck disable=SC2086
$SUDO apt-get install $apt_options $debs >/dev/null

echo "== trying the installed packages in $scratch"
cd "$scratch"
fail() {
  echo "test-packages.sh: $*" >&2
  exit 1
}
[ "$(command -v mncalc)" = /usr/bin/mncalc ] || fail "mncalc is $(command -v mncalc), not /usr/bin/mncalc"
first_line=$(mncalc CH4=90 C2H6=10 | head -n 1)
echo "mncalc CH4=90 C2H6=10: $first_line"
echo "$first_line" | grep -Eq '(^|[^0-9.])80([^0-9.]|$)' || fail "no 80 in \"$first_line\""
echo "$first_line" | grep -Fq '79.6164' || fail "no 79.6164 in \"$first_line\""
mncalc --version
for page in mncalc frontend; do
  man -w "$page" | grep -q "^/usr/share/man/man1/$page.1.gz$" || fail "man -w $page: $(man -w "$page" 2>&1)"
done
man -w mncalc
desktop-file-validate /usr/share/applications/tervol-frontend.desktop
grep -q '^Name=Methane Number Calculation$' /usr/share/applications/tervol-frontend.desktop ||
  fail "the menu entry's name is not Methane Number Calculation"
for size in 48 256; do
  [ -f "/usr/share/icons/hicolor/${size}x$size/apps/tervol-frontend.png" ] || fail "no ${size}x$size icon"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM frontend --version)
echo "frontend --version without a display: $version"
echo "$version" | grep -q '^frontend [0-9]' || fail "frontend --version printed \"$version\""
ldconfig -p | grep -q 'libtervol\.so\.2 ' || fail "ldconfig does not know libtervol.so.2"

# A C and a C++ project of someone else's, against the installed
# libtervol-dev with find_package(tervol) and no hint where it is.
for consumer in c cpp; do
  cp -R "$source_dir/tervol/tests/consumer/$consumer" "$scratch/$consumer-source"
  env -u CMAKE_PREFIX_PATH cmake -S "$scratch/$consumer-source" -B "$scratch/$consumer-build" >/dev/null
  cmake --build "$scratch/$consumer-build" >/dev/null
  "$scratch/$consumer-build/consumer"
done
ldd "$scratch/c-build/consumer" | grep -q '=> \(/usr\)\{0,1\}/lib/libtervol\.so\.2 ' ||
  fail "the C consumer does not load /usr/lib/libtervol.so.2"
cd "$source_dir"

echo "== purging"
purge
file_list >"$scratch/after"
if ! diff -u "$scratch/before" "$scratch/after"; then
  fail "the files under /usr and /etc differ after the purge from before the install"
fi
echo "== packages built, checked, installed, tried and purged in $(($(date +%s) - started)) s"
