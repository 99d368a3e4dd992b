#!/usr/bin/env bash
# Builds everything and runs every test: the native rule tests under the
# sanitizers, then the Windows tests under Wine, side by side, each in a Wine
# prefix and on an X display of its own (scripts/wine-test.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" --with-native

BUILD="${TOLVAR_BUILD:-$ROOT/build}"
jobs=$(nproc)
ctest --test-dir "$BUILD/native" --output-on-failure -j"$jobs"
ctest --test-dir "$BUILD/win" --output-on-failure -j"$jobs"
