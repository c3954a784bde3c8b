#!/usr/bin/env bash
# Installs the Debian packages RUK needs that are missing; silent when all are there.
# Usage: scripts/deps.sh run|package|test|desktop
#
# The same names serve Debian 12 and 13. Where the two releases split a package differently,
# an entry names the choices as "first|second", and the first one the archive offers is taken.
set -euo pipefail

run_packages=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev libxkbcommon-dev
    # Qt's SVG image plugin, for screens of pixel ratios the build draws no pictures for:
    # in libqt6svg6 up to Qt 6.7 (Debian 12), in a package of its own since.
    'qt6-svg-plugins|libqt6svg6'
    libgstreamer1.0-dev  # the music player: GStreamer's playbin, used directly
    # Nothing pulls these in: -base holds playbin and the Ogg Vorbis decoder,
    # -good the sound outputs (PulseAudio, the automatic choice) and WAV and MP3.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    qt6-wayland          # native Wayland windows, not only XWayland
    libxcb1-dev          # window-manager hints Qt cannot express on X11
    fonts-liberation2    # Czech-capable stand-ins for the old Windows fonts
    qt6-l10n-tools       # lrelease builds the English catalogue in; lupdate collects the texts
    qt6-translations-l10n # Qt's own texts (a text box's menu) in Czech
)
test_packages=(
    xvfb xauth xdotool   # a real X server and clicks for the real-window checks
    x11-utils            # xprop, xwininfo and xev read what the window managers did
    x11-xserver-utils    # xmodmap gives a typed Czech letter a key of its own
    bc                   # sums of seconds in the click soak
    imagemagick          # screenshots of that window
    # MIDI and tracker music, which the game only recommends, are played in the tests:
    # MIDI, FluidSynth, OpenMPT and ModPlug are in -bad; FluidSynth needs a General MIDI
    # sound font, and TimGM6mb is the small one it asks for by default.
    gstreamer1.0-plugins-bad timgm6mb-soundfont
    procps               # ps, to watch the game end
    desktop-file-utils appstream # validate the menu entry and the metainfo
    python3-pyatspi at-spi2-core dbus # play through the screen-reader interface
    openbox icewm        # two real window managers drawing the frames
    weston               # a headless Wayland compositor for the Wayland check
    # scripts/fuzz.sh and scripts/lint.sh: libFuzzer and the sanitizers come with
    # clang's runtime package, run-clang-tidy with clang-tidy.
    # The unversioned names follow each release's default clang (14 on Debian 12, 19 on 13).
    clang libclang-rt-dev clang-tidy ninja-build
)
# scripts/package.sh: CPack reads each installed file's type with "file" to find what to
# hand to dpkg-shlibdeps; a fresh system has neither. tests/install_check.sh checks the
# package with lintian, as Debian checks its own.
package_packages=(file dpkg-dev lintian)
# Not needed by anything here: what a player's desktop brings besides, for CI to run the tests
# where the game loads more than on a bare system.
desktop_packages=(
    libegl-mesa0 libgl1-mesa-dri # Mesa's EGL and software driver, which Qt's Wayland plugin may load
    qt6-gtk-platformtheme # Qt's GTK theme, which libqt6gui6 recommends, and GTK 3 with it
    # More sound: every GStreamer plugin set, OpenAL (an output GStreamer may pick) and a sound server.
    gstreamer1.0-plugins-ugly gstreamer1.0-libav libopenal1 pulseaudio
    xdg-desktop-portal-gtk # the desktop portal, which Qt asks over the session bus
    # Games the launcher may start in place of the old ones, with GTK 3, Qt 5 and KDE's libraries.
    sgt-puzzles lightsoff gnome-mines kmines
)

packages=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    package) packages+=("${package_packages[@]}") ;;
    test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
    desktop) packages+=("${package_packages[@]}" "${test_packages[@]}" "${desktop_packages[@]}") ;;
    *) echo "usage: $0 run|package|test|desktop" >&2; exit 2 ;;
esac

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Of several choices, the first that has an installation candidate in the archive apt knows;
# the first of all while it knows none of them (nothing fetched yet).
choose() {
    local package candidate
    local -a choices
    IFS='|' read -ra choices <<<"$1"
    for package in "${choices[@]}"; do
        candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
        if [[ -n $candidate && $candidate != '(none)' ]]; then
            echo "$package"
            return
        fi
    done
    echo "${choices[0]}"
}

missing=()
for entry in "${packages[@]}"; do
    package=$entry
    [[ $entry == *'|'* ]] && package=$(choose "$entry")
    installed "$package" || missing+=("$entry")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# Said before sudo may ask for a password.
echo "Installing missing packages: ${missing[*]//|/ or }"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
wanted=()
for entry in "${missing[@]}"; do
    wanted+=("$(choose "$entry")")
done
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${wanted[@]}" >/dev/null
