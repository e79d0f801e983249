# SPDX-License-Identifier: GPL-3.0-or-later
"""The figures of the career final screens, drawn like the character itself (pers_parts, pers_clothes).

A figure's frame: x across, z up, 0 at the head point (the game draws the head 100 above it); the body runs
from the neck (86) to the feet (-124). Each figure gives two pictures over the same quad:

    skin    white, its alpha the bare body: the game tints it with the character's skin colour
    outfit  the body's outline and shading, the career's clothes (already in their colours) and their details

The bodies are the character's own, drawn taller to stand on the pictures' floors; the clothes are the
clothes store's pieces, stretched over them as the game stretches them.
"""
import io

from PIL import Image

import pers_clothes
import pers_parts
from pers_draw import INK, Part

NECK_TOP, FEET = 86, -124
SHOULDERS = 75                    # the body's top, as under the character's head in the game
# figure -> (body width, the character's body type whose build it has)
BODIES = {"man": (56, 3), "man_kachek": (72, 2), "woman": (52, 1)}
SOLES = FEET + 5                  # the shoes reach 5 under the body, as in the game
HEIGHT = SHOULDERS - SOLES
MIDDLE = (SHOULDERS + SOLES) / 2.0         # the body's middle in the figure's frame

# branch -> (top, trousers or skirt, shoes, her top, her lower piece) of the clothes store's pieces
OUTFITS = {
    0: (21002, 22001, 23001, 21022, None),      # movie: tuxedo / a gown to the floor
    1: (21002, 22001, 23001, 21002, 22003),     # business: suit / suit with a skirt
    2: (21000, 22002, 23008, 21000, 22002),     # sport: kit, shorts, trainers
    3: (21011, 22007, 23003, 21022, None),      # fashion: designer coat / gown
    4: (21012, 22001, 23001, 21012, 22001),     # science: lab coat
}
# branch -> (main, second, accent); her movie gown is gold
COLOURS = {
    0: ((34, 34, 44), (250, 250, 250), (200, 30, 40)),
    1: ((40, 60, 108), (235, 240, 250), (170, 30, 40)),
    2: ((206, 48, 48), (250, 250, 250), (236, 192, 64)),
    3: ((136, 48, 156), (250, 220, 250), (240, 200, 80)),
    4: ((246, 246, 246), (84, 124, 196), (60, 60, 70)),
}
GOWN_GOLD = (226, 186, 96)
SHOES = (40, 34, 32)


def _open(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def _tinted(part, tint):
    """A part as the game shows it: the fill in tint (None: left out), the line work over it."""
    fill_png, line_png = part.pictures()
    line = _open(line_png)
    if tint is None:
        return line
    colour = Image.new("RGBA", line.size, tuple(tint) + (255,))
    colour.putalpha(_open(fill_png).getchannel("A"))
    return Image.alpha_composite(colour, line)


class Canvas:
    """The figure's quad (half width hw, px pixels a unit) to lay parts on by their quads."""

    def __init__(self, hw, px):
        self.hw, self.px = hw, px
        self.size = (int(round(2 * hw * px)), int(round((NECK_TOP + 2 - FEET) * px)))
        self.top = NECK_TOP + 2
        self.im = Image.new("RGBA", self.size, (0, 0, 0, 0))

    def lay(self, picture, w, h, cx, cz):
        """Stretches picture over the quad w x h centred at (cx, cz) and lays it on."""
        size = (max(1, int(round(w * self.px))), max(1, int(round(h * self.px))))
        at = (int(round((cx - w / 2.0 + self.hw) * self.px)), int(round((self.top - cz - h / 2.0) * self.px)))
        layer = Image.new("RGBA", self.size, (0, 0, 0, 0))
        layer.paste(picture.resize(size, Image.LANCZOS), at)
        self.im = Image.alpha_composite(self.im, layer)


def _body(kind):
    w, build = BODIES[kind]
    part = pers_parts.body(w, HEIGHT, build, NECK_TOP - MIDDLE)
    return part, (w, part.h, 0.0, part.cz + MIDDLE)


def _ref_quad(shape_of, item, w):
    """A piece's quad on the reference body and on this figure's (the game's shapes, by body size)."""
    rw, rh = pers_clothes.REF_BODY[:2]
    (qw, qh), (_, qz) = shape_of(rw, rh, item)
    (fw, fh), (_, fz) = shape_of(w, HEIGHT, item)
    return (qw, qh, qz), (fw, fh, 0.0, fz + MIDDLE)


def _top_shape(w, h, item):
    length = {21000: 0.44, 21011: 0.8, 21012: 0.8}.get(item, 0.42) * h     # the kit tucked into the shorts
    if item in (21021, 21022):
        length = h - 8                          # a gown to the ankles
    width = w + 12 + (item % 3) * 4 + (8 if item >= 21011 else 0)
    if item == 21000:
        width = w + 4
    top = h / 2.0 - 6
    return (width, length), (0, top - length / 2.0)


def _pants_shape(w, h, item):
    waist = h / 2.0 - 0.42 * h
    bottom = -h / 2.0 + 10
    length = (waist - bottom) * (0.5 if item in (22002, 22009) else 1.0)
    return (w + 2 + (item % 2) * 4, length), (0, waist - length / 2.0)


def _shoe_shape(w, h, item):
    tall = 26 if item in pers_clothes.BOOTS["Male"] | pers_clothes.BOOTS["Female"] else 14
    return (w * 0.9 + 8 + (item % 3) * 2, tall), (0, -h / 2.0 + tall / 2.0 - 5)


def skin(kind, hw, px):
    """The bare body's shape in white (tinted by the game)."""
    part, quad = _body(kind)
    c = Canvas(hw, px)
    fill_png, _ = part.pictures()
    c.lay(_open(fill_png), *quad)
    return c.im


def outfit(kind, branch, hw, px):
    """The body's line work, the career's clothes over it and the outfit's details."""
    woman = kind == "woman"
    w, _ = BODIES[kind]
    top, low, shoes, her_top, her_low = OUTFITS[branch]
    if woman:
        top, low = her_top, her_low
    main, second, accent = COLOURS[branch]
    if woman and branch == 0:
        main = GOWN_GOLD
    c = Canvas(hw, px)
    body, quad = _body(kind)
    c.lay(_tinted(body, None), *quad)
    pieces = [(_shoe_shape, shoes, pers_clothes.shoes, SHOES if branch != 2 else (248, 248, 248))]
    if low is not None:
        draw = pers_clothes.skirt if woman and low in pers_clothes.SKIRT_HEMS else pers_clothes.pants
        trousers = tuple(int(v * 0.85) for v in main) if branch == 4 else main
        pieces.append((_pants_shape, low, draw, (70, 80, 100) if branch == 4 else trousers))
    pieces.append((_top_shape, top, pers_clothes.top, main))
    for shape_of, item, draw, colour in pieces:
        (rw, rh, rz), quad = _ref_quad(shape_of, item, w)
        c.lay(_tinted(draw(item, rw, rh, rz), colour), *quad)
    _details(c, kind, branch, second, accent)
    return c.im


def _details(c, kind, branch, second, accent):
    """What tells the careers apart: shirt fronts, a bow tie, a tie, the medal, a scarf, a pen."""
    w, build = BODIES[kind]
    g = pers_parts.body_frame(w, HEIGHT, build)
    z0 = MIDDLE + g["top"] - 6                          # the neckline
    part = Part(2 * c.hw, NECK_TOP + 2 - FEET, c.px * 1.0, cz=(NECK_TOP + 2 + FEET) / 2.0)
    woman = kind == "woman"
    if branch in (0, 1) and not (woman and branch == 0):
        part.spot(lambda m: part.poly(m, [(-5.5, z0), (5.5, z0), (0, z0 - 13)]), second)     # the shirt
        if branch == 0:
            for s in (-1, 1):
                part.spot(lambda m, s=s: part.poly(m, [(s * 6, z0 - 1), (0, z0 - 3.5), (s * 6, z0 - 6)]), INK)
        else:
            part.spot(lambda m: part.poly(m, [(-1.6, z0 - 1), (1.6, z0 - 1), (2.2, z0 - 16), (0, z0 - 19),
                                              (-2.2, z0 - 16)]), accent)
            part.stroke([(-1.6, z0 - 1), (1.6, z0 - 1), (2.2, z0 - 16), (0, z0 - 19), (-2.2, z0 - 16)], 0.6,
                        INK[:3] + (160,), closed=True)
    elif branch == 2:
        part.stroke([(-6, z0 + 1), (0, z0 - 18), (6, z0 + 1)], 1.6, (40, 80, 200))              # the ribbon
        part.dot(0, z0 - 22, 5.0, colour=INK)
        part.dot(0, z0 - 22, 4.2, colour=accent)
        part.dot(-1.4, z0 - 20.6, 1.2, colour=(255, 255, 255, 180))                             # the medal
    elif branch == 3:
        part.stroke([(-7, z0 + 1), (5, z0 - 16), (8, z0 - 34)], 3.0, INK)
        part.stroke([(-7, z0 + 1), (5, z0 - 16), (8, z0 - 34)], 2.0, accent)                    # a scarf
    elif branch == 4:
        part.spot(lambda m: part.poly(m, [(-5.5, z0), (5.5, z0), (0, z0 - 12)]), second)        # the shirt
        x = g["shoulder"] * 0.45
        part.stroke([(x, z0 - 14), (x, z0 - 22)], 1.2, (40, 90, 200))                           # a pen
        part.stroke([(x - 3, z0 - 18), (x + 5, z0 - 18), (x + 5, z0 - 27), (x - 3, z0 - 27)], 0.7,
                    INK[:3] + (150,), closed=True)                                               # its pocket
    c.im = Image.alpha_composite(c.im, part.lines.resize(c.size, Image.LANCZOS))
