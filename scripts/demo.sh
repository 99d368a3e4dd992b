#!/usr/bin/env bash
# The first command for a new user: installs what is missing, builds
# everything, then runs the demo host. With a display (and not in CI) the host
# opens for you to try; without one it walks through every dialog by itself
# in each script and saves PNG screenshots under build/screenshots.
#   --walk         walk through the dialogs even when there is a display
#   --update-docs  also copy the README's pictures into docs/screenshots
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
walk="" update_docs=""
for arg in "$@"; do
    case "$arg" in
    --walk) walk=1 ;;
    --update-docs) walk=1 update_docs=1 ;;
    *) echo "usage: $0 [--walk] [--update-docs]" >&2; exit 2 ;;
    esac
done

"$ROOT/scripts/build.sh"
source "$ROOT/scripts/wine-env.sh"
BIN="$TOLVAR_BUILD/win/bin"

if [ -z "$walk" ] && [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ] && [ -z "${TOLVAR_FORCE_XVFB:-}" ]; then
    trap stop_wine EXIT
    prepare_prefix
    cd "$BIN"
    wine TolvarHost.exe
    exit 0
fi

start_xvfb
trap stop_wine EXIT
prepare_prefix

# Script, locale whose code page the dialogs run in, and the screen. "one-panel":
# the keypad in every script on one panel of code page 1252, only TOLVAR.INI
# differing; "small-screen": the keypad in a large font on an 800x600 panel,
# without and with FitToScreen; "fit-texts": the numeric dialog with long
# German texts, without and with FitTexts.
scripts=("latin de_DE.UTF-8" "cyrillic ru_RU.UTF-8" "greek el_GR.UTF-8" "japanese ja_JP.UTF-8"
         "one-panel de_DE.UTF-8" "small-screen de_DE.UTF-8 800x600" "fit-texts de_DE.UTF-8")
SHOTS="$TOLVAR_BUILD/screenshots"
failed=0
for entry in "${scripts[@]}"; do
    read -r script locale screen <<<"$entry"
    out="$SHOTS/$script"
    rm -rf "$out"
    mkdir -p "$out"
    # The locale is taken when the server starts: one server for each script.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
    (cd "$BIN" && LANG="$locale" LC_ALL="$locale" timeout -k 5 180 \
        wine explorer /desktop="tolvar-$script,${screen:-1024x768}" TolvarHost.exe --walk \
        "$(winepath -w "$out")" "$script" >/dev/null 2>&1) || true
    if ! grep -q '^done, 0 failed' "$out/walk.log" 2>/dev/null; then
        echo "walk-through in $script did not finish cleanly:" >&2
        cat "$out/walk.log" >&2 2>/dev/null || echo "  (no walk.log)" >&2
        failed=1
    fi
    for bmp in "$out"/*.bmp; do
        [ -e "$bmp" ] || continue
        convert "$bmp" -strip "${bmp%.bmp}.png" && rm "$bmp"
        echo "${bmp%.bmp}.png"
    done
done

# What the engineer's preview reports of the demo application on an 800x600 panel.
if [ -f "$SHOTS/latin/latin-preview-report.txt" ]; then
    echo "TolvarPreview.exe /report /app \"C:\\Panels\\Boiler house\" /screen 800x600:"
    tr -d '\r' <"$SHOTS/latin/latin-preview-report.txt"
fi

if [ -n "$update_docs" ]; then
    # The entry dialogs in every script; the host, the warnings and Varnel once.
    docs="$ROOT/docs/screenshots"
    rm -rf "$docs"
    mkdir -p "$docs"
    for png in "$SHOTS"/*/*.png; do
        name="$(basename "$png")"
        state="${name#*-[0-9][0-9]-}"
        case "$state" in
        string-entry.png | numeric-entry.png | message.png | keypad-entry.png) ;;
        keypad-as-stored.png | keypad-fit-to-screen.png) ;;
        numeric-texts-cut.png | numeric-fit-texts.png) ;;
        *-keypad.png) [[ "$name" == one-panel-* ]] || continue ;;
        host-keypad-entry.png | warning-*.png | varnel*.png | font-picker.png | preview.png | preview-panel.png)
            [[ "$name" == latin-* ]] || continue ;;
        *) continue ;;
        esac
        cp "$png" "$docs/$name"
    done
    echo "README pictures updated in $docs"
fi
exit "$failed"
