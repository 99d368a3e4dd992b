#!/usr/bin/env bash
# Builds the Windows binaries (build/win) and the native rule tests (build/native).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
jobs=$(nproc)
cmake -S "$ROOT" -B "$ROOT/build/win" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/i686-w64-mingw32.cmake" >/dev/null
cmake --build "$ROOT/build/win" -j"$jobs"
if [ "${1:-}" = "--with-native" ]; then
    cmake -S "$ROOT" -B "$ROOT/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$ROOT/build/native" -j"$jobs"
fi
