#!/usr/bin/env bash
# The real program under Xvfb when its surroundings are broken: settings that are garbage, a folder in place of
# the settings file, settings and runtime folders that cannot be made, a lock left by a killed instance, and
# two starts at the same moment. Each time the program starts (or refuses) as it should, ends with 0 through
# its exit window, and never hangs.
# Usage: fault_starts.sh PROGRAM WM_CLOSE
set -uo pipefail

program=$1 wm_close=$2
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
caption_re="^QX Ririvoz Idazi Vividu v${version//./\\.}\$"
box_title_re='^QX Ririvoz Idazi Vividu$'
app=qx-ririvoz-idazi-vividu

# shellcheck source=tools/x11-session.sh
. "$(dirname "$0")/../../tools/x11-session.sh"

scenario=start
fail() {
    echo "FAIL ($scenario): $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -20 "$log"; } >&2
    done
    exit 1
}

# A fresh desktop for each case: settings, runtime and temporary folders of its own, a browser that opens nothing.
fresh() {
    scenario=$1
    local home=$work/$1
    mkdir -p "$home/config" "$home/tmp" "$home/bin"
    mkdir -m 700 "$home/runtime"
    printf '#!/bin/sh\n' >"$home/bin/xdg-open"
    chmod +x "$home/bin/xdg-open"
    export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime TMPDIR=$home/tmp PATH=$home/bin:$base_path
    settings_file=$XDG_CONFIG_HOME/$app/$app.conf
    echo "case: $1"
}

# launch NAME: starts the program in the background; its pid lands in $launched.
launch() {
    "$program" >"$work/$scenario-$1.log" 2>&1 &
    launched=$!
    track "$launched"
}

# The main window alone on screen, no message box.
expect_main_window() { # PID
    wait_until 15000 has_windows "$1" "$caption_re" 1 || fail "no main window within 15 s"
    sleep 0.3
    [ "$(count_windows "$1" '.*')" -eq 1 ] ||
        fail "expected only the main window, found: $(windows "$1" '.*' | xargs -r -n1 xdotool getwindowname)"
}

# Closes the main window and then the exit window; the process must end with 0.
end_through_exit_window() { # PID
    local main exit_window
    main=$(windows "$1" "$caption_re")
    "$wm_close" "$main" || fail "could not close the main window"
    other() { windows "$1" "$caption_re" | grep -vx "$main"; }
    other_shown() { [ -n "$(other "$1")" ]; }
    wait_until 10000 other_shown "$1" || fail "no exit window after closing the main window"
    exit_window=$(other "$1")
    "$wm_close" "$exit_window" || fail "could not close the exit window"
    wait_until 10000 gone "$1" || fail "the program did not end after its exit window closed"
    wait "$1"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "the program ended with $rc"
}

# A refused start shows only "Application is already running" and ends with 0 after OK.
expect_refusal() { # PID
    wait_until 15000 has_windows "$1" "$box_title_re" 1 || fail "the refused start showed no message"
    [ "$(count_windows "$1" '.*')" -eq 1 ] || fail "the refused start shows more than its message"
    local box
    box=$(windows "$1" "$box_title_re")
    xdotool windowfocus "$box"
    sleep 0.2
    xdotool key Return
    wait_until 10000 gone "$1" || fail "the refused start did not end after OK"
    wait "$1"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "the refused start ended with $rc"
}

base_path=$PATH
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
start_private_display || fail "Xvfb did not start"

# Settings that are garbage: read as no stored date, so no question; the program runs and ends as usual.
fresh garbage-settings
mkdir -p "$(dirname "$settings_file")"
{
    head -c 2048 /dev/urandom
    printf '\n[Settings\nDuration=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\n[Settings]\nDuration=31/02/20xx\n\0\0=\n'
} >"$settings_file"
launch first
expect_main_window "$launched"
end_through_exit_window "$launched"

# A folder where the settings file should be: nothing can be read or written there.
fresh settings-file-is-a-folder
mkdir -p "$settings_file"
launch first
expect_main_window "$launched"
end_through_exit_window "$launched"
[ -d "$settings_file" ] || fail "the folder in place of the settings file was touched"

# Settings file that cannot be read (only meaningful when not running as root, who reads it all the same).
if [ "$(id -u)" -ne 0 ]; then
    fresh settings-unreadable
    mkdir -p "$(dirname "$settings_file")"
    printf '[Settings]\nDuration=2000-01-01\n' >"$settings_file"
    chmod 000 "$settings_file"
    launch first
    expect_main_window "$launched"
    end_through_exit_window "$launched"
fi

# A settings folder that cannot be made (its parent is a file, which stops root as well).
fresh settings-folder-cannot-be-made
: >"$work/settings-folder-cannot-be-made/not-a-folder"
export XDG_CONFIG_HOME=$work/settings-folder-cannot-be-made/not-a-folder/config
launch first
expect_main_window "$launched"
end_through_exit_window "$launched"

# A runtime folder that cannot be made: the lock goes below the temporary folder (Qt's own fallback for the
# runtime folder, or the program's) and still keeps a second start out.
fresh runtime-folder-cannot-be-made
: >"$work/runtime-folder-cannot-be-made/not-a-folder"
export XDG_RUNTIME_DIR=$work/runtime-folder-cannot-be-made/not-a-folder/runtime
launch first
first=$launched
expect_main_window "$first"
lock_in_tmp() { [ -n "$(find "$TMPDIR" -name "$app*.lock" 2>/dev/null)" ]; }
lock_in_tmp || fail "no lock below the temporary folder"
launch second
expect_refusal "$launched"
end_through_exit_window "$first"
! lock_in_tmp || fail "the lock below the temporary folder is left behind"

# A lock left by an instance that was killed does not keep the next start out.
fresh stale-lock
launch killed
expect_main_window "$launched"
[ -e "$XDG_RUNTIME_DIR/$app.lock" ] || fail "no lock in the runtime folder"
kill -9 "$launched"
wait "$launched" 2>/dev/null
[ -e "$XDG_RUNTIME_DIR/$app.lock" ] || fail "the killed instance's lock vanished; nothing stale to test"
launch next
expect_main_window "$launched"
end_through_exit_window "$launched"
[ ! -e "$XDG_RUNTIME_DIR/$app.lock" ] || fail "the lock is left behind"

# Two starts at the same moment, several times: exactly one main window survives, the other start is refused.
for round in 1 2 3 4 5; do
    fresh "two-at-once-$round"
    "$program" >"$work/$scenario-a.log" 2>&1 &
    a=$!
    "$program" >"$work/$scenario-b.log" 2>&1 &
    b=$!
    track "$a" "$b"
    both_shown() {
        [ $(($(count_windows "$a" "$caption_re") + $(count_windows "$b" "$caption_re"))) -ge 1 ] &&
            [ $(($(count_windows "$a" "$box_title_re") + $(count_windows "$b" "$box_title_re"))) -ge 1 ]
    }
    wait_until 15000 both_shown || fail "expected one main window and one refusal"
    if has_windows "$a" "$caption_re" 1; then
        survivor=$a refused=$b
    else
        survivor=$b refused=$a
    fi
    expect_refusal "$refused"
    expect_main_window "$survivor"
    end_through_exit_window "$survivor"
done

echo "PASS"
