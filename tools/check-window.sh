#!/usr/bin/env bash
# Starts the program on a private X display as a desktop would and checks its main window: found by its
# title, WM_CLASS equal to the desktop entry's StartupWMClass (how a desktop ties the window to its entry),
# and the program icon on the window (_NET_WM_ICON). Ends the program afterwards.
# Usage: tools/check-window.sh PROGRAM DESKTOP-FILE
set -uo pipefail
program=$1 desktop=$2
title="QX Ririvoz Idazi Vividu v$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")"

for tool in Xvfb xdpyinfo xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "FAIL: $tool is missing (tools/setup.sh installs it)"
        exit 1
    }
done
[ -x "$program" ] || {
    echo "FAIL: no program at $program"
    exit 1
}

# shellcheck source=tools/x11-session.sh
. "$(dirname "$0")/x11-session.sh"
mkdir -p "$work/home" "$work/config"
mkdir -m 700 "$work/runtime"
# A stand-in browser, so that nothing the program opens leaves this folder.
stand_in_browser "$work/opened"
start_private_display || exit 1

# The program's environment as on a desktop: the X platform, no library path, fresh settings.
env -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH -u WAYLAND_DISPLAY \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
track "$program_pid"

window=''
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^${title//./\\.}\$" 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "FAIL: no visible window titled '$title' within 10 s"
    kill -0 "$program_pid" 2>/dev/null || echo "the program ended early; its output:"
    cat "$work/program.log"
    exit 1
fi
echo "main window $window: '$(xdotool getwindowname "$window")'"

failed=0
# WM_CLASS(STRING) = "instance", "class"; desktops match StartupWMClass against the class.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "WM_CLASS class '$wm_class', StartupWMClass '$startup_class'"
if [ -z "$wm_class" ] || [ "$wm_class" != "$startup_class" ]; then
    echo "FAIL: the window's WM_CLASS does not match the desktop entry"
    failed=1
fi

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "window icons: ${icons:-none}"
for size in 16 32 48; do
    grep -q "Icon ($size x $size)" <<<"$icons" || {
        echo "FAIL: the window carries no ${size}x${size} icon"
        failed=1
    }
done

[ $failed -eq 0 ] && echo "PASS: the program starts and its window matches the desktop entry"
exit $failed
