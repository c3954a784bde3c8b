#!/usr/bin/env bash
# Runs the screen-reader check in an X server and a D-Bus session of its own.
set -euo pipefail
binary=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
timeout -k 5 100 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_play.py" "$binary" "$work"
