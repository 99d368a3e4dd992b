#!/usr/bin/env bash
# Builds the installer, build/win/package/Tolvar-<version>-setup.exe, and the
# installable ZIP, build/win/package/Tolvar-<version>-win32.zip, from the same
# files, and prints their paths.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh"
BUILD="${TOLVAR_BUILD:-$ROOT/build}"
zip=$(cd "$BUILD/win" && cpack --config CPackConfig.cmake -B "$BUILD/win/package" |
    sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
[ -n "$zip" ] || { echo "the package could not be made" >&2; exit 1; }
# The installer is made before the ZIP, with the version in both names.
echo "${zip%-win32.zip}-setup.exe"
echo "$zip"
