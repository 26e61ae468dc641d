#!/bin/sh
# Tells whether this machine's kernel runs 32-bit x86 programs, by starting
# one (say-yes-i386.s, assembled into STATE_DIR). Prints "runs", or the
# reason it does not; the answer is kept in STATE_DIR/answer (remove it to
# ask again: scripts/test-windows.sh does so once per test run).
#   kernel-32bit.sh STATE_DIR
# Exits 1 when the question cannot be answered (no assembler, or the program
# fails in any other way than being refused by the kernel).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
state=$1
if [ -f "$state/answer" ]; then
  cat "$state/answer"
  exit 0
fi
mkdir -p "$state"
as --32 -o "$state/say-yes.o" "$here/say-yes-i386.s"
ld -m elf_i386 -o "$state/say-yes" "$state/say-yes.o"

# execv, not a shell: a shell runs a file the kernel refuses as a script.
status=0
out=$(/usr/bin/python3 -c '
import errno, os, sys
try:
    os.execv(sys.argv[1], [sys.argv[1]])
except OSError as error:
    print(error.strerror)
    sys.exit(2 if error.errno == errno.ENOEXEC else 1)
' "$state/say-yes" 2>&1) || status=$?
if [ "$status" -eq 0 ] && [ "$out" = yes ]; then
  answer=runs
elif [ "$status" -eq 2 ]; then
  answer="this machine's kernel refuses 32-bit programs: $out"
else
  echo "kernel-32bit.sh: the 32-bit probe $state/say-yes failed (exit $status): $out" >&2
  exit 1
fi
printf '%s\n' "$answer" >"$state/answer.new"
mv "$state/answer.new" "$state/answer"
printf '%s\n' "$answer"
