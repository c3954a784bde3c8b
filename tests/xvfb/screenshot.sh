#!/bin/bash
# Writes a PNG of the game's main window as it looks at the start, for the documentation: screenshot.sh PATH_TO_RUK OUTPUT.png
set -u
source "$(dirname "$0")/common.sh"
[[ $# -eq 2 ]] || fail "usage: $(basename "$0") PATH_TO_RUK_BINARY OUTPUT.png"
# Made absolute before the game's scratch directory becomes the working one.
output=$(realpath -m -- "$2")
[[ -d $(dirname "$output") ]] || fail "no directory for $output"
run_under_xvfb "$1" "$output"

start_game "$1"
# Off the window, so no button is drawn as hovered.
"$XDOTOOL" mousemove 0 0 || fail "xdotool could not move the pointer"
settle "$WORK/main.png" || fail "the board and counts did not settle within 5 s"
sleep 1
shoot "$WORK/main.png"
cp "$WORK/main.png" "$output" || fail "cannot write $output"
stop_game
echo "wrote $output"
