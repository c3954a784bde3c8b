#!/bin/bash
# Run by hand: thousands of random clicks on the arrow buttons of a real window, and how much memory the game keeps meanwhile.
#
#   tests/xvfb/soak_clicks.sh PATH_TO_RUK [CLICKS] [WARM_UP_CLICKS]
#
# Takes a few minutes; build the game as Release for figures that mean something.
# RUK_SOAK_SEED picks the click sequence; RUK_SOAK_PAUSE the pause between clicks (s).
set -u
source "$(dirname "$0")/common.sh"
export RUK_XVFB_TIMEOUT=${RUK_XVFB_TIMEOUT:-1800}
run_under_xvfb "$@"

CLICKS=${2:-10000}
WARM_UP=${3:-1000}
PAUSE=${RUK_SOAK_PAUSE:-0.01}
SEED=${RUK_SOAK_SEED:-1999}
BATCH=100                 # clicks per xdotool run, so process starts cost little
GROWTH_LIMIT_KIB=2048

start_game "$1"

# The 40 arrow buttons fill the ring of an 11 x 11 grid whose inner 9 x 9 is the board,
# 375 twips square on a 360-twip pitch from 480,1440.
PLACES=()
for i in 0 1 2 3 4 5 6 7 8 9 10; do
    for j in 0 1 2 3 4 5 6 7 8 9 10; do
        if ((i == 0 || i == 10 || j == 0 || j == 10)); then
            PLACES+=("$(centre_px $((480 + 360 * i)) $((1440 + 360 * j)) 375 375)")
        fi
    done
done
((${#PLACES[@]} == 40)) || fail "expected 40 arrow places, found ${#PLACES[@]}"

read -r WIN_X WIN_Y < <("$XDOTOOL" getwindowgeometry --shell "$MAIN_WID" \
    | sed -n 's/^[XY]=//p' | paste -sd' ')
note "main window $MAIN_WID at screen pixel $WIN_X,$WIN_Y; clicks are window-relative"

rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null
}

fds() {
    find "/proc/$GAME_PID/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l
}

RANDOM=$SEED
# Clicks in runs of BATCH, each run one xdotool process; checks the game is still there.
click_randomly() { # count
    local left=$1 n args place x y
    while ((left > 0)); do
        n=$((left < BATCH ? left : BATCH))
        args=()
        for ((k = 0; k < n; k++)); do
            place=${PLACES[RANDOM % 40]}
            read -r x y <<<"$place"
            args+=(mousemove --window "$MAIN_WID" "$x" "$y" click 1 sleep "$PAUSE")
        done
        "$XDOTOOL" "${args[@]}" || fail "xdotool failed after $((CLICKED)) clicks"
        game_gone && fail "the game ended after $((CLICKED + n)) clicks"
        CLICKED=$((CLICKED + n))
        left=$((left - n))
    done
}

BOARD=$(crop_of 960 1815 $((8 * 360 + 255)) $((8 * 360 + 240)))
CLICKED=0
STARTED=$(date +%s.%N)
sleep 1
note "at start: RSS $(rss_kib) KiB, $(fds) file descriptors"
shoot "$WORK/start.png"

click_randomly "$WARM_UP"
sleep 1
BASE_RSS=$(rss_kib)
BASE_FDS=$(fds)
note "after $WARM_UP warm-up clicks: RSS $BASE_RSS KiB, $BASE_FDS file descriptors"
shoot "$WORK/warm.png"
changed=$(pixels_differing "$WORK/start.png" "$WORK/warm.png" "$BOARD")
((changed > 0)) || fail "the board looks the same after $WARM_UP clicks: the clicks do not land"

PEAK_RSS=$BASE_RSS
STEP=1000
while ((CLICKED < WARM_UP + CLICKS)); do
    todo=$((WARM_UP + CLICKS - CLICKED))
    click_randomly $((todo < STEP ? todo : STEP))
    rss=$(rss_kib)
    ((rss > PEAK_RSS)) && PEAK_RSS=$rss
    note "$((CLICKED - WARM_UP)) clicks after warm-up: RSS $rss KiB"
done
sleep 1
END_RSS=$(rss_kib)
END_FDS=$(fds)
ENDED=$(date +%s.%N)
find_main_window
[[ -n $MAIN_WID ]] || fail "the main window is gone after the clicks"

GROWTH=$((END_RSS - BASE_RSS))
echo "soak_clicks: $CLICKS clicks after $WARM_UP warm-up, seed $SEED, $(echo "$ENDED - $STARTED" | bc) s"
echo "  RSS after warm-up $BASE_RSS KiB, at the end $END_RSS KiB, peak $PEAK_RSS KiB, growth $GROWTH KiB"
echo "  file descriptors after warm-up $BASE_FDS, at the end $END_FDS"
stop_game
((GROWTH < GROWTH_LIMIT_KIB)) || fail "RSS grew by $GROWTH KiB, limit $GROWTH_LIMIT_KIB KiB"
((END_FDS <= BASE_FDS)) || fail "file descriptors grew from $BASE_FDS to $END_FDS"
