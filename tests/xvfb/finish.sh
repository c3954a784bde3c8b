#!/bin/bash
# Real-window check: a stray temporary file goes at the start; "Finish", a Czech name typed over the proposed one, "Ok": the top five shows it in red and nej1.dat holds the score and the name.
set -u
source "$(dirname "$0")/common.sh"
run_under_xvfb "$@"

# What a save killed in its last instants leaves, and a player's file that only looks like it.
STRAY=.nej1.dat.ruk-k1ll3d~
KEPT=nej1.dat.k1ll3d~
printf 'part of a score\r\n' >"$RUK_XVFB_WORK/$STRAY"
printf 'the player\x27s own\r\n' >"$RUK_XVFB_WORK/$KEPT"

start_game "$1"
[[ ! -e $WORK/$STRAY ]] || fail "the game started and left the stray temporary file $STRAY"
[[ -f $WORK/$KEPT ]] || fail "the game removed the player's file $KEPT at its start"

# Twips rectangles: "Finish" in the main window, the name window's "Ok", the top five's first name.
FINISH=(4920 3360 2055 375)
NAME_OK=(480 840 1815 255)
# Name labels only as far as the score labels begin, whose red digits would count too.
FIRST_NAME=(480 120 2880 255)
THIRD_NAME=(480 600 2880 255)
NAME_TITLE='Jméno'
TOP_TITLE='Tabulka 5 nejlepších:'
# Typed with the keyboard, so the name goes through the X keymap and code page 1250 on its way.
PLAYER='Pepa Novák'
# The designed board: 42 X and 39 O once the counts have ticked.
START_SCORE=3

find_window() { # title-regex variable
    local wid
    wid=$(timeout 5 "$XDOTOOL" search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $wid ]] || return 1
    printf -v "$2" '%s' "$wid"
}

click_in() { # window name x y width height
    local wid=$1 name=$2 x y
    shift 2
    read -r x y <<<"$(centre_px "$@")"
    "$XDOTOOL" mousemove --window "$wid" "$x" "$y" click 1 \
        || fail "xdotool could not click '$name' at window pixel $x,$y"
}

settle "$WORK/main.png" || fail "the board and counts did not settle within 5 s"

click_in "$MAIN_WID" "Finish" "${FINISH[@]}"
NAME_WID=
poll 10 find_window "^${NAME_TITLE}\$" NAME_WID || fail "'Finish' did not open a window titled '$NAME_TITLE'"

# "á" gets a key of its own while the game is connected (with no client left, the server would
# reset the map). Without one, xdotool lends a spare key for each press and takes it back at once,
# and a game slow to read the changed map gets the press after the key has lost its letter.
free_key=$(/usr/bin/xmodmap -pke | awk 'NF == 3 && $2 >= 9 { print $2; exit }')
[[ -n $free_key ]] || fail "the X server's keyboard map has no free key for 'á'"
/usr/bin/xmodmap -e "keycode $free_key = aacute Aacute" || fail "xmodmap could not map 'á'"

# The name box has the focus and holds "NONAME"; select it all and type over it.
sleep 0.3
"$XDOTOOL" key --clearmodifiers ctrl+a || fail "xdotool could not select the proposed name"
"$XDOTOOL" type --delay 30 "$PLAYER" || fail "xdotool could not type the name"
sleep 0.3
click_in "$NAME_WID" "Ok" "${NAME_OK[@]}"

TOP_WID=
poll 10 find_window "^ *${TOP_TITLE}\$" TOP_WID || fail "'Ok' did not open a window titled '$TOP_TITLE'"
name_gone() { ! find_window "^${NAME_TITLE}\$" _unused; }
poll 5 name_gone || fail "the name window is still open after 'Ok'"
title=$("$XDOTOOL" getwindowname "$TOP_WID")
[[ $title == "                      $TOP_TITLE" ]] || fail "the top five is titled '$title', expected 22 blanks and '$TOP_TITLE'"

[[ -f $WORK/nej1.dat ]] || fail "no nej1.dat in the game's working directory (found: $(ls "$WORK"))"
mapfile -t lines < <(iconv -f CP1250 -t UTF-8 "$WORK/nej1.dat" | tr -d '\r')
[[ ${#lines[@]} -eq 4 ]] || fail "nej1.dat holds ${#lines[@]} lines, expected 4: ${lines[*]}"
[[ ${lines[0]} == "$START_SCORE" ]] || fail "nej1.dat holds the score '${lines[0]}', expected $START_SCORE"
[[ ${lines[1]} == "$PLAYER" ]] || fail "nej1.dat holds the name '${lines[1]}', expected '$PLAYER'"
[[ ${lines[2]} =~ ^[0-9]{2}-[0-9]{2}-[0-9]{4}$ ]] || fail "nej1.dat holds the date '${lines[2]}'"
[[ ${lines[3]} =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "nej1.dat holds the time '${lines[3]}'"

# The first row now shows the typed name in red over the main window's blue background.
red_pixels() { # rectangle
    "$CONVERT" "$WORK/top.png[$(crop_of "$@")]" +repage \
        -fx '(r>0.7&&g<0.3&&b<0.3)?1:0' -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
red_right_end() { # rectangle
    "$CONVERT" "$WORK/top.png[$(crop_of "$@")]" +repage \
        -fx '(r>0.7&&g<0.3&&b<0.3)?1:0' -trim -format '%[fx:page.x+w]' info: 2>/dev/null
}
shown_name() {
    "$IMPORT" -silent -window "$TOP_WID" "png:$WORK/top.png" 2>/dev/null || return 1
    (($(red_pixels "${FIRST_NAME[@]}") > 60 && $(red_pixels "${THIRD_NAME[@]}") > 60))
}
poll 5 shown_name || fail "the top five shows no red names in rows 1 and 3"
# Place 3 has no file and keeps "NONAME"; the typed name is wider, so its red reaches further right.
first_end=$(red_right_end "${FIRST_NAME[@]}")
third_end=$(red_right_end "${THIRD_NAME[@]}")
((first_end > third_end + 5)) \
    || fail "the first row's red name ends at pixel $first_end, 'NONAME' in row 3 at $third_end: it does not look like '$PLAYER'"

game_gone && fail "the game ended after finishing"
find_main_window || fail "the main window went away after finishing"
stop_game
echo "finished as '$PLAYER' with score $START_SCORE: nej1.dat and the top five show it"
