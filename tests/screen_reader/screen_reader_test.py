#!/usr/bin/python3
"""Gridlark as a screen reader sees it: read through AT-SPI alone, played from the keyboard.

Run by run_screen_reader_test.sh with the game's process id once the game is starting on a
virtual display. It finds the game's window in the accessibility tree, checks that the board
is a 20 x 20 table whose cells read as the board shows them, presses Generate through its
accessible action, places a word with the keyboard, reads the word's letters back from the
cells' names and checks that the word list reads it as placed and that the moves are
announced. Keys go through X's test extension, as a real keyboard's do, once the window has
the keyboard; every step waits for the state it needs, never a fixed time. Prints what it
checked; exits 1 at the first thing that is not as it should be.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from checks import check, fail

CELL_NAME = re.compile(r"^(?P<what>.+?)(?:, wrong)?, row (?P<row>\d+), column (?P<column>\d+)"
                       r"(?:, across (?P<across>\d+) letters, \d+(?:st|nd|rd|th), pattern [A-Z blank]+)?"
                       r"(?:, down (?P<down>\d+) letters, \d+(?:st|nd|rd|th), pattern [A-Z blank]+)?$")


# What the screen reader would hear. Listening is also what makes the game send the events.
heard = []


def on_event(event):
    try:
        heard.append((event.type, event.source.name, event.detail1))
    except Exception:  # the source may be gone already
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        pump(0.05)
    fail("timed out waiting for " + what)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:
            pass
    return None


def has_state(accessible, state):
    return accessible.getState().contains(state)


def keys(*names):
    # Typed as on the keyboard (X's test extension), in xdotool's key names.
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=30)
    pump(0.05)


def main():
    game_pid = int(sys.argv[1])
    pyatspi.Registry.registerEventListener(
        on_event, "focus:", "object:state-changed:focused", "object:state-changed:showing",
        "object:property-change:accessible-name", "object:children-changed")

    app = wait_for(lambda: find_app(game_pid), 30, "the game in the accessibility tree")
    frame = app.getChildAtIndex(0)
    check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name.startswith("Gridlark"),
          "the window is a frame named after the game: %r" % frame.name)

    def child_with(role, name=None):
        for child in children(frame):
            if child.getRole() == role and (name is None or child.name == name):
                return child
        return None

    board = child_with(pyatspi.ROLE_TABLE)
    check(board is not None and board.name == "Board", "the board is a table named Board")
    check(board.childCount == 400 and board.getChildAtIndex(21).getRole() == pyatspi.ROLE_TABLE_CELL,
          "the table has 20 rows of 20 cells")
    check("Table" not in pyatspi.listInterfaces(board),
          "the board offers no table interface, so that Orca reads one cell at a row change")

    commands = [child.name for child in children(frame) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check(commands == ["Erase", "Generate", "Quit", "Fran\u00e7ais", "Web Page", "Update"],
          "the six commands are push buttons: %s" % ", ".join(commands))
    menu_bar = child_with(pyatspi.ROLE_MENU_BAR)
    check(menu_bar is not None, "the window has a menu bar")
    menus = children(menu_bar)
    check([menu.name for menu in menus] == ["Game", "Edit", "View", "Hints", "Level", "Language", "Help"]
          and all(menu.queryAction().nActions > 0 for menu in menus),
          "its menus are named and each can be opened: %s" % ", ".join(menu.name for menu in menus))
    entries = {item.name: item for item in children(menus[0].getChildAtIndex(0))}
    new_puzzle = entries.get("New puzzle")
    check(new_puzzle is not None and new_puzzle.queryAction().getKeyBinding(0) == ";;<Control>n",
          "the Game menu holds New puzzle with its keys in the form screen readers parse, ;;<Control>n")
    words = child_with(pyatspi.ROLE_LIST)
    check(words is not None and words.name == "Words", "the word list is a list named Words")
    announcer = child_with(pyatspi.ROLE_NOTIFICATION)
    check(announcer is not None, "an announcer is there to be heard")

    # The first puzzle is built at start-up.
    wait_for(lambda: not has_state(board, pyatspi.STATE_BUSY) and words.childCount > 0, 120,
             "the first puzzle")

    def cell(row, column):
        return board.getChildAtIndex((row - 1) * 20 + (column - 1))

    def cell_reading(row, column):
        match = CELL_NAME.match(cell(row, column).name)
        if match is None:
            fail("cell (%d, %d) reads %r" % (row, column, cell(row, column).name))
        return match

    for row, column in [(1, 1), (1, 20), (20, 1), (20, 20), (10, 11)]:
        reading = cell_reading(row, column)
        check(int(reading["row"]) == row and int(reading["column"]) == column
              and reading["what"] in ("empty", "block"),
              "cell (%d, %d) reads %r" % (row, column, cell(row, column).name))

    # Generate, pressed as a screen reader presses it.
    generate = child_with(pyatspi.ROLE_PUSH_BUTTON, "Generate")
    action = generate.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names and action.getKeyBinding(names.index("Press")) == "Ctrl+N",
          "Generate can be pressed, and its keys are Ctrl+N")
    heard.clear()
    action.doAction(names.index("Press"))
    wait_for(lambda: any(kind == "object:state-changed:showing" and name.startswith("Puzzle ready")
                         for kind, name, _ in heard),
             120, "the announcement of the new puzzle")
    check(not has_state(board, pyatspi.STATE_BUSY), "a new puzzle is ready: %r" % announcer.name)

    # From the keyboard: a free cell whose two runs differ in length (a word as long as both
    # would be refused there), the word typed, Enter.
    def focused_cell():
        return [name for kind, name, on in heard
                if kind == "object:state-changed:focused" and on and CELL_NAME.match(name)]

    # The keyboard to the game's window, as a window manager gives it (there is none here).
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game_pid), "--name", "^Gridlark",
                    "windowfocus", "--sync"], check=True, timeout=30, stdout=subprocess.DEVNULL)
    wait_for(lambda: has_state(frame, pyatspi.STATE_ACTIVE), 10, "the window to become active")
    def first_focused_cell():
        # The window's first key can be lost while the game settles after the new puzzle; the
        # arrow is pressed again until a cell takes the focus.
        for _ in range(20):
            heard.clear()
            keys("Right")
            arrived = time.monotonic() + 2
            while time.monotonic() < arrived:
                if focused_cell():
                    return focused_cell()[-1]
                pump(0.05)
        fail("timed out waiting for the selected cell to take the focus")

    focused = first_focused_cell()
    for _ in range(40):
        reading = CELL_NAME.match(focused)
        if reading["across"] != reading["down"]:
            break
        heard.clear()
        keys("Right")
        focused = wait_for(focused_cell, 10, "the next cell to take the focus")[-1]
    check(reading["what"] == "empty" and (reading["across"] or reading["down"]),
          "the arrow moves the focus to a cell read with its runs: %r" % focused)
    row, column = int(reading["row"]), int(reading["column"])
    check(has_state(cell(row, column), pyatspi.STATE_SELECTED), "the focused cell is the selected one")

    lengths = [int(n) for n in (reading["across"], reading["down"]) if n and int(n) > 1]
    listed = [item.name for item in children(words)]
    unplaced = [m.group(1) for m in (re.fullmatch(r"([A-Z]+), (\d+) letters, to place", name) for name in listed)
                if m and int(m.group(2)) == len(m.group(1))]
    word = next((name for name in unplaced if len(name) in lengths), None)
    check(word is not None, "the list offers a word for one of the runs: %r" % word)
    heard.clear()
    keys(*word.lower())
    keys("Return")
    wait_for(lambda: announcer.name == word + " placed.", 10, "the announcement that %s is placed" % word)
    check(True, "placing is announced: %r" % announcer.name)

    def run_letters(step_row, step_column):
        # Back to the run's first cell, then its letters to its end.
        r, c = row, column
        while 1 <= r - step_row and 1 <= c - step_column and cell_reading(r - step_row, c - step_column)["what"] != "block":
            r, c = r - step_row, c - step_column
        letters = ""
        while r <= 20 and c <= 20 and cell_reading(r, c)["what"] != "block":
            letters += cell_reading(r, c)["what"]
            r, c = r + step_row, c + step_column
        return letters

    runs = (run_letters(0, 1), run_letters(1, 0))
    check(word in runs, "the cells read the word's letters back: across %r, down %r" % runs)
    item = next(item for item in children(words) if item.name.startswith(word + ","))
    check(item.name == "%s, %d letters, placed" % (word, len(word)) and has_state(item, pyatspi.STATE_CHECKED),
          "the list reads the word as placed: %r" % item.name)

    # Undone from the keyboard, and told.
    keys("ctrl+z")
    wait_for(lambda: announcer.name == "Undone: %s removed." % word, 10, "the announcement of the undo, naming the word")
    runs = (run_letters(0, 1), run_letters(1, 0))
    check(word not in runs and not has_state(item, pyatspi.STATE_CHECKED),
          "the undo empties the word's cells and the list reads it as not placed")
    print("PASS")


if __name__ == "__main__":
    main()
