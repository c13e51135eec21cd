"""How the screen-reader tests report: each thing checked is printed as it passes, and the
first that fails ends the test with exit status 1."""

import sys


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message)
