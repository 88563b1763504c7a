#!/usr/bin/env bash
# under_window_manager.sh <command...>: runs the command on a screen of its own, a virtual X
# server of 1024 x 768 pixels at 96 dots an inch whose windows openbox frames, with Qt's xcb
# platform; stops both when the command ends and exits with its status.
set -euo pipefail
work=$(mktemp -d)
pids=()
stop() {
    for pid in "${pids[@]}"; do
        # A test may have stopped the window manager to make it late.
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

# waiting_for <file> <what>: until the file has something in it, ten seconds at most.
waiting_for() {
    for _ in $(seq 1000); do
        [ -s "$1" ] && return 0
        sleep 0.01
    done
    echo "under_window_manager.sh: $2 did not start" >&2
    exit 1
}

# The server takes a free display and writes its number. Nothing draws with OpenGL, and without
# it the server starts in half the time.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -extension GLX 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
waiting_for "$work/display" Xvfb
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable --startup "sh -c 'echo up > $work/wm'" >"$work/openbox.log" 2>&1 &
pids+=($!)
# A test makes the window manager late by stopping it for a while.
export KV_WINDOW_MANAGER_PID=$!
waiting_for "$work/wm" openbox

# The file dialogs remember their folders and history (Qt's QtProject.conf) in a folder of this
# run's own: the user's, shared by every run, would send a dialog to another run's folder.
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$@"
