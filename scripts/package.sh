#!/usr/bin/env bash
# Builds the installable ZIP, build/win/package/Tolvar-<version>-win32.zip, and prints its path.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh"
BUILD="${TOLVAR_BUILD:-$ROOT/build}"
(cd "$BUILD/win" && cpack --config CPackConfig.cmake -B "$BUILD/win/package") |
    sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
