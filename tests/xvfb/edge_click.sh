#!/bin/bash
# Real-window check: a click on the arrow above column 6 turns that column over on screen, moves the counts, and a second click restores the picture.
set -u
source "$(dirname "$0")/common.sh"
run_under_xvfb "$@"

start_game "$1"

# Places stay in twips, as the game lays them out; pixels come only from crop_of and centre_px.
COMMAND15=(2640 1440 375 375)
COLUMN6=$(crop_of 2760 1815 255 $((8 * 360 + 240)))
COLUMNS1TO5=$(crop_of 960 1815 $((4 * 360 + 255)) $((8 * 360 + 240)))
COLUMNS7TO9=$(crop_of 3120 1815 $((2 * 360 + 255)) $((8 * 360 + 240)))
declare -A COUNT_NAME=([$X_COUNT]="X count" [$O_COUNT]="O count" [$SCORE]="score")
START_COLUMN=XXOXXOXOO
TURNED_COLUMN=OOXOOXOXX

click_command15() {
    local x y
    read -r x y <<<"$(centre_px "${COMMAND15[@]}")"
    "$XDOTOOL" mousemove --window "$MAIN_WID" "$x" "$y" click 1 \
        || fail "xdotool could not click at window pixel $x,$y"
}

settle "$WORK/before.png" "$START_COLUMN"
column=$(read_column "$WORK/before.png" 6)
[[ $column == "$START_COLUMN" ]] \
    || fail "at the start column 6 reads $column from the top, expected $START_COLUMN"

click_command15
settle "$WORK/after.png" "$TURNED_COLUMN"
column=$(read_column "$WORK/after.png" 6)
[[ $column == "$TURNED_COLUMN" ]] \
    || fail "after one click on the arrow above column 6 it reads $column, expected $TURNED_COLUMN"
for g in "$COLUMNS1TO5" "$COLUMNS7TO9"; do
    n=$(pixels_differing "$WORK/before.png" "$WORK/after.png" "$g")
    ((n == 0)) || fail "the arrow above column 6 also changed $n pixels of the board at $g (outside column 6)"
done
# Five X become O and four O become X, so every count moves.
for g in "${COUNTS[@]}"; do
    n=$(pixels_differing "$WORK/before.png" "$WORK/after.png" "$g")
    ((n > 0)) || fail "the ${COUNT_NAME[$g]} at $g looks the same after column 6 turned over"
done

click_command15
back_to_start() {
    shoot "$WORK/again.png"
    local g
    for g in "$COLUMN6" "${COUNTS[@]}"; do
        (($(pixels_differing "$WORK/before.png" "$WORK/again.png" "$g") == 0)) || return 1
    done
}
poll 5 back_to_start
n=$(pixels_differing "$WORK/before.png" "$WORK/again.png" "$COLUMN6")
((n == 0)) || fail "after a second click column 6 differs from the start in $n pixels (reads $(read_column "$WORK/again.png" 6))"
for g in "${COUNTS[@]}"; do
    n=$(pixels_differing "$WORK/before.png" "$WORK/again.png" "$g")
    ((n == 0)) || fail "after a second click the ${COUNT_NAME[$g]} differs from the start in $n pixels"
done

stop_game
echo "column 6 turned over and back; counts followed"
