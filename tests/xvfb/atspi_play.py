#!/usr/bin/python3
# Plays RUK the way a screen reader user does: finds the board, the counts
# and an arrow button by their accessible names only, presses the arrow and
# hears the counts change, then wins a bonus and hears it announced. Run
# inside a D-Bus session on an X server.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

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


COUNTS = ("Počet X", "Počet O", "Body")

heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name))
    except Exception:  # the source may be gone by now
        pass


def listen_for(seconds, done):
    """Lets events arrive until done() holds; False if the time ran out."""
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        while context.iteration(False):
            pass
        if done():
            return True
        time.sleep(0.05)
    return False


def board_and_counts(app):
    labels = pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL)
    marks = [label.name for label in labels if label.name in ("X", "O")]
    # The counts are named for what they count, then the number, which is
    # their value too.
    counts = {}
    for label in labels:
        what, _, number = label.name.partition(": ")
        if what in COUNTS:
            value = label.queryValue().currentValue
            if number != "%d" % value:
                fail('"%s" has the value %s' % (label.name, value))
            counts[what] = value
    if len(counts) != len(COUNTS):
        fail("the counts are not all there by name: %s" % sorted(counts))
    return marks, tuple(int(counts[name]) for name in COUNTS)


def press(app, name):
    button = pyatspi.findDescendant(
        app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
    if button is None:
        fail('no button named "%s"' % name)
    button.queryAction().doAction(0)


def matches(marks, counts):
    x_count = marks.count("X")
    score = max(1, x_count - (81 - x_count))
    return len(marks) == 81 and counts == (x_count, 81 - x_count, score)


def main():
    binary = sys.argv[1]
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Listening first, as a screen reader does: Qt asks once at start which
    # events are listened for and only then follows new listeners, so one
    # added while the game starts would never be sent a single event.
    pyatspi.Registry.registerEventListener(
        hear, "object:property-change:accessible-value", "object:state-changed:showing")
    game = subprocess.Popen([binary], env=environment, cwd=sys.argv[2],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = find_app()
        time.sleep(0.5)  # the counts settle within a few milliseconds
        marks, counts = board_and_counts(app)
        if len(marks) != 81:
            fail("the board reads as %d cells, not 81" % len(marks))
        if not matches(marks, counts):
            fail("the counts %s do not match a board of %d X" % (counts, marks.count("X")))

        listen_for(0.5, lambda: False)
        heard.clear()
        press(app, "Obrátit sloupec 6")
        state = {}

        def changed_and_heard():
            state["now"] = board_and_counts(app)
            new_marks, new_counts = state["now"]
            told = any(kind == "object:property-change:accessible-value"
                       and name.startswith("Počet X: ") for kind, role, name in heard)
            return new_marks != marks and new_counts != counts and told \
                and matches(new_marks, new_counts)

        if not listen_for(5, changed_and_heard):
            fail("pressing the arrow did not change the board and counts as heard: %s" % heard)
        print("board and counts heard: %d X before, %d X after"
              % (counts[0], state["now"][1][0]))

        # Back to the start, then to 56 X, which the red colour bonus waits for
        # (25 O at a tick of its five-second timer).
        for name in ("Obrátit sloupec 6", "Obrátit úhlopříčku z levého horního rohu",
                     "Obrátit řádek 2", "Obrátit řádek 9", "Obrátit sloupec 2"):
            press(app, name)
        if not listen_for(5, lambda: board_and_counts(app)[1][0] == 56):
            fail("the moves did not lead to 56 X: %s" % (board_and_counts(app)[1],))

        def announced():
            return any(kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION
                       and name.startswith("Nový bonus: Barva Bonus")
                       for kind, role, name in heard)

        if not listen_for(12, announced):
            fail("no bonus was announced: %s" % [h for h in heard if "showing" in h[0]])
        bonus = pyatspi.findDescendant(
            app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Barva Bonus"
            and n.getState().contains(pyatspi.STATE_SHOWING))
        if bonus is None:
            fail("a bonus was announced, but no bonus button shows")
        print("bonus heard: %s" % next(name for kind, role, name in heard
                                      if role == pyatspi.ROLE_NOTIFICATION))
    finally:
        game.terminate()
        game.wait(5)


if __name__ == "__main__":
    main()
