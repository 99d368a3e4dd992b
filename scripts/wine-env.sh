# Sourced by the other scripts: a Wine prefix of the build (never the user's own),
# an X display (Xvfb when there is none), and a running wineserver.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# TOLVAR_BUILD and WINEPREFIX may be set to keep several builds apart.
export TOLVAR_BUILD="${TOLVAR_BUILD:-$ROOT/build}"
export WINEPREFIX="${WINEPREFIX:-$TOLVAR_BUILD/wineprefix}"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

start_xvfb() {
    if [ -n "${DISPLAY:-}" ] && [ -z "${TOLVAR_FORCE_XVFB:-}" ]; then
        return
    fi
    local n
    for n in $(seq 90 120); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$n"
            for _ in $(seq 50); do
                [ -e "/tmp/.X11-unix/X$n" ] && return
                sleep 0.1
            done
        fi
    done
    echo "could not start Xvfb" >&2
    exit 1
}

stop_wine() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

prepare_prefix() {
    if [ ! -f "$WINEPREFIX/.tolvar-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        # No window manager on Xvfb: do not wait for one; a crash opens no dialog.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.tolvar-ready"
    fi
    # Debian's Wine looks for its own fonts under "<data dir>\../fonts", a path
    # it cannot open: without Marlett in the prefix, caption buttons show letters.
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    wineserver -p >/dev/null 2>&1 || true
    # Start Wine's own services now, detached from our output: services started
    # by a test would inherit its output pipe and keep ctest waiting for ever.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}
