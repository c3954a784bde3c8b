#!/usr/bin/env bash
# Runs the Wayland check in a headless Weston and a D-Bus session of their own.
# Usage: wayland.sh GAME
set -euo pipefail
binary=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
weston_pid=
stop() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT
mkdir -m 700 "$work/runtime" "$work/game"
export XDG_RUNTIME_DIR=$work/runtime
socket=ruk-check
# Nothing of an X server may lend the game a way round Wayland.
unset DISPLAY WAYLAND_SOCKET
# The check reads the Czech names: a desktop's own language must not change them.
export LANGUAGE=cs
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 200); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
    echo "FAIL: Weston did not open its socket" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket
status=0
timeout -k 5 100 dbus-run-session -- /usr/bin/python3 "$here/wayland_play.py" "$binary" "$work/game" \
    || status=$?
if ((status != 0)); then
    echo "--- weston log" >&2
    tail -n 20 "$work/weston.log" >&2
fi
exit "$status"
