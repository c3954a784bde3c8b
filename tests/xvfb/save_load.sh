#!/bin/bash
# Real-window check: a game saved through "Uložit hru" comes back through "Načíst hru" after an edge click changed the board, counts and all.
set -u
source "$(dirname "$0")/common.sh"
run_under_xvfb "$@"

start_game "$1"

# Twips rectangles: the main window's buttons, and "Ok" in either dialog.
SAVE_BUTTON=(6000 3840 615 975)
LOAD_BUTTON=(5400 3840 615 975)
COMMAND15=(2640 1440 375 375)
DIALOG_OK=(4680 120 1335 375)
SAVE_TITLE='Uložit jako'
LOAD_TITLE='Otevřít uloženou hru'
# The nine columns of cells, less the top pixel row that the arrow row touches.
BOARD=$(crop_of 960 $((1800 + TWIPS_PER_PIXEL)) $((8 * 360 + 255)) $((8 * 360 + 240)))
START_COLUMN=XXOXXOXOO
TURNED_COLUMN=OOXOOXOXX
SAVED=$WORK/Pozice.sav

click_in() { # window name x y width height
    local wid=$1 name=$2 x y
    shift 2
    read -r x y <<<"$(centre_px "$@")"
    "$XDOTOOL" mousemove --window "$wid" "$x" "$y" click 1 \
        || fail "xdotool could not click '$name' at pixel $x,$y of window $wid"
}

DIALOG_WID=
find_dialog() { # title
    DIALOG_WID=$(timeout 5 "$XDOTOOL" search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $DIALOG_WID ]]
}

dialog_gone() { # title
    ! find_dialog "$1"
}

# Opens a dialog with a main-window button and confirms the proposed name.
confirm_dialog() { # title button...
    local title=$1
    shift
    click_in "$MAIN_WID" "$title" "$@"
    poll 5 find_dialog "$title" || fail "no window '$title' after clicking its button"
    click_in "$DIALOG_WID" "Ok in $title" "${DIALOG_OK[@]}"
    poll 5 dialog_gone "$title" || fail "'$title' is still open after its Ok"
}

settle "$WORK/start.png" "$START_COLUMN" || fail "the start board did not settle"

confirm_dialog "$SAVE_TITLE" "${SAVE_BUTTON[@]}"
[[ -f $SAVED ]] || fail "no Pozice.sav in the working directory after saving"
size=$(stat -c %s "$SAVED")
((size == 261)) || fail "Pozice.sav holds $size bytes, expected 261"
line2=$(sed -n 2p "$SAVED")
[[ $line2 == $' Verze 1.0\r' ]] || fail "line 2 of Pozice.sav reads '$line2'"

click_in "$MAIN_WID" "Command15" "${COMMAND15[@]}"
settle "$WORK/turned.png" "$TURNED_COLUMN" || fail "column 6 did not turn over (reads $(read_column "$WORK/turned.png" 6))"
n=$(pixels_differing "$WORK/start.png" "$WORK/turned.png" "$BOARD")
((n > 0)) || fail "the board looks the same after the edge click"

confirm_dialog "$LOAD_TITLE" "${LOAD_BUTTON[@]}"
settle "$WORK/loaded.png" "$START_COLUMN" || fail "after loading column 6 reads $(read_column "$WORK/loaded.png" 6), expected $START_COLUMN"
for g in "$BOARD" "${COUNTS[@]}"; do
    n=$(pixels_differing "$WORK/start.png" "$WORK/loaded.png" "$g")
    ((n == 0)) || fail "after loading, $n pixels at $g differ from the saved game"
done

stop_game
echo "saved, changed, loaded: board and counts are back"
