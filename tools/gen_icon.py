#!/usr/bin/env python3
"""Draws the game's icon: the logo's sunrise in a rounded square with the
logo's R in white strokes. Writes the desktop icons (dist/icons/64.png,
128.png, 256.png, installed into the hicolor theme) and the window icon
(Data/Icons/icon101.png: the program's icon resource 101, 128 px).

Usage: tools/gen_icon.py   (run from the tree's root)
"""
import os

from PIL import Image, ImageDraw

from gen_logo import LETTERS, STROKE, background, W as LOGO_W, HORIZON as LOGO_HORIZON

BIG = 1024          # drawn at this size, then scaled down for each icon
RADIUS = 0.19       # corner radius, in icon widths
MARGIN = 0.04       # transparent border, in icon widths
SHADOW = (18, 16, 40)


def sunrise(size):
    """The logo's sky, sun and water, squeezed into a square."""
    img = Image.new("RGB", (size, size))
    px = img.load()
    sx = LOGO_W / size
    # Keep the logo's horizon a little below the middle.
    sy = (LOGO_HORIZON / 0.62) / size
    for y in range(size):
        for x in range(size):
            r, g, b = background(LOGO_W / 2 + (x - size / 2) * sx * 0.55, y * sy)
            px[x, y] = (int(r), int(g), int(b))
    return img


def letter_r(draw, size, offset, colour, grow):
    width, lines = LETTERS["R"]
    cap = size * 0.50
    x0 = (size - width * cap) / 2 + offset[0]
    base = size * 0.74 + offset[1]
    half = STROKE * cap * 1.25 + grow
    for line in lines:
        pts = [(x0 + px * cap, base - py * cap) for px, py in line]
        draw.line(pts, fill=colour, width=int(2 * half), joint="curve")
        for x, y in (pts[0], pts[-1]):
            draw.ellipse((x - half, y - half, x + half, y + half), fill=colour)


def render_big():
    inner = int(BIG * (1 - 2 * MARGIN))
    art = sunrise(inner // 4).resize((inner, inner), Image.BICUBIC).convert("RGBA")
    shadow = Image.new("L", (inner, inner), 0)
    letter_r(ImageDraw.Draw(shadow), inner, (inner * 0.012, inner * 0.016), 140, inner * 0.006)
    art.paste(Image.new("RGBA", (inner, inner), SHADOW + (255,)), (0, 0), shadow)
    letter_r(ImageDraw.Draw(art), inner, (0, 0), (255, 255, 250, 255), 0)
    mask = Image.new("L", (inner, inner), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, inner - 1, inner - 1), radius=int(BIG * RADIUS), fill=255)
    icon = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    off = (BIG - inner) // 2
    icon.paste(art, (off, off), mask)
    return icon


def main():
    big = render_big()
    os.makedirs(os.path.join("dist", "icons"), exist_ok=True)
    for size in (64, 128, 256):
        out = os.path.join("dist", "icons", f"{size}.png")
        big.resize((size, size), Image.LANCZOS).save(out, optimize=True)
        print(f"{out}: {size}x{size}")
    os.makedirs(os.path.join("Data", "Icons"), exist_ok=True)
    out = os.path.join("Data", "Icons", "icon101.png")
    big.resize((128, 128), Image.LANCZOS).save(out, optimize=True)
    print(f"{out}: 128x128")


if __name__ == "__main__":
    main()
