#!/usr/bin/env bash
# Makes the Debian package and checks it with lintian, installs it, starts the game the way
# the desktop menu does (a root shell's PATH has no /usr/games, and players start it from the
# menu) and sees its main window and its own data folder. Root only: it installs
# system-wide, so only CI on a throwaway machine runs it.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $(id -u) -eq 0 ]] || { echo "install_check.sh installs a package: run it as root" >&2; exit 1; }

packages=$("$source_dir/scripts/package.sh")
deb=$(tail -n 1 <<<"$packages")
debug_symbols=$(tail -n 2 <<<"$packages" | head -n 1)

# Debian's own check of a package: an error fails, and whatever it finds is shown.
if ! findings=$(lintian --fail-on error "$deb" "$debug_symbols"); then
    echo "FAIL: lintian finds errors in the package:" >&2
    echo "$findings" >&2
    exit 1
fi
echo "lintian: ${findings:-nothing to report}"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
echo "installed $(dpkg-query -W -f='${Package} ${Version}' ruk)"

entry=/usr/share/applications/cz.ruk.Ruk.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $command ]] || { echo "FAIL: the menu entry's command '$command' is not a program" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# A player's home with nothing in it yet.
cat >"$work/check.sh" <<CHECK
set -u
HOME=$work/home XDG_DATA_HOME= XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$command" >"$work/game.log" 2>&1 &
game=\$!
for _ in \$(seq 1 100); do
    xdotool search --onlyvisible --name '^RUK verze 1.1\$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^RUK verze 1.1\$' >/dev/null 2>&1 || { echo "FAIL: no main window"; cat "$work/game.log"; exit 1; }
# The start-up track plays through the sound module, loaded after the first frame.
for _ in \$(seq 1 100); do
    grep -q '/ruk/ruk-multimedia.so' /proc/\$game/maps 2>/dev/null && break
    sleep 0.1
done
grep -q '/ruk/ruk-multimedia.so' /proc/\$game/maps || { echo "FAIL: the sound module was not loaded"; cat "$work/game.log"; exit 1; }
kill \$game
CHECK
mkdir "$work/home"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/check.sh"

folder=$work/home/.local/share/cz.ruk.Ruk
for track in Phantom.sn2 Pcorn.sn2 gb.sn2 y.sn2; do
    [[ -s $folder/$track ]] || { echo "FAIL: $folder/$track was not made on first start" >&2; exit 1; }
done
[[ -z $(ls -A "$work/home" | grep -v '^\.local$') ]] || { echo "FAIL: the home folder got files" >&2; ls -A "$work/home" >&2; exit 1; }
echo "menu start: main window shown, sound module loaded, data folder $folder made with the four tracks"
apt-get remove -y -qq ruk >/dev/null
