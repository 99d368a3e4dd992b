# Sourced by the other scripts: a Wine prefix of the build (never the user's own),
# an X display (Xvfb when there is none), and a running wineserver.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# TOLVAR_BUILD and WINEPREFIX may be set to keep several builds apart.
export TOLVAR_BUILD="${TOLVAR_BUILD:-$ROOT/build}"
export WINEPREFIX="${WINEPREFIX:-$TOLVAR_BUILD/wineprefix}"
export WINEARCH=win64
export WINEDEBUG=-all
# No installer dialog for .NET or HTML; no menu entries in the user's home for
# a program's Start-menu shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# start_own_xvfb FIRST LAST: an Xvfb of our own on the first free display
# number from FIRST to LAST, named by DISPLAY. Two callers may try one number
# at once: the X server's lock file tells whose it became.
start_own_xvfb() {
    local n lock
    for n in $(seq "$1" "$2"); do
        lock="/tmp/.X$n-lock"
        # A lock whose server is gone (killed, not stopped) Xvfb takes over.
        if [ -e "$lock" ] && kill -0 "$(tr -d ' \n' <"$lock" 2>/dev/null)" 2>/dev/null; then
            continue
        fi
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 50); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                export DISPLAY=":$n"
                return
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    done
    echo "could not start Xvfb on a display from :$1 to :$2" >&2
    exit 1
}

# allowed_cpus: the CPUs this process may run on, one a line.
allowed_cpus() {
    local part
    for part in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' ' '); do
        seq "${part%-*}" "${part#*-}"
    done
}

# start_xvfb: the caller's display, or an Xvfb when there is none (or
# TOLVAR_FORCE_XVFB is set).
start_xvfb() {
    if [ -n "${DISPLAY:-}" ] && [ -z "${TOLVAR_FORCE_XVFB:-}" ]; then
        return
    fi
    start_own_xvfb 90 120
}

stop_wine() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

# make_prefix: sets up the prefix WINEPREFIX for our programs once
# (wineboot takes about 9 s); its ready mark names the Wine that made it.
make_prefix() {
    local wine_version
    wine_version="$(wine --version)"
    [ "$(cat "$WINEPREFIX/.tolvar-ready" 2>/dev/null)" = "$wine_version" ] && return
    # A server that runs on from before would keep the waits below waiting.
    wineserver -k >/dev/null 2>&1 || true
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # No window manager on Xvfb: do not wait for one; a crash opens no dialog.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    # Debian's Wine looks for its own fonts under "<data dir>\../fonts", a path
    # it cannot open: without Marlett in the prefix, caption buttons show letters.
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    wineserver -w
    echo "$wine_version" >"$WINEPREFIX/.tolvar-ready"
}

# start_wineserver [SECONDS]: a server for WINEPREFIX that outlives each
# program (by SECONDS after the last; for ever when not given), with
# Wine's own services started now, detached from our output: services started
# by a program would inherit its output pipe and keep ctest waiting for ever.
start_wineserver() {
    wineserver -p"${1:-}" >/dev/null 2>&1 || true
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

prepare_prefix() {
    make_prefix
    start_wineserver
}

# remove_prefix FOLDER: removes a test's prefix, even one where a test that
# was killed left a folder immutable (the installer tests make a read-only
# folder so).
remove_prefix() {
    rm -rf "$1" 2>/dev/null && return
    chattr -R -i "$1/drive_c" 2>/dev/null || true
    rm -rf "$1"
}

# copy_prefix FROM TO: a prefix for one test, copied from a made one in a
# tenth of a second. Wine only reads its DLL folders (1.2 of its 1.3 GB):
# those are hard links; the rest (about 30 MB: the registry, win.ini, the
# user's folders), which programs write, is copied.
copy_prefix() {
    local windows=./drive_c/windows folder
    remove_prefix "$2"
    mkdir -p "$2"
    tar -C "$1" --exclude="$windows/system32" --exclude="$windows/syswow64" \
        --exclude="$windows/winsxs" -cf - . | tar -C "$2" -xf -
    for folder in system32 syswow64 winsxs; do
        cp -al "$1/$windows/$folder" "$2/$windows/"
    done
}
