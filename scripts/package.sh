#!/usr/bin/env bash
# Builds the installable ZIP: build/win/package/Tolvar-1.0.1-win32.zip
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh"
BUILD="${TOLVAR_BUILD:-$ROOT/build}"
(cd "$BUILD/win" && cpack --config CPackConfig.cmake -B "$BUILD/win/package" >/dev/null)
echo "$BUILD/win/package/Tolvar-1.0.1-win32.zip"
