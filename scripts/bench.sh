#!/usr/bin/env bash
# Builds everything, then prints the speed and size figures of the library in
# one run under Wine on an X display. Figures only: nothing passes or fails.
# Usage: scripts/bench.sh [openings of each dialog, at least 20; 25 when not given]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/build.sh" >/dev/null

BUILD="${TOLVAR_BUILD:-$ROOT/build}"
source "$ROOT/scripts/wine-env.sh"
start_xvfb
trap stop_wine EXIT
prepare_prefix
cd "$BUILD/win/bin"
echo "Tolvar benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), Wine $(wine --version) on display $DISPLAY"
# A dialog that never shows ends the run instead of waiting for ever.
timeout 600 wine entry_dialog_bench.exe "$@" </dev/null
timeout 300 wine library_costs_bench.exe </dev/null
