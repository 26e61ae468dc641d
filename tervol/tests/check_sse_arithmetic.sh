#!/bin/sh
# Checks that the project's own code in a 32-bit Windows binary computes with
# SSE2, not with the x87 unit (whose 80-bit intermediates would change result
# bits): no x87 arithmetic instruction in any function of the tervol,
# kelvab or mncalc code or in the entries. (The C runtime's own routines, such
# as exp, are not built by this project and are left alone.) One x87 use is
# sound and unavoidable: SSE2 has no conversion of 64-bit integers in 32-bit
# code, so the compiler loads them with fild, and adds 2^64 to an unsigned one
# read as negative; both steps are exact, the only rounding is the store.
#   check_sse_arithmetic.sh OBJDUMP BINARY...
set -eu
objdump=$1
shift
found=0
for binary in "$@"; do
  hits=$("$objdump" -d --no-show-raw-insn "$binary" | awk '
    /^[0-9a-f]+ <[^>]*>:$/ { name = $2; ours = (name ~ /tervol|kelvab|mncalc|METHAN|MZVEKS|DLLVER/) }
    /\tfild/ { since_fild = 0 }
    { ++since_fild }
    ours && /\tf(add|sub|subr|mul|div|divr|sqrt|2xm1|yl2x|scale|prem|rndint|sin|cos|patan|ptan)[lsp]?[[:space:]]/ {
      if (!(/\tfadds/ && since_fild <= 6)) print name ": " $0 }')
  if [ -n "$hits" ]; then
    echo "$(basename "$binary"): x87 arithmetic in the project's code:" >&2
    echo "$hits" | head -20 >&2
    found=1
  else
    echo "$(basename "$binary"): the project's code computes with SSE2 only"
  fi
done
exit "$found"
