#!/usr/bin/python3
"""What Orca says of the game, read from the file speech-dispatcher writes.

Run by run_orca_test.sh once Orca and the game are starting. Each step presses keys and
waits until the speech file holds what the step expects; a step that does not hear it
within its bound fails. Prints what it checked; exits 1 at the first thing that is not as it
should be.
"""

import os
import re
import subprocess
import sys
import time

from checks import check, fail

CELL = re.compile(r"^(empty|block|[A-Z]), row (\d+), column (\d+)")


def said(path):
    with open(path, encoding="utf-8", errors="replace") as speech:
        return [line.strip() for line in speech if line.strip()]


def wait_for(path, start, condition, seconds, what):
    # The lines said from `start` on, once one of them meets the condition.
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        lines = said(path)[start:]
        if any(condition(line) for line in lines):
            return lines
        time.sleep(0.05)
    fail("Orca did not say " + what + "; it said: " + " | ".join(said(path)[start:]))


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=30)


def main():
    path, puzzle_file = sys.argv[1], sys.argv[2]
    wait_for(path, 0, lambda line: line.startswith("Screen reader on"), 90, "that it is on")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Gridlark",
                    "windowfocus", "--sync"], check=True, timeout=30, stdout=subprocess.DEVNULL)
    # The first puzzle is built (a key finishes the building at once), then saved.
    keys("Escape")
    end = time.monotonic() + 120
    while not os.path.exists(puzzle_file) and time.monotonic() < end:
        time.sleep(0.05)
    check(os.path.exists(puzzle_file), "the first puzzle is built")

    # The first arrow selects a cell of the first row; it may need the window to settle.
    cell = None
    for _ in range(20):
        start = len(said(path))
        keys("Right")
        try:
            end = time.monotonic() + 2
            while time.monotonic() < end and cell is None:
                cell = next((CELL.match(line) for line in said(path)[start:] if CELL.match(line)), None)
                time.sleep(0.05)
        finally:
            if cell is not None:
                break
    check(cell is not None, "an arrow speaks the selected cell: %r" % (cell.group(0) if cell else None))

    # Down to another row: one cell is spoken, then the status key marks the end of it.
    start = len(said(path))
    keys("Down")
    row = int(cell.group(2))
    lines = wait_for(path, start, lambda line: bool(CELL.match(line)) and int(CELL.match(line).group(2)) != row,
                     20, "the cell of the next row")
    keys("ctrl+i")
    lines = wait_for(path, start, lambda line: line.startswith("Words left:"), 20, "the status")
    # Cells of the new row only: a late echo of the first row's arrow is no part of the change.
    cells = [line for line in lines if CELL.match(line) and int(CELL.match(line).group(2)) != row]
    check(len(cells) == 1, "a row change speaks one cell, not the row: %s" % cells)
    check(any(line.startswith("Time:") for line in lines) and any(line.startswith("Hints:") for line in lines),
          "Ctrl+I speaks the time, the hints and the words left")

    # Enter with no word chosen is refused aloud.
    start = len(said(path))
    keys("Return")
    wait_for(path, start, lambda line: "No chosen word fits" in line, 20, "the refusal")
    check(True, "Enter with nothing chosen is refused aloud")

    # A menu entry is read with its shortcut. Qt hands each key to the accessibility bus
    # first, and under load the bus can drop or delay one: the menu is asked for again.
    entry = lambda line: line.startswith("New puzzle") and "Ctrl+N" in line
    start = len(said(path))
    for _ in range(4):
        keys("alt+g")
        end = time.monotonic() + 15
        while time.monotonic() < end and not any(entry(line) for line in said(path)[start:]):
            time.sleep(0.05)
        if any(entry(line) for line in said(path)[start:]):
            break
        keys("Escape")
    wait_for(path, start, entry, 1, "the Game menu's first entry with its shortcut")
    check(True, "a menu entry is read with its shortcut: New puzzle Ctrl+N")
    keys("Escape", "Escape")

    # F6 takes the keyboard to the word list, on a word read with its length and state;
    # Escape hands it back to the board, whose cell is read again.
    start = len(said(path))
    keys("F6")
    word = re.compile(r"^[A-Z]+, (\d+) letters, (to place|placed)")
    lines = wait_for(path, start, lambda line: bool(word.match(line)), 60, "a word of the list")
    check(True, "F6 reaches the word list: %s" % next(line for line in lines if word.match(line)))
    start = len(said(path))
    keys("Escape")
    wait_for(path, start, lambda line: bool(CELL.match(line)), 60, "the board's cell again")
    check(True, "Escape hands the keyboard back to the board")
    print("PASS")


if __name__ == "__main__":
    main()
