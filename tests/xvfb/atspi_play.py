#!/usr/bin/python3
# Plays RUK the way a screen reader user does: finds the board, the counts
# and an arrow button by their accessible names only, presses the arrow and
# hears the counts change. Run inside a D-Bus session on an X server.
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_app():
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name and app.name.lower() == "ruk":
                window = next((w for w in app if w and w.name == "RUK verze 1.1"), None)
                if window is not None:
                    return app
        time.sleep(0.2)
    fail("the game did not appear on the accessibility bus")


def labels(app):
    return [node.name for node in
            pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "label")]


def board_and_counts(app):
    names = labels(app)
    marks = [name for name in names if name in ("X", "O")]
    numbers = sorted(int(name) for name in names if name.isdigit())
    return marks, numbers


def main():
    binary = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([binary], env=environment, cwd=sys.argv[2],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = find_app()
        time.sleep(0.5)  # the counts settle within a few milliseconds
        marks, numbers = board_and_counts(app)
        if len(marks) != 81:
            fail("the board reads as %d cells, not 81" % len(marks))
        x_count = marks.count("X")
        if x_count not in numbers or 81 - x_count not in numbers:
            fail("the counts %s do not match a board of %d X" % (numbers, x_count))

        arrow = pyatspi.findDescendant(
            app, lambda n: n.getRoleName() == "push button" and n.name == "Obrátit sloupec 6")
        if arrow is None:
            fail('no button named "Obrátit sloupec 6"')
        arrow.queryAction().doAction(0)

        deadline = time.time() + 5
        while time.time() < deadline:
            time.sleep(0.2)
            new_marks, new_numbers = board_and_counts(app)
            if new_marks != marks and new_numbers != numbers:
                new_x = new_marks.count("X")
                if new_x in new_numbers and 81 - new_x in new_numbers:
                    print("board and counts heard: %d X before, %d X after" % (x_count, new_x))
                    return
        fail("pressing the arrow did not change the board and counts as heard")
    finally:
        game.terminate()
        game.wait(5)


if __name__ == "__main__":
    main()
