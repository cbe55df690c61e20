#!/usr/bin/env bash
# The real program under Xvfb: one window at start, a refused second start, a menu link reaching the browser,
# the life chart opened and closed beside the form, the exit window after closing the main window, a Refer A
# Friend submit, a refused start whose message comes up above the exit window (under openbox), and Exit ending
# the process with 0.
# Usage: e2e_shell.sh PROGRAM WM_CLOSE SITE_SCHEME SITE_HOST PRODUCT_PATH VERSION
# Set QX_E2E_SHOTS to a folder to keep screenshots of each stage.
set -uo pipefail

program=$1 wm_close=$2 site_scheme=$3 site_host=$4 product_path=$5 version=$6
caption="QX Ririvoz Idazi Vividu v$version"
caption_re="^QX Ririvoz Idazi Vividu v${version//./\\.}\$"
box_title_re='^QX Ririvoz Idazi Vividu$'

# shellcheck source=tools/x11-session.sh
. "$(dirname "$0")/../../tools/x11-session.sh"
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -20 "$log"; } >&2
    done
    exit 1
}
alive() { kill -0 "$1" 2>/dev/null; }
# Reaps a process that has ended and prints its exit code.
exit_code() {
    wait "$1"
    echo $?
}
shot() { [ -n "${QX_E2E_SHOTS:-}" ] && import -window root "$QX_E2E_SHOTS/$1.png"; }
# answer_refusal PID BOX WHAT: OK on a refused start's message box ends that start with exit code 0.
answer_refusal() {
    xdotool windowfocus "$2"
    sleep 0.2
    xdotool key Return
    wait_until 5000 gone "$1" || fail "$3 did not end after OK"
    local rc
    rc=$(exit_code "$1")
    [ "$rc" -eq 0 ] || fail "$3 ended with $rc"
}

# A private desktop: settings, runtime folder and a stand-in browser that notes what it is asked to open.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
stand_in_browser "$work/opened"
export PATH=$work/bin:$PATH
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

start_private_display || fail "Xvfb did not start"

# 1. Start: exactly one visible window, the main window.
t0=$(now_ms)
"$program" >"$work/first.log" 2>&1 &
first=$!
track "$first"
wait_until 10000 has_windows "$first" "$caption_re" 1 || fail "no main window within 10 s"
[ -e "$XDG_RUNTIME_DIR/qx-ririvoz-idazi-vividu.lock" ] || fail "no single-instance lock in the runtime folder"
echo "measured: launch to visible main window: $(($(now_ms) - t0)) ms"
main_window=$(windows "$first" "$caption_re")
sleep 0.3
[ "$(count_windows "$first" '.*')" -eq 1 ] || fail "expected one visible window, found: $(windows "$first" '.*' | xargs -r -n1 xdotool getwindowname)"
shot 1-start

# The reminder's date, written at the first start.
settings=$XDG_CONFIG_HOME/qx-ririvoz-idazi-vividu/qx-ririvoz-idazi-vividu.conf
wait_until 5000 grep -qs '^Duration=' "$settings" || fail "no reminder date in $settings"
grep -qx "Duration=$(date +%F)" "$settings" || fail "reminder date is not today's ISO date: $(grep Duration "$settings")"

# 2. A second start is refused with the message and ends after OK; the first keeps running untouched.
t0=$(now_ms)
"$program" >"$work/second.log" 2>&1 &
second=$!
track "$second"
wait_until 10000 has_windows "$second" "$box_title_re" 1 || fail "the second start showed no message"
echo "measured: second start to its message: $(($(now_ms) - t0)) ms"
shot 2-second-start
box=$(windows "$second" "$box_title_re")
[ "$(count_windows "$second" '.*')" -eq 1 ] || fail "the second start shows more than its message"
xprop -id "$box" WM_NAME | grep -q '"QX Ririvoz Idazi Vividu"' || fail "message box title"
alive "$second" || fail "the second start ended before OK"
answer_refusal "$second" "$box" "the second start"
alive "$first" || fail "the first instance ended"
[ "$(windows "$first" "$caption_re")" = "$main_window" ] || fail "the first instance's main window changed"

# 3. Help > Visit Us Online from the keyboard reaches the browser with the exact address.
home="$site_scheme://$site_host/${product_path}ssd.php?page=home-page"
xdotool windowfocus "$main_window"
sleep 0.2
xdotool key --clearmodifiers alt+h
sleep 0.3
shot 3-help-menu
xdotool key v
wait_until 5000 test -s "$work/opened" || fail "Visit Us Online opened nothing"
sleep 0.2
[ "$(cat "$work/opened")" = "$home" ] || fail "Visit Us Online opened: $(cat "$work/opened")"

# 3b. File > Life Chart (Ctrl+L) with a name typed opens the chart window beside the form; closing the chart
# closes it alone: the form stays, no exit window comes, the process goes on.
chart_re='^QX Ririvoz Idazi Vividu - Life Chart$'
xdotool windowfocus "$main_window"
sleep 0.2
xdotool type --delay 5 -- 'ann'
xdotool key Tab Tab
xdotool type --delay 5 -- 'lee'
xdotool key --clearmodifiers ctrl+l
wait_until 10000 has_windows "$first" "$chart_re" 1 || fail "File > Life Chart showed no chart window"
chart_window=$(windows "$first" "$chart_re")
sleep 0.3
shot 3b-life-chart
[ "$(windows "$first" "$caption_re")" = "$main_window" ] || fail "the form changed while the chart opened"
"$wm_close" "$chart_window" || fail "could not send the close request to the chart"
wait_until 5000 has_windows "$first" "$chart_re" 0 || fail "the chart window did not close"
sleep 0.3
alive "$first" || fail "the program ended when the chart closed"
[ "$(windows "$first" "$caption_re")" = "$main_window" ] || fail "closing the chart changed the other windows"
[ "$(count_windows "$first" '.*')" -eq 1 ] || fail "expected only the form after closing the chart"

# 4. Closing the main window (close box) shows the exit window; the process goes on.
"$wm_close" "$main_window" || fail "could not send the close request"
other_window() { windows "$first" "$caption_re" | grep -vx "$main_window"; }
exit_window_shown() { [ -n "$(other_window)" ]; }
wait_until 5000 exit_window_shown || fail "no exit window after closing the main window"
exit_window=$(other_window)
sleep 0.5
alive "$first" || fail "the program ended when the main window closed"
[ "$(count_windows "$first" '.*')" -eq 1 ] || fail "expected only the exit window on screen"
eval "$(xdotool getwindowgeometry --shell "$exit_window")"
[ "$WIDTH"x"$HEIGHT" = 741x315 ] || fail "exit window is ${WIDTH}x$HEIGHT"
ex=$X ey=$Y
shot 4-exit-window

# 5. Refer A Friend: the values reach the browser percent-encoded, byte for byte.
xdotool windowfocus "$exit_window"
sleep 0.2
type_into() { # x y text: click into a box and type
    xdotool mousemove $((ex + $1)) $((ey + $2)) click 1
    sleep 0.1
    xdotool type --delay 5 -- "$3"
}
type_into 126 249 'Ann & Bob #1'
type_into 360 249 'a+b=c@x.org'
type_into 126 273 'Zed 100%'
type_into 360 273 'z@x.org'
shot 5-refer-filled
: >"$work/opened"
xdotool mousemove $((ex + 248)) $((ey + 297)) click 1
wait_until 5000 test -s "$work/opened" || fail "Refer A Friend opened nothing"
product_encoded=$(printf '%s' "$site_scheme://$site_host/$product_path" | sed 's/:/%3A/g; s#/#%2F#g')
refer="$site_scheme://$site_host/${product_path}ssd.php?page=qxlv-refer-a-friend&taf1=Ann%20%26%20Bob%20%231&taf2=a%2Bb%3Dc%40x.org&taf3=Your%20Message%0D%0A&taf4=Zed%20100%25&taf5=z%40x.org&taf6=$product_encoded"
sleep 0.2
[ "$(cat "$work/opened")" = "$refer" ] || fail "refer address: $(cat "$work/opened") expected $refer"

# 6. A second start while the exit window is up: its refusal comes up above the exit window, which stays on
# top. Only a window manager keeps windows in layers, so openbox runs for this case alone.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
track "$wm"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 10000 wm_running || fail "openbox did not start"
sleep 0.3
"$program" >"$work/second-on-exit.log" 2>&1 &
second=$!
track "$second"
wait_until 10000 has_windows "$second" "$box_title_re" 1 || fail "the start beside the exit window showed no message"
box=$(windows "$second" "$box_title_re")
# Client windows bottom to top; the refusal must come after the exit window.
stacked_above() { # LOWER UPPER: both listed, UPPER later
    local id n=0 lower=0 upper=0
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr -d ','); do
        n=$((n + 1))
        [ $((id)) -eq "$1" ] && lower=$n
        [ $((id)) -eq "$2" ] && upper=$n
    done
    [ "$lower" -gt 0 ] && [ "$upper" -gt "$lower" ]
}
wait_until 3000 stacked_above "$exit_window" "$box" ||
    fail "the refusal is not above the exit window; bottom to top: $(xprop -root _NET_CLIENT_LIST_STACKING), exit window $(printf 0x%x "$exit_window"), refusal $(printf 0x%x "$box")"
echo "measured: refusal above the exit window; bottom to top: $(xprop -root _NET_CLIENT_LIST_STACKING | cut -d# -f2)"
shot 6-second-start-on-exit
answer_refusal "$second" "$box" "the start beside the exit window"
kill "$wm"
wait "$wm" 2>/dev/null
alive "$first" || fail "the first instance ended"
# Leaving, openbox may have put the exit window somewhere else.
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$exit_window")"
ex=$X ey=$Y

# 7. Exit ends the process with code 0 and leaves nothing behind.
rss_kb=$(awk '/VmHWM/ {print $2}' "/proc/$first/status")
echo "measured: peak resident memory of the running program: $((rss_kb / 1024)) MiB"
xdotool mousemove $((ex + 441)) $((ey + 196)) click 1
t0=$(now_ms)
wait_until 5000 gone "$first" || fail "Exit did not end the program"
echo "measured: Exit click (once xdotool returned) to process end: $(($(now_ms) - t0)) ms"
rc=$(exit_code "$first")
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
[ -z "$(xdotool search --onlyvisible --name "$caption_re" 2>/dev/null)" ] || fail "a window is left on screen"
[ ! -e "$XDG_RUNTIME_DIR/qx-ririvoz-idazi-vividu.lock" ] || fail "the single-instance lock is left behind"
echo "PASS"
