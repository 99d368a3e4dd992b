#!/usr/bin/env bash
# Runs every fuzzer long (a million runs each by default) and keeps what it
# finds in the corpus of the repository.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" --with-native
BUILD="${TOLVAR_BUILD:-$ROOT/build}"
runs="${1:-1000000}"
for fuzzer in "$BUILD"/native/fuzz/*_fuzz; do
    name=$(basename "$fuzzer" _fuzz)
    echo "== $name: $runs runs"
    "$fuzzer" -runs="$runs" -max_len=4096 -print_final_stats=1 "$ROOT/fuzz/corpus/$name" 2>&1 |
        grep -E "stat::number_of_executed_units|stat::new_units_added|ERROR|SUMMARY" || true
done
