# SPDX-License-Identifier: GPL-3.0-or-later
"""The pieces of the home's room for gen_home.py: where each stands (centre x, z
and size in screen units) and how its two textures are drawn. The colour part
is a white silhouette (the game draws it flat in the record's colour); the
detail texture lies over it: shading, lines and parts of a fixed colour.
Textures are drawn at half the screen size."""
from gen_art import Canvas, parse_color

S = 0.5
C = parse_color
SHAPE = C("FFFFFFFF")
LINE = C("70000000")
SHADE = C("38000000")
LIGHT = C("50FFFFFF")
DOOR = (380, 85, 130, 250)   # x, z, w, h: the wallpaper and plinth leave it free


def _wall(d, w, h):
    wall_h = int(h * 424 / 768)
    d.rect(0, 0, w, wall_h, C("FFE9DDC7"))
    for y in range(0, 14):
        d.rect(0, y, w, y + 1, C("%02X000000" % (40 - 2 * y)))
    d.rect(0, 0, 14, wall_h, SHADE)
    d.rect(w - 14, 0, w, wall_h, SHADE)
    d.rect(0, wall_h, w, h, C("FFB58B5E"))
    y, step = wall_h + 4, 6
    while y < h:
        d.rect(0, y, w, y + 1, C("40000000"))
        y += step
        step += 2
    for k in range(-8, 9):
        d.polygon([(w / 2 + k * 6, wall_h), (w / 2 + k * 6 + 1, wall_h), (w / 2 + k * 60 + 2, h), (w / 2 + k * 60, h)],
                  C("30000000"))
    d.rect(0, wall_h, w, wall_h + 3, C("60000000"))


def room(s, d, w, h):
    _wall(d, w, h)


def wallpaper(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    x0, x1 = (DOOR[0] - DOOR[2] / 2 + 512) * S, (DOOR[0] + DOOR[2] / 2 + 512) * S
    top = (384 - (DOOR[1] + DOOR[3] / 2)) * S
    s.clear(int(x0), int(top), int(x1) + 1, h)
    for x in range(0, w, 12):
        d.rect(x, 0, x + 2, h, C("1A000000"))
        for y in range(6, h, 24):
            d.circle(x + 7, y + (x // 12 % 2) * 12, 2, C("30FFFFFF"))
    d.clear(int(x0), int(top), int(x1) + 1, h)


def flooring(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    y, step = 2, 6
    while y < h:
        d.rect(0, y, w, y + 1, C("48000000"))
        for x in range((y * 7) % 40, w, 40):
            d.rect(x, y - step + 1, x + 1, y, C("30000000"))
        y += step
        step += 2


def door(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE, radius=4)
    d.rect(0, 0, 5, h, SHADE)
    for y0, y1 in ((10, h // 2 - 6), (h // 2 + 6, h - 10)):
        d.rect(10, y0, w - 10, y0 + 2, LINE)
        d.rect(10, y1 - 2, w - 10, y1, LINE)
        d.rect(10, y0, 12, y1, LINE)
        d.rect(w - 12, y0, w - 10, y1, LINE)
    d.circle(w - 14, h // 2, 4, C("FFE0B040"))


def window(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    gw, gh = (w - 18) // 2, (h - 24) // 2
    for col in range(2):
        for row in range(2):
            x, y = 6 + col * (gw + 6), 6 + row * (gh + 6)
            for k in range(gh):
                t = (row * gh + k) / (2 * gh)
                d.rect(x, y + k, x + gw, y + k + 1, C("FF%02X%02XFF" % (int(140 + 80 * t), int(190 + 50 * t))))
    d.circle(30, 24, 8, C("FFFFFFFF"))
    d.circle(40, 22, 10, C("FFFFFFFF"))
    d.rect(0, h - 8, w, h, SHADE)


def blinds(s, d, w, h):
    s.rect(0, 0, w, 6, SHAPE)
    for x0, sign in ((0, 1), (w, -1)):
        pts = [(x0, 4), (x0 + sign * 24, 4)] + [(x0 + sign * (22 - 6 * (k % 2)), 4 + k * h / 8) for k in range(1, 9)]
        s.polygon(pts + [(x0, h)], SHAPE)
        for k in range(4, 22, 6):
            d.rect(min(x0 + sign * k, x0 + sign * (k + 1)), 6, max(x0 + sign * k, x0 + sign * (k + 1)), h, SHADE)
    d.rect(0, 0, w, 3, C("FF6D4C41"))


def plinth(s, d, w, h):
    cut0, cut1 = int((DOOR[0] - DOOR[2] / 2 + 512) * S) - 2, int((DOOR[0] + DOOR[2] / 2 + 512) * S) + 2
    for x0, x1 in ((0, cut0), (cut1, w)):
        s.rect(x0, 0, x1, h, SHAPE)
        d.rect(x0, 0, x1, 1, LIGHT)
        d.rect(x0, h - 1, x1, h, SHADE)


def picture(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    d.rect(0, 0, w, h, SHADE)
    d.rect(5, 5, w - 5, h - 5, C("FF9ED3F0"))
    d.polygon([(5, h - 5), (w // 3, h // 2), (w * 2 // 3, h - 12), (w - 5, h // 3), (w - 5, h - 5)], C("FF5E9E4A"))
    d.circle(w - 14, 12, 4, C("FFFFD54F"))


def statuette(s, d, w, h):
    s.rect(0, h - 6, w, h, SHAPE)
    s.polygon([(w * .3, h - 6), (w * .7, h - 6), (w * .62, h * .6), (w * .75, h * .3), (w * .5, h * .08),
               (w * .25, h * .3), (w * .38, h * .6)], SHAPE)
    d.polygon([(w * .5, h * .08), (w * .75, h * .3), (w * .62, h * .6), (w * .7, h - 6), (w * .5, h - 6)], SHADE)
    d.rect(0, h - 2, w, h, LINE)


def cabinet(s, d, w, h):
    s.rect(0, 0, w, h - 6, SHAPE)
    s.rect(4, h - 6, 10, h, SHAPE)
    s.rect(w - 10, h - 6, w - 4, h, SHAPE)
    d.rect(0, 0, w, 5, SHADE)
    for x in range(0, w, 7):
        d.rect(x, 5, x + 1, h - 6, C("14000000"))
    d.rect(w // 2, 8, w // 2 + 1, h * 3 // 5, LINE)
    d.rect(4, h * 3 // 5, w - 4, h * 3 // 5 + 1, LINE)
    d.rect(4, h * 4 // 5, w - 4, h * 4 // 5 + 1, LINE)
    for x, y in ((w // 2 - 6, h // 3), (w // 2 + 5, h // 3), (w // 2, h * 7 // 10), (w // 2, h * 9 // 10 - 2)):
        d.circle(x, y, 2, C("FFB08D3A"))


def floorlamp(s, d, w, h):
    s.polygon([(w * .15, h * .3), (w * .85, h * .3), (w, 0), (0, 0)], SHAPE)
    s.rect(int(w * .45), int(h * .3), int(w * .55), h - 4, SHAPE)
    s.rect(int(w * .2), h - 4, int(w * .8), h, SHAPE)
    d.polygon([(w * .15, h * .3), (w * .85, h * .3), (w, 0), (0, 0)], C("50FFF3C0"))
    d.rect(int(w * .45), int(h * .3), int(w * .55), h - 4, SHADE)


def audio(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE, radius=3)
    d.rect(0, 0, w, 4, SHADE)
    for cx in (w // 5, w * 4 // 5):
        d.circle(cx, h // 2, h // 4, C("FF303030"))
        d.circle(cx, h // 2, h // 10, C("FF707070"))
    d.rect(w * 2 // 5, h // 3, w * 3 // 5, h // 2, C("FF40E0A0"))


def speaker(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE, radius=2)
    for cy, r in ((h // 4, w // 4), (h * 3 // 5, w * 2 // 5)):
        d.circle(w // 2, cy, r, C("FF303030"))
        d.circle(w // 2, cy, max(1, r // 3), C("FF606060"))


def armchair(s, d, w, h):
    s.rect(int(w * .12), 0, int(w * .88), int(h * .7), SHAPE, radius=10)
    s.rect(0, int(h * .35), w, int(h * .85), SHAPE, radius=8)
    s.rect(6, int(h * .85), 14, h, SHAPE)
    s.rect(w - 14, int(h * .85), w - 6, h, SHAPE)
    d.rect(0, int(h * .35), int(w * .18), int(h * .85), SHADE)
    d.rect(int(w * .82), int(h * .35), w, int(h * .85), SHADE)
    d.rect(int(w * .18), int(h * .55), int(w * .82), int(h * .56), LINE)


def fireplace(s, d, w, h):
    s.rect(0, 0, w, 12, SHAPE)
    s.rect(8, 12, w - 8, h, SHAPE)
    d.rect(0, 10, w, 12, SHADE)
    for y in range(16, h, 10):
        for x in range((y // 10 % 2) * 10 + 8, w - 8, 20):
            d.rect(x, y, x + 1, y + 10, C("20000000"))
        d.rect(8, y, w - 8, y + 1, C("20000000"))
    fx0, fx1, fy = w // 4, w * 3 // 4, h * 2 // 5
    d.rect(fx0, fy, fx1, h, C("FF2A1A14"))
    d.polygon([(fx0 + 6, h - 2), (w // 2 - 12, fy + 14), (w // 2, h - 18), (w // 2 + 10, fy + 8), (fx1 - 6, h - 2)],
              C("FFF57C00"))
    d.polygon([(w // 2 - 14, h - 2), (w // 2, fy + 26), (w // 2 + 14, h - 2)], C("FFFFD54F"))


def divan(s, d, w, h):
    s.rect(int(w * .06), 0, int(w * .94), int(h * .6), SHAPE, radius=12)
    s.rect(0, int(h * .3), w, int(h * .85), SHAPE, radius=10)
    s.rect(10, int(h * .85), 20, h, SHAPE)
    s.rect(w - 20, int(h * .85), w - 10, h, SHAPE)
    for x in (w // 3, w * 2 // 3):
        d.rect(x, 6, x + 1, int(h * .55), LINE)
    d.rect(0, int(h * .3), int(w * .08), int(h * .85), SHADE)
    d.rect(int(w * .92), int(h * .3), w, int(h * .85), SHADE)
    d.rect(int(w * .08), int(h * .6), int(w * .92), int(h * .62), LINE)


def table(s, d, w, h):
    s.rect(0, 0, w, 10, SHAPE, radius=3)
    for x in (8, w - 16):
        s.rect(x, 10, x + 8, h, SHAPE)
    d.rect(0, 7, w, 10, SHADE)


def pouf(s, d, w, h):
    s.rect(0, 0, w, h - 4, SHAPE, radius=10)
    s.rect(6, h - 4, w - 6, h, SHAPE)
    d.rect(0, h // 2, w, h - 4, SHADE)
    for x in range(8, w, 14):
        d.circle(x, h // 4, 2, LINE)


def tv(s, d, w, h):
    s.rect(0, 0, w, h - 10, SHAPE, radius=3)
    s.rect(w // 2 - 10, h - 10, w // 2 + 10, h, SHAPE)
    d.rect(5, 5, w - 5, h - 15, C("FF1C2B3A"))
    d.polygon([(5, 5), (w // 2, 5), (5, h // 2)], C("30FFFFFF"))


def chandelier(s, d, w, h):
    s.rect(w // 2 - 1, 0, w // 2 + 2, h // 3, SHAPE)
    s.polygon([(w * .1, h * .55), (w * .9, h * .55), (w * .7, h * .33), (w * .3, h * .33)], SHAPE)
    for x in (w * .15, w * .5, w * .85):
        s.circle(x, h * .7, 7, SHAPE)
        d.circle(x, h * .7, 5, C("C0FFF3B0"))
    d.rect(int(w * .1), int(h * .52), int(w * .9), int(h * .55), SHADE)


def tank(s, d, w, h):
    s.rect(0, 0, w, 6, SHAPE)
    s.rect(0, h - 14, w, h, SHAPE)
    d.rect(2, 6, w - 2, h - 14, C("A0A6E3F5"))
    d.rect(2, 6, w - 2, 12, C("60FFFFFF"))


def tank_plants(s, d, w, h):
    for x in (10, 24, w - 16):
        s.polygon([(x, h - 14), (x + 4, h // 3), (x + 8, h - 14)], SHAPE)
    d.rect(2, h - 20, w - 2, h - 14, C("FFC2A46A"))


def tank_fish(s, d, w, h):
    for x, y in ((w // 3, h // 3), (w * 2 // 3, h // 2)):
        s.circle(x, y, 5, SHAPE)
        s.polygon([(x + 4, y), (x + 10, y - 4), (x + 10, y + 4)], SHAPE)
        d.circle(x - 2, y - 1, 1, C("FF000000"))


def cat(s, d, w, h):
    s.circle(w * .4, h * .62, h * .33, SHAPE)
    s.circle(w * .72, h * .35, h * .22, SHAPE)
    s.polygon([(w * .58, h * .22), (w * .62, 0), (w * .7, h * .16)], SHAPE)
    s.polygon([(w * .78, h * .16), (w * .86, 0), (w * .9, h * .22)], SHAPE)
    s.rect(0, int(h * .8), int(w * .2), int(h * .9), SHAPE)
    d.circle(w * .67, h * .33, 2, C("FF000000"))
    d.circle(w * .79, h * .33, 2, C("FF000000"))
    d.rect(int(w * .2), int(h * .55), int(w * .5), int(h * .57), SHADE)


def dog(s, d, w, h):
    s.rect(int(w * .1), int(h * .4), int(w * .72), int(h * .8), SHAPE, radius=8)
    s.circle(w * .76, h * .32, h * .24, SHAPE)
    for x in (.14, .3, .52, .64):
        s.rect(int(w * x), int(h * .75), int(w * x) + 6, h, SHAPE)
    s.rect(0, int(h * .38), int(w * .14), int(h * .46), SHAPE)
    d.polygon([(w * .62, h * .18), (w * .7, h * .5), (w * .6, h * .45)], C("FF5D4037"))
    d.circle(w * .8, h * .28, 2, C("FF000000"))
    d.circle(w * .96, h * .36, 3, C("FF000000"))


def fishbowl(s, d, w, h):
    s.circle(w / 2, h / 2 + 2, w / 2 - 1, SHAPE)
    s.clear(0, 0, w, 5)
    d.circle(w / 2, h / 2 + 4, w / 2 - 4, C("90A6E3F5"))
    d.circle(w / 2 + 3, h / 2 + 5, 4, C("FFFF8F00"))


def basket(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE, radius=h // 3)
    for x in range(4, w, 8):
        d.rect(x, 2, x + 1, h - 2, SHADE)
    d.rect(6, 3, w - 6, h // 2, C("FFF5E6CC"))


def flowers(s, d, w, h):
    s.polygon([(w * .2, h * .7), (w * .8, h * .7), (w * .7, h), (w * .3, h)], SHAPE)
    for x, y, r in ((w * .3, h * .3, 8), (w * .6, h * .2, 9), (w * .5, h * .45, 7)):
        d.rect(int(w * .5) - 1, int(y), int(w * .5) + 1, int(h * .7), C("FF2E7D32"))
        d.circle(x, y, r, C("FFE57373"))
        d.circle(x, y, r // 3, C("FFFFEB3B"))
    d.polygon([(w * .5, h * .7), (w * .15, h * .5), (w * .45, h * .6)], C("FF43A047"))


WOOD = C("FFB07A48")


def starter_cabinet(s, d, w, h):
    """The first home's pine wardrobe: its wood is its own, whatever the record's colour."""
    d.rect(0, 0, w, h - 6, WOOD)
    d.rect(4, h - 6, 10, h, C("FF8D5A32"))
    d.rect(w - 10, h - 6, w - 4, h, C("FF8D5A32"))
    for x in range(3, w, 9):
        d.rect(x, 6, x + 1, h - 8, C("18000000"))
    cabinet(s, d, w, h)


def starter_corner(s, d, w, h):
    """The first home's bed and its small table with a stool: somewhere to sleep and to eat."""
    floor = h - 2
    bx0, bx1 = 0, int(w * .44)                                   # the bed, its head against the left
    d.rect(bx0, 0, bx0 + 8, floor, C("FF8D5A32"), radius=2)         # headboard
    d.rect(bx0, int(h * .5), bx1, int(h * .8), C("FF9C6B40"), radius=3)   # frame
    d.rect(bx0 + 6, int(h * .8), bx0 + 12, floor, C("FF6D4C41"))
    d.rect(bx1 - 8, int(h * .8), bx1 - 2, floor, C("FF6D4C41"))
    d.rect(bx0 + 8, int(h * .36), bx1 - 2, int(h * .56), C("FFF5F0E6"), radius=4)   # mattress
    d.rect(bx0 + 12, int(h * .26), bx0 + 40, int(h * .42), C("FFFFFFFF"), radius=5)  # pillow
    d.rect(bx0 + 44, int(h * .32), bx1 - 2, int(h * .62), C("FF5C7FA8"), radius=5)   # blanket
    d.rect(bx0 + 44, int(h * .32), bx1 - 2, int(h * .36), C("FF7FA0C8"), radius=2)
    tx0, tx1, top = int(w * .66), int(w * .92), int(h * .42)      # the table: its top takes the colour
    s.rect(tx0, top, tx1, top + 6, SHAPE, radius=2)
    d.rect(tx0, top + 4, tx1, top + 6, SHADE)
    for x in (tx0 + 4, tx1 - 9):
        d.rect(x, top + 6, x + 5, floor, C("FF8D5A32"))
    d.rect((tx0 + tx1) // 2 - 8, top - 3, (tx0 + tx1) // 2 + 8, top, C("FFFAFAFA"), radius=1)   # a plate
    sx0, sx1, seat = tx0 - 30, tx0 - 6, int(h * .66)             # the stool
    d.rect(sx0, seat, sx1, seat + 5, C("FF9C6B40"), radius=2)
    d.rect(sx0 + 3, seat + 5, sx0 + 6, floor, C("FF6D4C41"))
    d.rect(sx1 - 6, seat + 5, sx1 - 3, floor, C("FF6D4C41"))


def _door(d, x0, y0, x1, y1, handle):
    """A cabinet front: a bevelled inset panel and its handle, lit from the top left."""
    d.rect(x0, y0, x1, y0 + 1, LIGHT)
    d.rect(x0, y0, x0 + 1, y1, LIGHT)
    d.rect(x0, y1 - 2, x1, y1, SHADE)
    d.rect(x1 - 1, y0, x1, y1, LINE)
    d.rect(x0 + 4, y0 + 4, x1 - 4, y0 + 5, SHADE)
    d.rect(x0 + 4, y0 + 4, x0 + 5, y1 - 4, SHADE)
    d.rect(x0 + 4, y1 - 5, x1 - 4, y1 - 4, LIGHT)
    d.rect(x1 - 5, y0 + 4, x1 - 4, y1 - 4, LIGHT)
    hx, hy = handle
    d.rect(hx - 5, hy - 1, hx + 5, hy + 2, C("FF8E9AA3"), radius=1)


def kitchen_base(s, d, w, h):
    """The counters: wall cabinets, a worktop with the sink and the hob, base cabinets with the oven."""
    top_b, work_t, work_b, plinth = int(h * .3), int(h * .58), int(h * .64), h - 8
    s.rect(0, 0, w, top_b, SHAPE)
    s.rect(0, work_b, w, h, SHAPE)
    doors = 4
    for k in range(doors):
        x0, x1 = k * w // doors, (k + 1) * w // doors
        _door(d, x0, 0, x1, top_b, ((x0 + x1) // 2, top_b - 10))
    d.rect(0, top_b, w, top_b + 4, C("40000000"))                       # their shadow on the tiles
    hob0, hob1 = int(w * .5), int(w * .72)
    d.polygon([(hob0 + 6, top_b), (hob1 - 6, top_b), (hob1, top_b + 14), (hob0, top_b + 14)], C("FFB0BEC5"))
    d.rect(hob0, top_b + 12, hob1, top_b + 15, C("FF78909C"))
    tap = int(w * .25)                                                    # the sink's tap
    d.rect(tap - 2, work_t - 18, tap + 2, work_t, C("FF90A4AE"))
    d.rect(tap - 2, work_t - 18, tap + 12, work_t - 14, C("FF90A4AE"))
    d.rect(int(w * .84), work_t - 14, int(w * .84) + 14, work_t, C("FFE57373"), radius=3)   # a kettle
    d.rect(int(w * .84) + 4, work_t - 17, int(w * .84) + 10, work_t - 14, C("FF5D4037"))
    d.rect(0, work_t, w, work_b, C("FF8D6E63"))                          # the worktop
    d.rect(0, work_t, w, work_t + 1, C("FFB89B88"))
    d.rect(0, work_b - 1, w, work_b, C("FF5D4037"))
    d.rect(int(w * .12), work_t + 1, int(w * .38), work_t + 3, C("FF78909C"))   # the sink's rim
    d.rect(hob0 + 4, work_t + 1, hob1 - 4, work_t + 3, C("FF263238"))           # the hob's edge
    fronts = [(0, int(w * .25)), (int(w * .25), hob0), (hob0, hob1), (hob1, w)]
    for i, (x0, x1) in enumerate(fronts):
        if i == 2:   # the oven: a steel frame, a dark window, its knobs
            d.rect(x0, work_b, x1, plinth, C("FFCFD8DC"))
            d.rect(x0 + 4, work_b + 14, x1 - 4, plinth - 8, C("FF37474F"), radius=3)
            d.rect(x0 + 8, work_b + 18, x1 - 8, work_b + 22, C("40FFFFFF"))
            for k in range(4):
                d.circle(x0 + 8 + k * (x1 - x0 - 16) / 3, work_b + 7, 2, C("FF455A64"))
        elif i == 3:   # three drawers
            rows = 3
            for r in range(rows):
                y0 = work_b + r * (plinth - work_b) // rows
                y1 = work_b + (r + 1) * (plinth - work_b) // rows
                _door(d, x0, y0, x1, y1, ((x0 + x1) // 2, y0 + 6))
        else:
            _door(d, x0, work_b, x1, plinth, (x1 - 8 if i == 0 else x0 + 8, work_b + 10))
    d.rect(0, plinth, w, h, C("FF4E342E"))


def kitchen_table(s, d, w, h):
    """The kitchen table laid for two, its chairs' backs behind it."""
    top = int(h * .4)
    for x in (int(w * .22), int(w * .62)):
        d.rect(x, 0, x + int(w * .16), top, C("FF8D6E63"), radius=4)
        d.rect(x + 4, 4, x + int(w * .16) - 4, 8, C("FF6D4C41"))
        d.rect(x + 4, top - 12, x + int(w * .16) - 4, top - 8, C("FF6D4C41"))
    s.rect(0, top, w, top + 10, SHAPE, radius=3)
    for x in (8, w - 16):
        s.rect(x, top + 10, x + 8, h, SHAPE)
    d.rect(0, top + 7, w, top + 10, SHADE)
    d.rect(8, top + 10, 16, h, SHADE)
    d.rect(w - 16, top + 10, w - 8, h, SHADE)
    for x in (int(w * .3), int(w * .7)):   # two plates seen edge on
        d.rect(x - 9, top - 3, x + 9, top, C("FFFAFAFA"), radius=1)
        d.rect(x - 9, top - 1, x + 9, top, C("FFB0BEC5"))


def _p(at, size, draw, rects=None):
    return {"at": at, "size": size, "draw": draw, "rects": rects}


# In furnishing-record order (the room draws the records in order). Floor pieces stand between the wall's
# foot and the top of the home's panel and clear of its buttons; wall pieces keep off the window and its blinds.
PIECES = {
    "room": _p((0, 0), (1024, 768), room),
    "door": _p(DOOR[:2], DOOR[2:], door),
    "flooring": _p((0, -212), (1024, 344), flooring),
    "wallpaper": _p((0, 172), (1024, 424), wallpaper),
    "window": _p((-110, 170), (200, 170), window),
    "plinth": _p((0, -33), (1024, 14), plinth),
    "picture": _p((130, 235), (110, 80), picture),
    "blinds": _p((-110, 170), (270, 200), blinds),
    "carpet": _p((-40, -165), (440, 100), None),
    "statuette": _p((225, 185), (50, 90), statuette),
    "cabinet": _p((-410, -10), (170, 220), cabinet),
    "floorlamp": _p((-300, 20), (44, 290), floorlamp),
    "audio": _p((230, -180), (110, 60), audio),
    "speakers": _p((0, 0), (40, 120), speaker, [(50, 0), (292, 0)]),
    "armchair": _p((330, -95), (130, 130), armchair),
    "fireplace": _p((165, 40), (200, 200), fireplace),
    "divan": _p((-120, -80), (300, 140), divan),
    "table": _p((-90, -165), (200, 80), table),
    "pouf": _p((110, -175), (90, 60), pouf),
    "tv": _p((-410, 160), (150, 100), tv),
    "chandelier": _p((-110, 328), (160, 110), chandelier),
    "tank": _p((-460, -165), (100, 80), tank),
    "cat": _p((-220, -175), (90, 70), cat),
    "dog": _p((470, -140), (80, 70), dog),
    "fishbowl": _p((-140, -105), (40, 40), fishbowl),
    "basket": _p((-330, -195), (100, 40), basket),
    "tank_plants": _p((-460, -165), (100, 80), tank_plants),
    "tank_fish": _p((-460, -165), (100, 80), tank_fish),
    "flowers": _p((-40, -75), (50, 100), flowers),
    "starter_cabinet": _p((-410, -10), (170, 220), starter_cabinet),
    "starter_corner": _p((-30, -130), (560, 150), starter_corner),
    "kitchen_base": _p((-250, 40), (500, 420), kitchen_base),
    "kitchen_table": _p((-120, -255), (260, 140), kitchen_table),
}


def carpet(s, d, w, h):
    for y in range(h):
        t = (y + 0.5) / h * 2 - 1
        half = (w / 2) * (1 - t * t) ** 0.5
        s.rect(int(w / 2 - half), y, int(w / 2 + half), y + 1, SHAPE)
        if abs(t) < 0.7:
            inner = half * 0.8
            d.rect(int(w / 2 - inner), y, int(w / 2 - inner) + 2, y + 1, SHADE)
            d.rect(int(w / 2 + inner) - 2, y, int(w / 2 + inner), y + 1, SHADE)
    for k in range(-3, 4):
        d.circle(w / 2 + k * w / 9, h / 2, 4, C("30FFFFFF"))


PIECES["carpet"]["draw"] = carpet


def draw_piece(name):
    """The colour-part and detail PNGs of a piece."""
    piece = PIECES[name]
    w, h = max(2, int(piece["size"][0] * S)), max(2, int(piece["size"][1] * S))
    s, d = Canvas(w, h), Canvas(w, h)
    piece["draw"](s, d, w, h)
    return s.png(), d.png()
