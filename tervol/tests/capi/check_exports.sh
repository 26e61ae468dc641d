#!/bin/sh
# Checks the export table of tervol.dll: exactly the names given, nothing
# else (the static runtime and the core must not leak any).
#   check_exports.sh OBJDUMP DLL NAME...
set -eu
objdump=$1
dll=$2
shift 2
actual=$("$objdump" -p "$dll" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
  sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' | sort)
expected=$(printf '%s\n' "$@" | sort)
echo "exports of $(basename "$dll"):"
echo "$actual" | sed 's/^/  /'
if [ "$actual" != "$expected" ]; then
  echo "expected exactly:" >&2
  echo "$expected" | sed 's/^/  /' >&2
  exit 1
fi
