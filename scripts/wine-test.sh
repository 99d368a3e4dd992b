#!/usr/bin/env bash
# Runs one Windows test program under Wine in a prefix and on an X display of
# its own, so that tests can run side by side: they write win.ini in their
# prefix, and windows and focus on a shared display would interfere. ctest
# calls it (cmake/wine_test.cmake); the prefix is a copy of a template that
# the first test makes.
# usage: wine-test.sh PREFIXES NAME LOCALE PROGRAM [ARGUMENT...]
#   PREFIXES  folder of the template and of the tests' prefixes
#   NAME      the test's name, which names its prefix
#   LOCALE    the locale that Wine takes the system code page from, or "-"
# TOLVAR_DISPLAYS ("FIRST LAST", default "300 399") are the display numbers
# to take from.
set -euo pipefail
[ $# -ge 4 ] || { sed -n '7,10p' "$0" >&2; exit 2; }
prefixes=$1 name=$2 locale=$3
shift 3
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
export WINEPREFIX="$prefixes/$name"
cleanup() {
    stop_wine
    wineserver -w >/dev/null 2>&1 || true
    remove_prefix "$WINEPREFIX"
}
trap cleanup EXIT
# shellcheck disable=SC2086
start_own_xvfb ${TOLVAR_DISPLAYS:-300 399}
# The test, its server and its display on one CPU, picked by the display
# number: Wine's threads and processes wake each other all the time, and
# waking them across CPUs made the dialog tests two to three times slower.
mapfile -t cpus < <(allowed_cpus)
cpu=${cpus[$((${DISPLAY#:} % ${#cpus[@]}))]}
taskset -cp "$cpu" $$ >/dev/null
taskset -cp "$cpu" "$XVFB_PID" >/dev/null

mkdir -p "$prefixes"
(
    flock 9
    export WINEPREFIX="$prefixes/template"
    make_prefix
) 9>"$prefixes/template.lock"
copy_prefix "$prefixes/template" "$WINEPREFIX"

if [ "$locale" != "-" ]; then
    # Taken when the test's wineserver starts.
    export LANG="$locale" LC_ALL="$locale"
fi
# Should this script be killed, its server still ends a minute after its programs.
start_wineserver 60
wine "$@"
