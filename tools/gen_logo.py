#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the studio logo (DataLoc/Logo/Logo001.jpg): the word RISEWELL in white
strokes over a sunrise. Python writes the picture as PPM; the small C++ helper
tools/ppm_to_jpg.cpp (stb_image_write, built here with g++) makes the JPEG.

Usage: tools/gen_logo.py [output.jpg]   (default: DataLoc/Logo/Logo001.jpg)
"""
import math
import os
import subprocess
import sys
import tempfile

W, H = 512, 256
HORIZON = 200
CAP = 74            # letter height in pixels
STROKE = 0.075      # half stroke width, in letter heights
GAP = 0.24          # space between letters, in letter heights


def arc(cx, cy, r, a0, a1, steps=14):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Each letter: (width, [polylines]) in a box of height 1, y up.
LETTERS = {
    "R": (0.62, [[(0, 0), (0, 1), (0.33, 1)] + arc(0.33, 0.75, 0.25, 90, -90) + [(0, 0.5)],
                 [(0.28, 0.5), (0.62, 0)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "S": (0.56, [arc(0.28, 0.75, 0.25, 15, 270) + arc(0.28, 0.25, 0.25, 90, -165)]),
    "E": (0.5, [[(0.5, 1), (0, 1), (0, 0), (0.5, 0)], [(0, 0.5), (0.4, 0.5)]]),
    "W": (0.84, [[(0, 1), (0.21, 0), (0.42, 0.72), (0.63, 0), (0.84, 1)]]),
    "L": (0.45, [[(0, 1), (0, 0), (0.45, 0)]]),
}


def word_segments(word):
    width = sum(LETTERS[c][0] for c in word) + GAP * (len(word) - 1)
    x0 = (W - width * CAP) / 2
    base = HORIZON - 36
    segs, x = [], 0.0
    for c in word:
        w, lines = LETTERS[c]
        for line in lines:
            pts = [(x0 + (x + px) * CAP, base - py * CAP) for px, py in line]
            segs += list(zip(pts, pts[1:]))
        x += w + GAP
    return segs


def seg_dist(px, py, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    ex, ey = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(ex * ex + ey * ey)


def coverage(px, py, segs, half):
    d = min(seg_dist(px, py, a, b) for a, b in segs)
    return max(0.0, min(1.0, half - d + 0.5))


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def background(x, y):
    if y >= HORIZON:   # water: darker, with faint reflected light under the sun
        t = (y - HORIZON) / (H - HORIZON)
        col = mix((70, 52, 96), (28, 24, 52), t)
        glow = math.exp(-((x - W / 2) / 60.0) ** 2) * (1 - t) * (0.6 + 0.4 * math.sin(y * 1.3))
        return mix(col, (255, 190, 110), max(0.0, glow) * 0.6)
    t = y / HORIZON
    col = mix((22, 34, 82), (246, 148, 92), t ** 1.6)
    d = math.hypot(x - W / 2, y - HORIZON)
    sun = max(0.0, min(1.0, 64 - d + 0.5))
    halo = math.exp(-max(0.0, d - 64) / 40.0) * 0.45
    col = mix(col, (255, 214, 130), halo)
    return mix(col, (255, 226, 150), sun)


def render():
    segs = word_segments("RISEWELL")
    half = STROKE * CAP
    xs = [p[0] for s in segs for p in s]
    ys = [p[1] for s in segs for p in s]
    box = (min(xs) - half - 6, min(ys) - half - 6, max(xs) + half + 6, max(ys) + half + 6)
    img = bytearray()
    for y in range(H):
        for x in range(W):
            col = background(x + 0.5, y + 0.5)
            if box[0] <= x <= box[2] and box[1] <= y <= box[3]:
                shadow = coverage(x - 2.5, y - 3.0, segs, half + 1.0)
                col = mix(col, (18, 16, 40), shadow * 0.55)
                col = mix(col, (255, 255, 250), coverage(x + 0.5, y + 0.5, segs, half))
            img += bytes(max(0, min(255, int(round(c)))) for c in col)
    return img


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Logo", "Logo001.jpg")
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "logo.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (W, H) + render())
        tool = os.path.join(tmp, "ppm_to_jpg")
        subprocess.run(["g++", "-O2", "-I/usr/include/stb", os.path.join(here, "ppm_to_jpg.cpp"), "-o", tool],
                       check=True)
        subprocess.run([tool, ppm, out, "92"], check=True)
    print(f"{out}: {W}x{H}, {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
