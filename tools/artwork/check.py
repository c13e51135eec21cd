#!/usr/bin/env python3
"""Reads back the drawn artwork and proves the board geometry of fond.jpg.

Usage: check.py [DATA_DIR]. Exits non-zero, listing every failed point, when
a cell interior, grid line, frame or background pixel is not where the game
expects it. JPEG softens edges, so pixels are compared with a tolerance and
edge pixels only have to fall on the right side of mid-grey.
"""
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

CONVERT = "/usr/bin/convert"
W, H = 743, 552
BASE = (128, 112, 96)
GOLD = (212, 175, 55)
YELLOW = (255, 255, 128)
DARK_RED = (51, 0, 0)
LICENCE_W, LICENCE_H = 691, 407
ORANGE = (255, 128, 0)
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def read_pixels(path, channels):
    """Returns (width, height, rows) with rows[y][x] a tuple of channel bytes."""
    size = subprocess.run(
        [CONVERT, str(path), "-format", "%w %h", "info:"],
        check=True, capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(
        [CONVERT, str(path), "-depth", "8", f"{channels}:-"],
        check=True, capture_output=True).stdout
    n = len(channels)
    rows = [[tuple(raw[(y * w + x) * n:(y * w + x) * n + n]) for x in range(w)]
            for y in range(h)]
    return w, h, rows


def luminance(rgb):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def interior(x, y):
    """Top-left pixel of the white interior of 1-based cell (x, y)."""
    return 12 + 21 * (x - 1), 11 + 21 * (y - 1)


def line_pixels():
    """Coordinates of the 2 px grid lines along one axis: 10,11, 31,32, ..., 430,431."""
    return [10 + 21 * k + d for k in range(21) for d in (0, 1)]


def check_background(px, failures):
    errors = []

    def expect(cond, what):
        if not cond:
            errors.append(what)

    # Cell interiors: white well inside, still light on their outermost pixels.
    for cy in range(1, 21):
        for cx in range(1, 21):
            x0, y0 = interior(cx, cy)
            for y in range(y0 + 1, y0 + 18):
                for x in range(x0 + 1, x0 + 18):
                    if min(px[y][x]) < 215:
                        errors.append(f"cell ({cx},{cy}) pixel ({x},{y}) = {px[y][x]}")
            for x, y in ((x0, y0), (x0 + 18, y0), (x0, y0 + 18), (x0 + 18, y0 + 18),
                         (x0 + 9, y0), (x0 + 9, y0 + 18), (x0, y0 + 9), (x0 + 18, y0 + 9)):
                expect(min(px[y][x]) > 150,
                       f"cell ({cx},{cy}) edge pixel ({x},{y}) = {px[y][x]}")

    # Grid lines: black across their whole length, at every row and column.
    for a in line_pixels():
        for b in range(9, 431):
            expect(max(px[b][a]) < 110, f"vertical line pixel ({a},{b}) = {px[b][a]}")
        for b in range(10, 432):
            expect(max(px[a - 1][b]) < 110,
                   f"horizontal line pixel ({b},{a - 1}) = {px[a - 1][b]}")

    # The dark frame around the grid, then the gold outline.
    for t in (50, 220, 400):
        for x, y in ((7, t), (434, t), (t, 6), (t, 433)):
            expect(max(px[y][x]) < 70, f"frame pixel ({x},{y}) = {px[y][x]}")
        for x, y in ((3, t), (438, t), (t, 2), (t, 437)):
            expect(all(abs(c - g) < 45 for c, g in zip(px[y][x], GOLD)),
                   f"gold outline pixel ({x},{y}) = {px[y][x]}")

    # Everything right of and below the board is the even background.
    outside = [px[y][x] for y in range(H) for x in range(446, W)]
    outside += [px[y][x] for y in range(446, H) for x in range(446)]
    for ch, name in enumerate("RGB"):
        values = [p[ch] for p in outside]
        mean = statistics.fmean(values)
        expect(abs(mean - BASE[ch]) < 6, f"background mean {name} = {mean:.1f}")
        expect(statistics.pstdev(values) < 8,
               f"background {name} deviation = {statistics.pstdev(values):.1f}")
    worst = max(abs(c - b) for p in outside for c, b in zip(p, BASE))
    expect(worst < 30, f"background pixel {worst} levels off its base colour")

    # Text readability against the darkest and lightest 2 % of the background.
    lum_sorted = sorted(outside, key=luminance)
    dark, light = lum_sorted[len(lum_sorted) // 50], lum_sorted[-len(lum_sorted) // 50]
    yellow = contrast(YELLOW, light)
    red = contrast(DARK_RED, dark)
    print(f"contrast on the background: light yellow {yellow:.2f}:1, dark red {red:.2f}:1")
    expect(yellow >= 3.5, f"light-yellow text contrast only {yellow:.2f}:1")
    expect(red >= 3.5, f"dark-red text contrast only {red:.2f}:1")

    failures.extend(errors)


def check_licence(path, failures):
    """The licence dialog's picture: its size, and orange agreement text and
    light-yellow buttons readable on the lightest 2 % of it inside the frame."""
    w, h, px = read_pixels(path, "rgb")
    if (w, h) != (LICENCE_W, LICENCE_H):
        failures.append(f"{path.name} is {w}x{h}, not {LICENCE_W}x{LICENCE_H}")
        return
    inside = [px[y][x] for y in range(8, h - 8) for x in range(8, w - 8)]
    light = sorted(inside, key=luminance)[-len(inside) // 50]
    orange, yellow = contrast(ORANGE, light), contrast(YELLOW, light)
    print(f"contrast on the licence picture: orange {orange:.2f}:1, light yellow {yellow:.2f}:1")
    if orange < 4.5:
        failures.append(f"orange licence text contrast only {orange:.2f}:1")
    if yellow < 7:
        failures.append(f"light-yellow licence button contrast only {yellow:.2f}:1")


def check_icon(path, size, failures):
    if not path.exists():
        failures.append(f"{path} is missing")
        return
    w, h, px = read_pixels(path, "rgba")
    if (w, h) != (size, size):
        failures.append(f"{path.name} is {w}x{h}, not {size}x{size}")
        return
    if px[0][0][3] != 0 or px[h - 1][w - 1][3] != 0:
        failures.append(f"{path.name} corners are not transparent")
    if px[h // 2][w // 2][3] != 255:
        failures.append(f"{path.name} centre is not opaque")


def main():
    data = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parents[2] / "data")
    failures = []
    w, h, px = read_pixels(data / "fond.jpg", "rgb")
    if (w, h) != (W, H):
        failures.append(f"fond.jpg is {w}x{h}, not {W}x{H}")
    else:
        check_background(px, failures)
    # The large picture for sharp screens, brought back to the design size: the same
    # board, line for line.
    large = data / "fond@2x.jpg"
    w, h, _ = read_pixels(large, "rgb")
    if (w, h) != (2 * W, 2 * H):
        failures.append(f"{large.name} is {w}x{h}, not {2 * W}x{2 * H}")
    else:
        halved = Path(tempfile.mkdtemp()) / "halved.png"
        subprocess.run([CONVERT, str(large), "-filter", "Box", "-resize", "50%", str(halved)],
                       check=True)
        before = len(failures)
        check_background(read_pixels(halved, "rgb")[2], failures)
        failures[before:] = [f"{large.name} halved: {f}" for f in failures[before:]]
        halved.unlink()
        halved.parent.rmdir()
    check_licence(data / "licence.jpg", failures)
    check_icon(data / "gridlark.png", 256, failures)
    for size in ICON_SIZES:
        check_icon(data / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "gridlark.png",
                   size, failures)
    for f in failures[:40]:
        print("FAIL:", f)
    if len(failures) > 40:
        print(f"... and {len(failures) - 40} more failures")
    print("artwork check:", "failed" if failures else "ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
