# SPDX-License-Identifier: GPL-3.0-or-later
"""The place interiors behind the place screens, each furnished for what the place is; pycairo
through vector_paint. A scene is seen from the front: the back wall with what stands against it,
the floor, and two pieces in the foreground left and right.

    backdrop(n) -> Painter   1024 x 768, the back wall and its furniture (the floor line at y 508)
    floor(n)    -> Painter   512 x 130, shown 1024 x 260 over the backdrop's lower part
    prop(n, side) -> Painter 150 x 160, "left" or "right", standing on its bottom edge
Scene numbers are the location numbers of tools/gen_locations.py.
"""
import math
import os
import xml.etree.ElementTree as ET

from vector_paint import Painter, tone

W, H = 1024, 768
FLOOR_Y = 508          # where the back wall meets the floor (the floor quad's top edge)
PROP_W, PROP_H = 150, 160


# ---------------------------------------------------------------- pieces


def wall(p, c, stripe=None, panel=None):
    p.box(0, 0, W, FLOOR_Y + 40, c, light=False, outline=False)
    if stripe:
        for x in range(0, W, 64):
            p.box(x, 0, x + 32, FLOOR_Y, stripe, light=False, outline=False)
    if panel:                                   # wainscot and its rail
        p.box(-4, FLOOR_Y - 110, W + 4, FLOOR_Y + 40, panel, light=False)
        p.box(-4, FLOOR_Y - 118, W + 4, FLOOR_Y - 106, tone(panel, 0.8))
    # light from the top-left: the wall darkens toward the bottom-right
    import cairo
    g = cairo.LinearGradient(0, 0, W, FLOOR_Y)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.10)
    g.add_color_stop_rgba(1, 0, 0, 0.1, 0.16)
    p.ctx.rectangle(0, 0, W, FLOOR_Y + 40)
    p.ctx.set_source(g)
    p.ctx.fill()


def sky(p, top="sky", bottom=(0xE8, 0xF6, 0xFF), horizon=FLOOR_Y):
    import cairo
    g = cairo.LinearGradient(0, 0, 0, horizon)
    from vector_paint import colour
    g.add_color_stop_rgba(0, *colour(top))
    g.add_color_stop_rgba(1, *colour(bottom))
    p.ctx.rectangle(0, 0, W, horizon + 40)
    p.ctx.set_source(g)
    p.ctx.fill()
    p.circle(880, 90, 44, "yellow", outline=False)
    p.circle(880, 90, 36, (0xFF, 0xF1, 0xA8), outline=False)


def window(p, x0, y0, x1, y1, frame="white", view="sky", bars=True):
    p.box(x0 - 8, y0 - 8, x1 + 8, y1 + 8, frame, 4)
    p.box(x0, y0, x1, y1, view)
    for k in range(3):                            # a far street: the tops of houses
        bx = x0 + (x1 - x0) * (k * 0.34 + 0.04)
        p.box(bx, y1 - 40 - 18 * (k % 2), bx + (x1 - x0) * 0.26, y1 + 1, ("cream", "sand", "stone")[k], width=1.5)
    if bars:
        p.lines([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], width=5)
        p.lines([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], width=5)
    p.gloss(x0, y0, x1, y1, 0.35)


def shelf(p, x0, x1, top, rows, goods, seed=0, board="wood"):
    """A shelf unit against the wall with rows of goods in the given colours."""
    p.box(x0, top, x1, FLOOR_Y, tone(board, 0.75), 3)
    row_h = (FLOOR_Y - top - 16) / rows
    for r in range(rows):
        y = top + 10 + row_h * (r + 1)
        p.box(x0 + 6, y - 5, x1 - 6, y + 3, board, width=1.5)
        x = x0 + 14
        k = seed + r * 3
        while x < x1 - 24:
            c = goods[k % len(goods)]
            kind = k % 3
            bw = 16 + (k * 7) % 12
            bh = row_h * (0.45 + ((k * 5) % 4) * 0.08)
            if kind == 0:
                p.box(x, y - 5 - bh, x + bw, y - 5, c, 2, width=1.5)
                p.box(x + 3, y - 5 - bh * 0.65, x + bw - 3, y - 5 - bh * 0.35, "white", 1, width=1)
            elif kind == 1:
                p.box(x + 3, y - 5 - bh, x + bw - 3, y - 5, c, 5, width=1.5)
                p.box(x + 5, y - 5 - bh - 7, x + bw - 5, y - 5 - bh + 1, tone(c, 0.7), 2, width=1.2)
            else:
                p.ellipse(x + bw / 2, y - 5 - bh * 0.4, bw / 2, bh * 0.4, c, width=1.5)
            x += bw + 6
            k += 1


def counter(p, x0, x1, top, c, front=None, depth=14):
    """A counter standing on the floor: its top board and its front."""
    p.shadow([(x0, top), (x1, top), (x1, FLOOR_Y + 20), (x0, FLOOR_Y + 20)], 6, 4)
    p.box(x0, top + depth, x1, FLOOR_Y + 20, front or tone(c, 0.85), 3)
    p.box(x0 - 10, top, x1 + 10, top + depth, c, 4)


def table(p, cx, top, w, cloth=None, legs="wood_dark"):
    p.shadow([(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, FLOOR_Y + 10), (cx - w / 2, FLOOR_Y + 10)], 6, 4)
    p.box(cx - w / 2 + 10, top + 8, cx - w / 2 + 20, FLOOR_Y + 10, legs)
    p.box(cx + w / 2 - 20, top + 8, cx + w / 2 - 10, FLOOR_Y + 10, legs)
    if cloth:
        p.poly([(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2 + 8, top + 44), (cx - w / 2 - 8, top + 44)], cloth)
    else:
        p.box(cx - w / 2, top, cx + w / 2, top + 12, "wood", 3)


def chair(p, cx, c="wood", facing=1):
    seat = FLOOR_Y - 50
    p.box(cx - 22, seat, cx + 22, seat + 10, c, 3)
    back = cx - facing * 22
    p.box(back - 5, seat - 60, back + 5, seat + 4, c, 3)
    for dx in (-18, 14):
        p.box(cx + dx, seat + 10, cx + dx + 5, FLOOR_Y + 6, tone(c, 0.7), width=1.5)


def plant(p, cx, base, size=1.0):
    s = size
    for a, c in ((-0.7, "leaf"), (0.6, "green"), (-0.2, "green"), (0.15, "leaf")):
        p.ellipse(cx + math.sin(a) * 40 * s, base - 70 * s - math.cos(a) * 26 * s, 16 * s, 38 * s, c)
    p.poly([(cx - 26 * s, base - 46 * s), (cx + 26 * s, base - 46 * s), (cx + 19 * s, base), (cx - 19 * s, base)],
           "terracotta")


def frame_picture(p, x0, y0, x1, y1, scene, frame="gold"):
    p.box(x0 - 12, y0 - 12, x1 + 12, y1 + 12, frame, 3)
    p.box(x0, y0, x1, y1, scene[0])
    w, h = x1 - x0, y1 - y0
    if len(scene) > 1:
        p.poly([(x0, y1), (x0 + w * 0.35, y0 + h * 0.45), (x0 + w * 0.6, y0 + h * 0.7), (x0 + w * 0.8, y0 + h * 0.4),
                (x1, y1)], scene[1], width=1.5)
    if len(scene) > 2:
        p.circle(x0 + w * 0.75, y0 + h * 0.25, min(w, h) * 0.12, scene[2], width=1.5)


def lamp(p, cx, y, c="yellow"):
    p.lines([(cx, 0), (cx, y - 20)], width=3)
    p.ellipse(cx, y, 40, 26, c, math.pi, 2 * math.pi)
    p.circle(cx, y + 2, 8, "lamp", width=1.5)


def screen(p, x0, y0, x1, y1, show):
    p.box(x0 - 8, y0 - 8, x1 + 8, y1 + 8, "dark", 6)
    p.box(x0, y0, x1, y1, show)
    p.gloss(x0, y0, x1, y1, 0.3)


def board(p, x0, y0, x1, y1, c="green", frame="wood", writing="white"):
    p.box(x0 - 10, y0 - 10, x1 + 10, y1 + 10, frame, 3)
    p.box(x0, y0, x1, y1, c)
    for k in range(4):
        y = y0 + 26 + k * (y1 - y0 - 40) / 3
        p.lines([(x0 + 24, y), (x0 + 24 + (x1 - x0 - 80) * (0.5 + 0.4 * ((k * 7) % 3) / 2), y)], writing, 3)


def stands(p, top, bottom, crowd, colours, rows=4, seed=0):
    """Tiers of seats full of people: heads in a row on each tier."""
    p.box(0, top, W, bottom, "steel", light=False, outline=False)
    step = (bottom - top) / rows
    for r in range(rows):
        y = top + step * r
        p.box(-4, y + step - 10, W + 4, y + step, tone("steel", 0.75), width=1.5)
        if crowd:
            for i in range(0, W // 26 + 1):
                c = colours[(i * 7 + r * 3 + seed) % len(colours)]
                x = i * 26 + (r % 2) * 13
                p.box(x - 9, y + step - 26, x + 9, y + step - 10, c, 4, width=1.5)
                p.circle(x, y + step - 32, 7, (0xF2, 0xC6, 0xA0), width=1.5)


def water(p, y0, y1, c="water"):
    p.box(-4, y0, W + 4, y1, c, light=False)
    for k in range(int((y1 - y0) / 30)):
        y = y0 + 16 + k * 30
        for x in range((k * 53) % 90, W, 180):
            p.lines([(x, y), (x + 20, y - 5), (x + 40, y)], "white", 2.5)


def curtain(p, x0, x1, c):
    n = max(2, int((x1 - x0) / 40))
    for i in range(n):
        p.box(x0 + i * (x1 - x0) / n, 0, x0 + (i + 1) * (x1 - x0) / n, FLOOR_Y, tone(c, 1.0 if i % 2 else 0.85),
              width=1.5)


def spot(p, x, y, c="lamp", alpha=0.35):
    p.poly([(x - 14, y), (x + 14, y), (x + 110, FLOOR_Y), (x - 110, FLOOR_Y)],
           (int(255), int(244), int(190), int(255 * alpha)), light=False, outline=False)
    p.box(x - 22, y - 30, x + 22, y + 4, "dark", 6)
    p.circle(x, y, 10, c, width=1.5)


GOODS = ["red", "orange", "yellow", "green", "blue", "purple", "pink", "teal"]


# ---------------------------------------------------------------- the scenes


def s01(p):   # pet shop
    wall(p, (0xC8, 0xE6, 0xC0), panel="wood_light")
    shelf(p, 20, 300, 220, 3, ["orange", "red", "yellow", "green"], 1)
    p.box(720, 250, 1000, 420, "blue", 6)                                  # the aquarium
    p.box(734, 264, 986, 406, "sky")
    for i, (x, y, c) in enumerate(((790, 320, "orange"), (880, 360, "yellow"), (940, 300, "red"))):
        p.ellipse(x, y, 18, 10, c)
        p.poly([(x - 16, y), (x - 30, y - 9), (x - 30, y + 9)], c)
    p.box(720, 420, 1000, FLOOR_Y, "wood", 3)
    for x in (360, 440, 520):                                               # bird cages
        p.lines([(x + 30, 0), (x + 30, 170)], width=3)
    p.ellipse(390, 250, 40, 60, None)
    p.circle(390, 262, 12, "yellow")


def s02(p):   # dolphinarium (outdoor)
    sky(p)
    stands(p, 200, 360, True, GOODS, 3)
    water(p, 360, FLOOR_Y + 40, "water")
    p.box(-4, 350, W + 4, 366, "white", width=2)
    for x, y, f in ((300, 300, 1), (700, 280, -1)):                         # leaping dolphins
        p.ctx.move_to(x - 60 * f, y + 70)
        p.ctx.curve_to(x - 40 * f, y - 10, x + 40 * f, y - 20, x + 70 * f, y + 40)
        p.ctx.curve_to(x + 30 * f, y + 5, x - 20 * f, y + 20, x - 60 * f, y + 70)
        p.ctx.close_path()
        p.finish("blue")
        p.circle(x + 45 * f, y + 8, 4, "ink", outline=False)
    p.circle(500, 240, 26, "red")
    p.ellipse(500, 240, 26, 8, "yellow", width=1.5)


def s03(p):   # town hall office
    wall(p, "cream", stripe=(0xF0, 0xDF, 0xBD), panel="wood")
    for x, c in ((120, "red"), (190, "blue")):                              # flags on poles
        p.lines([(x, 160), (x, FLOOR_Y)], width=6)
        p.poly([(x + 3, 170), (x + 80, 180), (x + 75, 240), (x + 3, 232)], c)
    frame_picture(p, 440, 200, 580, 330, ["sky", "grey", "white"])
    p.box(700, 230, 980, FLOOR_Y, "wood_dark", 3)                            # filing cabinets
    for k in range(3):
        for j in range(2):
            p.box(712 + j * 136, 244 + k * 86, 834 + j * 136, 320 + k * 86, "wood", 3)
            p.box(760 + j * 136, 276 + k * 86, 786 + j * 136, 284 + k * 86, "gold", 2, width=1)
    counter(p, 300, 720, 420, "wood", "wood_dark")                           # the clerk's desk
    for k in range(3):
        p.box(330 + k * 22, 404 - k * 4, 420 + k * 22, 420 - k * 4, "white", width=1.5)


def s04(p):   # university lecture hall
    wall(p, (0xDC, 0xD6, 0xF0), panel="wood")
    board(p, 280, 120, 760, 360)
    p.text("E = mc²", 520, 200, 48, "white")
    p.text("a² + b² = c²", 520, 290, 36, "white")
    shelf(p, 30, 220, 160, 4, ["red", "blue", "green", "navy", "brick"], 2)
    shelf(p, 820, 1000, 160, 4, ["navy", "gold", "red", "teal"], 5)
    counter(p, 380, 660, 430, "wood", "wood_dark")                           # the lectern


def s05(p):   # bank hall
    wall(p, (0xF0, 0xE4, 0xC4), panel=(0xB8, 0x9A, 0x6A))
    for x in (60, 320, 700, 960):                                           # columns
        p.box(x - 24, 60, x + 24, FLOOR_Y, "stone", width=2)
        p.box(x - 34, 50, x + 34, 70, "stone", 3)
        p.box(x - 34, FLOOR_Y - 24, x + 34, FLOOR_Y, "stone", 3)
    p.circle(840, 300, 110, "steel")                                       # the vault door
    p.circle(840, 300, 84, "grey")
    for a in range(0, 360, 60):
        r = math.radians(a)
        p.lines([(840, 300), (840 + 60 * math.cos(r), 300 + 60 * math.sin(r))], width=7)
    p.circle(840, 300, 20, "gold")
    counter(p, 120, 620, 380, "wood", "wood_dark")                           # tellers' windows
    for x in (180, 330, 480):
        p.box(x, 230, x + 110, 380, (0xC8, 0xEC, 0xFA, 180), 4)
        p.gloss(x, 230, x + 110, 380)
    p.circle(470, 120, 44, "white")
    p.lines([(470, 120), (470, 94)], width=4)
    p.lines([(470, 120), (490, 128)], width=4)


def s06(p):   # office
    wall(p, (0xDA, 0xE2, 0xE8))
    window(p, 80, 80, 940, 300, "steel")
    for k, x in enumerate((100, 420, 740)):                                 # desks with computers
        p.box(x, 330, x + 200, 350, "wood_light", 3)
        p.box(x + 20, 350, x + 34, FLOOR_Y, "steel")
        p.box(x + 166, 350, x + 180, FLOOR_Y, "steel")
        screen(p, x + 60, 250, x + 150, 318, ("teal", "blue", "green")[k])
        p.box(x + 96, 318, x + 114, 330, "dark")
        p.box(x + 30, 420, x + 190, FLOOR_Y, (0x8E, 0xA4, 0xB8), 6)        # the cubicle wall


def s07(p):   # grocery
    wall(p, (0xE8, 0xF4, 0xD8), stripe=(0xDD, 0xEE, 0xC8))
    shelf(p, 20, 340, 170, 4, GOODS, 0)
    shelf(p, 680, 1004, 170, 4, GOODS, 4)
    for i, (x, c) in enumerate(((390, "red"), (470, "orange"), (550, "yellow"), (630, "green"))):
        p.box(x - 36, 400, x + 36, FLOOR_Y, "wood_light", 3)                 # fruit crates
        for k in range(5):
            p.circle(x - 24 + (k % 3) * 24, 396 - (k // 3) * 16, 13, c, width=1.5)
    p.box(380, 140, 660, 190, "green", 8)
    p.text("FRESH", 520, 165, 30, "white")


def s08(p):   # furniture store
    wall(p, (0xEE, 0xE2, 0xD4), panel=(0xC8, 0xA8, 0x88))
    frame_picture(p, 140, 160, 300, 270, [(0xFF, 0xD8, 0xA8), "orange", "red"], "wood_dark")
    frame_picture(p, 740, 150, 880, 260, ["sky", "green", "yellow"], "wood_dark")
    # a sofa
    p.box(300, 360, 740, 470, "teal", 26)
    p.box(270, 400, 340, FLOOR_Y, "teal", 16)
    p.box(700, 400, 770, FLOOR_Y, "teal", 16)
    p.box(330, 430, 710, FLOOR_Y - 6, tone("teal", 1.15), 12)
    for x in (390, 520, 650):
        p.box(x - 50, 380, x + 50, 440, tone("teal", 1.1), 14)
    p.box(900, 180, 1010, FLOOR_Y, "wood", 4)                                # a wardrobe
    p.lines([(955, 190), (955, FLOOR_Y - 10)], width=2)
    lamp(p, 520, 120, "orange")


def s09(p):   # film studio
    wall(p, (0x5A, 0x4A, 0x44))
    p.box(260, 60, 780, FLOOR_Y, (0x3C, 0xC0, 0x5C))                         # the green screen
    for x in (80, 940):
        spot(p, x, 120)
    p.box(40, 300, 200, FLOOR_Y, "dark", 4)                                  # flight cases
    p.box(860, 330, 1000, FLOOR_Y, "dark", 4)
    for x0 in (40, 860):
        p.box(x0 + 10, 310 if x0 == 40 else 340, x0 + 40, 330 if x0 == 40 else 360, "yellow", 2, width=1.5)
    p.box(300, 90, 440, 170, "white", 4)                                     # a clapperboard on the wall
    p.poly([(300, 90), (440, 70), (446, 86), (306, 106)], "dark")


def s10(p):   # stadium (outdoor)
    sky(p)
    stands(p, 140, 400, True, GOODS, 5, 3)
    p.box(-4, 400, W + 4, FLOOR_Y + 40, "grass", light=False)
    p.lines([(0, 430), (W, 430)], "white", 4)
    for x in (60, 964):                                                     # floodlights
        p.lines([(x, 130), (x, 20)], width=6)
        p.box(x - 40, 0, x + 40, 30, "lamp", 4)


def s11(p):   # jeweller
    wall(p, (0xE6, 0xD0, 0xEE), stripe=(0xDC, 0xC2, 0xE6))
    for x in (160, 860):                                                    # mirrors
        p.ellipse(x, 240, 80, 120, "gold")
        p.ellipse(x, 240, 64, 104, (0xD8, 0xEE, 0xF8))
        p.gloss(x - 50, 150, x + 40, 330, 0.35)
    for x0 in (120, 600):                                                   # glass cases with rings
        counter(p, x0, x0 + 300, 380, "wood_dark", (0x6A, 0x2A, 0x7A))
        p.box(x0, 300, x0 + 300, 380, (0xD8, 0xF0, 0xFF, 150), 4)
        for k in range(4):
            x = x0 + 40 + k * 70
            p.circle(x, 352, 14, None, width=5)
            p.poly([(x - 7, 338), (x + 7, 338), (x, 328)], "sky", width=1.5)
    for k, x in enumerate((340, 512, 684)):                                 # a chandelier
        p.lines([(x, 0), (x, 80)], width=2)
        p.poly([(x - 14, 80), (x + 14, 80), (x, 108)], (0xE8, 0xF8, 0xFF))


def s12(p):   # gift shop
    wall(p, (0xFF, 0xE4, 0xC8), stripe=(0xFF, 0xD8, 0xB8))
    shelf(p, 20, 330, 170, 3, ["pink", "teal", "yellow", "purple", "red"], 2, "wood_light")
    shelf(p, 694, 1004, 170, 3, ["blue", "orange", "green", "magenta"], 6, "wood_light")
    for i, (x, y, c) in enumerate(((420, 430, "red"), (520, 440, "blue"), (610, 430, "purple"), (470, 380, "green"),
                                   (570, 385, "yellow"))):
        p.box(x - 40, y - 40, x + 40, y + 40 if y > 420 else y + 30, c, 4)
        p.box(x - 6, y - 40, x + 6, y + 40 if y > 420 else y + 30, "yellow" if c != "yellow" else "red",
              width=1.5)
    for k, c in enumerate(("red", "yellow", "blue")):                       # balloons
        x = 400 + k * 110
        p.lines([(x, 200), (x + 10, 330)], width=2)
        p.ellipse(x, 170, 34, 42, c)


def s13(p):   # disco club
    wall(p, (0x2A, 0x1E, 0x4E))
    for k, c in enumerate(("magenta", "teal", "yellow", "blue", "pink")):   # light beams
        x = 100 + k * 200
        p.poly([(512, 60), (x - 50, FLOOR_Y), (x + 50, FLOOR_Y)], tuple(list(__import__("vector_paint").PALETTE[c])
                                                                    + [70]), light=False, outline=False)
    p.circle(512, 80, 56, "grey")                                            # the mirror ball
    for k in range(-2, 3):
        p.lines([(512 - 54, 80 + k * 20), (512 + 54, 80 + k * 20)], "white", 2)
        p.lines([(512 + k * 20, 26), (512 + k * 20, 134)], "white", 2)
    counter(p, 360, 664, 380, "dark", (0x4A, 0x2A, 0x6A))                    # the DJ booth
    for x in (440, 584):
        p.circle(x, 372, 28, "steel", width=2)
        p.circle(x, 372, 8, "magenta")
    for x in (60, 900):                                                      # speakers
        p.box(x, 260, x + 64 * 1.0, FLOOR_Y, "dark", 6)
        for y in (310, 400):
            p.circle(x + 32, y, 24, "steel")
            p.circle(x + 32, y, 9, "dark")


def s14(p):   # electronics store
    wall(p, (0xDC, 0xE4, 0xEC), stripe=(0xD0, 0xDA, 0xE4))
    for i in range(3):                                                       # the TV wall
        for j in range(2):
            screen(p, 40 + i * 150, 100 + j * 120, 170 + i * 150, 190 + j * 120, GOODS[(i + j * 3) % 8])
    shelf(p, 680, 1004, 200, 3, ["dark", "steel", "navy", "grey"], 1, "steel")
    counter(p, 60, 480, 400, "steel", (0x4A, 0x5A, 0x70))
    for x in (120, 260, 380):                                                # laptops and phones
        p.box(x, 360, x + 80, 400, "dark", 3)
        p.box(x + 6, 366, x + 74, 394, "sky")


def s15(p):   # yacht club (outdoor)
    sky(p)
    water(p, 300, FLOOR_Y + 40, "water")
    p.box(-4, 420, W + 4, 450, "wood", width=2)                             # the pier
    for x in range(30, W, 120):
        p.box(x, 440, x + 16, FLOOR_Y + 40, "wood_dark")
    for x, c in ((200, "white"), (520, "red"), (820, "white")):             # yachts
        p.poly([(x - 90, 370), (x + 100, 370), (x + 70, 410), (x - 70, 410)], c)
        p.lines([(x, 370), (x, 130)], width=5)
        p.poly([(x + 6, 140), (x + 6, 360), (x + 110, 360)], "white" if c == "red" else "yellow")
        p.poly([(x - 6, 170), (x - 6, 360), (x - 80, 360)], "white")


def s16(p):   # car showroom
    wall(p, (0xEC, 0xF0, 0xF2))
    window(p, 60, 70, 964, 310, "steel", bars=False)
    for x, c in ((280, "red"), (740, "blue")):                              # cars on show
        p.poly([(x - 190, FLOOR_Y), (x - 190, 440), (x - 110, 420), (x - 60, 360), (x + 90, 360), (x + 140, 420),
                (x + 190, 430), (x + 190, FLOOR_Y)], c)
        p.poly([(x - 50, 372), (x + 20, 372), (x + 20, 418), (x - 90, 418)], "sky", width=1.5)
        p.poly([(x + 34, 372), (x + 84, 372), (x + 120, 418), (x + 34, 418)], "sky", width=1.5)
        for wx in (x - 110, x + 110):
            p.circle(wx, FLOOR_Y, 36, "dark")
            p.circle(wx, FLOOR_Y, 16, "grey")


def s17(p):   # aqua park (outdoor)
    sky(p)
    p.box(-4, 380, W + 4, FLOOR_Y + 40, (0xF4, 0xE0, 0xB0), light=False)
    water(p, 420, FLOOR_Y + 40, (0x4C, 0xC8, 0xF0))
    p.box(700, 100, 800, 420, "yellow", 4)                                   # the slide tower
    for y in range(130, 420, 60):
        p.lines([(700, y), (800, y)], width=2)
    p.tube((710, 120), (500, 150), (640, 300), (420, 420), 38, "red")
    p.tube((790, 200), (980, 240), (880, 360), (1000, 430), 38, "blue")
    for x, c in ((120, "red"), (300, "teal")):                             # parasols
        p.lines([(x, 240), (x, 400)], width=5)
        p.ellipse(x, 240, 90, 40, c, math.pi, 2 * math.pi)


def s18(p):   # ocean liner deck (outdoor)
    sky(p)
    water(p, 300, 400, "navy")
    p.box(-4, 330, W + 4, FLOOR_Y + 40, "white", light=False)               # the deck house
    for x in range(40, W, 110):
        p.circle(x + 30, 400, 22, "sky", width=3)                             # portholes
    p.box(-4, 300, W + 4, 330, "red", width=2)
    for x in range(0, W + 40, 40):                                           # the rail
        p.lines([(x, 230), (x, 300)], width=3)
    p.lines([(0, 230), (W, 230)], width=5)
    p.lines([(0, 262), (W, 262)], width=3)
    p.circle(880, 440, 40, "red")                                            # a life ring on the wall
    p.circle(880, 440, 20, "white")


def s19(p):   # aero club (outdoor)
    sky(p)
    p.box(-4, 360, W + 4, FLOOR_Y + 40, "grass", light=False)
    p.ctx.move_to(80, 420)                                                    # the hangar
    p.ctx.curve_to(80, 180, 520, 180, 520, 420)
    p.ctx.close_path()
    p.finish("steel")
    p.box(140, 300, 460, 420, "dark")
    p.box(760, 200, 820, 420, "white", 3)                                    # the tower
    p.box(740, 160, 840, 210, "glass_dark", 4)
    p.lines([(920, 420), (920, 280)], width=5)                              # the windsock
    p.poly([(922, 282), (1000, 292), (996, 312), (922, 316)], "orange")
    p.box(-4, 440, W + 4, 470, "grey", light=False)                         # the runway


def s20(p):   # college classroom
    wall(p, (0xE0, 0xE8, 0xD8), panel=(0x9A, 0xB8, 0x88))
    board(p, 300, 110, 720, 330)
    p.text("2 + 2 = 4", 510, 180, 40, "white")
    window(p, 40, 110, 220, 320)
    window(p, 810, 110, 990, 320)
    for x in (200, 520, 840):                                                # pupils' desks
        p.box(x - 90, 390, x + 90, 404, "wood", 3)
        p.box(x - 80, 404, x - 70, FLOOR_Y, "steel")
        p.box(x + 70, 404, x + 80, FLOOR_Y, "steel")
        p.box(x - 30, 374, x + 20, 390, ("red", "blue", "green")[x % 3], 2)


def s21(p):   # restaurant
    wall(p, (0x9E, 0x3A, 0x3A), stripe=(0x92, 0x32, 0x34), panel="wood_dark")
    for x in (180, 512, 844):
        lamp(p, x, 150, "gold")
    frame_picture(p, 380, 190, 640, 300, [(0xF4, 0xD8, 0xA8), "green", "orange"])
    for x in (180, 844):                                                     # tables laid
        table(p, x, 400, 220, "white")
        for dx in (-50, 50):
            p.ellipse(x + dx, 398, 26, 7, "white", width=1.5)
        p.box(x - 5, 350, x + 5, 396, "cream", 2, width=1.5)
        p.ellipse(x, 346, 5, 9, "yellow", outline=False)
    for x, f in ((60, 1), (300, -1), (724, 1), (964, -1)):
        chair(p, x, "wood_dark", f)


REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def cafe_menu(count=3):
    """(name in capitals, price) of the first dishes the cafe sells, read from its catalogue and texts."""
    names = {}
    texts = ET.parse(os.path.join(REPO, "DataLoc", "Texts", "Texts.xml")).getroot()
    for e in texts.iter("Text"):
        names.setdefault(e.get("Key"), e.text or "")   # the first section is the cards' names
    dishes = ET.parse(os.path.join(REPO, "Data", "Velmo", "XMLs", "Stuff", "FastFood.xml")).getroot()
    return [(names[d.get("Name")].upper(), int(d.get("Cost"))) for d in list(dishes)[:count]]


def s22(p):   # cafe
    wall(p, (0xFF, 0xE6, 0xC0), stripe=(0xFA, 0xDC, 0xB0), panel=(0xB8, 0x7A, 0x4A))
    # The menu board hangs between the sign and the window: the top left is the HUD's. It offers
    # what the cafe's cards sell, at their prices.
    p.box(490, 192, 770, 292, "dark", 6)
    for k, (name, cost) in enumerate(cafe_menu()):
        p.text(name, 590, 215 + k * 27, 22, "white", max_width=180)
        p.text("$%d" % cost, 715, 215 + k * 27, 22, "yellow")
    shelf(p, 30, 300, 220, 3, ["white", "orange", "red", "cream"], 1, "wood")
    counter(p, 320, 760, 360, "wood", (0xB0, 0x70, 0x40))
    p.box(380, 280, 470, 360, "steel", 6)                                    # the coffee machine
    p.box(398, 300, 452, 330, "dark", 3)
    p.box(412, 340, 438, 356, "white", 2, width=1.5)
    p.box(560, 300, 720, 360, (0xD8, 0xF0, 0xFF, 170), 4)                    # cakes under glass
    for x, c in ((590, "pink"), (640, "cream"), (690, "orange")):
        p.box(x - 18, 330, x + 18, 356, c, 3, width=1.5)
    window(p, 800, 110, 990, 300)
    table(p, 900, 400, 160)


def s23(p):   # circus ring
    wall(p, "red")
    curtain(p, 0, W, "red")
    p.ctx.save()
    p.ctx.rectangle(0, 0, W, 110)
    p.ctx.clip()
    p.stripes(-4, -4, W + 4, 110, 16, "yellow", "red")
    p.ctx.restore()
    for x in (200, 824):
        spot(p, x, 140, alpha=0.3)
    p.ellipse(512, FLOOR_Y + 10, 420, 60, "sand")                            # the ring
    p.ellipse(512, FLOOR_Y + 10, 380, 44, (0xF8, 0xE0, 0xB0), width=1.5)
    p.box(452, 380, 572, FLOOR_Y, "blue", 6)                                  # a pedestal with stars
    p.text("★", 512, 440, 48, "yellow")


def s24(p):   # gallery
    wall(p, (0xF6, 0xF2, 0xEA))
    for x0, y0, x1, y1, scene in ((60, 130, 280, 300, ["sky", "green", "yellow"]),
                                  (400, 110, 620, 260, [(0xFF, 0xD0, 0xA0), "purple", "red"]),
                                  (760, 140, 960, 320, ["navy", "teal", "white"])):
        frame_picture(p, x0, y0, x1, y1, scene)
        p.box((x0 + x1) / 2 - 30, y1 + 30, (x0 + x1) / 2 + 30, y1 + 44, "white", 2, width=1.5)   # the label
    p.box(380, 420, 640, 444, "wood_dark", 4)                                # a bench
    for x in (400, 610):
        p.box(x, 444, x + 12, FLOOR_Y, "dark")


SCENES = {n: globals()["s%02d" % n] for n in range(1, 25)}

FLOORS = {   # floor colour and pattern by scene: planks, tiles, carpet, grass, water, deck
    1: ("wood_light", "planks"), 2: ("water", "waves"), 3: ((0x8A, 0x5A, 0x3A), "planks"), 4: ("wood", "planks"),
    5: ((0xD8, 0xC8, 0xA8), "tiles"), 6: ((0x7A, 0x8A, 0x9A), "carpet"), 7: ((0xE0, 0xE0, 0xD8), "tiles"),
    8: ((0xB0, 0x86, 0x60), "planks"), 9: ((0x3A, 0x34, 0x3A), "planks"), 10: ("grass", "stripes"),
    11: ((0x5A, 0x2A, 0x6A), "carpet"), 12: ("wood_light", "planks"), 13: ((0x3A, 0x2A, 0x5A), "disco"),
    14: ((0xC8, 0xD0, 0xD8), "tiles"), 15: ("wood", "planks"), 16: ((0xE8, 0xEC, 0xF0), "tiles"),
    17: ((0x4C, 0xC8, 0xF0), "waves"), 18: ("wood_light", "planks"), 19: ("grass", "stripes"),
    20: ("wood", "planks"), 21: ((0x7A, 0x2A, 0x2A), "carpet"), 22: ((0xC8, 0x8A, 0x5A), "tiles"),
    23: ("sand", "ring"), 24: ((0xC8, 0xB8, 0xA0), "planks"),
}


def backdrop(n):
    p = Painter(W, H, 1.0)
    SCENES[n](p)
    return p


def floor(n):
    c, kind = FLOORS[n]
    p = Painter(512, 130, 1.0, outline=1.0)
    p.box(0, 0, 512, 130, c, light=False, outline=False)
    if kind == "planks":
        for y in range(0, 130, 26):
            p.lines([(0, y), (512, y)], tone(c, 0.7), 1.5)
            off = (y // 26) % 2 * 60
            for x in range(off, 512, 120):
                p.lines([(x, y), (x, y + 26)], tone(c, 0.7), 1.5)
    elif kind == "tiles":
        for k in range(0, 512, 64):
            for j in range(0, 130, 32):
                if (k // 64 + j // 32) % 2:
                    p.box(k, j, k + 64, j + 32, tone(c, 0.9), light=False, outline=False)
    elif kind == "carpet":
        p.box(30, 14, 482, 120, tone(c, 1.2), 8, light=False, outline=False)
        p.box(44, 24, 468, 110, c, 6, light=False, outline=False)
    elif kind == "stripes":
        for k in range(0, 512, 64):
            p.box(k, 0, k + 32, 130, tone(c, 0.9), light=False, outline=False)
    elif kind == "waves":
        for y in range(14, 130, 28):
            for x in range((y * 3) % 60, 512, 90):
                p.lines([(x, y), (x + 14, y - 4), (x + 28, y)], "white", 1.5)
    elif kind == "disco":
        for k in range(0, 512, 64):
            for j in range(0, 130, 32):
                cs = ["magenta", "teal", "yellow", "blue"]
                p.box(k + 2, j + 2, k + 62, j + 30, tone(cs[(k // 64 + j // 32) % 4], 0.7), 3, light=False,
                      outline=False)
    elif kind == "ring":
        p.box(0, 0, 512, 130, tone(c, 1.1), light=False, outline=False)
    import cairo
    g = cairo.LinearGradient(0, 0, 0, 130)
    g.add_color_stop_rgba(0, 0, 0, 0.1, 0.25)
    g.add_color_stop_rgba(0.3, 0, 0, 0, 0)
    p.ctx.rectangle(0, 0, 512, 130)
    p.ctx.set_source(g)
    p.ctx.fill()
    return p


# ---------------------------------------------------------------- foreground pieces


def _plant(p):
    plant(p, 75, 158, 1.35)


def _cafe_table(p):
    p.box(20, 60, 130, 72, "white", 4)
    p.box(68, 72, 82, 150, "steel")
    p.box(40, 148, 110, 158, "steel", 3)
    p.ellipse(60, 54, 14, 5, "white", width=1.5)
    p.box(52, 36, 68, 54, "white", 2, width=1.5)
    p.ellipse(100, 56, 16, 5, "pink", width=1.5)


def _stanchion(p):
    for x in (25, 125):
        p.box(x - 5, 40, x + 5, 150, "gold", 2)
        p.circle(x, 38, 9, "gold")
        p.ellipse(x, 152, 20, 6, "gold")
    p.tube((30, 50), (60, 100), (90, 100), (120, 50), 6, "red")


def _globe(p):
    p.box(50, 140, 100, 156, "wood_dark", 3)
    p.box(70, 110, 80, 142, "wood_dark")
    p.circle(75, 70, 46, "blue")
    p.ellipse(60, 55, 18, 12, "green", width=1.5)
    p.ellipse(92, 86, 14, 18, "green", width=1.5)


def _books(p):
    p.box(14, 30, 136, 158, "wood", 3)
    for r, y in enumerate((72, 114, 154)):
        p.box(20, y - 2, 130, y + 2, "wood_dark", width=1)
        for k in range(6):
            p.box(26 + k * 17, y - 34 + (k % 2) * 4, 38 + k * 17, y - 2, GOODS[(k + r * 2) % 8], 1, width=1.2)


def _cart(p):
    p.poly([(10, 40), (140, 40), (128, 110), (30, 110)], (0xD0, 0xD8, 0xE0))
    for x in range(34, 130, 18):
        p.lines([(x, 44), (x - 2, 106)], "steel", 2)
    p.lines([(10, 40), (0, 22)], width=5)
    p.circle(44, 146, 11, "dark")
    p.circle(118, 146, 11, "dark")
    p.lines([(30, 110), (44, 135), (118, 135), (128, 110)], width=4)
    for k, c in enumerate(("red", "orange", "green")):
        p.circle(50 + k * 30, 36, 14, c)


def _armchair(p):
    p.box(20, 40, 130, 120, "orange", 20)
    p.box(6, 80, 40, 150, "orange", 12)
    p.box(110, 80, 144, 150, "orange", 12)
    p.box(34, 96, 116, 142, tone("orange", 1.15), 10)
    p.box(30, 148, 40, 158, "wood_dark")
    p.box(110, 148, 120, 158, "wood_dark")


def _camera(p):
    for dx in (-40, 0, 40):
        p.lines([(75, 90), (75 + dx, 158)], width=5)
    p.box(30, 30, 120, 86, "dark", 8)
    p.circle(128, 58, 20, "steel")
    p.circle(128, 58, 10, "sky")
    p.circle(55, 22, 18, "dark")
    p.circle(95, 22, 18, "dark")


def _spotlight(p):
    for dx in (-36, 0, 36):
        p.lines([(75, 90), (75 + dx, 158)], width=5)
    p.box(40, 20, 110, 90, "dark", 10)
    p.circle(75, 55, 26, "lamp")
    p.circle(75, 55, 14, "white", outline=False)


def _ball(p, c="white"):
    p.ellipse(75, 156, 50, 7, (0, 0, 0, 60), light=False, outline=False)
    p.circle(75, 112, 44, c)
    p.poly([(75, 96), (90, 107), (84, 124), (66, 124), (60, 107)], "dark", width=1.5)


def _necklace(p):
    p.poly([(40, 158), (110, 158), (90, 140), (60, 140)], "wood_dark")
    p.poly([(60, 140), (90, 140), (96, 40), (75, 20), (54, 40)], (0x3A, 0x2A, 0x4A))
    p.ctx.arc(75, 60, 30, 0.2, math.pi - 0.2)
    p.ctx.set_line_width(5)
    p.ctx.set_source_rgba(0.94, 0.69, 0.19, 1)
    p.ctx.stroke()
    p.poly([(66, 88), (84, 88), (75, 104)], "sky", width=1.5)


def _teddy(p):
    p.circle(75, 110, 40, "wood_light")
    p.circle(75, 56, 30, "wood_light")
    for x in (50, 100):
        p.circle(x, 32, 11, "wood_light")
    p.ellipse(75, 66, 11, 8, "cream", width=1.2)
    p.circle(64, 50, 3.5, "ink", outline=False)
    p.circle(86, 50, 3.5, "ink", outline=False)
    p.box(50, 88, 100, 98, "red", 4, width=1.5)


def _speaker(p):
    p.box(25, 10, 125, 158, "dark", 8)
    for y, r in ((50, 26), (116, 34)):
        p.circle(75, y, r, "steel")
        p.circle(75, y, r * 0.4, "dark")


def _tv(p):
    p.box(30, 118, 120, 158, "wood_dark", 4)
    screen(p, 14, 28, 136, 108, "teal")
    p.box(60, 108, 90, 118, "dark")


def _lifering(p):
    p.box(70, 20, 80, 158, "wood_dark")
    p.circle(75, 80, 52, "red")
    p.circle(75, 80, 24, None)
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        p.poly([(75 + 26 * math.cos(r - 0.3), 80 + 26 * math.sin(r - 0.3)),
                (75 + 50 * math.cos(r - 0.25), 80 + 50 * math.sin(r - 0.25)),
                (75 + 50 * math.cos(r + 0.25), 80 + 50 * math.sin(r + 0.25)),
                (75 + 26 * math.cos(r + 0.3), 80 + 26 * math.sin(r + 0.3))], "white", width=1.2)


def _tyres(p):
    for k in range(3):
        p.ellipse(75, 140 - k * 40, 60, 22, "dark")
        p.ellipse(75, 140 - k * 40, 26, 8, "grey")


def _deckchair(p):
    p.poly([(20, 158), (60, 60), (74, 60), (34, 158)], "wood")
    p.poly([(60, 70), (130, 158), (116, 158), (52, 84)], "wood")
    p.poly([(62, 64), (118, 140), (96, 150), (44, 84)], "red")
    p.lines([(70, 90), (100, 126)], "white", 4)


def _barrel(p):
    p.box(30, 40, 120, 158, "red", 14)
    for y in (70, 128):
        p.lines([(30, y), (120, y)], width=4)
    p.box(60, 28, 90, 40, "dark", 3)


def _drum(p):
    p.box(20, 70, 130, 150, "red", 8)
    p.ellipse(75, 70, 55, 16, "white")
    for k in range(5):
        x = 28 + k * 24
        p.lines([(x, 84), (x + 12, 148)], "yellow", 3)
    p.lines([(40, 40), (70, 66)], "wood", 5)
    p.lines([(110, 40), (80, 66)], "wood", 5)


def _sculpture(p):
    p.box(35, 100, 115, 158, "white", 3)
    p.ellipse(75, 70, 24, 34, "stone")
    p.circle(75, 26, 18, "stone")


def _lectern(p):
    p.poly([(30, 40), (120, 40), (108, 70), (42, 70)], "wood")
    p.box(60, 70, 90, 150, "wood_dark")
    p.box(36, 148, 114, 158, "wood_dark", 3)


def _flagstand(p):
    p.box(70, 12, 78, 150, "wood_dark")
    p.poly([(78, 16), (140, 26), (136, 86), (78, 76)], "blue")
    p.text("★", 106, 50, 30, "yellow")
    p.box(50, 148, 100, 158, "gold", 3)


def _cooler(p):
    p.box(40, 70, 110, 158, "white", 6)
    p.box(48, 12, 102, 72, (0x9C, 0xD8, 0xF5, 220), 14)
    p.box(64, 100, 86, 112, "blue", 3)


def _cage(p):
    p.box(20, 146, 130, 158, "wood_dark", 3)
    p.ellipse(75, 100, 52, 58, None, math.pi, 2 * math.pi)
    for x in range(32, 124, 14):
        p.lines([(x, 146), (x, 60 if 50 < x < 100 else 90)], "gold", 2)
    p.circle(75, 112, 16, "yellow")
    p.poly([(90, 110), (100, 114), (90, 118)], "orange", width=1.2)


def _dog_bed(p):
    p.ellipse(75, 140, 66, 20, "blue")
    p.ellipse(70, 118, 38, 22, "wood_light")
    p.circle(104, 104, 18, "wood_light")
    p.ellipse(96, 94, 6, 12, "wood_dark", width=1.2)
    p.circle(112, 102, 2.5, "ink", outline=False)


def _cake_stand(p):
    p.box(40, 150, 110, 158, "gold", 3)
    p.box(70, 100, 80, 150, "gold")
    p.box(30, 60, 120, 100, "pink", 8)
    p.box(40, 30, 110, 62, "cream", 8)
    p.circle(75, 24, 8, "red")


def _candles(p):
    p.box(40, 148, 110, 158, "gold", 3)
    p.box(68, 60, 82, 150, "gold")
    for x in (40, 75, 110):
        p.box(x - 6, 40, x + 6, 76, "cream", 2)
        p.ellipse(x, 32, 5, 9, "yellow", outline=False)
    p.lines([(40, 76), (110, 76)], "gold", 5)


def _umbrella(p):
    p.lines([(75, 50), (75, 158)], width=5)
    p.ellipse(75, 50, 70, 34, "teal", math.pi, 2 * math.pi)
    p.ellipse(75, 156, 30, 5, "steel")


PROPS = {   # scene: (left, right)
    1: (_cage, _dog_bed), 2: (_ball, _lifering), 3: (_flagstand, _plant), 4: (_globe, _books),
    5: (_stanchion, _plant), 6: (_cooler, _plant), 7: (_cart, _barrel), 8: (_armchair, _plant),
    9: (_camera, _spotlight), 10: (_ball, _barrel), 11: (_necklace, _plant), 12: (_teddy, _cake_stand),
    13: (_speaker, _speaker), 14: (_tv, _speaker), 15: (_lifering, _barrel), 16: (_tyres, _plant),
    17: (_deckchair, _umbrella), 18: (_deckchair, _lifering), 19: (_barrel, _deckchair), 20: (_lectern, _globe),
    21: (_candles, _plant), 22: (_cafe_table, _cake_stand), 23: (_drum, _ball), 24: (_sculpture, _plant),
}


def prop(n, side):
    p = Painter(PROP_W, PROP_H, 1.0)
    PROPS[n][0 if side == "left" else 1](p)
    return p


# ---------------------------------------------------------------- idle figures

OUTDOOR = {2, 10, 15, 17, 18, 19}


def idle(n):
    """The figure that bobs now and then: a gull outdoors, a butterfly indoors."""
    p = Painter(48, 48, 1.0, outline=1.5)
    if n in OUTDOOR:
        p.ctx.move_to(4, 22)
        p.ctx.curve_to(12, 10, 20, 12, 24, 24)
        p.ctx.curve_to(28, 12, 36, 10, 44, 22)
        p.ctx.curve_to(36, 18, 28, 20, 24, 30)
        p.ctx.curve_to(20, 20, 12, 18, 4, 22)
        p.ctx.close_path()
        p.finish("white")
        p.poly([(24, 26), (28, 28), (24, 30)], "orange", width=1)
    else:
        wing = ("pink", "yellow", "teal", "orange")[n % 4]
        for s in (-1, 1):
            p.ellipse(24 + s * 10, 18, 10, 12, wing)
            p.ellipse(24 + s * 8, 33, 7, 8, tone(wing, 0.85))
        p.ellipse(24, 25, 2.5, 12, "dark")
        p.lines([(23, 14), (18, 5)], width=1.2)
        p.lines([(25, 14), (30, 5)], width=1.2)
    return p


def plane():
    p = Painter(96, 36, 1.0)
    p.ellipse(48, 20, 40, 8, "white")
    p.poly([(14, 18), (6, 4), (16, 4), (26, 16)], "red")
    p.poly([(40, 20), (58, 20), (46, 34), (36, 34)], "steel", width=1.5)
    for k in range(4):
        p.circle(58 + k * 7, 18, 2, "glass_dark", width=1)
    return p


def car():
    p = Painter(96, 36, 1.0)
    p.poly([(4, 30), (4, 20), (22, 18), (32, 8), (62, 8), (74, 18), (92, 20), (92, 30)], "orange")
    p.poly([(36, 11), (50, 11), (50, 18), (28, 18)], "sky", width=1.5)
    p.poly([(54, 11), (60, 11), (70, 18), (54, 18)], "sky", width=1.5)
    for x in (22, 74):
        p.circle(x, 30, 7, "dark")
        p.circle(x, 30, 3, "grey", width=1)
    return p


def flag():
    """The waving flag's cloth (stadium, yacht club): red with a white band and a yellow star."""
    p = Painter(64, 32, 1.0, outline=1.5)
    p.box(1, 1, 63, 31, "red", light=False)
    p.box(1, 12, 63, 20, "white", light=False, outline=False)
    p.text("★", 14, 16, 14, "yellow")
    return p
