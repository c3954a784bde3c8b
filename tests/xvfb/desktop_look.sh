#!/bin/bash
# Real-window check: every window, a message box and a tip come out pixel for pixel alike with no desktop and as on GNOME, at pixel ratios 1 and 2.
set -u
source "$(dirname "$0")/common.sh"
[[ $# -eq 1 ]] || fail "usage: $(basename "$0") PATH_TO_tst_desktoplook"
run_under_xvfb "$@"

check=$(readlink -f "$1")
work=$RUK_XVFB_WORK
# GNOME, Xfce, MATE and Cinnamon all make Qt reach for its GTK theme when it is installed.
gtk_theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
[[ -n $gtk_theme ]] || note "Qt's GTK theme (qt6-gtk-platformtheme) is not installed: the GNOME-like run tests less"

# The file windows show the working folder's path, the same for every run.
mkdir -p "$work/folder" && cd "$work/folder" || fail "cannot enter $work/folder"
for ratio in 1 2; do
    for desktop in none GNOME; do
        pictures=$work/$desktop-$ratio
        mkdir -p "$pictures"
        desktop_env=(-u XDG_CURRENT_DESKTOP)
        [[ $desktop == none ]] || desktop_env=(XDG_CURRENT_DESKTOP=$desktop)
        env -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR "${desktop_env[@]}" QT_QPA_PLATFORM=xcb \
            QT_SCALE_FACTOR=$ratio LC_ALL=C.UTF-8 RUK_LOOK_PICTURES="$pictures" \
            "$check" >"$work/$desktop-$ratio.log" 2>&1 \
            || { cat "$work/$desktop-$ratio.log" >&2; fail "the look check failed with desktop $desktop at ratio $ratio"; }
    done
    count=0
    for picture in "$work/none-$ratio"/*.png; do
        name=$(basename "$picture")
        [[ -f $work/GNOME-$ratio/$name ]] || fail "$name was drawn with no desktop but not as on GNOME"
        out=$("$COMPARE" -metric AE "$picture" "$work/GNOME-$ratio/$name" null: 2>&1)
        [[ $out == 0 ]] || fail "$name at ratio $ratio differs as on GNOME: $out pixels (pictures in $work)"
        count=$((count + 1))
    done
    ((count > 10)) || fail "only $count pictures at ratio $ratio"
    for needed in message.png tip.png; do
        [[ -f $work/none-$ratio/$needed ]] || fail "no $needed at ratio $ratio"
    done
done
echo "every window, the message box and the tip alike with no desktop and as on GNOME, at ratios 1 and 2"
