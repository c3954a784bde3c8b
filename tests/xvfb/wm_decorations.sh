#!/bin/bash
# Real-window check: under openbox and icewm each window's frame offers only what its design allows, and only the designed windows have a task bar entry; screenshots of the frames for a human look.
set -u
source "$(dirname "$0")/common.sh"

XPROP=/usr/bin/xprop
XWININFO=/usr/bin/xwininfo
MANAGERS=(openbox icewm)

# Outside: one fresh X server per manager, the screenshots kept where the caller wants them.
if [[ -z ${RUK_XVFB_INNER:-} ]]; then
    [[ $# -ge 1 ]] || fail "usage: $(basename "$0") PATH_TO_RUK_BINARY [SCREENSHOT_FOLDER]"
    shots=$(realpath -m -- "${2:-$PWD/wm_decorations}")
    mkdir -p "$shots" || fail "cannot make $shots"
    status=0
    for manager in "${MANAGERS[@]}"; do
        command -v "$manager" >/dev/null || fail "$manager is not installed"
        (RUK_WM=$manager run_under_xvfb "$1" "$shots") || status=1
    done
    [[ $status -eq 0 ]] && echo "frames of both managers in $shots"
    exit "$status"
fi

MANAGER=$RUK_WM
SHOTS=$2
# Openbox reads only move and resize from the Motif functions and keeps its
# minimise and close buttons on every framed window; it withdraws maximise
# only from a window whose size is fixed.
case $MANAGER in
openbox) KEEPS_BUTTONS=yes ;;
*) KEEPS_BUTTONS=no ;;
esac

# What each window's design asks of its frame, as _MOTIF_WM_HINTS reads
# (flags, functions, decorations, input mode, status). Functions: 0x2 resize,
# 0x4 move. Decorations: 0x2 border, 0x4 resize handles, 0x8 title bar; no
# menu, minimise or maximise, as no window has a control box.
FIXED_HINTS='0x3, 0x4, 0xa, 0x0, 0x0'
SIZABLE_HINTS='0x3, 0x6, 0xe, 0x0, 0x0'
NO_BORDER_HINTS='0x3, 0x4, 0x0, 0x0, 0x0'

# Main window buttons, twips rectangles.
HELP=(4920 2640 2055 375)
MUSIC=(4920 3000 2055 375)
FINISH=(4920 3360 2055 375)
NEW_GAME=(4800 3840 615 975)
LOAD=(5400 3840 615 975)
SAVE=(6000 3840 615 975)
CLOCK=(6600 3840 615 975)
LAUNCHER=(4800 4800 615 975)
HISTORY=(5400 4800 615 975)
ABOUT=(6000 4800 615 975)
QUIT=(6600 4800 615 975)
# The ways out of the other windows, and the buttons that lead on.
NAME_OK=(480 840 1815 255)
TOP_OTHERS=(240 1560 2415 255)
TOP_OK=(3000 1560 1335 255)
OTHERS_NEXT=(240 720 1215 375)
ERROR_OK=(240 840 1815 255)
NEW_GAME_NO=(1320 960 975 375)
QUIT_NO=(1320 1200 975 375)
DIALOG_OK=(4680 120 1335 375)
DIALOG_CANCEL=(4680 480 1335 375)
LAUNCHER_BACK=(120 3840 2055 375)
CLOCK_OK=(1560 1440 1455 255)
HELP_BACK=(120 2640 1935 375)
HISTORY_OK=(480 3120 4455 375)
ABOUT_OK=(3600 3240 1260 345)

# Kept out of the task bar, and so out of pagers too; the others keep their entry.
SKIP_STATES=(_NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER)

MANAGER_PID=
stop_all() {
    stop_game
    if [[ -n $MANAGER_PID ]] && kill -0 "$MANAGER_PID" 2>/dev/null; then
        kill "$MANAGER_PID" 2>/dev/null
        wait "$MANAGER_PID" 2>/dev/null
    fi
    MANAGER_PID=
}

manager_ready() {
    "$XPROP" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_manager() {
    # Its own home, so no setting of the person running the check counts.
    mkdir -p "$RUK_XVFB_WORK/home"
    HOME=$RUK_XVFB_WORK/home "$MANAGER" >"$RUK_XVFB_WORK/manager.log" 2>&1 &
    MANAGER_PID=$!
    poll 10 manager_ready || fail "$MANAGER did not take over the screen within 10 s: $(cat "$RUK_XVFB_WORK/manager.log")"
}

property() { # window name
    "$XPROP" -id "$1" "$2" 2>/dev/null | sed -n "s/^$2([^)]*) = //p"
}

# The manager writes the allowed actions once it has framed the window.
has_allowed_actions() { # window
    [[ -n $(property "$1" _NET_WM_ALLOWED_ACTIONS) ]] && [[ -n $(property "$1" _NET_FRAME_EXTENTS) ]]
}

find_window() { # title-regex
    FOUND=$(timeout 5 "$XDOTOOL" search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [[ -n $FOUND ]]
}

wait_window() { # title-regex description
    FOUND=
    poll 10 find_window "$1" || fail "$MANAGER: no window '$2' within 10 s"
    poll 5 has_allowed_actions "$FOUND" || fail "$MANAGER: did not frame '$2' within 5 s"
}

# The frame as the player sees it: the window plus what the manager drew round it.
shoot_frame() { # window file
    local x y w h l r t b
    x=$("$XWININFO" -id "$1" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$("$XWININFO" -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$("$XWININFO" -id "$1" | sed -n 's/^ *Width: *//p')
    h=$("$XWININFO" -id "$1" | sed -n 's/^ *Height: *//p')
    IFS=', ' read -r l r t b <<<"$(property "$1" _NET_FRAME_EXTENTS)"
    "$IMPORT" -silent -window root "png:$RUK_XVFB_WORK/root.png" 2>/dev/null \
        || fail "screenshot of the screen failed"
    "$CONVERT" "$RUK_XVFB_WORK/root.png" \
        -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2" \
        || fail "cannot crop the frame into $2"
}

# A window in the task bar asks for neither state, one kept out of it for both.
check_taskbar() { # window name listed
    local id=$1 name=$2 listed=$3 state atom
    state=$(property "$id" _NET_WM_STATE)
    note "$MANAGER: '$name' _NET_WM_STATE: ${state:-none}"
    for atom in "${SKIP_STATES[@]}"; do
        if [[ $listed == yes ]]; then
            [[ $state != *"$atom"* ]] || fail "$MANAGER: '$name' keeps a task bar entry by design, but asks for $atom: $state"
        else
            [[ $state == *"$atom"* ]] || fail "$MANAGER: '$name' is kept out of the task bar by design, but lacks $atom: ${state:-none}"
        fi
    done
}

click_in() { # window name x y width height
    local wid=$1 name=$2 x y
    shift 2
    read -r x y <<<"$(centre_px "$@")"
    "$XDOTOOL" mousemove --window "$wid" "$x" "$y" click 1 \
        || fail "xdotool could not click '$name' at pixel $x,$y of window $wid"
}

viewable() { # window
    "$XWININFO" -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

not_viewable() { # window
    ! viewable "$1"
}

# A window's place and size on the screen: x y width height.
place_of() { # window
    "$XWININFO" -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

at_place() { # window "x y width height"
    [[ $(place_of "$1") == "$2" ]]
}

# The child of the root that holds a window: the frame the manager put it in.
frame_of() { # window
    local id root parent
    id=$(printf '0x%x' "$1")
    root=$("$XWININFO" -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    while :; do
        parent=$("$XWININFO" -id "$id" -tree 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [[ -n $parent ]] || return 1
        [[ $parent == "$root" ]] && break
        id=$parent
    done
    echo "$id"
}

# Whether the first window lies above the second on the screen. xwininfo
# lists the root's children top first; a manager's own stacking list
# (IceWM's) may not follow a raise.
stacked_above() { # upper lower
    local upper lower order
    upper=$(frame_of "$1") && lower=$(frame_of "$2") || return 1
    order=$("$XWININFO" -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | tr '\n' ' ')
    [[ " $order" =~ \ $upper\ (.*\ )?$lower\  ]]
}

# A click on the main window's title bar, as a player brings it to the front.
click_main_title() {
    local x y
    x=$("$XWININFO" -id "$MAIN_WID" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$("$XWININFO" -id "$MAIN_WID" | sed -n 's/^ *Absolute upper-left Y: *//p')
    "$XDOTOOL" mousemove $((x + 100)) $((y - 8)) click 1 mousemove 0 0 \
        || fail "xdotool could not click the main window's title bar"
}

# Closes a window through its own button and waits until it is gone.
close_by() { # window name button-rectangle...
    local id=$1 name=$2
    shift 2
    click_in "$id" "the way out of '$name'" "$@"
    poll 5 not_viewable "$id" || fail "$MANAGER: '$name' is still shown after its button"
}

# Opens a window with a button of another one and checks its task bar state.
open_and_check() { # opener-window button-name title-regex name listed rectangle...
    local opener=$1 button=$2 title=$3 name=$4 listed=$5
    shift 5
    click_in "$opener" "$button" "$@"
    wait_window "$title" "$name"
    check_taskbar "$FOUND" "$name" "$listed"
}

# Checks one window: the hints it sent, what the manager concluded from them, and its frame.
check_window() { # window name expected-hints resizable framed
    local id=$1 name=$2 hints=$3 resizable=$4 framed=$5 got actions extents
    got=$(property "$id" _MOTIF_WM_HINTS)
    [[ $got == "$hints" ]] || fail "$MANAGER: '$name' sent _MOTIF_WM_HINTS $got, expected $hints"
    actions=$(property "$id" _NET_WM_ALLOWED_ACTIONS)
    extents=$(property "$id" _NET_FRAME_EXTENTS)
    note "$MANAGER: '$name' allowed actions: $actions; frame $extents"
    if [[ $KEEPS_BUTTONS == no || $resizable == no ]]; then
        [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && fail "$MANAGER offers to maximise '$name': $actions"
    fi
    if [[ $KEEPS_BUTTONS == no ]]; then
        [[ $actions == *_NET_WM_ACTION_MINIMIZE* ]] && fail "$MANAGER offers to minimise '$name': $actions"
        [[ $actions == *_NET_WM_ACTION_CLOSE* ]] && fail "$MANAGER offers to close '$name', which has no close button: $actions"
    fi
    if [[ $resizable == yes ]]; then
        [[ $actions == *_NET_WM_ACTION_RESIZE* ]] || fail "$MANAGER does not let the player resize '$name': $actions"
    else
        # The size hints are what keeps maximise away under managers that
        # read no Motif functions.
        local sizes min max
        sizes=$("$XPROP" -id "$id" WM_NORMAL_HINTS 2>/dev/null)
        min=$(sed -n 's/^.*program specified minimum size: //p' <<<"$sizes")
        max=$(sed -n 's/^.*program specified maximum size: //p' <<<"$sizes")
        [[ -n $min && $min == "$max" ]] \
            || fail "'$name' has a fixed size but asks for at least '$min' and at most '$max'"
        [[ $actions == *_NET_WM_ACTION_RESIZE* ]] && fail "$MANAGER lets the player resize '$name': $actions"
    fi
    if [[ $framed == yes ]]; then
        [[ $extents != '0, 0, 0, 0' ]] || fail "$MANAGER drew no frame round '$name'"
    else
        [[ $extents == '0, 0, 0, 0' ]] || fail "$MANAGER drew a frame ($extents) round '$name', which has no border"
    fi
    shoot_frame "$id" "$SHOTS/$MANAGER-$name.png"
}

start_manager
start_game "$1"
trap stop_all EXIT
poll 5 has_allowed_actions "$MAIN_WID" || fail "$MANAGER did not frame the main window within 5 s"
# Off every window, so no button is drawn as hovered.
"$XDOTOOL" mousemove 0 0
check_window "$MAIN_WID" Form1 "$FIXED_HINTS" no yes
check_taskbar "$MAIN_WID" Form1 yes

click_main Hudba "${MUSIC[@]}"
wait_window '^Form8$' Form8
MUSIC_WID=$FOUND
check_window "$MUSIC_WID" Form8 "$NO_BORDER_HINTS" no no
check_taskbar "$MUSIC_WID" Form8 no
# It has no title bar to drag it off the board by, so the main window must
# come above it again; a window transient for the main window never would.
[[ -z $(property "$MUSIC_WID" WM_TRANSIENT_FOR) ]] \
    || fail "'Form8' is transient for $(property "$MUSIC_WID" WM_TRANSIENT_FOR), so it may stay above the board"
click_main_title
poll 5 stacked_above "$MAIN_WID" "$MUSIC_WID" \
    || fail "$MANAGER keeps 'Form8' above the main window after a click on its title bar"

click_main Finish "${FINISH[@]}"
wait_window '^Jméno$' Form9
NAME_WID=$FOUND
check_window "$NAME_WID" Form9 "$FIXED_HINTS" no yes
check_taskbar "$NAME_WID" Form9 no

# Openbox lets the player minimise a window that has no task bar entry to
# come back from; "Finish" brings it back.
if [[ $MANAGER == openbox ]]; then
    name_place=$(place_of "$NAME_WID")
    "$XDOTOOL" windowminimize "$NAME_WID" || fail "xdotool could not minimise 'Jméno'"
    poll 5 not_viewable "$NAME_WID" || fail "openbox did not minimise 'Jméno'"
    click_main Finish "${FINISH[@]}"
    poll 5 viewable "$NAME_WID" || fail "'Finish' did not bring the minimised 'Jméno' back"
    # Openbox grows the frame back from the task bar over a few frames after it maps the window;
    # a click before the window is back in its place lands beside "Ok".
    poll 5 at_place "$NAME_WID" "$name_place" \
        || fail "'Jméno' did not come back to $name_place: $(place_of "$NAME_WID")"
fi

# Only "Ok" files the score and opens the table.
click_in "$NAME_WID" Ok "${NAME_OK[@]}"
wait_window 'Tabulka 5 nejlepších:$' Form10
TOP_WID=$FOUND
"$XDOTOOL" mousemove 0 0
check_window "$TOP_WID" Form10 "$SIZABLE_HINTS" yes yes
check_taskbar "$TOP_WID" Form10 no

# IceWM has a task bar: every other window's entry, or its absence.
if [[ $MANAGER == icewm ]]; then
    # One other player, so the first "Další" reaches the end of the file.
    printf 'Jan\r\n' >"$WORK/nejost.dat"
    open_and_check "$TOP_WID" Ostatní '^Ostatní$' Form11 no "${TOP_OTHERS[@]}"
    OTHERS_WID=$FOUND
    open_and_check "$OTHERS_WID" Další '^Chyba:$' JO no "${OTHERS_NEXT[@]}"
    # "Budiž" closes the browser with it.
    close_by "$FOUND" JO "${ERROR_OK[@]}"
    poll 5 not_viewable "$OTHERS_WID" || fail "'Ostatní' is still shown after 'Budiž' of the end-of-file window"
    close_by "$TOP_WID" Form10 "${TOP_OK[@]}"

    open_and_check "$MAIN_WID" 'Nová hra' '^Dotaz:$' Form3 no "${NEW_GAME[@]}"
    close_by "$FOUND" Form3 "${NEW_GAME_NO[@]}"
    open_and_check "$MAIN_WID" Konec '^Dotaz:$' Konec no "${QUIT[@]}"
    close_by "$FOUND" Konec "${QUIT_NO[@]}"
    open_and_check "$MAIN_WID" Kolbar '^Kolbar$' Form7 no "${LAUNCHER[@]}"
    close_by "$FOUND" Form7 "${LAUNCHER_BACK[@]}"
    # The caption blinks, so the window is found while it shows.
    open_and_check "$MAIN_WID" About '^O programu RUK$' frmAbout no "${ABOUT[@]}"
    close_by "$FOUND" frmAbout "${ABOUT_OK[@]}"

    open_and_check "$MAIN_WID" Hodiny 'Hodiny$' Form5 yes "${CLOCK[@]}"
    close_by "$FOUND" Form5 "${CLOCK_OK[@]}"
    open_and_check "$MAIN_WID" Nápověda '^Jak hrát \?$' FormHlp yes "${HELP[@]}"
    close_by "$FOUND" FormHlp "${HELP_BACK[@]}"
    open_and_check "$MAIN_WID" History '^History:$' Form4 yes "${HISTORY[@]}"
    close_by "$FOUND" Form4 "${HISTORY_OK[@]}"
    open_and_check "$MAIN_WID" 'Uložit hru' '^Uložit jako$' Form2 yes "${SAVE[@]}"
    close_by "$FOUND" Form2 "${DIALOG_CANCEL[@]}"

    # Last, as its "Budiž" makes the main window anew: a saved game of another version.
    printf 'RUK\r\n Verze 0.9\r\n' >"$WORK/Pozice.sav"
    open_and_check "$MAIN_WID" 'Načíst hru' '^Otevřít uloženou hru$' oppen yes "${LOAD[@]}"
    click_in "$FOUND" 'Ok in the load dialog' "${DIALOG_OK[@]}"
    wait_window '^Chyba:$' Form6
    check_taskbar "$FOUND" Form6 no
fi

stop_all
echo "$MANAGER: frames and task bar entries as designed"
