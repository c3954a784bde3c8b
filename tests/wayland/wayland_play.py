#!/usr/bin/python3
# Plays RUK on a Wayland compositor through the screen-reader interface: the
# main window with its board and counts, an arrow that changes the counts,
# "Uložit hru" that saves, and "Konec" whose "Ano" ends the game with status 0.
# Fails when the game did not run as a Wayland client. Run inside a D-Bus
# session, with WAYLAND_DISPLAY naming the compositor.
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "xvfb"))
import atspi_play  # noqa: E402
from atspi_play import TIMEOUT, board_and_counts, fail, listen_for, matches, press  # noqa: E402

# The saved game of the start board, with column 6 turned over once: what
# "Uložit hru" writes after the arrow was pressed.
START = ["XOXXXXXXO", "OXOOOOXOX", "XOXOXXOXO", "OOOOXOXOO", "XOXOOXOXX",
         "XXOXXOXOO", "OOXOXXOXX", "XOOXXOXOX", "XOXOXXOOX"]


def saved_bytes(column_turned):
    cells = []
    for number, column in enumerate(START, start=1):
        if number == column_turned:
            column = "".join("O" if mark == "X" else "X" for mark in column)
        cells.extend(column)
    return b"".join(line.encode() + b"\r\n" for line in [" RUK", " Verze 1.0"] + cells)


def platform_plugin(pid):
    """The Qt platform plugin the game loaded, read from its memory map."""
    try:
        with open("/proc/%d/maps" % pid) as maps:
            for line in maps:
                name = os.path.basename(line.split()[-1]) if "/platforms/" in line else ""
                if name:
                    return name
    except OSError:
        pass
    return None


def find_app(game, log_path):
    """The game on the bus once its main window shows; fails as soon as it ends."""
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        if game.poll() is not None:
            with open(log_path) as log:
                fail("the game ended with status %d before its window showed:\n%s"
                     % (game.returncode, log.read()[-2000:]))
        desktop = atspi_play.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name and app.name.lower() == "ruk":
                if any(w and w.name == "RUK verze 1.1" for w in app):
                    return app
        time.sleep(0.2)
    fail("the game did not appear on the accessibility bus")


def find_button(app, name):
    return atspi_play.pyatspi.findDescendant(
        app, lambda n: n.getRole() == atspi_play.pyatspi.ROLE_PUSH_BUTTON and n.name == name
        and n.getState().contains(atspi_play.pyatspi.STATE_SHOWING))


def main():
    binary, folder = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    atspi_play.pyatspi.Registry.registerEventListener(
        atspi_play.hear, "object:property-change:accessible-value")
    log_path = os.path.join(folder, "game.log")
    with open(log_path, "w") as log:
        game = subprocess.Popen([binary], env=environment, cwd=folder, stdout=log, stderr=log)
    try:
        app = find_app(game, log_path)
        plugin = platform_plugin(game.pid)
        if plugin is None or "wayland" not in plugin:
            fail("the game runs on the platform plugin %s, not Wayland" % plugin)
        print("platform plugin: %s" % plugin)

        state = {}

        def settled():
            state["now"] = board_and_counts(app)
            return matches(*state["now"])

        if not listen_for(5, settled):
            fail("the board and counts did not agree: %s" % (state["now"][1],))
        marks, counts = state["now"]
        if len(marks) != 81:
            fail("the board reads as %d cells, not 81" % len(marks))
        print("main window: 81 cells, counts %s" % (counts,))

        press(app, "Obrátit sloupec 6")

        def changed():
            state["now"] = board_and_counts(app)
            return state["now"][1] != counts and matches(*state["now"])

        if not listen_for(5, changed):
            fail("the arrow did not change the counts: %s" % (state["now"][1],))
        print("after the arrow: counts %s" % (state["now"][1],))

        press(app, "Uložit hru")
        if not listen_for(5, lambda: find_button(app, "Ok") is not None):
            fail("no save dialog with its Ok")
        find_button(app, "Ok").queryAction().doAction(0)
        path = os.path.join(folder, "Pozice.sav")
        expected = saved_bytes(6)

        def saved():
            try:
                with open(path, "rb") as file:
                    return file.read() == expected
            except OSError:
                return False

        if not listen_for(5, saved):
            fail("Pozice.sav does not hold the board with column 6 turned over")
        print("saved: Pozice.sav, %d bytes" % len(expected))

        press(app, "Konec")
        if not listen_for(5, lambda: find_button(app, "Ano") is not None):
            fail("no quit question with its Ano")
        find_button(app, "Ano").queryAction().doAction(0)
        # The game hides its windows at once; under the sanitizers the leak check at exit then
        # reads through all its memory, which takes seconds on a busy machine (4 to 12 s with
        # Mesa mapped at a load of 15).
        try:
            status = game.wait(60)
        except subprocess.TimeoutExpired:
            fail("the game did not end within 60 s after Ano")
        if status != 0:
            with open(log_path) as log:
                fail("the game ended with status %d:\n%s" % (status, log.read()[-4000:]))
        print("Ano in the quit question: ended with status 0")
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(5)


if __name__ == "__main__":
    main()
