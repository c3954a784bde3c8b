#!/bin/bash
# Real-window check: "Ano" in the quit question ends the game with status 0 at once, even with the new-game question still open under it.
set -u
source "$(dirname "$0")/common.sh"
run_under_xvfb "$@"

start_game "$1"

# Twips rectangles in the main window, and the quit question's "Ano" in its own window.
NEW_GAME=(4800 3840 615 975)
QUIT=(6600 4800 615 975)
QUIT_YES=(120 1200 975 375)
# Both questions open at this screen pixel; with no window manager it stays so.
QUESTION_AT=(352 229)
QUESTION_TITLE='Dotaz:'

questions_open() {
    timeout 5 "$XDOTOOL" search --onlyvisible --name "^${QUESTION_TITLE}\$" 2>/dev/null | grep -c .
}

has_questions() { # count
    [[ $(questions_open) -eq $1 ]]
}

describe_window() { # id
    local name
    name=$("$XDOTOOL" getwindowname "$1" 2>/dev/null)
    echo "'$name' $("$XDOTOOL" getwindowgeometry "$1" 2>/dev/null | tr -s '\n ' ' ')"
}

click_main "Nová hra" "${NEW_GAME[@]}"
poll 5 has_questions 1 || fail "clicking 'Nová hra' did not open one '$QUESTION_TITLE' window (open: $(questions_open))"

click_main "Konec" "${QUIT[@]}"
poll 5 has_questions 2 || fail "clicking 'Konec' did not open a second '$QUESTION_TITLE' window (open: $(questions_open))"

read -r dx dy <<<"$(centre_px "${QUIT_YES[@]}")"
yes_x=$((QUESTION_AT[0] + dx))
yes_y=$((QUESTION_AT[1] + dy))
"$XDOTOOL" mousemove "$yes_x" "$yes_y" || fail "xdotool could not move to screen pixel $yes_x,$yes_y"
# Named now, in case the click does not end the game: which window took it.
under=$("$XDOTOOL" getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
under_text=$(describe_window "$under")
"$XDOTOOL" click 1 || fail "xdotool could not click at screen pixel $yes_x,$yes_y"

main_window_gone() {
    ! timeout 5 "$XDOTOOL" search --onlyvisible --name "^${MAIN_TITLE}\$" >/dev/null 2>&1
}
if ! poll 5 main_window_gone; then
    fail "the main window still shows 5 s after 'Ano' of the quit question at screen pixel $yes_x,$yes_y; the window there was $under_text"
fi
# The windows go at once; the process may take longer, since under the sanitizers the leak
# check at exit reads through all its memory, which takes seconds on a busy machine.
poll 60 game_gone || fail "the game still runs 60 s after 'Ano' of the quit question hid its windows"
wait "$GAME_PID"
status=$?
GAME_PID=
show_game_messages
((status == 0)) || fail "the game ended with status $status after 'Ano' of the quit question, expected 0"
echo "the quit question's 'Ano' ended the game with status 0"
