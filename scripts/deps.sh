#!/usr/bin/env bash
# Installs the Debian packages RUK needs that are missing; silent when all are there.
# Usage: scripts/deps.sh run|test
set -euo pipefail

run_packages=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev libxkbcommon-dev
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
    clang libclang-rt-14-dev clang-tidy ninja-build
)

packages=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
