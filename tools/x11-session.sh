# Sourced by the scripts that run the real program on a private X display (checks, tests, screenshots).
# Gives: $work, a temporary folder removed at exit; track PID... (killed and reaped at exit);
# start_private_display [WxHxD]; stand_in_browser FILE; now_ms; wait_until MS COMMAND...; gone PID;
# windows PID TITLE-REGEX; count_windows PID TITLE-REGEX; has_windows PID TITLE-REGEX N.

# The checks measure windows in the display's pixels: a scale the caller's desktop sets must not reach the
# program started here.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

work=$(mktemp -d)
tracked_pids=()
track() { tracked_pids+=("$@"); }
x11_session_end() {
    local p
    for p in "${tracked_pids[@]}"; do
        if kill -0 "$p" 2>/dev/null; then
            kill -9 "$p" 2>/dev/null || true
            wait "$p" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap x11_session_end EXIT

now_ms() { date +%s%3N; }
# wait_until MILLISECONDS COMMAND...: polls every 20 ms; fails when the time is up.
wait_until() {
    local deadline=$(($(now_ms) + $1))
    shift
    until "$@"; do
        (($(now_ms) > deadline)) && return 1
        sleep 0.02
    done
}
gone() { ! kill -0 "$1" 2>/dev/null; }
windows() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null; }
count_windows() { windows "$1" "$2" | wc -l; }
has_windows() { [ "$(count_windows "$1" "$2")" -eq "$3" ]; }

# An Xvfb on a free display (it writes the number to fd 5), exported as DISPLAY once the server answers.
# -noreset: the server would otherwise reset when its last client goes (as when a program is killed) and
# refuse the next client for a moment.
start_private_display() {
    Xvfb -displayfd 5 -screen 0 "${1:-1280x800x24}" -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
    track $!
    if ! wait_until 10000 test -s "$work/display"; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    # The number comes as soon as the server listens, a little before it serves.
    wait_until 5000 xdpyinfo >/dev/null 2>&1
}

# stand_in_browser FILE: an xdg-open in $work/bin that appends each address it is given to FILE; put
# $work/bin first on PATH to use it. Qt hands addresses to the first xdg-open on PATH when there is no desktop.
stand_in_browser() {
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' "$1" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    touch "$1"
}
