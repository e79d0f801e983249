#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The loading screen's pictures (the textures of Vm_mainmenu.QELM's loading scene), drawn with
Pillow in the palette and type scale of style.py (the logo's), lettering in the packaged DejaVu fonts:

  loader_back.png      the evening sky over the bay, the sun on the horizon
  loader_city.png      the city's skyline on the waterfront, lit windows
  loader_title.png     RISEWELL in the logo's stroke lettering
  loader_loading.png   "Loading"
  loader_bar.png       the bar: a rounded frame with the gold fill inside
  loader_bar_mask.png  the frame's inside colour; the mask over the fill, anchored at the fill's
                       right end, so the fill shows from the left as the mask shrinks
  loader_play.png      the play sign shown once the load is done

gen_mainmenu.py calls draw_all() after gen_art.py; run that one (/usr/bin/python3, python3-pil).
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from gen_logo import LETTERS, STROKE, GAP  # noqa: E402  (the logo's letters)

import style  # noqa: E402  (the one palette and type scale)

SS = 4                      # supersampling of strokes and shapes

P = style.PALETTE
SKY_TOP, SKY_MID, HORIZON, SUN = P["sky_top"], P["sky_mid"], P["horizon"], P["sun"]
WATER_TOP, WATER_BOTTOM, CITY_FAR, CITY_NEAR = P["water_top"], P["water_bottom"], P["city_far"], P["city_near"]
WINDOW, GOLD, GOLD_LIGHT, TRACK, FRAME = P["window"], P["gold"], P["gold_light"], P["track"], P["frame"]
TEXT, SHADOW, GREEN, GREEN_EDGE = P["text"], P["shadow"], P["button"], P["button_edge"]

HORIZON_AT = 0.72           # of the screen's height: the city band stands on this line


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def font(size):
    return style.font(size)


def back(w=512, h=384):
    img = Image.new("RGB", (w, h))
    px = img.load()
    hy = HORIZON_AT * h
    rnd = random.Random(7)
    for y in range(h):
        for x in range(w):
            if y < hy:
                t = y / hy
                col = mix(SKY_TOP, SKY_MID, t / 0.45) if t < 0.45 else mix(SKY_MID, HORIZON, ((t - 0.45) / 0.55) ** 1.4)
                # The sun just set behind the city: its glow reaches over the roofs.
                d = math.hypot(x - w * 0.5, (y - hy) * 1.4)
                col = mix(col, SUN, math.exp(-d / 85.0) * 0.75)
            else:
                t = (y - hy) / (h - hy)
                col = mix(WATER_TOP, WATER_BOTTOM, t)
                glow = math.exp(-((x - w * 0.5) / 34.0) ** 2) * (1 - t) * (0.55 + 0.45 * math.sin(y * 1.7))
                col = mix(col, SUN, max(0.0, glow) * 0.55)
            px[x, y] = col
    draw = ImageDraw.Draw(img)
    for _ in range(60):   # stars in the dark upper sky
        x, y = rnd.uniform(0, w), rnd.uniform(0, hy * 0.45)
        a = rnd.uniform(0.35, 0.9)
        draw.point((x, y), fill=mix(SKY_TOP, (255, 255, 255), a))
    return img


def skyline(draw, rnd, w, h, colour, heights, widths, windows, base):
    x = -rnd.uniform(0, 20) * SS
    while x < w:
        bw = rnd.uniform(*widths) * SS
        bh = rnd.uniform(*heights) * SS
        top = base - bh
        draw.rectangle((x, top, x + bw, base), fill=colour)
        kind = rnd.random()
        if kind < 0.15:     # a spire with a warning light
            cx = x + bw / 2
            draw.rectangle((cx - 1.5 * SS, top - 22 * SS, cx + 1.5 * SS, top), fill=colour)
            draw.ellipse((cx - 3 * SS, top - 26 * SS, cx + 3 * SS, top - 20 * SS), fill=(230, 80, 70, 255))
        elif kind < 0.3:    # a dome
            draw.pieslice((x + bw * 0.1, top - bw * 0.4, x + bw * 0.9, top + bw * 0.4), 180, 360, fill=colour)
        if windows:
            for wy in range(int(top + 8 * SS), int(base - 6 * SS), 11 * SS):
                for wx in range(int(x + 5 * SS), int(x + bw - 8 * SS), 9 * SS):
                    if rnd.random() < 0.42:
                        lit = mix(WINDOW, (255, 240, 200), rnd.random() * 0.5) + (255,)
                        draw.rectangle((wx, wy, wx + 4 * SS, wy + 5 * SS), fill=lit)
        x += bw + rnd.uniform(0, 6) * SS


def city(w=1024, h=256):
    W, H = w * SS, h * SS
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    rnd = random.Random(11)
    base = H - 10 * SS
    skyline(draw, rnd, W, H, CITY_FAR + (230,), (90, 200), (30, 70), False, base)
    skyline(draw, rnd, W, H, CITY_NEAR + (255,), (50, 150), (34, 80), True, base)
    draw.rectangle((0, base, W, H - 2 * SS), fill=(30, 24, 52, 255))   # the quay
    draw.line([(0, base), (W, base)], fill=mix(CITY_NEAR, WINDOW, 0.35) + (255,), width=2 * SS)
    # The rows at the top and the bottom stay clear: a repeating texture would
    # blend the quay into the top edge as a line across the sky.
    return img.resize((w, h), Image.LANCZOS)


def word_strokes(word, cap, x0, base):
    lines, x = [], 0.0
    for c in word:
        width, polys = LETTERS[c]
        for poly in polys:
            lines.append([(x0 + (x + px) * cap, base - py * cap) for px, py in poly])
        x += width + GAP
    return lines


def stroke(draw, lines, half, colour):
    for pts in lines:
        draw.line(pts, fill=colour, width=int(2 * half), joint="curve")
        for x, y in (pts[0], pts[-1]):
            draw.ellipse((x - half, y - half, x + half, y + half), fill=colour)


def title(w=512, h=96):
    W, H = w * SS, h * SS
    units = sum(LETTERS[c][0] for c in "RISEWELL") + GAP * 7
    cap = min(H * 0.7, (W * 0.9) / (units + 2 * STROKE))
    x0 = (W - units * cap) / 2
    base = H / 2 + cap / 2
    lines = word_strokes("RISEWELL", cap, x0, base)
    half = STROKE * cap
    shadow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    stroke(ImageDraw.Draw(shadow), [[(x + 0.03 * cap, y + 0.05 * cap) for x, y in l] for l in lines], half * 1.1,
           SHADOW + (150,))
    img = Image.alpha_composite(Image.new("RGBA", (W, H), (0, 0, 0, 0)), shadow.filter(ImageFilter.GaussianBlur(SS)))
    stroke(ImageDraw.Draw(img), lines, half, (255, 255, 250, 255))
    return img.resize((w, h), Image.LANCZOS)


def label(text, w, h, size, colour, shadow=True):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    f = font(size)
    box = draw.textbbox((0, 0), text, font=f)
    x = (w - (box[2] - box[0])) / 2 - box[0]
    y = (h - (box[3] - box[1])) / 2 - box[1]
    if shadow:
        draw.text((x + 1, y + 2), text, font=f, fill=SHADOW + (170,))
    draw.text((x, y), text, font=f, fill=colour + (255,))
    return img


def rounded(size, radius, colour, inset=0):
    w, h = size
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((inset * SS, inset * SS, (w - inset) * SS - 1, (h - inset) * SS - 1),
                                          radius=radius * SS, fill=colour + (255,))
    return img.resize((w, h), Image.LANCZOS)


# The bar on screen: 600 x 24; the fill (and the mask over it) 592 x 16 in its middle.
BAR_W, BAR_H, FILL_W, FILL_H = 600, 24, 592, 16


def bar(w=512, h=32):
    img = rounded((w, h), h // 2, FRAME)
    img.alpha_composite(rounded((w, h), h // 2 - 2, TRACK, inset=2))
    sx, sz = w / BAR_W, h / BAR_H
    x0, x1 = (BAR_W - FILL_W) / 2 * sx, (BAR_W + FILL_W) / 2 * sx
    z0, z1 = (BAR_H - FILL_H) / 2 * sz, (BAR_H + FILL_H) / 2 * sz
    draw = ImageDraw.Draw(img)
    for y in range(int(z0), int(math.ceil(z1))):
        t = (y - z0) / max(1.0, z1 - z0)
        draw.line([(x0, y), (x1 - 1, y)], fill=mix(GOLD_LIGHT, GOLD, min(1.0, t * 1.8)) + (255,))
    return img


def play(w=240, h=72):
    img = rounded((w, h), h // 3, GREEN_EDGE)
    img.alpha_composite(rounded((w, h), h // 3 - 3, GREEN, inset=3))
    img.alpha_composite(label("Play", w, h, style.TYPE["title"], (255, 255, 255)))
    return img


def draw_all(out):
    os.makedirs(out, exist_ok=True)
    pictures = {
        "loader_back.png": back(),
        "loader_city.png": city(),
        "loader_title.png": title(),
        "loader_loading.png": label("Loading", 256, 48, style.TYPE["heading"], TEXT),
        "loader_bar.png": bar(),
        "loader_bar_mask.png": Image.new("RGBA", (16, 16), TRACK + (255,)),
        "loader_play.png": play(),
    }
    written = []
    for name, img in pictures.items():
        path = os.path.join(out, name)
        img.save(path, optimize=True)
        written.append(path)
    return written


if __name__ == "__main__":
    for p in draw_all(sys.argv[1] if len(sys.argv) > 1 else os.path.join("Data", "Models")):
        print(p)
