#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ from the built program (build/src/, make builds it):
# main.png (the filled-in form), result.png (the result window), exit.png (the exit window after closing).
# Runs on a private X display with fresh settings and a stand-in browser; builds nothing.
# Usage: tools/screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/qx-ririvoz-idazi-vividu}
out=docs/screenshots
title="QX Ririvoz Idazi Vividu v$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")"

[ -x "$program" ] || {
    echo "No program at $program: build it first (make)."
    exit 1
}
command -v import >/dev/null || tools/setup.sh imagemagick
for tool in Xvfb xdpyinfo xdotool python3; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (tools/setup.sh installs the X tools)"
        exit 1
    }
done

# shellcheck source=tools/x11-session.sh
. tools/x11-session.sh
mkdir -p "$work/config" "$work/home"
mkdir -m 700 "$work/runtime"
stand_in_browser "$work/opened"
start_private_display 1024x768x24

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" PATH="$work/bin:$PATH" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
track "$program_pid"

# The one visible window with the program's title other than $1 (all windows share the title).
wait_window() {
    local other=${1:-} w
    for _ in $(seq 200); do
        for w in $(xdotool search --onlyvisible --name "^${title//./\\.}\$" 2>/dev/null); do
            [ "$w" != "$other" ] && {
                sleep 0.5 # let it paint
                echo "$w"
                return 0
            }
        done
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "No new window titled '$title' appeared; the program says:" >&2
    cat "$work/program.log" >&2
    return 1
}

# What the close box does: asks the window to close (WM_DELETE_WINDOW). There is no window manager here,
# and xdotool's windowclose destroys the window outright instead of asking.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, format=32,
                      message_type=x.XInternAtom(d, b"WM_PROTOCOLS", 0))
event.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, window, 0, 0, ctypes.byref(event))
x.XFlush(d)
PY
}

shoot() {
    import -window "$1" "$out/$2"
    echo "$out/$2: $(identify -format '%wx%h' "$out/$2")"
}

mkdir -p "$out"
xdotool mousemove 1023 767 # keep the pointer off the windows

main=$(wait_window)
xdotool windowfocus --sync "$main"
# The first name box has the focus; Tab goes on to middle, last, month, day, year.
xdotool type --delay 30 "anna"
xdotool key Tab && xdotool type --delay 30 "maria"
xdotool key Tab && xdotool type --delay 30 "lindqvist"
xdotool key Tab && xdotool key --repeat 2 --delay 20 Down   # March
xdotool key Tab && xdotool key --repeat 14 --delay 20 Down  # 15
xdotool key Tab && xdotool key --repeat 85 --delay 10 Down  # 1985
sleep 0.3
shoot "$main" main.png

xdotool key alt+n # Next
result=$(wait_window "$main")
shoot "$result" result.png

close_window "$result"
exit_window=$(wait_window "$result")
shoot "$exit_window" exit.png

close_window "$exit_window" # leaving the exit window ends the program
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "note: the program did not end after its exit window was closed"
else
    wait "$program_pid" || true
    program_pid=''
fi
[ -s "$work/opened" ] && echo "note: the program opened: $(cat "$work/opened")"
exit 0
