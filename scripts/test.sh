#!/usr/bin/env bash
# Builds everything and runs every test: the native rule tests under the
# sanitizers, then the Windows tests under Wine on an X display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" --with-native

BUILD="${TOLVAR_BUILD:-$ROOT/build}"
ctest --test-dir "$BUILD/native" --output-on-failure

source "$ROOT/scripts/wine-env.sh"
start_xvfb
trap stop_wine EXIT
prepare_prefix
ctest --test-dir "$BUILD/win" --output-on-failure --timeout 600
