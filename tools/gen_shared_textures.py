#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the textures the game module shares between screens (card flip
frames and the small car of the city map) into Data/Models as 32-bit TGA."""
import os
import struct
import sys

SIZE = 64


def tga(pixels, w, h):
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, 2, 0, 0, 0, 0, 0, w, h, 32, 8 | 0x20)
    body = bytearray()
    for r, g, b, a in pixels:
        body += bytes((b, g, r, a))
    return header + bytes(body)


def card(shade):
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            edge = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
            if edge < 2:
                px.append((90, 70, 40, 255))
            else:
                px.append((shade, shade, min(255, shade + 20), 255))
    return px


def car(body_rgb):
    """The map's small car seen from above, its front to the right (the
    traffic's heading frames turn it), with a dark rim to read on any ground."""
    def part(x, y):
        cx, cy = min(max(x, 12), 52), min(max(y, 26), 38)
        if (x - cx) ** 2 + (y - cy) ** 2 > 36:
            return None
        if 40 <= x < 46 and 23 <= y < 41:
            return (50, 60, 80, 255)                      # windscreen
        if 13 <= x < 17 and 24 <= y < 40:
            return (50, 60, 80, 255)                      # rear window
        if x >= 55 and (y < 25 or y >= 39):
            return (255, 230, 140, 255)                   # headlights
        if 17 <= x < 40 and 25 <= y < 39:
            return tuple(min(255, c + 40) for c in body_rgb) + (255,)   # roof
        return body_rgb + (255,)

    grid = [[part(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            if grid[y][x] is not None:
                px.append(grid[y][x])
            elif any(0 <= x + dx < SIZE and 0 <= y + dy < SIZE and grid[y + dy][x + dx] is not None
                     for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                px.append((40, 36, 48, 230))
            else:
                px.append((0, 0, 0, 0))
    return px


def main(out_dir):
    files = {
        'Vm_anim_kartochka_01.tga': card(235),
        'Vm_anim_kartochka_02.tga': card(200),
        'Vm_map_car_x64.tga': car((200, 40, 40)),
        'Vm_map_car_x64_2.tga': car((40, 90, 200)),
        'Vm_map_car_x64_3.tga': car((230, 190, 40)),
    }
    for name, px in files.items():
        with open(os.path.join(out_dir, name), 'wb') as f:
            f.write(tga(px, SIZE, SIZE))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'Data', 'Models'))
