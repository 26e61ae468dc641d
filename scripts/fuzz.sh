#!/bin/sh
# Builds the libFuzzer targets with clang and the sanitizers and runs each
# for the given number of seconds (default 60), starting from the seed
# corpus kept in fuzz/corpus (copied: the run adds to its own copy).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/configure.sh fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_methan fuzz_mncalc_csv fuzz_csv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in methan mncalc_csv csv; do
  mkdir "$work/$target"
  cp fuzz/corpus/"$target"/* "$work/$target"/
  build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 "$work/$target"
done
