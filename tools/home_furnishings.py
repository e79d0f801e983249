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


def _dotted_stripes(d, w, h):
    for x in range(0, w, 12):
        d.rect(x, 0, x + 2, h, C("1A000000"))
        for y in range(6, h, 24):
            d.circle(x + 7, y + (x // 12 % 2) * 12, 2, C("30FFFFFF"))


def wallpaper(s, d, w, h, pattern=_dotted_stripes):
    s.rect(0, 0, w, h, SHAPE)
    x0, x1 = (DOOR[0] - DOOR[2] / 2 + 512) * S, (DOOR[0] + DOOR[2] / 2 + 512) * S
    top = (384 - (DOOR[1] + DOOR[3] / 2)) * S
    s.clear(int(x0), int(top), int(x1) + 1, h)
    pattern(d, w, h)
    d.clear(int(x0), int(top), int(x1) + 1, h)


def flooring(s, d, w, h, joint=40, line="48000000", seam="30000000"):
    s.rect(0, 0, w, h, SHAPE)
    y, step = 2, 6
    while y < h:
        d.rect(0, y, w, y + 1, C(line))
        for x in range((y * 7) % joint, w, joint):
            d.rect(x, y - step + 1, x + 1, y, C(seam))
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
    bx0, bx1 = 0, int(w * .54)                                   # the bed, its head against the left
    d.rect(bx0, 0, bx0 + 8, floor, C("FF8D5A32"), radius=2)         # headboard
    d.rect(bx0, int(h * .5), bx1, int(h * .8), C("FF9C6B40"), radius=3)   # frame
    d.rect(bx0 + 6, int(h * .8), bx0 + 12, floor, C("FF6D4C41"))
    d.rect(bx1 - 8, int(h * .8), bx1 - 2, floor, C("FF6D4C41"))
    d.rect(bx0 + 8, int(h * .36), bx1 - 2, int(h * .56), C("FFF5F0E6"), radius=4)   # mattress
    d.rect(bx0 + 12, int(h * .26), bx0 + 40, int(h * .42), C("FFFFFFFF"), radius=5)  # pillow
    d.rect(bx0 + 40, int(h * .32), bx1 - 2, int(h * .62), C("FF5C7FA8"), radius=5)   # blanket
    d.rect(bx0 + 40, int(h * .32), bx1 - 2, int(h * .36), C("FF7FA0C8"), radius=2)
    tx0, tx1, top = int(w * .74), w - 2, int(h * .42)             # the table: its top takes the colour
    s.rect(tx0, top, tx1, top + 6, SHAPE, radius=2)
    d.rect(tx0, top + 4, tx1, top + 6, SHADE)
    for x in (tx0 + 4, tx1 - 9):
        d.rect(x, top + 6, x + 5, floor, C("FF8D5A32"))
    d.rect((tx0 + tx1) // 2 - 8, top - 3, (tx0 + tx1) // 2 + 8, top, C("FFFAFAFA"), radius=1)   # a plate
    sx0, sx1, seat = tx0 - 20, tx0 - 4, int(h * .66)             # the stool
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
# The furniture store shows the pieces it sells where they stand at home: those keep above its card panel and
# clear of its Next and BACK buttons.
PIECES = {
    "room": _p((0, 0), (1024, 768), room),
    "door": _p(DOOR[:2], DOOR[2:], door),
    "flooring": _p((0, -212), (1024, 344), flooring),
    "wallpaper": _p((0, 172), (1024, 424), wallpaper),
    "window": _p((-110, 170), (200, 170), window),
    "plinth": _p((0, -33), (1024, 14), plinth),
    "picture": _p((130, 235), (110, 80), picture),
    "blinds": _p((-110, 170), (270, 200), blinds),
    "carpet": _p((-130, -150), (270, 80), None),
    "statuette": _p((225, 185), (50, 90), statuette),
    "cabinet": _p((-410, -10), (170, 220), cabinet),
    "floorlamp": _p((-300, 20), (44, 290), floorlamp),
    "audio": _p((230, -180), (110, 60), audio),
    "speakers": _p((0, 0), (40, 120), speaker, [(50, 0), (292, 0)]),
    "armchair": _p((330, -95), (130, 130), armchair),
    "fireplace": _p((165, 40), (200, 200), fireplace),
    "divan": _p((-140, -80), (290, 140), divan),
    "table": _p((-100, -150), (200, 80), table),
    "pouf": _p((320, -150), (90, 60), pouf),
    "tv": _p((-410, 160), (150, 100), tv),
    "chandelier": _p((-110, 328), (160, 110), chandelier),
    "tank": _p((-460, -165), (100, 80), tank),
    "cat": _p((-215, -185), (90, 70), cat),
    "dog": _p((470, -140), (80, 70), dog),
    "fishbowl": _p((-150, -90), (40, 40), fishbowl),
    "basket": _p((-330, -195), (100, 40), basket),
    "tank_plants": _p((-460, -165), (100, 80), tank_plants),
    "tank_fish": _p((-460, -165), (100, 80), tank_fish),
    "flowers": _p((-20, -140), (50, 100), flowers),
    "starter_cabinet": _p((-410, -10), (170, 220), starter_cabinet),
    "starter_corner": _p((-155, -130), (310, 150), starter_corner),
    "kitchen_base": _p((-250, 30), (500, 420), kitchen_base),
    "kitchen_table": _p((-120, -265), (260, 140), kitchen_table),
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


# --- Variants: each piece the store sells in a group is drawn as itself, in the group's place ---

def _legs(s, w, h, top, inset=6, width=8):
    s.rect(inset, top, inset + width, h, SHAPE)
    s.rect(w - inset - width, top, w - inset, h, SHAPE)


def armchair_wicker(s, d, w, h):
    s.rect(int(w * .1), 0, int(w * .9), int(h * .75), SHAPE, radius=18)
    s.rect(0, int(h * .42), w, int(h * .82), SHAPE, radius=12)
    _legs(s, w, h, int(h * .82), 10, 5)
    weave = Canvas(w, h)
    for k in range(-h, w, 7):
        weave.polygon([(k, 0), (k + 2, 0), (k + 2 + h, h), (k + h, h)], C("24000000"))
    _masked(d, weave, s)
    d.rect(0, int(h * .42), w, int(h * .44), LINE)
    d.rect(int(w * .18), int(h * .58), int(w * .82), int(h * .6), LINE)


def armchair_leather(s, d, w, h):
    armchair(s, d, w, h)
    for row in (.15, .3, .45):
        for col in (.3, .5, .7):
            d.circle(w * col, h * row, 2, C("60000000"))
    d.rect(int(w * .12), 0, int(w * .88), 3, LIGHT)


def armchair_rocking(s, d, w, h):
    for x in (.3, .45, .6):   # the back's spindles between two posts
        s.rect(int(w * x), int(h * .12), int(w * x) + 3, int(h * .5), SHAPE)
    s.rect(int(w * .22), 0, int(w * .78), int(h * .12), SHAPE, radius=4)
    s.rect(int(w * .2), 0, int(w * .2) + 5, int(h * .8), SHAPE)
    s.rect(int(w * .78) - 5, 0, int(w * .78), int(h * .8), SHAPE)
    s.rect(int(w * .12), int(h * .5), int(w * .88), int(h * .58), SHAPE, radius=2)
    s.rect(int(w * .05), int(h * .34), int(w * .22), int(h * .38), SHAPE)
    s.rect(int(w * .78), int(h * .34), int(w * .95), int(h * .38), SHAPE)
    for x in (.18, .78):
        s.rect(int(w * x), int(h * .58), int(w * x) + 4, int(h * .85), SHAPE)
    for x in range(w):   # the rockers
        y = h * .86 + ((x - w / 2) / (w / 2)) ** 2 * -h * .1 + h * .08
        s.rect(x, int(y) - 3, x + 1, int(y), SHAPE)
    d.rect(int(w * .12), int(h * .56), int(w * .88), int(h * .58), SHADE)


def armchair_wing(s, d, w, h):
    s.rect(int(w * .14), 0, int(w * .86), int(h * .7), SHAPE, radius=8)
    s.polygon([(0, int(h * .12)), (int(w * .2), int(h * .05)), (int(w * .2), int(h * .5)), (0, int(h * .55))], SHAPE)
    s.polygon([(w, int(h * .12)), (int(w * .8), int(h * .05)), (int(w * .8), int(h * .5)), (w, int(h * .55))], SHAPE)
    s.rect(0, int(h * .45), w, int(h * .84), SHAPE, radius=6)
    _legs(s, w, h, int(h * .84), 8, 6)
    d.polygon([(0, int(h * .12)), (int(w * .2), int(h * .05)), (int(w * .2), int(h * .5)), (0, int(h * .55))], SHADE)
    d.polygon([(w, int(h * .12)), (int(w * .8), int(h * .05)), (int(w * .8), int(h * .5)), (w, int(h * .55))], SHADE)
    d.rect(int(w * .18), int(h * .6), int(w * .82), int(h * .62), LINE)


def footstool(s, d, w, h):
    s.rect(int(w * .1), int(h * .35), int(w * .9), int(h * .8), SHAPE, radius=8)
    _legs(s, w, h, int(h * .8), int(w * .14), 5)
    d.rect(int(w * .1), int(h * .65), int(w * .9), int(h * .8), SHADE)


def divan_small(s, d, w, h):
    m = int(w * .15)
    c, cd = Canvas(w - 2 * m, h), Canvas(w - 2 * m, h)
    divan(c, cd, w - 2 * m, h)
    _blit(s, c, m)
    _blit(d, cd, m)


def divan_corner(s, d, w, h):
    divan(s, d, w, h)
    s.rect(int(w * .62), int(h * .5), w, h - 4, SHAPE, radius=8)   # the corner's seat comes forward
    d.rect(int(w * .62), int(h * .5), int(w * .64), h - 4, LINE)
    d.rect(int(w * .62), h - 10, w, h - 4, SHADE)


def divan_sofabed(s, d, w, h):
    s.rect(int(w * .04), int(h * .2), int(w * .96), int(h * .55), SHAPE, radius=6)
    s.rect(0, int(h * .45), w, int(h * .85), SHAPE, radius=4)
    _legs(s, w, h, int(h * .85), 10, 8)
    d.rect(int(w * .1), int(h * .5), int(w * .4), int(h * .68), C("FFE9DDC7"), radius=3)   # a folded blanket
    d.rect(int(w * .1), int(h * .58), int(w * .4), int(h * .6), SHADE)
    d.rect(0, int(h * .45), w, int(h * .47), LINE)


def divan_chesterfield(s, d, w, h):
    s.rect(int(w * .06), int(h * .05), int(w * .94), int(h * .6), SHAPE, radius=6)
    s.rect(int(w * .04), int(h * .45), int(w * .96), int(h * .85), SHAPE, radius=6)
    for x in (int(w * .06), int(w * .94)):   # rolled arms
        s.circle(x, int(h * .35), int(h * .16), SHAPE)
        s.rect(x - int(h * .16), int(h * .35), x + int(h * .16), int(h * .85), SHAPE)
        d.circle(x, int(h * .35), int(h * .08), SHADE)
    _legs(s, w, h, int(h * .85), 14, 6)
    for row in (.18, .34):
        for k in range(1, 8):
            d.circle(w * (.1 + k * .1), h * row + (k % 2) * 4, 1.5, C("70000000"))
    d.rect(int(w * .1), int(h * .6), int(w * .9), int(h * .62), LINE)


def table_coffee(s, d, w, h):
    top = int(h * .45)
    s.rect(0, top, w, top + 9, SHAPE, radius=3)
    _legs(s, w, h, top + 9, 10, 7)
    d.rect(0, top + 6, w, top + 9, SHADE)
    d.rect(14, h - 16, w - 14, h - 13, SHADE)   # the shelf under it


def table_dining(s, d, w, h):
    s.rect(0, 0, w, 8, SHAPE, radius=2)
    s.rect(6, 8, w - 6, 18, SHAPE)
    _legs(s, w, h, 18, 10, 8)
    d.rect(6, 16, w - 6, 18, SHADE)
    for x in range(20, w - 20, 16):
        d.rect(x, 10, x + 8, 14, C("18000000"))


def table_glass(s, d, w, h):
    top = int(h * .3)
    s.rect(0, top, w, top + 6, (255, 255, 255, 150), radius=2)
    d.rect(0, top, w, top + 1, C("90FFFFFF"))
    for x in (12, w - 16):
        d.rect(x, top + 6, x + 4, h, C("FF90A4AE"))
    d.rect(12, h - 3, w - 12, h, C("FF78909C"))


def table_carved(s, d, w, h):
    s.rect(0, 0, w, 10, SHAPE, radius=3)
    s.rect(8, 10, w - 8, 20, SHAPE)
    for x0 in (10, w - 22):
        s.polygon([(x0, 20), (x0 + 12, 20), (x0 + 8, h * .6), (x0 + 12, h - 4), (x0 + 14, h), (x0 - 2, h), (x0 + 2, h - 4),
                   (x0 + 4, h * .6)], SHAPE)
    for x in range(16, w - 16, 10):
        d.circle(x, 15, 2, SHADE)
    d.rect(0, 8, w, 10, SHADE)


def cabinet_pedestal(s, d, w, h, glass=False):
    cw = int(w * .7)
    s.rect(0, 0, cw, h - 6, SHAPE)
    s.rect(4, h - 6, 10, h, SHAPE)
    s.rect(cw - 10, h - 6, cw - 4, h, SHAPE)
    s.rect(cw + 4, int(h * .45), w, h, SHAPE)            # the pedestal beside it
    s.rect(cw + 1, int(h * .42), w, int(h * .46), SHAPE)
    d.rect(cw + 4, int(h * .46), w, int(h * .5), SHADE)
    d.rect(cw + 4, h - 4, w, h, SHADE)
    d.rect(0, 0, cw, 4, SHADE)
    d.rect(cw // 2, 6, cw // 2 + 1, int(h * .6), LINE)
    d.rect(4, int(h * .6), cw - 4, int(h * .6) + 1, LINE)
    if glass:
        for x0, x1 in ((5, cw // 2 - 4), (cw // 2 + 5, cw - 5)):
            d.rect(x0, 8, x1, int(h * .56), C("B0B3E5FC"))
            for y in (.3, .44):
                d.rect(x0, int(h * y), x1, int(h * y) + 2, C("FF8D6E63"))
    for x in (cw // 2 - 6, cw // 2 + 5):
        d.circle(x, int(h * .5), 2, C("FFB08D3A"))


def cabinet_glass(s, d, w, h):
    cabinet(s, d, w, h)
    for x0, x1 in ((8, w // 2 - 6), (w // 2 + 7, w - 8)):
        d.rect(x0, 12, x1, int(h * .55), C("B0B3E5FC"))
        for y in (.25, .4):
            d.rect(x0, int(h * y), x1, int(h * y) + 2, C("FF8D6E63"))
        d.polygon([(x0, 12), (x0 + 8, 12), (x0, 24)], C("60FFFFFF"))


def floorlamp_arc(s, d, w, h):
    s.rect(int(w * .15), 8, int(w * .15) + 3, h - 4, SHAPE)
    s.rect(int(w * .15), 8, w - 6, 11, SHAPE)
    s.polygon([(w - 14, 11), (w, 11), (w - 3, 24), (w - 11, 24)], SHAPE)
    s.rect(0, h - 4, int(w * .45), h, SHAPE)
    d.polygon([(w - 14, 11), (w, 11), (w - 3, 24), (w - 11, 24)], C("50FFF3C0"))


def floorlamp_paper(s, d, w, h):
    s.circle(w / 2, w / 2 + 2, w / 2 - 1, SHAPE)
    s.rect(w // 2 - 1, w, w // 2 + 2, h - 4, SHAPE)
    s.rect(int(w * .25), h - 4, int(w * .75), h, SHAPE)
    for y in range(6, w, 5):
        d.rect(2, y, w - 2, y + 1, C("20000000"))
    d.circle(w / 2, w / 2 + 2, w / 4, C("50FFF3C0"))


def floorlamp_brass(s, d, w, h):
    floorlamp(s, d, w, h)
    for y in (.5, .7):
        s.rect(int(w * .36), int(h * y), int(w * .64), int(h * y) + 4, SHAPE)
    d.rect(int(w * .45), int(h * .3), int(w * .55), h - 4, C("60E0B040"))


def sofa_two(s, d, w, h):
    s.rect(int(w * .06), 0, int(w * .94), int(h * .6), SHAPE, radius=8)
    s.rect(0, int(h * .3), w, int(h * .88), SHAPE, radius=6)
    _legs(s, w, h, int(h * .88), 6, 4)
    d.rect(w // 2, 4, w // 2 + 1, int(h * .55), LINE)
    d.rect(int(w * .08), int(h * .6), int(w * .92), int(h * .62), LINE)


def sofa_velvet(s, d, w, h):
    sofa_two(s, d, w, h)
    for x in range(6, w - 4, 6):
        d.rect(x, 4, x + 1, int(h * .55), C("18FFFFFF"))
    d.rect(0, int(h * .3), w, int(h * .34), LIGHT)


def beanbag(s, d, w, h):
    s.polygon([(w * .3, h * .15), (w * .7, h * .1), (w * .95, h * .7), (w, h), (0, h), (w * .05, h * .7)], SHAPE)
    s.circle(w * .5, h * .2, h * .14, SHAPE)
    d.polygon([(w * .55, h * .35), (w * .95, h * .7), (w, h), (w * .6, h)], SHADE)
    d.rect(int(w * .2), int(h * .55), int(w * .7), int(h * .57), LINE)


def chandelier_crystal(s, d, w, h):
    chandelier(s, d, w, h)
    for k in range(7):
        x = w * (.12 + k * .127)
        s.polygon([(x - 2, h * .55), (x + 2, h * .55), (x, h * .95)], SHAPE)
        d.polygon([(x - 2, h * .55), (x + 2, h * .55), (x, h * .95)], C("60B3E5FC"))


def chandelier_paper(s, d, w, h):
    s.rect(w // 2 - 1, 0, w // 2 + 2, h // 4, SHAPE)
    s.circle(w / 2, h * .6, h * .35, SHAPE)
    for y in range(int(h * .3), int(h * .95), 5):
        d.rect(int(w * .3), y, int(w * .7), y + 1, C("20000000"))
    d.circle(w / 2, h * .6, h * .18, C("50FFF3C0"))


def chandelier_brass(s, d, w, h):
    s.rect(w // 2 - 1, 0, w // 2 + 2, h // 2, SHAPE)
    s.rect(int(w * .15), int(h * .5), int(w * .85), int(h * .55), SHAPE)
    for x in (.15, .38, .62, .85):
        s.rect(int(w * x) - 1, int(h * .3), int(w * x) + 2, int(h * .52), SHAPE)
        s.rect(int(w * x) - 3, int(h * .22), int(w * x) + 4, int(h * .3), SHAPE)
        d.circle(w * x, h * .17, 4, C("FFFFE082"))
    d.rect(int(w * .15), int(h * .53), int(w * .85), int(h * .55), SHADE)


def fireplace_brick(s, d, w, h):
    for y in range(16, h, 7):
        for x in range((y // 7 % 2) * 7 + 8, w - 8, 14):
            d.rect(x, y, x + 13, y + 6, C("18B03A2E"))
    fireplace(s, d, w, h)


def fireplace_stone(s, d, w, h):
    s.rect(0, 0, w, 12, SHAPE)
    s.rect(6, 12, w - 6, h, SHAPE)
    for k, (x, y, r) in enumerate([(14, 22, 6), (30, 30, 7), (w - 16, 26, 6), (w - 30, 40, 7), (16, 50, 7),
                                   (w - 14, 60, 6), (20, 75, 6), (w - 18, 82, 7)]):
        d.circle(x, y, r, C("30000000") if k % 2 else C("20FFFFFF"))
    fx0, fx1, fy = w // 4, w * 3 // 4, h * 2 // 5
    d.rect(fx0, fy, fx1, h, C("FF2A1A14"), radius=6)
    d.polygon([(fx0 + 8, h - 2), (w // 2, fy + 16), (fx1 - 8, h - 2)], C("FFF57C00"))
    d.rect(0, 10, w, 12, SHADE)


def fireplace_stove(s, d, w, h):
    s.rect(w // 2 - 5, 0, w // 2 + 5, h // 3, SHAPE)             # the pipe
    s.rect(int(w * .22), h // 3, int(w * .78), h - 8, SHAPE, radius=6)
    _legs(s, w, h, h - 8, int(w * .25), 6)
    d.rect(int(w * .22), h // 3, int(w * .78), h - 8, C("A0263238"), radius=6)
    d.rect(int(w * .32), h // 2, int(w * .68), h - 20, C("FF2A1A14"), radius=4)
    d.polygon([(w * .36, h - 22), (w * .5, h * .56), (w * .64, h - 22)], C("FFF57C00"))


def fireplace_tiled(s, d, w, h):
    for y in range(16, h, 10):
        for x in range(8, w - 8, 10):
            d.rect(x, y, x + 9, y + 9, C("1800A0C0") if (x + y) // 10 % 2 else C("14FFFFFF"))
    fireplace(s, d, w, h)


def flowers_cactus(s, d, w, h):
    s.polygon([(w * .25, h * .72), (w * .75, h * .72), (w * .68, h), (w * .32, h)], SHAPE)
    d.rect(int(w * .4), int(h * .22), int(w * .6), int(h * .72), C("FF558B2F"), radius=4)
    d.rect(int(w * .22), int(h * .38), int(w * .34), int(h * .55), C("FF558B2F"), radius=3)
    d.rect(int(w * .66), int(h * .3), int(w * .78), int(h * .5), C("FF558B2F"), radius=3)
    d.circle(w * .5, h * .2, 3, C("FFF48FB1"))


def flowers_orchid(s, d, w, h):
    s.polygon([(w * .25, h * .72), (w * .75, h * .72), (w * .68, h), (w * .32, h)], SHAPE)
    d.rect(int(w * .48), int(h * .12), int(w * .52), int(h * .72), C("FF6D4C41"))
    for x, y in ((.38, .14), (.62, .24), (.4, .36)):
        d.circle(w * x, h * y, 6, C("FFE1BEE7"))
        d.circle(w * x, h * y, 2, C("FFAB47BC"))
    d.polygon([(w * .5, h * .72), (w * .15, h * .62), (w * .45, h * .66)], C("FF43A047"))


def flowers_fern(s, d, w, h):
    s.polygon([(w * .25, h * .72), (w * .75, h * .72), (w * .68, h), (w * .32, h)], SHAPE)
    for k in range(-3, 4):
        tip = (w * (.5 + k * .15), h * (.2 + abs(k) * .08))
        d.polygon([(w * .47, h * .72), tip, (w * .53, h * .72)], C("FF388E3C" if k % 2 else "FF4CAF50"))


def flowers_lemon(s, d, w, h):
    s.polygon([(w * .22, h * .75), (w * .78, h * .75), (w * .7, h), (w * .3, h)], SHAPE)
    d.rect(int(w * .47), int(h * .4), int(w * .53), int(h * .75), C("FF6D4C41"))
    d.circle(w * .5, h * .26, w * .36, C("FF2E7D32"))
    for x, y in ((.36, .2), (.62, .3), (.5, .12), (.42, .36)):
        d.circle(w * x, h * y, 4, C("FFFFEB3B"))


def _lattice(d, w, h):
    for y in range(0, h, 16):
        for x in range((y // 16 % 2) * 8, w, 16):
            d.polygon([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], C("26000000"))


def _wide_stripes(d, w, h):
    for x in range(0, w, 32):
        d.rect(x, 0, x + 14, h, C("1C000000"))
        d.rect(x + 14, 0, x + 15, h, C("30FFFFFF"))


def _pair_stripes(d, w, h):
    for x in range(0, w, 20):
        d.rect(x, 0, x + 3, h, C("30000000"))
        d.rect(x + 6, 0, x + 7, h, C("30000000"))


def _silk(d, w, h):
    for x in range(w):
        t = (x % 40) / 40
        d.rect(x, 0, x + 1, h, (255, 255, 255, int(60 * (1 - abs(2 * t - 1)))))


def _flowered(d, w, h):
    for y in range(10, h, 28):
        for x in range((y // 28 % 2) * 14 + 7, w, 28):
            for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)):
                d.circle(x + dx, y + dy, 2, C("40FFFFFF"))
            d.circle(x, y, 1.5, C("50B03A2E"))


def _linen(d, w, h):
    for x in range(0, w, 3):
        d.rect(x, 0, x + 1, h, C("12000000"))
    for y in range(0, h, 3):
        d.rect(0, y, w, y + 1, C("10000000"))


def _floor(draw_tiles):
    def draw(s, d, w, h):
        s.rect(0, 0, w, h, SHAPE)
        draw_tiles(d, w, h)
    return draw


def _marble(d, w, h):
    y, step = 2, 10
    while y < h:
        d.rect(0, y, w, y + 1, C("38000000"))
        for x in range((y // 10 % 2) * 30, w, 60):
            d.rect(x, y - step + 1, x + 1, y, C("38000000"))
            d.polygon([(x + 8, y - step + 2), (x + 11, y - step + 2), (x + 30, y - 1), (x + 27, y - 1)], C("18000000"))
        y += step
        step += 4


def _herringbone(d, w, h):
    y, step = 2, 6
    while y < h:
        d.rect(0, y, w, y + 1, C("50000000"))
        for x in range((y // 3 % 2) * 6, w, 12):
            d.polygon([(x, y - step + 1), (x + 2, y - step + 1), (x + 8, y), (x + 6, y)], C("30000000"))
        y += step
        step += 2


def picture_sea(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    d.rect(0, 0, w, h, SHADE)
    d.rect(5, 5, w - 5, h // 2, C("FFAEDCF5"))
    d.rect(5, h // 2, w - 5, h - 5, C("FF3A7CA5"))
    for y in range(h // 2 + 4, h - 6, 5):
        d.rect(8 + y % 7, y, w - 10, y + 1, C("50FFFFFF"))
    d.polygon([(w // 2 - 8, h // 2 - 2), (w // 2 + 8, h // 2 - 2), (w // 2 + 5, h // 2 + 2), (w // 2 - 5, h // 2 + 2)],
              C("FF5D4037"))
    d.polygon([(w // 2, h // 2 - 14), (w // 2, h // 2 - 3), (w // 2 + 8, h // 2 - 3)], C("FFFFFFFF"))


def picture_portrait(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    d.rect(0, 0, w, h, SHADE)
    d.rect(5, 5, w - 5, h - 5, C("FF5D4A3A"))
    d.rect(w // 2 - 12, h - 14, w // 2 + 12, h - 5, C("FF2E3B55"))
    d.circle(w // 2, h // 2 - 2, 10, C("FFE8C1A0"))
    d.rect(w // 2 - 11, h // 2 - 14, w // 2 + 11, h // 2 - 6, C("FF3E2723"), radius=4)


def picture_still_life(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE)
    d.rect(0, 0, w, h, SHADE)
    d.rect(5, 5, w - 5, h - 5, C("FFE9DCC0"))
    d.rect(5, h - 14, w - 5, h - 5, C("FF8D6E63"))
    for x, c in ((w // 2 - 9, "FFE53935"), (w // 2, "FFFFB300"), (w // 2 + 9, "FF7CB342")):
        d.circle(x, h - 18, 5, C(c))
    d.rect(w // 2 - 14, h - 16, w // 2 + 14, h - 13, C("FFB0BEC5"))


def blinds_venetian(s, d, w, h):
    m = 28
    s.rect(m, 0, w - m, int(h * .55), SHAPE)
    d.rect(m, 0, w - m, 3, C("FF6D4C41"))
    for y in range(5, int(h * .55), 5):
        d.rect(m, y, w - m, y + 1, SHADE)
    d.rect(w - m - 6, 3, w - m - 5, int(h * .7), LINE)


def blinds_velvet(s, d, w, h):
    blinds(s, d, w, h)
    for x0, sign in ((0, 1), (w, -1)):
        d.rect(min(x0, x0 + sign * 26), int(h * .55), max(x0, x0 + sign * 26), int(h * .58), C("FFE0B040"))
        for k in range(2, 24, 4):
            d.rect(min(x0 + sign * k, x0 + sign * (k + 1)), 6, max(x0 + sign * k, x0 + sign * (k + 1)), h, SHADE)


def blinds_lace(s, d, w, h):
    s.rect(0, 0, w, 6, SHAPE)
    for x0, sign in ((0, 1), (w, -1)):
        pts = [(x0, 4), (x0 + sign * 40, 4), (x0 + sign * 30, h * .5), (x0 + sign * 36, h)]
        s.polygon(pts + [(x0, h)], (255, 255, 255, 170))
        for y in range(10, h, 8):
            for k in range(4, 30, 8):
                d.circle(x0 + sign * (k + (y // 8 % 2) * 4), y, 1.5, C("50FFFFFF"))
    d.rect(0, 0, w, 3, C("FF6D4C41"))


def carpet_persian(s, d, w, h):
    s.rect(0, 0, w, h, SHAPE, radius=4)
    d.rect(4, 4, w - 4, h - 4, C("30000000"))
    d.rect(10, 10, w - 10, h - 10, C("00000000"))
    for x in range(8, w - 8, 8):
        d.rect(x, 5, x + 4, 8, C("40FFFFFF"))
        d.rect(x, h - 8, x + 4, h - 5, C("40FFFFFF"))
    d.polygon([(w / 2, 12), (w / 2 + 40, h / 2), (w / 2, h - 12), (w / 2 - 40, h / 2)], C("30000000"))
    d.polygon([(w / 2, 20), (w / 2 + 24, h / 2), (w / 2, h - 20), (w / 2 - 24, h / 2)], C("30FFFFFF"))


def carpet_woollen(s, d, w, h):
    s.rect(6, 0, w - 6, h, SHAPE, radius=3)
    for y in range(4, h, 8):
        d.rect(6, y, w - 6, y + 3, C("22000000"))
    for y in range(2, h, 4):   # fringes
        d.rect(0, y, 6, y + 1, C("FFE9DDC7"))
        d.rect(w - 6, y, w, y + 1, C("FFE9DDC7"))


def carpet_silk(s, d, w, h):
    carpet(s, d, w, h)
    for k in range(3):
        r = (1 - k * .25)
        d.circle(w / 2, h / 2, min(w, h) * .18 * r, C("20FFFFFF"))


def statuette_bronze(s, d, w, h):
    statuette(s, d, w, h)
    d.polygon([(w * .4, h * .3), (w * .46, h * .12), (w * .5, h * .3)], C("60FFE0A0"))
    d.rect(int(w * .36), int(h * .62), int(w * .42), int(h * .85), C("40FFE0A0"))


def statuette_vase(s, d, w, h):
    s.polygon([(w * .35, h * .05), (w * .65, h * .05), (w * .58, h * .25), (w * .8, h * .6), (w * .66, h),
               (w * .34, h), (w * .2, h * .6), (w * .42, h * .25)], (255, 255, 255, 170))
    d.polygon([(w * .3, h * .5), (w * .36, h * .45), (w * .36, h * .8), (w * .3, h * .75)], C("70FFFFFF"))
    d.rect(int(w * .35), int(h * .05), int(w * .65), int(h * .08), LINE)


def statuette_bust(s, d, w, h):
    s.rect(int(w * .15), int(h * .78), int(w * .85), h, SHAPE)
    s.polygon([(w * .1, h * .78), (w * .9, h * .78), (w * .75, h * .55), (w * .25, h * .55)], SHAPE)
    s.circle(w * .5, h * .35, w * .22, SHAPE)
    s.rect(int(w * .42), int(h * .45), int(w * .58), int(h * .58), SHAPE)
    d.circle(w * .56, h * .35, w * .12, C("20000000"))
    d.rect(int(w * .15), int(h * .78), int(w * .85), int(h * .8), LINE)
    for x in range(int(w * .2), int(w * .8), 6):
        d.rect(x, int(h * .8), x + 1, h, C("14000000"))


def _masked(dst, src, mask):
    """src put onto dst only where the mask (a colour part) is drawn."""
    for i in range(0, len(src.px), 4):
        if src.px[i + 3] and mask.px[i + 3]:
            p = i // 4
            dst.put(p % src.w, p // src.w, tuple(src.px[i:i + 4]))


def _blit(dst, src, dx):
    for y in range(src.h):
        for x in range(src.w):
            i = (y * src.w + x) * 4
            if src.px[i + 3]:
                dst.put(x + dx, y, tuple(src.px[i:i + 4]))


# The item ids of a piece (gen_home.ITEMS), in order, each drawn by its own variant.
VARIANTS = {
    "armchair": [armchair_wicker, armchair_leather, armchair_rocking, armchair_wing],
    "divan": [divan_small, divan_corner, divan_sofabed, divan_chesterfield],
    "table": [table_coffee, table_dining, table_glass, table_carved],
    "cabinet": [cabinet, lambda s, d, w, h: cabinet_pedestal(s, d, w, h),
                lambda s, d, w, h: cabinet_pedestal(s, d, w, h, glass=True), cabinet_glass],
    "floorlamp": [floorlamp, floorlamp_arc, floorlamp_paper, floorlamp_brass],
    "pouf": [sofa_two, sofa_velvet, pouf, beanbag, footstool],
    "chandelier": [chandelier, chandelier_crystal, chandelier_paper, chandelier_brass],
    "fireplace": [fireplace, fireplace_brick, fireplace_stone, fireplace_stove, fireplace_tiled],
    "flowers": [flowers_cactus, flowers_orchid, flowers_fern, flowers_lemon],
    "wallpaper": [wallpaper] + [lambda s, d, w, h, p=p: wallpaper(s, d, w, h, p)
                                for p in (_lattice, _wide_stripes, _pair_stripes, _silk, _flowered, _linen)],
    "flooring": [flooring, _floor(_marble), lambda s, d, w, h: flooring(s, d, w, h, 90, "38000000", "24000000"),
                 _floor(_herringbone)],
    "picture": [picture_sea, picture_portrait, picture_still_life, picture],
    "blinds": [blinds, blinds_venetian, blinds_velvet, blinds_lace],
    "carpet": [carpet, carpet_persian, carpet_woollen, carpet_silk],
    "statuette": [statuette, statuette_bronze, statuette_vase, statuette_bust],
}


def draw_piece(name, variant=None):
    """The colour-part and detail PNGs of a piece (of one of its variants)."""
    piece = PIECES[name]
    w, h = max(2, int(piece["size"][0] * S)), max(2, int(piece["size"][1] * S))
    s, d = Canvas(w, h), Canvas(w, h)
    (piece["draw"] if variant is None else VARIANTS[name][variant])(s, d, w, h)
    return s.png(), d.png()


# Each piece's own colour (r, g, b), as its card shows it: the store's preview starts in it and goes back to
# it when the player leaves the piece uncoloured. A list gives one per variant.
OWN_COLOURS = {
    "armchair": [(.85, .7, .45), (.45, .25, .15), (.6, .42, .25), (.25, .5, .35)],
    "divan": [(.35, .5, .7), (.55, .55, .6), (.6, .45, .35), (.45, .2, .15)],
    "table": [(.55, .38, .22), (.6, .42, .25), (.8, .92, .95), (.4, .25, .15)],
    "cabinet": [(.8, .62, .4), (.6, .4, .25), (.5, .33, .18), (.7, .5, .3)],
    "floorlamp": [(.3, .3, .3), (.7, .7, .72), (.95, .92, .85), (.78, .6, .25)],
    "pouf": [(.4, .55, .5), (.5, .2, .35), (.7, .5, .3), (.9, .5, .2), (.55, .38, .22)],
    "chandelier": [(.85, .85, .8), (.9, .9, .95), (.95, .92, .85), (.78, .6, .25)],
    "fireplace": [(.75, .72, .68), (.7, .35, .25), (.6, .58, .55), (.2, .2, .22), (.85, .85, .8)],
    "flowers": [(.75, .45, .3), (.95, .95, .95), (.6, .4, .3), (.8, .5, .3)],
    "wallpaper": [(.93, .93, .9), (.55, .7, .6), (.6, .6, .75), (.85, .8, .65), (.85, .75, .8), (.75, .85, .7),
                  (.88, .84, .75)],
    "flooring": [(.72, .55, .37), (.9, .9, .88), (.85, .7, .5), (.45, .3, .2)],
    "picture": [(.8, .65, .3), (.6, .45, .25), (.5, .35, .2), (.75, .6, .3)],
    "blinds": [(.8, .85, .9), (.9, .9, .88), (.6, .15, .2), (.97, .97, .95)],
    "carpet": [(.7, .3, .3), (.6, .2, .2), (.5, .55, .6), (.75, .6, .75)],
    "statuette": [(.75, .5, .35), (.6, .45, .2), (.75, .9, .95), (.92, .9, .88)],
    "window": (.9, .9, .9), "plinth": (.5, .3, .2), "audio": (.2, .2, .22), "speakers": (.3, .25, .2),
    "tv": (.15, .15, .17), "tank": (.3, .3, .32), "tank_plants": (.3, .6, .3), "tank_fish": (.95, .55, .2),
    "cat": (.6, .6, .62), "dog": (.8, .6, .35), "fishbowl": (.85, .95, 1), "basket": (.7, .5, .3),
}


def own_colour(name, variant=None):
    """The piece's own colour (of one of its variants), or None for a piece the records always colour."""
    colour = OWN_COLOURS.get(name)
    if isinstance(colour, list):
        return colour[variant or 0]
    return colour
