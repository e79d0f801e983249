#!/usr/bin/env python3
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
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            in_body = 8 <= x < 56 and 20 <= y < 44
            in_roof = 20 <= x < 44 and 12 <= y < 22
            wheel = any((x - cx) ** 2 + (y - 44) ** 2 < 36 for cx in (18, 46))
            if wheel:
                px.append((30, 30, 30, 255))
            elif in_body or in_roof:
                px.append(body_rgb + (255,))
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
