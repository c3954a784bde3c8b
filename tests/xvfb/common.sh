# Shared by the real-window scripts: a private X server, the game as our child, twips-to-pixel sums and screenshot crops.
# shellcheck shell=bash

# Debian's own ImageMagick and X tools, so an unrelated program earlier on PATH cannot stand in for them.
# ImageMagick 7 (Debian 13) is "magick"; its "convert" still runs but prints a stray line before
# an -fx result. ImageMagick 6 (Debian 12) has only "convert".
if [[ -x /usr/bin/magick ]]; then
    CONVERT=/usr/bin/magick
else
    CONVERT=/usr/bin/convert
fi
COMPARE=/usr/bin/compare
IMPORT=/usr/bin/import
XDOTOOL=/usr/bin/xdotool
XVFB_RUN=/usr/bin/xvfb-run

MAIN_TITLE='RUK verze 1.1'
# The checks read the Czech texts: a desktop's own language must not change them.
export LANGUAGE=cs
TWIPS_PER_PIXEL=15

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() {
    echo "$*" >&2
}

# Pixels from twips, rounded to the nearest pixel.
px() {
    echo $((($1 + TWIPS_PER_PIXEL / 2) / TWIPS_PER_PIXEL))
}

# Window pixel under the middle of a control given by its twips rectangle.
centre_px() { # x y width height
    echo "$(px $(($1 + $3 / 2))) $(px $(($2 + $4 / 2)))"
}

# ImageMagick crop geometry WxH+X+Y for a twips rectangle.
# Clicks the centre of a control of the main window, given in twips (MAIN_WID: its window).
click_main() { # name x y width height
    local name=$1 x y
    shift
    read -r x y <<<"$(centre_px "$@")"
    "$XDOTOOL" mousemove --window "$MAIN_WID" "$x" "$y" click 1 \
        || fail "xdotool could not click '$name' at window pixel $x,$y"
}

crop_of() { # x y width height
    echo "$(px "$3")x$(px "$4")+$(px "$1")+$(px "$2")"
}

# Differing pixels between the same crop of two pictures; no fuzz, because
# the same program on the same X server paints an unchanged area bit for bit.
pixels_differing() { # picture1 picture2 geometry
    local out
    out=$("$COMPARE" -metric AE "$1[$3]" "$2[$3]" null: 2>&1)
    [[ $out =~ ^[0-9]+$ ]] || fail "compare of $1 and $2 at $3 gave '$out'"
    echo "$out"
}

# Called first by each script: outside, it runs the same script again inside
# a fresh X server of its own and exits with that run's status; inside, it
# returns at once. Each run gets its own server so no desktop or other check
# can cover, move or click the windows.
run_under_xvfb() { # all arguments of the script
    [[ -n ${RUK_XVFB_INNER:-} ]] && return 0
    [[ $# -ge 1 && -f $1 && -x $1 ]] || fail "usage: $(basename "$0") PATH_TO_RUK_BINARY ..."
    local work status
    work=$(mktemp -d "${TMPDIR:-/tmp}/ruk-xvfb.XXXXXX") || fail "no temporary directory"
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        # Qt complains about, and may refuse, a runtime directory others can read.
        mkdir -m 700 "$work/runtime" || fail "cannot make $work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi
    # The outer timeout kills the whole process group (X server, helper
    # script and game), so a hang anywhere still ends the check.
    RUK_XVFB_INNER=1 RUK_XVFB_WORK=$work \
        timeout -k 5 "${RUK_XVFB_TIMEOUT:-100}" "$XVFB_RUN" -a -e "$work/xvfb.log" \
        -s "-screen 0 1024x768x24 -noreset" /bin/bash "$0" "$@"
    status=$?
    if [[ $status -eq 124 || $status -eq 137 ]]; then
        note "FAIL: the check did not finish within ${RUK_XVFB_TIMEOUT:-100} s"
    fi
    if [[ $status -eq 0 ]]; then
        rm -rf "$work"
    else
        [[ -s $work/xvfb.log ]] && { note "X server log:"; cat "$work/xvfb.log" >&2; }
        note "screenshots and logs kept in $work"
    fi
    exit "$status"
}

GAME_PID=
stop_game() {
    if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    GAME_PID=
    show_game_messages
}

show_game_messages() {
    if [[ -s $RUK_XVFB_WORK/game.log ]]; then
        note "the game printed:"
        sed 's/^/  | /' "$RUK_XVFB_WORK/game.log" >&2
        : >"$RUK_XVFB_WORK/game.log"
    fi
}

# Starts the game as our own child (so its exit status can be read) and sets
# MAIN_WID once its main window is mapped.
start_game() { # binary
    local binary
    binary=$(readlink -f "$1")
    WORK=$RUK_XVFB_WORK
    # Whatever the game writes next to where it runs lands in the scratch directory.
    cd "$WORK" || fail "cannot enter $WORK"
    # A real window, whatever platform the caller's environment asks for.
    QT_QPA_PLATFORM=xcb "$binary" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    trap stop_game EXIT
    MAIN_WID=
    poll 20 find_main_window
    if [[ -z $MAIN_WID ]]; then
        if game_gone; then
            wait "$GAME_PID"
            local status=$?
            GAME_PID=
            fail "the game ended with status $status before showing a window titled '$MAIN_TITLE'"
        fi
        fail "no visible window titled '$MAIN_TITLE' within 20 s"
    fi
}

find_main_window() {
    MAIN_WID=$(timeout 5 "$XDOTOOL" search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | head -n 1)
    [[ -n $MAIN_WID ]] || game_gone
}

# An ended child stays a zombie until waited for, and kill -0 still finds
# it, so the process state is asked instead.
game_gone() {
    local state
    state=$(ps -o stat= -p "$GAME_PID" 2>/dev/null)
    [[ -z $state || $state == Z* ]]
}

# Repeats a command every tenth of a second until it succeeds or the given
# number of seconds has passed; the caller then checks the final state itself
# so the failure message says what was seen.
poll() { # seconds command...
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

shoot() { # file
    "$IMPORT" -silent -window "$MAIN_WID" "png:$1" 2>"$WORK/import.log" \
        || fail "screenshot of window $MAIN_WID failed: $(cat "$WORK/import.log")"
}

# Board cell K (1..81) numbered down the columns, as twips rectangle.
# The arrow buttons are 25 px tall on a 24 px step, so the top arrow row
# covers the first board row's top pixel row; the clicked arrow's hover and
# focus drawing lands there, so that pixel row is left out of every cell.
cell_crop() { # K
    local c=$((($1 - 1) / 9 + 1)) r=$((($1 - 1) % 9 + 1))
    crop_of $((960 + 360 * (c - 1))) $((1800 + 360 * (r - 1) + TWIPS_PER_PIXEL)) 255 240
}

# Reads a cell's letter from its pixels. Yellow is where red and green are
# high and blue low; half-way splits the anti-aliased edge between the
# yellow letter and the blue background. Where an X's strokes cross, the
# middle of the letter is yellow; an O is hollow there.
read_cell() { # picture K
    local out
    out=$("$CONVERT" "$1[$(cell_crop "$2")]" +repage \
        -fx '(r>0.5&&g>0.5&&b<0.5)?1:0' -trim +repage \
        -format '%w %h %[fx:p{int(w/2),int(h/2)}.r]' info: 2>/dev/null)
    local w h mid
    read -r w h mid <<<"$out"
    # Nothing yellow trims to a 1x1 picture: no letter is drawn there.
    if [[ -z $out || ($w -le 1 && $h -le 1) ]]; then
        echo -n '.'
    elif [[ $mid == 1 ]]; then
        echo -n 'X'
    else
        echo -n 'O'
    fi
}

read_column() { # picture column
    local r
    for r in 1 2 3 4 5 6 7 8 9; do
        read_cell "$1" $((($2 - 1) * 9 + r))
    done
}

# The counts, as twips rectangles turned into crops.
X_COUNT=$(crop_of 6000 1440 255 255)
O_COUNT=$(crop_of 6000 1800 735 255)
SCORE=$(crop_of 6600 1800 735 375)
COUNTS=("$X_COUNT" "$O_COUNT" "$SCORE")

# The counts follow the board through the game's own timers, so a picture is
# taken as final only when column 6 reads as wanted (any full column if no
# wish is given) and the counts are the same in two screenshots in a row.
settle_step() { # picture [wanted-column]
    [[ -f $1 ]] && cp "$1" "$WORK/previous.png"
    shoot "$1"
    [[ -f $WORK/previous.png ]] || return 1
    local column
    column=$(read_column "$1" 6)
    if [[ -n ${2:-} ]]; then
        [[ $column == "$2" ]] || return 1
    else
        [[ $column =~ ^[XO]{9}$ ]] || return 1
    fi
    local g
    for g in "${COUNTS[@]}"; do
        (($(pixels_differing "$WORK/previous.png" "$1" "$g") == 0)) || return 1
    done
}

settle() { # picture [wanted-column]
    rm -f "$1" "$WORK/previous.png"
    poll 5 settle_step "$@"
}
