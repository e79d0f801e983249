#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the particle textures: soft glows, glints, stars, coins, hearts,
confetti and the small test textures. RGBA PNG written with zlib + struct.
White shapes are tinted by the particles' mask colour; coloured ones
(coin, heart) keep their own colour.

Usage: tools/gen_particle_textures.py [tree root]   (default: this tree)
"""
import math
import os
import struct
import sys
import zlib

EFFECTS = "Data/Velmo/ParticleEffects"
TESTS = "tests/data/embervane/textures"


def write_png(path, w, h, pixel):
    """pixel(x, y) -> (r, g, b, a) as floats 0..1, centre-sampled."""
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            r, g, b, a = pixel((x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1)
            rows += bytes(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def smooth(edge0, edge1, v):
    t = max(0.0, min(1.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def glow(u, v):
    r = math.hypot(u, v)
    a = (1 - smooth(0.0, 1.0, r)) ** 1.5
    return (1, 1, 1, a)


def dot(u, v):
    r = math.hypot(u, v)
    return (1, 1, 1, 1 - smooth(0.8, 0.95, r))


def glint(u, v):
    """A four-ray sparkle with a bright core."""
    r = math.hypot(u, v)
    core = (1 - smooth(0.0, 0.35, r)) ** 2
    rays = max(1 - smooth(0.0, 0.09, abs(u)), 1 - smooth(0.0, 0.09, abs(v))) * (1 - smooth(0.2, 1.0, r))
    return (1, 1, 1, min(1.0, core + rays))


def star(u, v):
    """A five-pointed star."""
    a = math.atan2(v, u) + math.pi / 2
    r = math.hypot(u, v)
    k = (math.cos(5 * a) + 1) / 2
    edge = 0.42 + 0.5 * k ** 3
    return (1, 1, 1, 1 - smooth(edge - 0.06, edge, r))


def coin(u, v):
    r = math.hypot(u, v)
    a = 1 - smooth(0.88, 0.96, r)
    rim = smooth(0.68, 0.74, r)
    shade = 0.85 + 0.15 * (-u - v) / 2
    # A raised square hole, like an old coin, marks it as money.
    hole = max(abs(u), abs(v)) < 0.22
    gold = (1.0 * shade, 0.78 * shade, 0.2 * shade)
    if rim:
        gold = (0.95 * shade, 0.65 * shade, 0.12 * shade)
    if hole:
        gold = (0.75, 0.52, 0.1)
    return gold + (a,)


def heart(u, v):
    x, y = u * 1.25, -v * 1.25 + 0.25
    f = (x * x + y * y - 1) ** 3 - x * x * y ** 3
    return (1.0, 0.35, 0.45, 1 - smooth(-0.02, 0.02, f))


def confetti(u, v):
    return (1, 1, 1, 1 - smooth(0.75, 0.85, max(abs(u) * 1.0, abs(v) * 2.2)))


def ring(u, v):
    r = math.hypot(u, v)
    return (1, 1, 1, max(0.0, 1 - abs(r - 0.7) / 0.18) ** 1.5)


def bar(u, v):
    return (1, 1, 1, 1)


TEXTURES = {
    "glow64.png": (64, 64, glow),
    "glint64.png": (64, 64, glint),
    "star32.png": (32, 32, star),
    "coin32.png": (32, 32, coin),
    "heart32.png": (32, 32, heart),
    "confetti16.png": (16, 16, confetti),
    "ring64.png": (64, 64, ring),
    "dot16.png": (16, 16, dot),
}

# Each effect folder carries the textures its settings file names.
EFFECT_TEXTURES = {
    "Vm_prosto_fx_01": ["glint64.png", "star32.png"],
    "Vm_prosto_fx_02": ["dot16.png", "ring64.png"],
    "Vm_prosto_fx_03": ["glint64.png", "glow64.png"],
    "Vm_prosto_fx_04": ["star32.png", "ring64.png"],
    "Vm_win_screen_fx_01": ["confetti16.png", "star32.png"],
    "Vm_lose_screen_fx_01": ["dot16.png"],
    "Vm_final_screen_01": ["glow64.png", "dot16.png"],
    "Vm_money_fx_01": ["coin32.png", "glint64.png"],
    "Vm_money_fx_02": ["coin32.png", "glint64.png"],
    "Vm_progress_fx_radost2": ["heart32.png", "glint64.png"],
    "Vm_progress_fx_golod4": ["glow64.png", "dot16.png"],
}

TEST_TEXTURES = {
    "test_dot32.png": (32, 32, dot),
    "test_bar64x32.png": (64, 32, bar),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    for folder, names in EFFECT_TEXTURES.items():
        for name in names:
            w, h, f = TEXTURES[name]
            write_png(os.path.join(root, EFFECTS, folder, name), w, h, f)
    for name, (w, h, f) in TEST_TEXTURES.items():
        write_png(os.path.join(root, TESTS, name), w, h, f)


if __name__ == "__main__":
    main()
