# SPDX-License-Identifier: GPL-3.0-or-later
"""The city map's buildings, each drawn as what it is, seen from the front (the street side
toward the viewer), its name on a sign; pycairo through vector_paint.

    draw(name, w, h) -> (Painter, windows)   w x h map units; windows: the panes lit at night,
                                             (x0, y0, x1, y1) in the same units, y down
The map shows one unit as one pixel; the pictures are drawn at two pixels a unit.
"""
import math

from vector_paint import Painter, tone

SCALE = 2.0
SIGN_HEIGHT = 7.0

# name -> the words on its sign: the place's name in the texts in capitals, a store's without "STORE"; its
# drawing function has the name.
SIGNS = {
    "dom_1": "LOW HOUSE", "dom_2": "HOTEL", "dom_3": "HOUSE", "meria": "CITY HALL", "kafe": "CAFE",
    "restoran": "RESTAURANT", "mag_odejda": "CLOTHES", "mag_juvelir": "JEWELLER", "ptu": "COLLEGE",
    "universitet": "UNIVERSITY", "stadion": "STADIUM", "kinostudia": "FILM STUDIO", "disko": "DISCO",
    "mag_melochi": "GIFT SHOP", "mag_elektron": "ELECTRONICS", "mag_eda": "GROCERY", "mag_zveri": "PET SHOP",
    "mag_mebel": "FURNITURE", "mag_tachki": "CAR SHOWROOM", "ofis": "OFFICE", "akvapark": "AQUA PARK",
    "jahtklub": "YACHT CLUB", "delfinari": "DOLPHINARIUM", "cirk": "CIRCUS", "galereya": "GALLERY", "bank": "BANK",
    "aeroklub": "AERO CLUB", "layner": "OCEAN LINER",
}


class Building:
    """One building's drawing: the painter, the panes that light up at night, the ground line."""

    def __init__(self, w, h):
        self.p = Painter(w, h, SCALE)
        self.w, self.h = w, h
        self.ground = h - 1.5
        self.windows = []

    # -- pieces every building uses

    def body(self, x0, y0, x1, y1, c, r=1.0):
        self.p.shadow([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
        self.p.box(x0, y0, x1, y1, c, r)

    def window(self, x0, y0, x1, y1, c="glass", lit=True, r=0.8):
        self.p.box(x0, y0, x1, y1, c, r, width=1.2)
        self.p.gloss(x0, y0, x1, y1)
        if lit:
            self.windows.append((x0 + 0.6, y0 + 0.6, x1 - 0.6, y1 - 0.6))

    def window_grid(self, x0, y0, x1, y1, cols, rows, ww, wh, c="glass"):
        for j in range(rows):
            for i in range(cols):
                cx = x0 + (x1 - x0) * (i + 0.5) / cols
                cy = y0 + (y1 - y0) * (j + 0.5) / rows
                self.window(cx - ww / 2, cy - wh / 2, cx + ww / 2, cy + wh / 2, c)

    def door(self, cx, w, h, c="wood_dark"):
        self.p.box(cx - w / 2, self.ground - h, cx + w / 2, self.ground, c, 1.2, width=1.4)
        self.p.circle(cx + w / 4, self.ground - h / 2, 0.6, "gold", outline=False)

    def sign(self, text, cx, cy, w, h=7.0, plate="white", ink="ink"):
        """A plate with the name, its capitals about 5 units high where room allows: readable on the map."""
        h = max(h, SIGN_HEIGHT)
        self.p.ctx.select_font_face("DejaVu Sans", 0, 1)
        self.p.ctx.set_font_size(h * 0.95)
        need = self.p.ctx.text_extents(text).x_advance + 3.5
        w = min(max(w, need), self.w - 1.0)
        cx = min(max(cx, w / 2 + 0.5), self.w - w / 2 - 0.5)
        self.p.box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, plate, 1.5, width=1.2)
        self.p.text(text, cx, cy + 0.2, h * 0.95, ink, max_width=w - 2.5)

    def gable(self, x0, x1, base, top, c):
        mid = (x0 + x1) / 2
        self.p.shadow([(x0, base), (mid, top), (x1, base)])
        self.p.poly([(x0 - 1.5, base), (mid, top), (x1 + 1.5, base)], c)

    def awning(self, x0, x1, y, depth, c1, c2="white", n=7):
        self.p.stripes(x0, y, x1, y + depth, n, c1, c2, r=0.5)
        # the scalloped hem
        step = (x1 - x0) / n
        for i in range(n):
            self.p.ellipse(x0 + step * (i + 0.5), y + depth, step / 2, 1.4, c1 if i % 2 == 0 else c2,
                           0, math.pi, width=1.0)

    def plant(self, x, r=3.0):
        self.p.circle(x, self.ground - r, r, "leaf", width=1.2)

    def flag(self, x, top, c="red"):
        self.p.lines([(x, top + 8), (x, top)], width=1.0)
        self.p.poly([(x, top), (x + 5, top + 1.5), (x, top + 3)], c, width=0.8)

    def result(self):
        return self.p, self.windows


# ---------------------------------------------------------------- homes: three sizes


def dom_1(b):
    w, g = b.w, b.ground
    x0, x1 = w * 0.3, w * 0.7
    b.body(x0, g - 15, x1, g, "cream")
    b.gable(x0, x1, g - 15, g - 27, "roof_red")
    b.p.box(x1 - 7, g - 27, x1 - 4, g - 20, "brick", width=1.0)       # chimney
    b.window(x0 + 2.5, g - 12, x0 + 8, g - 6)
    b.door(x1 - 5.5, 5, 9)
    b.plant(x0 - 3)
    b.sign(SIGNS["dom_1"], w / 2, g - 20.5, 13, 5)


def dom_2(b):
    w, g = b.w, b.ground
    x0, x1 = w * 0.18, w * 0.82
    b.body(x0, g - 22, x1, g, "sand")
    b.gable(x0, x1, g - 22, g - 34, "roof_brown")
    b.window_grid(x0 + 1, g - 21, x1 - 1, g - 12, 3, 1, 5.5, 6)
    b.window(x0 + 3, g - 9.5, x0 + 9, g - 3.5)
    b.window(x1 - 9, g - 9.5, x1 - 3, g - 3.5)
    b.door((x0 + x1) / 2, 5.5, 9.5, "teal")
    b.sign(SIGNS["dom_2"], w / 2, g - 27, 16, 5)


def dom_3(b):
    w, g = b.w, b.ground
    b.p.box(2, g - 3, w - 2, g, "grass", outline=False)
    b.body(w * 0.06, g - 16, w * 0.34, g, "white")                    # the wings
    b.body(w * 0.66, g - 16, w * 0.94, g, "white")
    b.gable(w * 0.06, w * 0.34, g - 16, g - 24, "terracotta")
    b.gable(w * 0.66, w * 0.94, g - 16, g - 24, "terracotta")
    b.body(w * 0.3, g - 24, w * 0.7, g, "white")                       # the hall, taller
    b.gable(w * 0.3, w * 0.7, g - 24, g - 36, "terracotta")
    for x in (w * 0.2, w * 0.8):
        b.window(x - 3.5, g - 12, x + 3.5, g - 5)
    b.window_grid(w * 0.3, g - 22, w * 0.7, g - 16, 2, 1, 5, 5)
    b.door(w / 2, 7, 10, "wood")
    b.sign(SIGNS["dom_3"], w / 2, g - 29.5, 14, 5)


# ---------------------------------------------------------------- civic


def columns(b, x0, x1, top, n, c="white"):
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        b.p.box(x - 1.3, top, x + 1.3, b.ground - 1.5, c, width=1.0)
    b.p.box(x0 - 3, b.ground - 2, x1 + 3, b.ground, "stone", width=1.0)        # the steps


def meria(b):
    w, g = b.w, b.ground
    b.body(3, g - 20, w - 3, g, "stone")
    b.window_grid(4, g - 18, w * 0.34, g - 3, 2, 2, 4, 4.5)
    b.window_grid(w * 0.66, g - 18, w - 4, g - 3, 2, 2, 4, 4.5)
    # the dome on its drum, a flag on the lantern
    b.p.box(w / 2 - 8, g - 26, w / 2 + 8, g - 20, "cream", width=1.4)
    b.p.ellipse(w / 2, g - 26, 9, 9.5, "teal", math.pi, 2 * math.pi)
    b.flag(w / 2, g - 43)
    b.p.box(w * 0.36, g - 20, w * 0.64, g - 16.5, "cream", width=1.2)
    columns(b, w * 0.38, w * 0.62, g - 16.5, 4)
    b.door(w / 2, 4.5, 8)
    b.sign(SIGNS["meria"], w / 2, g - 23, 22, 5.5)


def bank(b):
    w, g = b.w, b.ground
    b.body(4, g - 21, w - 4, g, "cream")
    b.p.poly([(2, g - 21), (w / 2, g - 31), (w - 2, g - 21)], "stone")           # the pediment
    b.p.circle(w / 2, g - 24.5, 3.2, "gold", width=1.2)                           # a coin in it
    b.p.text("$", w / 2, g - 24.5, 4.6, "wood_dark")
    b.p.box(3, g - 21, w - 3, g - 18, "stone", width=1.2)
    columns(b, 8, w - 8, g - 18, 6)
    b.door(w / 2, 5, 9, "wood_dark")
    b.sign(SIGNS["bank"], w / 2, g - 13.5, 14, 5.5, plate="gold_light")


def universitet(b):
    w, g = b.w, b.ground
    b.body(2, g - 22, w - 2, g, "brick")
    b.window_grid(3, g - 20, w * 0.36, g - 2, 2, 3, 4, 3.6)
    b.window_grid(w * 0.64, g - 20, w - 3, g - 2, 2, 3, 4, 3.6)
    b.body(w * 0.36, g - 30, w * 0.64, g, "cream")                                # the clock tower
    b.p.poly([(w * 0.34, g - 30), (w / 2, g - 40), (w * 0.66, g - 30)], "navy")
    b.p.circle(w / 2, g - 25, 3, "white", width=1.1)
    b.p.lines([(w / 2, g - 25), (w / 2, g - 27)], width=0.8)
    b.p.lines([(w / 2, g - 25), (w / 2 + 1.5, g - 25)], width=0.8)
    b.door(w / 2, 6, 9, "wood_dark")
    b.sign(SIGNS["universitet"], w / 2, g - 16, w * 0.5, 5)


def ptu(b):
    w, g = b.w, b.ground
    b.body(3, g - 18, w - 3, g, "terracotta")
    b.p.box(2, g - 20, w - 2, g - 17.5, "cream", width=1.2)
    b.window_grid(4, g - 16, w - 4, g - 9, 5, 1, 4.5, 4.5)
    b.window_grid(4, g - 8, w * 0.38, g - 1, 2, 1, 4.5, 4.5)
    b.window_grid(w * 0.62, g - 8, w - 4, g - 1, 2, 1, 4.5, 4.5)
    b.door(w / 2, 6, 8, "blue")
    # a book on the roof
    b.p.poly([(w / 2 - 7, g - 28), (w / 2, g - 26), (w / 2 + 7, g - 28), (w / 2 + 7, g - 21), (w / 2, g - 19.5),
              (w / 2 - 7, g - 21)], "white", width=1.2)
    b.p.lines([(w / 2, g - 26), (w / 2, g - 19.5)], width=1.0)
    b.sign(SIGNS["ptu"], w / 2, g - 33, 22, 5.5, plate="yellow")


def ofis(b):
    w, g = b.w, b.ground
    x0, x1 = w * 0.2, w * 0.8
    top = 4.0
    b.body(x0, top, x1, g, "steel")
    floors = int((g - top - 10) // 4.6)
    for j in range(floors):
        y = top + 8 + j * 4.6
        b.window(x0 + 2, y, x1 - 2, y + 3, "glass_dark")
    b.p.box(x0 - 1, top - 1, x1 + 1, top + 6, "navy", width=1.2)
    b.p.text(SIGNS["ofis"], (x0 + x1) / 2, top + 2.6, 4.6, "white", max_width=x1 - x0 - 2)
    b.door((x0 + x1) / 2, 7, 6, "glass")


# ---------------------------------------------------------------- food


def kafe(b):
    w, g = b.w, b.ground
    b.body(5, g - 19, w - 5, g, "cream")
    b.window(8, g - 10, w * 0.42, g - 2)
    b.window(w * 0.62, g - 10, w - 8, g - 2)
    b.door(w * 0.52, 5, 9, "wood")
    b.awning(4, w - 4, g - 14, 4, "orange")
    b.sign(SIGNS["kafe"], w / 2, g - 17, 18, 5)
    # the cup on the roof, steaming
    cx, cy = w / 2, g - 25
    b.p.ellipse(cx + 5.5, cy, 2.4, 2.4, None, width=1.6)
    b.p.poly([(cx - 6, cy - 4), (cx + 6, cy - 4), (cx + 4.5, cy + 4), (cx - 4.5, cy + 4)], "white")
    b.p.ellipse(cx, cy + 5, 8, 1.4, "orange", width=1.2)
    for dx in (-2.5, 1.5):
        b.p.lines([(cx + dx, cy - 6), (cx + dx + 1.2, cy - 8), (cx + dx, cy - 10)], "white", 1.0)


def restoran(b):
    w, g = b.w, b.ground
    b.body(3, g - 22, w - 3, g, "brick")
    b.p.box(2, g - 24, w - 2, g - 21, "wood_dark", width=1.2)
    b.window_grid(4, g - 11, w - 4, g - 2, 4, 1, 6, 8, "gold_light")
    b.door(w / 2, 5, 10, "wood_dark")
    b.awning(3, w - 3, g - 15, 3.5, "roof_red", "cream", 9)
    # a plate with a fork and a knife
    b.p.circle(w / 2, g - 30, 5, "white", width=1.2)
    b.p.circle(w / 2, g - 30, 3, "cream", width=0.8)
    b.p.lines([(w / 2 - 8, g - 34), (w / 2 - 8, g - 26)], width=1.2)
    b.p.lines([(w / 2 + 8, g - 34), (w / 2 + 8, g - 26)], width=1.2)
    b.sign(SIGNS["restoran"], w / 2, g - 18.5, w - 10, 5, plate="cream")


def mag_eda(b):
    w, g = b.w, b.ground
    b.body(4, g - 18, w - 4, g, "cream")
    b.window(7, g - 10, w * 0.4, g - 1)
    b.window(w * 0.6, g - 10, w - 7, g - 1)
    b.door(w / 2, 5, 9, "green")
    b.awning(3, w - 3, g - 14, 3.5, "green")
    # crates of fruit in front
    for i, fruit in enumerate(("red", "orange", "yellow")):
        x = 8 + i * 5.5
        b.p.box(x - 2.5, g - 3.5, x + 2.5, g, "wood_light", width=0.9)
        for k in range(2):
            b.p.circle(x - 1.1 + 2.2 * k, g - 4, 1.3, fruit, width=0.6)
    b.p.circle(w / 2, g - 24, 4.5, "red", width=1.4)                               # the apple sign
    b.p.ellipse(w / 2 + 2, g - 29, 2, 1, "leaf", width=0.8)
    b.sign(SIGNS["mag_eda"], w / 2, g - 17, 22, 4.8)


# ---------------------------------------------------------------- shops


def shop_front(b, wall, awning, sign, plate="white", ink="ink"):
    w, g = b.w, b.ground
    b.body(4, g - 20, w - 4, g, wall)
    b.p.box(3, g - 22, w - 3, g - 19, tone(wall, 0.75), width=1.2)
    b.window(7, g - 12, w * 0.42, g - 1.5)
    b.window(w * 0.58, g - 12, w - 7, g - 1.5)
    b.door(w / 2, 4, 9, tone(wall, 0.6))
    if awning:
        b.awning(5, w - 5, g - 16, 3, awning)
    b.sign(sign, w / 2, g - 26, w * 0.62, 6, plate, ink)
    return w, g


def mag_odejda(b):
    w, g = shop_front(b, "pink", "magenta", SIGNS["mag_odejda"])
    for x, c in ((w * 0.24, "blue"), (w * 0.77, "yellow")):            # a dress and a shirt
        b.p.poly([(x - 2, g - 10), (x + 2, g - 10), (x + 3.5, g - 3), (x - 3.5, g - 3)], c, width=0.9)
        b.p.circle(x, g - 11, 1.2, "cream", width=0.7)


def mag_juvelir(b):
    w, g = shop_front(b, "purple", None, SIGNS["mag_juvelir"], "gold_light")
    for x in (w * 0.24, w * 0.77):
        b.p.poly([(x - 3, g - 8), (x + 3, g - 8), (x, g - 3.5)], "sky", width=0.8)
        b.p.poly([(x - 3, g - 8), (x - 1.5, g - 10), (x + 1.5, g - 10), (x + 3, g - 8)], "white", width=0.8)
    b.p.poly([(w / 2 - 5, g - 34), (w / 2 + 5, g - 34), (w / 2 + 7, g - 31.5), (w / 2, g - 28.5),
              (w / 2 - 7, g - 31.5)], "gold", width=1.2)


def mag_melochi(b):
    w, g = shop_front(b, "teal", "yellow", SIGNS["mag_melochi"])
    for x, c in ((w * 0.24, "red"), (w * 0.77, "purple")):                      # gift boxes
        b.p.box(x - 3, g - 7, x + 3, g - 2, c, width=0.9)
        b.p.lines([(x, g - 7), (x, g - 2)], "yellow", 1.0)
        b.p.lines([(x - 1.6, g - 8.5), (x, g - 7), (x + 1.6, g - 8.5)], "yellow", 1.0)


def mag_elektron(b):
    w, g = b.w, b.ground
    b.body(3, g - 22, w - 3, g, "blue")
    b.window(6, g - 15, w - 6, g - 1.5, "glass_dark")
    for i in range(3):                                                            # screens on show
        x = 12 + i * (w - 24) / 2
        b.p.box(x - 4, g - 12, x + 4, g - 6, "dark", 0.6, width=0.9)
        b.p.box(x - 3, g - 11, x + 3, g - 7, ("teal", "pink", "yellow")[i], width=0.5)
    b.door(w / 2, 5, 5, "glass")
    b.sign(SIGNS["mag_elektron"], w / 2, g - 26, w - 10, 6, "navy", "white")
    b.p.lines([(w / 2, g - 29), (w / 2 - 3, g - 33)], width=1.0)                   # the aerial
    b.p.lines([(w / 2, g - 29), (w / 2 + 3, g - 33)], width=1.0)


def mag_zveri(b):
    w, g = b.w, b.ground
    b.body(6, g - 17, w - 6, g, "sand")
    b.gable(6, w - 6, g - 17, g - 30, "green")
    b.window(9, g - 11, w * 0.4, g - 2)
    b.window(w * 0.6, g - 11, w - 9, g - 2)
    b.door(w / 2, 5, 9, "wood")
    cx, cy = w / 2, g - 22                                                        # the paw
    b.p.circle(cx, cy + 1, 2.8, "wood_dark", width=0.8)
    for dx, dy in ((-3.5, -2), (-1.2, -3.8), (1.2, -3.8), (3.5, -2)):
        b.p.circle(cx + dx, cy + dy, 1.2, "wood_dark", width=0.6)
    b.p.circle(w * 0.25, g - 5, 2.2, "orange", width=0.8)                          # a cat in the window
    b.p.poly([(w * 0.25 - 2, g - 6.5), (w * 0.25 - 1.4, g - 8.5), (w * 0.25 - 0.4, g - 7)], "orange", width=0.6)
    b.sign(SIGNS["mag_zveri"], w / 2, g - 14, 14, 4.6)


def mag_mebel(b):
    w, g = shop_front(b, "wood_light", "roof_brown", SIGNS["mag_mebel"], "cream")
    for x in (w * 0.24, w * 0.77):                                                # a sofa in each window
        b.p.box(x - 4, g - 7, x + 4, g - 3, "red", 1, width=0.9)
        b.p.box(x - 4.8, g - 5, x - 3, g - 2, "red", 0.6, width=0.8)
        b.p.box(x + 3, g - 5, x + 4.8, g - 2, "red", 0.6, width=0.8)


def mag_tachki(b):
    w, g = b.w, b.ground
    b.body(2, g - 19, w - 2, g, "white")
    b.window(4, g - 15, w - 4, g - 1, "glass")
    cx = w / 2                                                                    # a car on show
    b.p.poly([(cx - 10, g - 2.5), (cx - 10, g - 6), (cx - 5, g - 7), (cx - 2, g - 10), (cx + 5, g - 10),
              (cx + 8, g - 6.5), (cx + 10, g - 6), (cx + 10, g - 2.5)], "red", width=1.0)
    for x in (cx - 6, cx + 6):
        b.p.circle(x, g - 2.5, 2, "dark", width=0.8)
    b.sign(SIGNS["mag_tachki"], w / 2, g - 24, 20, 7, "red", "white")
    b.flag(5, g - 34, "yellow")
    b.flag(w - 8, g - 34, "blue")


# ---------------------------------------------------------------- fun


def stadion(b):
    w, h, g = b.w, b.h, b.ground
    b.p.shadow([(2, g - 16), (w - 2, g - 16), (w - 2, g), (2, g)])
    b.p.ellipse(w / 2, g - 12, w / 2 - 2, 11, "steel")                         # the bowl
    b.p.ellipse(w / 2, g - 14, w / 2 - 7, 6.5, "grass", width=1.4)               # the pitch
    b.p.lines([(w / 2, g - 20.5), (w / 2, g - 7.5)], "white", 0.8)
    b.p.ellipse(w / 2, g - 14, 2.2, 1.6, None, width=0.8)
    for x in (5, w - 5):                                                          # floodlights
        b.p.lines([(x, g - 10), (x, g - h + 6)], width=1.2)
        b.p.box(x - 3, g - h + 2, x + 3, g - h + 6, "lamp", width=1.0)
        b.windows.append((x - 2.4, g - h + 2.6, x + 2.4, g - h + 5.4))
    b.sign(SIGNS["stadion"], w / 2, g - 3, 24, 5.5, "green", "white")


def kinostudia(b):
    w, g = b.w, b.ground
    b.p.shadow([(3, g - 18), (w - 3, g - 18), (w - 3, g), (3, g)])
    b.p.ctx.move_to(3, g)
    b.p.ctx.line_to(3, g - 16)
    b.p.ctx.curve_to(8, g - 29, w - 8, g - 29, w - 3, g - 16)
    b.p.ctx.line_to(w - 3, g)
    b.p.ctx.close_path()
    b.p.finish("sand")                                                            # the hangar
    b.p.box(w * 0.32, g - 12, w * 0.68, g, "steel", width=1.2)                     # the stage door
    for k in range(4):
        b.p.lines([(w * 0.32, g - 12 + 3 * k), (w * 0.68, g - 12 + 3 * k)], width=0.6)
    b.window_grid(5, g - 12, w * 0.3, g - 4, 2, 1, 3.5, 4)
    b.window_grid(w * 0.7, g - 12, w - 5, g - 4, 2, 1, 3.5, 4)
    cx, cy = w / 2, g - 22                                                        # the clapperboard
    b.p.box(cx - 5, cy - 1, cx + 5, cy + 5, "dark", width=1.0)
    b.p.poly([(cx - 5, cy - 1), (cx + 5, cy - 4), (cx + 5.6, cy - 2), (cx - 4.4, cy + 1)], "white", width=1.0)
    b.sign(SIGNS["kinostudia"], w / 2, g - 15, w - 14, 4.8, "yellow")


def disko(b):
    w, g = b.w, b.ground
    b.body(4, g - 24, w - 4, g, "dark")
    for i, c in enumerate(("magenta", "teal", "yellow", "magenta")):              # neon stripes
        b.p.lines([(6, g - 20 + i * 4.5), (w - 6, g - 20 + i * 4.5)], c, 1.0)
    b.window_grid(6, g - 18, w - 6, g - 6, 3, 1, 5, 6, "magenta")
    b.door(w / 2, 6, 8, "purple")
    b.p.lines([(w / 2, g - 24), (w / 2, g - 27)], width=1.0)
    b.p.circle(w / 2, g - 31, 5, "grey", width=1.4)                              # the mirror ball
    for k in (-2.5, 0, 2.5):
        b.p.lines([(w / 2 - 4.3, g - 31 + k), (w / 2 + 4.3, g - 31 + k)], "white", 0.5)
        b.p.lines([(w / 2 + k, g - 35.3), (w / 2 + k, g - 26.7)], "white", 0.5)
    b.sign(SIGNS["disko"], w / 2, g - 22.5, 20, 5.5, "magenta", "white")


def akvapark(b):
    w, g = b.w, b.ground
    b.p.shadow([(2, g - 12), (w - 2, g - 12), (w - 2, g), (2, g)])
    b.p.box(2, g - 12, w - 2, g, "sky", 3)                                        # the pool
    for k in range(3):
        b.p.lines([(6 + k * 14, g - 7), (9 + k * 14, g - 8.5), (12 + k * 14, g - 7)], "white", 0.9)
    b.p.box(w - 14, g - 30, w - 8, g - 12, "yellow", width=1.2)                    # the slide tower
    b.p.tube((w - 13, g - 28), (w * 0.2, g - 30), (w * 0.65, g - 12), (8, g - 12), 2.6, "red")
    b.p.tube((w - 13, g - 21), (w * 0.55, g - 22), (w * 0.6, g - 14), (w * 0.42, g - 12), 2.6, "blue")
    b.windows.append((w - 12.5, g - 27, w - 9.5, g - 24))
    b.sign(SIGNS["akvapark"], w / 2 - 4, g - 3.2, 24, 4.8, "blue", "white")


def jahtklub(b):
    w, g = b.w, b.ground
    b.p.box(0, g - 5, w, g, "water", outline=False)
    b.body(4, g - 16, w * 0.55, g - 3, "white")                                 # the club house
    b.p.poly([(2, g - 16), (w * 0.3, g - 24), (w * 0.57, g - 16)], "navy")
    b.window_grid(5, g - 14, w * 0.55 - 1, g - 8, 3, 1, 3.5, 4)
    b.p.poly([(w * 0.6, g - 6), (w - 3, g - 6), (w - 6, g - 2), (w * 0.64, g - 2)], "white", width=1.2)  # a yacht
    b.p.lines([(w * 0.8, g - 6), (w * 0.8, g - 30)], width=1.0)
    b.p.poly([(w * 0.8 + 1, g - 29), (w * 0.8 + 1, g - 8), (w - 3, g - 8)], "white", width=1.0)
    b.p.poly([(w * 0.8 - 1, g - 26), (w * 0.8 - 1, g - 8), (w * 0.62, g - 8)], "red", width=1.0)
    b.sign(SIGNS["jahtklub"], w * 0.3, g - 5.5, w * 0.5, 4.6, "navy", "white")


def delfinari(b):
    w, g = b.w, b.ground
    b.p.shadow([(3, g - 14), (w - 3, g - 14), (w - 3, g), (3, g)])
    b.p.ellipse(w / 2, g - 2, w / 2 - 3, 24, "sky", math.pi, 2 * math.pi)          # the glass dome
    for k in (-1, 0, 1):
        b.p.ellipse(w / 2, g - 2, (w / 2 - 3) * (0.35 + 0.3 * abs(k)) if k else 0.1, 24, None,
                    math.pi, 2 * math.pi, width=0.7)
    b.p.box(3, g - 6, w - 3, g, "water", width=1.2)
    # a dolphin leaping
    cx, cy = w / 2, g - 15
    b.p.ctx.move_to(cx - 9, cy + 4)
    b.p.ctx.curve_to(cx - 6, cy - 6, cx + 5, cy - 7, cx + 9, cy)
    b.p.ctx.curve_to(cx + 4, cy - 3, cx - 3, cy - 2, cx - 9, cy + 4)
    b.p.ctx.close_path()
    b.p.finish("blue")
    b.p.poly([(cx - 1, cy - 5), (cx + 2, cy - 8), (cx + 2, cy - 4.5)], "blue", width=0.9)
    b.p.circle(cx + 6, cy - 2.2, 0.6, "ink", outline=False)
    b.windows.append((w * 0.25, g - 12, w * 0.35, g - 8))
    b.windows.append((w * 0.65, g - 12, w * 0.75, g - 8))
    b.sign(SIGNS["delfinari"], w / 2, g - 3, 24, 5, "white")


def cirk(b):
    w, g = b.w, b.ground
    b.p.shadow([(3, g - 14), (w - 3, g - 14), (w - 3, g), (3, g)])
    b.p.stripes(4, g - 13, w - 4, g, 8, "red", "white")                          # the big top
    b.p.poly([(2, g - 13), (w / 2, g - 31), (w - 2, g - 13)], None)
    ctx = b.p.ctx
    ctx.save()
    ctx.move_to(2, g - 13)
    ctx.line_to(w / 2, g - 31)
    ctx.line_to(w - 2, g - 13)
    ctx.close_path()
    ctx.clip()
    for i in range(8):
        ctx.move_to(w / 2, g - 31)
        ctx.line_to(2 + (w - 4) * i / 8, g - 13)
        ctx.line_to(2 + (w - 4) * (i + 1) / 8, g - 13)
        ctx.close_path()
        ctx.set_source_rgba(*((0.88, 0.23, 0.23, 1) if i % 2 == 0 else (1, 0.98, 0.95, 1)))
        ctx.fill()
    ctx.restore()
    b.p.poly([(2, g - 13), (w / 2, g - 31), (w - 2, g - 13)], None)
    b.flag(w / 2, g - 39, "yellow")
    b.p.poly([(w / 2 - 5, g), (w / 2, g - 9), (w / 2 + 5, g)], "dark", width=1.2)     # the entrance
    b.windows.append((w / 2 - 2, g - 5, w / 2 + 2, g - 1))
    b.sign(SIGNS["cirk"], w / 2, g - 15.5, 20, 5, "yellow")


def galereya(b):
    w, g = b.w, b.ground
    b.body(4, g - 19, w - 4, g, "white")
    b.p.poly([(2, g - 19), (w / 2, g - 27), (w - 2, g - 19)], "stone")
    columns(b, 7, 14, g - 19, 2)
    columns(b, w - 14, w - 7, g - 19, 2)
    b.p.box(w / 2 - 8, g - 16, w / 2 + 8, g - 5, "gold", width=1.2)               # a framed picture
    b.p.box(w / 2 - 6.5, g - 14.5, w / 2 + 6.5, g - 6.5, "sky", width=0.7)
    b.p.circle(w / 2 + 3, g - 12, 1.6, "yellow", width=0.6)
    b.p.poly([(w / 2 - 6.5, g - 6.5), (w / 2 - 2, g - 11), (w / 2 + 2, g - 8), (w / 2 + 6.5, g - 6.5)], "green",
             width=0.7)
    b.windows.append((w / 2 - 6, g - 14, w / 2 + 6, g - 7))
    b.door(w / 2, 4.5, 4, "wood_dark")
    b.sign(SIGNS["galereya"], w / 2, g - 22, 18, 4.6, "cream")


def aeroklub(b):
    w, g = b.w, b.ground
    b.p.box(0, g - 3, w, g, "grass", outline=False)
    b.p.shadow([(3, g - 13), (w * 0.65, g - 13), (w * 0.65, g), (3, g)])
    b.p.ctx.move_to(3, g)
    b.p.ctx.curve_to(3, g - 18, w * 0.65, g - 18, w * 0.65, g)
    b.p.ctx.close_path()
    b.p.finish("steel")                                                           # the hangar
    b.p.box(w * 0.12, g - 8, w * 0.56, g, "dark", width=1.0)
    b.body(w * 0.74, g - 28, w * 0.9, g, "white")                                # the control tower
    b.p.box(w * 0.7, g - 33, w * 0.94, g - 27, "glass_dark", width=1.2)
    b.windows.append((w * 0.71, g - 32.4, w * 0.93, g - 27.6))
    # a small plane over the hangar
    cx, cy = w * 0.35, g - 24
    b.p.ellipse(cx, cy, 8, 1.8, "red", width=1.0)
    b.p.box(cx - 2, cy - 0.8, cx + 1, cy + 5.5, "red", 0.5, width=0.8)
    b.p.poly([(cx - 8, cy), (cx - 10, cy - 3.5), (cx - 6.5, cy - 1)], "red", width=0.8)
    b.sign(SIGNS["aeroklub"], w * 0.34, g - 12, w * 0.5, 4.6, "white")


def layner(b):
    w, g = b.w, b.ground
    b.p.box(0, g - 6, w, g, "water", outline=False)
    b.p.shadow([(2, g - 14), (w - 2, g - 14), (w - 6, g - 5), (6, g - 5)])
    b.p.poly([(2, g - 14), (w - 1, g - 14), (w - 6, g - 4), (6, g - 4)], "navy")   # the hull
    b.p.box(3.5, g - 14, w - 2.5, g - 12, "red", width=0.8)
    for k in range(7):
        b.window(7 + k * ((w - 14) / 6) - 1.1, g - 10, 7 + k * ((w - 14) / 6) + 1.1, g - 7.8, "lamp", r=1.1)
    b.body(8, g - 21, w - 8, g - 14, "white")                                   # decks
    b.body(12, g - 26, w - 14, g - 21, "white")
    b.window_grid(9, g - 20, w - 9, g - 15, 7, 1, 3, 2.6)
    for x in (w * 0.4, w * 0.6):                                                  # funnels
        b.p.box(x - 2.5, g - 34, x + 2.5, g - 26, "red", width=1.1)
        b.p.box(x - 2.5, g - 34, x + 2.5, g - 31.5, "dark", width=1.1)
    b.sign(SIGNS["layner"], w / 2, g - 23.5, 18, 4.2, "navy", "white")


DRAW = {name: globals()[name] for name in SIGNS}


def draw(name, w, h):
    b = Building(w, h)
    DRAW[name](b)
    return b.result()


def lit_windows(name, w, h):
    """The building's panes lit, each with a soft glow, on a clear picture of the building's size."""
    _, panes = draw(name, w, h)
    p = Painter(w, h, SCALE)
    for x0, y0, x1, y1 in panes:
        p.box(x0 - 1.2, y0 - 1.2, x1 + 1.2, y1 + 1.2, (255, 214, 110, 90), 1.5, light=False, outline=False)
        p.box(x0, y0, x1, y1, (255, 222, 120, 255), 0.6, light=False, outline=False)
        p.box(x0, y0, x1, y0 + (y1 - y0) * 0.4, (255, 244, 200, 255), 0.6, light=False, outline=False)
    return p
