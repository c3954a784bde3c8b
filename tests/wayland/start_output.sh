#!/usr/bin/env bash
# Starts the game once on X11 (Xvfb) and once on Wayland (a headless Weston), each in a D-Bus session of its own run, and holds what each start prints.
# Usage: start_output.sh GAME
set -euo pipefail
binary=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=''
weston_pid=''
stop() {
    local pid
    for pid in $xvfb_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/x11" "$work/wayland"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET
export LANGUAGE=cs

# The X server picks a free display itself, so that no other server started at the same moment takes it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
socket=ruk-start-output
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 200); do
    [[ -s $work/display && -S $XDG_RUNTIME_DIR/$socket ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ! kill -0 "$weston_pid" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if [[ ! -s $work/display || ! -S $XDG_RUNTIME_DIR/$socket ]]; then
    echo "FAIL: the X server or Weston did not start" >&2
    cat "$work/xvfb.log" "$work/weston.log" >&2
    exit 1
fi
timeout -k 5 100 dbus-run-session -- /usr/bin/python3 "$here/start_output.py" "$binary" "$work" \
    ":$(head -n 1 "$work/display")" "$socket"
