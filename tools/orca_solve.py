#!/usr/bin/python3
"""Solves the puzzle in play by keyboard while Orca speaks, as a blind player who knows the
answers would: Ctrl+J to the next run with an empty cell, the word's first letters until Orca
says it is chosen, Enter. Counts the keys pressed and the words Orca said.

Run by tools/orca_session.sh --solve; arguments: the speech file, the game's folder.
Prints "keys N words M" and exits 0 once Orca says the puzzle is solved, 1 otherwise.
"""

import os
import re
import subprocess
import sys
import time

CELL = re.compile(r"(empty|block|[A-Z]), row (\d+), column (\d+)(.*)")
RUN = re.compile(r"(across|down) (\d+) letters, (\d+)(?:st|nd|rd|th), pattern ([A-Z ]|blank)+")


def said(path):
    with open(path, encoding="utf-8", errors="replace") as speech:
        return speech.read()


class Player:
    def __init__(self, path):
        self.path = path
        self.keys = 0

    def press(self, key):
        self.keys += 1
        mark = len(said(self.path))
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=30)
        return mark

    def hear(self, mark, pattern, seconds=4):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = re.search(pattern, said(self.path)[mark:])
            if found:
                return found
            time.sleep(0.05)
        return None


def solution(folder):
    with open(os.path.join(folder, "entre.txt"), encoding="cp1252") as puzzle:
        rows = [line.rstrip("\r\n") for line in puzzle][:20]
    return lambda x, y: rows[y - 1][x - 1] if 1 <= x <= 20 and 1 <= y <= 20 else "0"


def run_word(at, x, y, dx, dy):
    word = ""
    while at(x, y) != "0":
        word += at(x, y)
        x, y = x + dx, y + dy
    return word


def main():
    path, folder = sys.argv[1], sys.argv[2]
    player = Player(path)
    at = solution(folder)
    start = len(said(path))
    for _ in range(400):
        mark = player.press("ctrl+j")
        cell = player.hear(mark, r"row (\d+), column (\d+)((?:, (?:across|down) [^\n]*)?)")
        if cell is None:
            break
        y, x = int(cell.group(1)), int(cell.group(2))
        runs = {m.group(1): m.group(0) for m in re.finditer(r"(across|down) \d+ letters, 1st, pattern[^,\n]*", cell.group(3))}
        direction = next((d for d in ("across", "down") if d in runs and "blank" in runs[d]), None)
        if direction is None:
            continue
        dx, dy = (1, 0) if direction == "across" else (0, 1)
        word = run_word(at, x, y, dx, dy)
        for letter in word:
            mark = player.press(letter.lower())
            if player.hear(mark, re.escape(word) + " chosen", 3):
                break
        for _ in range(len(word)):
            mark = player.press("Return")
            answer = player.hear(mark, r"placed\.|different cell|does not fit|No chosen word|solved", 4)
            if answer is None or "different cell" not in answer.group(0):
                break
            player.press("Right" if direction == "across" else "Down")  # the next cell of the run
        if re.search(r"Puzzle solved", said(path)[start:]):
            break
    spoken = said(path)[start:]
    print("keys %d words %d" % (player.keys, len(spoken.split())))
    return 0 if "Puzzle solved" in spoken else 1


if __name__ == "__main__":
    sys.exit(main())
