#!/bin/bash
# Real-window check: under openbox and icewm each window's frame offers only what its design allows; screenshots of the frames for a human look.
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
MUSIC=(4920 3000 2055 375)
FINISH=(4920 3360 2055 375)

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

click_main Hudba "${MUSIC[@]}"
wait_window '^Form8$' Form8
check_window "$FOUND" Form8 "$NO_BORDER_HINTS" no no

click_main Finish "${FINISH[@]}"
wait_window '^Jméno$' Form9
check_window "$FOUND" Form9 "$FIXED_HINTS" no yes

# The name box has the focus; Enter files the score and opens the table.
"$XDOTOOL" windowactivate --sync "$FOUND" key Return || fail "xdotool could not press Enter in 'Jméno'"
wait_window 'Tabulka 5 nejlepších:$' Form10
"$XDOTOOL" mousemove 0 0
check_window "$FOUND" Form10 "$SIZABLE_HINTS" yes yes

stop_all
echo "$MANAGER: frames as designed"
