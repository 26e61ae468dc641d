#!/bin/sh
# Builds the Debian packages libtervol2, libtervol-dev, mncalc and
# tervol-frontend from the release build into build/release/packages
# (configuring and building it first where needed).
#   scripts/make-packages.sh
#   apt-get install ./build/release/packages/*.deb
set -eu
cd "$(dirname "$0")/.."
build=build/release
scripts/configure.sh release >/dev/null
cmake --build --preset release --target tervol mncalc frontend tervol_deb_changelog \
  mncalc_man_page frontend_man_page mn_icons mn_guide

# The changelog's newest entry names the version being packaged.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog_version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
if [ "$changelog_version" != "$version-1" ]; then
  echo "make-packages.sh: packaging/debian/changelog's newest entry is $changelog_version," \
       "the project's version $version: add an entry for $version-1" >&2
  exit 1
fi

rm -rf "$build/packages"
# cpack's messages go to a log, shown when it fails.
if ! cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >"$build/cpack.log" 2>&1; then
  cat "$build/cpack.log" >&2
  exit 1
fi
rm -rf "$build/packages/_CPack_Packages"
ls "$build"/packages/*.deb
