#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's icon: the logo's sunrise in a rounded square with the
logo's R in white strokes. Writes the desktop icons (dist/icons/<size>.png for
the hicolor sizes menus, task bars and launchers use, and the same drawing as
vectors, dist/icons/scalable.svg) and the window icon (Data/Icons/icon101.png:
the program's icon resource 101, 128 px).

Usage: tools/gen_icon.py   (run from the tree's root)
"""
import os

from PIL import Image, ImageDraw

from gen_logo import LETTERS, STROKE, background, mix, W as LOGO_W, H as LOGO_H, HORIZON as LOGO_HORIZON

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)   # the hicolor sizes installed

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


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def letter_r_path(size, offset):
    """The R's strokes as SVG path data, in the same place letter_r draws them."""
    width, lines = LETTERS["R"]
    cap = size * 0.50
    x0 = (size - width * cap) / 2 + offset[0]
    base = size * 0.74 + offset[1]
    parts = []
    for line in lines:
        pts = [(x0 + px * cap, base - py * cap) for px, py in line]
        parts.append("M" + " L".join("%.1f %.1f" % p for p in pts))
    return " ".join(parts), STROKE * cap * 1.25


def render_svg():
    """The icon as vectors: the sky, sun and water as gradients, the R as strokes."""
    inner = BIG * (1 - 2 * MARGIN)
    off = (BIG - inner) / 2
    horizon = inner * 0.62
    # The bitmap's scale from logo pixels to icon pixels, across and down.
    kx = inner / (LOGO_W * 0.55)
    ky = inner * 0.62 / LOGO_HORIZON
    sky = "".join('<stop offset="%.2f" stop-color="%s"/>' % (t, hex_colour(mix((22, 34, 82), (246, 148, 92), t ** 1.6)))
                  for t in (0.0, 0.25, 0.5, 0.75, 1.0))
    # The logo's water ends above the icon's bottom edge; below it the bitmap darkens on to black.
    water_end = (LOGO_H - LOGO_HORIZON) / (inner / ky - LOGO_HORIZON)
    path, half = letter_r_path(inner, (0, 0))
    shadow, _ = letter_r_path(inner, (inner * 0.012, inner * 0.016))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Drawn by tools/gen_icon.py. SPDX-License-Identifier: CC-BY-SA-4.0 -->
<svg xmlns="http://www.w3.org/2000/svg" width="{BIG}" height="{BIG}" viewBox="0 0 {BIG} {BIG}">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="{horizon:.1f}" gradientUnits="userSpaceOnUse">{sky}</linearGradient>
    <linearGradient id="water" x1="0" y1="{horizon:.1f}" x2="0" y2="{inner:.1f}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{hex_colour((70, 52, 96))}"/>
      <stop offset="{water_end:.2f}" stop-color="{hex_colour((28, 24, 52))}"/><stop offset="1" stop-color="#000000"/>
    </linearGradient>
    <radialGradient id="halo" cx="{inner / 2:.1f}" cy="{horizon:.1f}" r="{(64 + 90) * kx:.1f}" gradientUnits="userSpaceOnUse">
      <stop offset="{64 / 154:.2f}" stop-color="#ffd682" stop-opacity="0.4"/>
      <stop offset="1" stop-color="#ffd682" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="glow" cx="0.5" cy="0" r="0.5">
      <stop offset="0" stop-color="#ffbe6e" stop-opacity="0.6"/><stop offset="1" stop-color="#ffbe6e" stop-opacity="0"/>
    </radialGradient>
    <clipPath id="tile"><rect width="{inner:.1f}" height="{inner:.1f}" rx="{BIG * RADIUS:.1f}"/></clipPath>
  </defs>
  <g transform="translate({off:.1f} {off:.1f})" clip-path="url(#tile)">
    <rect width="{inner:.1f}" height="{horizon:.1f}" fill="url(#sky)"/>
    <rect width="{inner:.1f}" height="{horizon:.1f}" fill="url(#halo)"/>
    <ellipse cx="{inner / 2:.1f}" cy="{horizon:.1f}" rx="{64 * kx:.1f}" ry="{64 * ky:.1f}" fill="#ffe296"/>
    <rect y="{horizon:.1f}" width="{inner:.1f}" height="{inner - horizon:.1f}" fill="url(#water)"/>
    <ellipse cx="{inner / 2:.1f}" cy="{horizon:.1f}" rx="{60 * kx * 1.2:.1f}" ry="{inner - horizon:.1f}" fill="url(#glow)"/>
    <g fill="none" stroke-linecap="round" stroke-linejoin="round">
      <path d="{shadow}" stroke="{hex_colour(SHADOW)}" stroke-opacity="0.55" stroke-width="{2 * (half + inner * 0.006):.1f}"/>
      <path d="{path}" stroke="#fffffa" stroke-width="{2 * half:.1f}"/>
    </g>
  </g>
</svg>
"""


def main():
    big = render_big()
    os.makedirs(os.path.join("dist", "icons"), exist_ok=True)
    out = os.path.join("dist", "icons", "scalable.svg")
    with open(out, "w", encoding="utf-8") as f:
        f.write(render_svg())
    print(f"{out}: scalable")
    for size in SIZES:
        out = os.path.join("dist", "icons", f"{size}.png")
        big.resize((size, size), Image.LANCZOS).save(out, optimize=True)
        print(f"{out}: {size}x{size}")
    os.makedirs(os.path.join("Data", "Icons"), exist_ok=True)
    out = os.path.join("Data", "Icons", "icon101.png")
    big.resize((128, 128), Image.LANCZOS).save(out, optimize=True)
    print(f"{out}: 128x128")


if __name__ == "__main__":
    main()
