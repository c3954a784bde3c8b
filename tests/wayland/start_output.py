#!/usr/bin/python3
# Starts RUK on X11 and on Wayland without the measuring switch, shows its main
# window, ends it through "Konec" and "Ano", and holds what it printed: no
# measuring stamps on either, and nothing on Wayland that X11 does not print
# too (Qt's notices about the game's own Wayland setting included). On Wayland
# no part of Mesa may be mapped: the game paints in software. Run inside a
# D-Bus session, with an X display and a Wayland socket given.
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "xvfb"))
from atspi_play import fail, listen_for, press  # noqa: E402
from wayland_play import find_app, find_button, platform_plugin  # noqa: E402

# Mesa's EGL, its software driver and the LLVM under it.
MESA = ("libEGL_mesa", "swrast_dri", "libgallium", "libLLVM")


def mapped_mesa(pid):
    with open("/proc/%d/maps" % pid) as maps:
        return sorted({os.path.basename(line.split()[-1]) for line in maps
                       if any(part in line for part in MESA)})


def start(binary, folder, platform, display, socket):
    """What the game printed, from its start to its end through the quit question."""
    environment = dict(os.environ, QT_QPA_PLATFORM=platform, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # A start as a player makes it: none of the game's own switches, nor Qt's logging rules.
    for name in ("RUK_MEASURE_LATENCY", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "QT_LOGGING_RULES",
                 "DISPLAY", "WAYLAND_DISPLAY"):
        environment.pop(name, None)
    if platform == "xcb":
        environment["DISPLAY"] = display
    else:
        environment["WAYLAND_DISPLAY"] = socket
    log_path = os.path.join(folder, "game.log")
    with open(log_path, "w") as log:
        game = subprocess.Popen([binary], env=environment, cwd=folder, stdout=log, stderr=log)
    try:
        app = find_app(game, log_path)
        plugin = platform_plugin(game.pid)
        if plugin is None or platform not in plugin:
            fail("the game runs on the platform plugin %s, not %s" % (plugin, platform))
        if platform == "wayland" and mapped_mesa(game.pid):
            fail("on Wayland the game maps %s" % ", ".join(mapped_mesa(game.pid)))
        press(app, "Konec")
        if not listen_for(5, lambda: find_button(app, "Ano") is not None):
            fail("no quit question with its Ano on %s" % platform)
        find_button(app, "Ano").queryAction().doAction(0)
        try:
            status = game.wait(10)
        except subprocess.TimeoutExpired:
            fail("the game did not end after Ano on %s" % platform)
        if status != 0:
            fail("the game ended with status %d on %s" % (status, platform))
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(5)
    with open(log_path, errors="replace") as log:
        return [line.rstrip("\n") for line in log]


def main():
    binary, work, display, socket = sys.argv[1:5]
    printed = {}
    for platform in ("xcb", "wayland"):
        printed[platform] = start(binary, os.path.join(work, "x11" if platform == "xcb" else "wayland"),
                                  platform, display, socket)
        print("%s: %d lines printed" % (platform, len(printed[platform])))
    for platform, lines in printed.items():
        stamps = [line for line in lines if line.startswith("RUK ")]
        if stamps:
            fail("without the measuring switch the start on %s printed:\n%s" % (platform, "\n".join(stamps)))
    wayland_only = [line for line in printed["wayland"]
                    if line.startswith("qt.qpa.wayland") or line not in printed["xcb"]]
    if wayland_only:
        fail("the start on Wayland printed what the start on X11 did not:\n%s" % "\n".join(wayland_only))
    print("no stamps, and nothing on Wayland beyond what X11 prints")


if __name__ == "__main__":
    main()
