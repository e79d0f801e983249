#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the textures the game module shares between screens (card flip
frames, the face of a friend not yet met and the small car of the city map)
into Data/Models as 32-bit TGA. The unknown friend's face is drawn with cairo
(tools/art/pictures.py; python3-cairo, python3-pil)."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))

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


FACE_W, FACE_H = 112, 160   # the friend card's size on the network's friends tab


def _unknown_face(ctx):
    """A friend not yet met: a dark silhouette under a question mark, on the card's paper."""
    import pictures
    w, h = 1.0, FACE_H / FACE_W
    pictures.rounded(ctx, 0.03, 0.03, w - 0.06, h - 0.06, 0.08)
    pictures.fill_outline(ctx, (206, 214, 232), 1.1, 0.9, 0, h)
    ctx.save()
    pictures.rounded(ctx, 0.03, 0.03, w - 0.06, h - 0.06, 0.08)
    ctx.clip()
    ctx.arc(0.5, 0.72, 0.2, 0, 2 * math.pi)
    ctx.move_to(0.08, h)
    ctx.curve_to(0.1, 0.96, 0.3, 0.9, 0.5, 0.9)
    ctx.curve_to(0.7, 0.9, 0.9, 0.96, 0.92, h)
    ctx.close_path()
    ctx.set_source_rgb(*pictures.rgb((92, 100, 128)))
    ctx.fill()
    ctx.restore()
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(0.42)
    ext = ctx.text_extents("?")
    ctx.move_to(0.5 - ext.x_bearing - ext.width / 2, 0.72 - ext.y_bearing - ext.height / 2)
    ctx.text_path("?")
    ctx.set_source_rgb(*pictures.rgb((255, 226, 150)))
    ctx.fill_preserve()
    pictures.outline(ctx, 0.02)


def unknown_face():
    import cairo
    from PIL import Image
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, FACE_W, FACE_H)
    ctx = cairo.Context(surf)
    ctx.scale(FACE_W, FACE_W)
    _unknown_face(ctx)
    surf.flush()
    img = Image.frombuffer("RGBA", (FACE_W, FACE_H), bytes(surf.get_data()), "raw", "BGRa", surf.get_stride(), 1)
    return list(img.getdata())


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
    with open(os.path.join(out_dir, 'Vm_anim_kartochka_03.tga'), 'wb') as f:
        f.write(tga(unknown_face(), FACE_W, FACE_H))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'Data', 'Models'))
