#!/usr/bin/env bash
# Builds everything and runs every test: the native rule tests under the
# sanitizers, then the Windows tests under Wine on an X display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" --with-native

ctest --test-dir "$ROOT/build/native" --output-on-failure

source "$ROOT/scripts/wine-env.sh"
start_xvfb
trap stop_wine EXIT
prepare_prefix
ctest --test-dir "$ROOT/build/win" --output-on-failure --timeout 600 -j"${TEST_JOBS:-1}"
