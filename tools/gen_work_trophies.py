#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art of the trophies window, the trophy-awarded popup and the trophy icons,
written deterministically (standard library only):

    python3 tools/gen_work_trophies.py --root .

Writes under --root/Data/Models:
  Vm_trof_win.QELM/.QELT         the window's parts, the card backings and label anchors
  Vm_trof_ico_01.QELM            one icon per trophy (trof_ico_00 ..), centred on its origin
  Vm_booty_bar_01.QELM           the card's progress bar
  Vm_give_trophy_01.QELM/.QELT   the popup's back and OK button
  Vm_mini_window_plus_01.QELT    the popup's picture plate ("Plane02")
  and their PNG textures (tools/gen_art.py draws the plain shapes).
Parts a card moves are authored around the card's origin (the card sets the
origin), so the backings, the label anchors and the bar keep their places
inside the card; the interface spans x -512..512 and z -384..384.
"""
import argparse
import math
import os

from gen_art import Canvas, draw_texture, parse_color
from gen_colorwin import fmt, quad

BACK = "FF1B2A44"
EDGE = "FFE6C76A"


def obj(name, origin, rects, texture=None, color=None, height=0):
    """One object of one or more quads (centre relative to the origin, size); height
    lifts the mesh above its origin, for parts whose owner places the origin at y 0."""
    attrs = 'Name="%s" Position="%s"' % (name, " ".join(fmt(c) for c in origin))
    if texture:
        attrs += ' Texture="%s"' % texture
    if color:
        attrs += ' Color="%s"' % color
    verts = [(x, height, z, u, v) for centre, size in rects
             for x, _, z, u, v in quad(centre[0], centre[1], size[0], size[1])]
    body = "".join('<V P="%s %s %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in verts)
    return "  <Object %s>%s</Object>\n" % (attrs, body)


def container(root, objects):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n%s</%s>\n' % (root, "".join(objects), root)


def texture(name, w, h, shape, fill, border, label=None, scale=0):
    t = {"file": name, "width": w, "height": h, "shape": shape, "fill": fill, "border": border}
    if label:
        t.update(label=label, scale=scale)
    return t


TEXTURES = [
    texture("trof_back.png", 64, 48, "box", BACK, BACK),
    texture("trof_furniture.png", 64, 16, "box", BACK, BACK),
    texture("trof_card_ico.png", 104, 96, "panel", "FF2B3F63", EDGE),
    texture("trof_card_text.png", 340, 48, "panel", "FF24375A", "FF8FA6CC"),
    texture("trof_all.png", 180, 44, "button", "button_alt", "FFE3EEFB", "ALL", 3),
    texture("trof_have.png", 180, 44, "button", "button", "FFE8F5E9", "WON", 3),
    texture("trof_missed.png", 180, 44, "button", "button_warm", "FFFBEBD5", "MISSING", 3),
    texture("trof_exit.png", 200, 50, "button", "button_stop", "FFFBE9E7", "BACK", 3),
    texture("trof_track.png", 12, 180, "box", "FF303848", "FF8FA6CC"),
    texture("trof_thumb.png", 32, 32, "knob", "FFF0D060", "FF705010"),
    texture("trof_bar_back.png", 220, 12, "bar", "FF303848", "FFC0C8D8"),
    texture("trof_bar_fill.png", 216, 8, "bar", "FFF0C040", "FFF0C040"),
    texture("gt_ok.png", 160, 48, "button", "button", "FFE8F5E9", "OK", 4),
]

# Trophy icons: (pictogram, plate colour); the id is the position in this list.
ICONS = [
    ("star", "FF3B6EA8"), ("cup", "FFB8860B"), ("star", "FF8E44AD"), ("cup", "FF2E7D32"),
    ("clock", "FF00838F"), ("apple", "FF558B2F"), ("car", "FFC62828"), ("plane", "FF1565C0"),
    ("boat", "FF0277BD"), ("house", "FF6D4C41"), ("apple", "FFD84315"), ("coin", "FFB8860B"),
    ("heart", "FFAD1457"), ("cup", "FFC0A030"), ("cup", "FFE0C060"), ("book", "FF4527A0"),
    ("clock", "FF5D4037"), ("book", "FF283593"), ("book", "FF1B5E20"), ("heart", "FF6A1B9A"),
    ("gem", "FF00897B"), ("coin", "FF2E7D32"), ("star", "FFEF6C00"), ("car", "FFF9A825"),
    ("house", "FF7B1FA2"), ("star", "FF0D47A1"), ("cup", "FF37474F"), ("clock", "FFC62828"),
]


def popup_back_png():
    """The popup's back with the picture plate the icon sits on (Plane02, 120 units at z 40)."""
    png = Canvas(240, 180)
    png.rect(0, 0, 240, 180, parse_color(EDGE), radius=18)
    png.rect(3, 3, 237, 177, parse_color("F0223350"), radius=15)
    png.rect(89, 39, 151, 101, parse_color("FFF6E2A0"), radius=8)
    png.rect(91, 41, 149, 99, parse_color("FF33507A"), radius=6)
    return png.png()


def icon_png(kind, plate):
    cv = Canvas(96, 96)
    white, gold = parse_color("FFFFFFFF"), parse_color("FFFFD54F")
    cv.circle(48, 48, 46, parse_color("FFF6E2A0"))
    cv.circle(48, 48, 42, parse_color(plate))
    if kind == "cup":
        cv.polygon([(26, 22), (70, 22), (62, 52), (34, 52)], gold)
        cv.rect(44, 52, 52, 66, gold)
        cv.rect(34, 66, 62, 74, gold)
    elif kind == "coin":
        cv.circle(48, 48, 24, gold)
        cv.circle(48, 48, 18, parse_color("FFE0A820"))
        cv.rect(45, 34, 51, 62, white)
    elif kind == "star":
        pts = []
        for i in range(10):
            r = 28 if i % 2 == 0 else 12
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((48 + r * math.cos(a), 50 + r * math.sin(a)))
        cv.polygon(pts, gold)
    elif kind == "car":
        cv.rect(20, 46, 76, 62, white, radius=4)
        cv.polygon([(32, 46), (38, 34), (60, 34), (66, 46)], white)
        cv.circle(33, 64, 7, parse_color("FF202020"))
        cv.circle(63, 64, 7, parse_color("FF202020"))
    elif kind == "plane":
        cv.polygon([(18, 50), (78, 44), (82, 48), (78, 52), (18, 54)], white)
        cv.polygon([(44, 48), (56, 48), (40, 24), (34, 24)], white)
        cv.polygon([(44, 50), (56, 50), (40, 74), (34, 74)], white)
    elif kind == "boat":
        cv.polygon([(18, 56), (78, 56), (68, 70), (28, 70)], white)
        cv.polygon([(50, 20), (50, 54), (24, 54)], gold)
    elif kind == "book":
        cv.rect(24, 24, 72, 72, white, radius=3)
        cv.rect(47, 24, 49, 72, parse_color(plate))
        for y in (34, 44, 54):
            cv.rect(30, y, 44, y + 2, parse_color("FF9090A0"))
            cv.rect(52, y, 66, y + 2, parse_color("FF9090A0"))
    elif kind == "clock":
        cv.circle(48, 48, 26, white)
        cv.rect(47, 28, 50, 50, parse_color("FF202020"))
        cv.rect(47, 47, 64, 50, parse_color("FF202020"))
    elif kind == "apple":
        cv.circle(40, 54, 16, parse_color("FFE53935"))
        cv.circle(56, 54, 16, parse_color("FFE53935"))
        cv.rect(46, 26, 50, 40, parse_color("FF6D4C41"))
    elif kind == "heart":
        cv.circle(38, 42, 13, parse_color("FFFF5C8A"))
        cv.circle(58, 42, 13, parse_color("FFFF5C8A"))
        cv.polygon([(26, 48), (70, 48), (48, 74)], parse_color("FFFF5C8A"))
    elif kind == "house":
        cv.polygon([(20, 48), (48, 22), (76, 48)], gold)
        cv.rect(28, 48, 68, 74, white)
        cv.rect(42, 56, 54, 74, parse_color("FF6D4C41"))
    elif kind == "gem":
        cv.polygon([(28, 40), (38, 26), (58, 26), (68, 40), (48, 72)], parse_color("FF80DEEA"))
        cv.polygon([(28, 40), (68, 40), (48, 72)], parse_color("FF4DD0E1"))
    return cv.png()


CARD_Y = 200
# The card parts, around the card's origin: (name, texture, rects).
CARD = [
    # The icon sits at (-375, +10) from the card's origin (the card puts it there).
    ("podlojka_trof_ico", "trof_card_ico.png", [((-375, 0), (104, 96))]),
    ("podlojka_trof_text", "trof_card_text.png", [((30, 0), (680, 96))]),
]
# Label anchors of Booty.xml, around the card's origin.
ANCHORS = [
    ("booty_name", (30, 27), (640, 30)),
    ("booty_text", (30, -3), (640, 26)),
    ("booty_progress", (290, -32), (140, 22)),
]
# The window (BootyWin.xml): the card column's view is z -237 .. 213 under the title.
WINDOW = [
    ("trof_back", "trof_back.png", (0, 190, 0), [((0, 0), (1024, 768))]),
    ("trof_furniture", "trof_furniture.png", (0, 196, 0),
     [((0, 298.5), (1024, 171)), ((0, -310.5), (1024, 147))]),
    ("trof_b_all", "trof_all.png", (-220, 200, 250), [((0, 0), (180, 44))]),
    ("trof_b_have", "trof_have.png", (-20, 200, 250), [((0, 0), (180, 44))]),
    ("trof_b_missed", "trof_missed.png", (180, 200, 250), [((0, 0), (180, 44))]),
    ("trof_b_exit", "trof_exit.png", (0, 200, -320), [((0, 0), (200, 50))]),
    # The slider stands right of the card column, as tall as the view: the top is the list's start.
    ("trof_slider", "trof_track.png", (450, 200, -12), [((0, 0), (12, 450))]),
    ("trof_thumb", "trof_thumb.png", (450, 201, 213), [((0, 0), (32, 32))]),
]
WINDOW_TRIGGERS = ["trof_b_all", "trof_b_have", "trof_b_missed", "trof_b_exit"]
# The bar, around its origin (the card puts it at x - 20, z - 140): centred at card (-10, -32).
BAR_X, BAR_Z, BAR_W = 10, 108, 432
BAR = [
    ("trof_bar_back", "trof_bar_back.png", None, (BAR_X, 202, BAR_Z), [((0, 0), (BAR_W + 8, 16))]),
    ("trof_bar_fill", "trof_bar_fill.png", None, (BAR_X, 203, BAR_Z), [((0, 0), (BAR_W, 10))]),
    # The mask hides the unfilled part: anchored at the right end, it shrinks toward it.
    ("trof_bar_pruning", None, "FF303848", (BAR_X + BAR_W / 2, 204, BAR_Z), [((-BAR_W / 2, 0), (BAR_W, 10))]),
]
POPUP = [
    ("gt_back", "gt_back.png", (0, 195, 0), [((0, 0), (480, 360))]),
    ("gt_ok", "gt_ok.png", (0, 200, -130), [((0, 0), (160, 48))]),
]


def files():
    out = {}
    # The card stands at y 0 and draws over the window's back (y 190).
    win_m = [obj(n, (0, 0, 0), r, t, height=CARD_Y + i) for i, (n, t, r) in enumerate(CARD)]
    win_m += [obj(n, (0, CARD_Y + 5, 0), [(c, s)]) for n, c, s in ANCHORS]
    win_m += [obj(n, o, r, t) for n, t, o, r in WINDOW]
    by_name = {w[0]: w for w in WINDOW}
    win_t = [obj(n + "_T", by_name[n][2], by_name[n][3]) for n in WINDOW_TRIGGERS]
    out["Vm_trof_win.QELM"] = container("QELM", win_m)
    out["Vm_trof_win.QELT"] = container("QELT", win_t)
    out["Vm_trof_ico_01.QELM"] = container(
        "QELM", [obj("trof_ico_%02d" % i, (0, 0, 0), [((0, 0), (76, 76))], "trof_ico_%02d.png" % i, height=CARD_Y + 3)
                 for i in range(len(ICONS))])
    out["Vm_booty_bar_01.QELM"] = container("QELM", [obj(n, o, r, t, c) for n, t, c, o, r in BAR])
    out["Vm_give_trophy_01.QELM"] = container("QELM", [obj(n, o, r, t) for n, t, o, r in POPUP])
    out["Vm_give_trophy_01.QELT"] = container("QELT", [obj("gt_ok_T", (0, 200, -130), [((0, 0), (160, 48))])])
    out["Vm_mini_window_plus_01.QELT"] = container("QELT", [obj("Plane02", (0, 210, 40), [((0, 0), (110, 110))])])
    return out


def write_models(root, models, pictures):
    """Writes model texts and PNG pictures (name -> bytes) under root/Data/Models."""
    folder = os.path.join(root, "Data", "Models")
    os.makedirs(folder, exist_ok=True)
    for name, text in models.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
    for name, data in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def root_argument(doc):
    ap = argparse.ArgumentParser(description=doc.split("\n")[0])
    ap.add_argument("--root", default=".")
    return ap.parse_args().root


def main():
    pictures = {t["file"]: draw_texture(t) for t in TEXTURES}
    pictures["gt_back.png"] = popup_back_png()
    for i, (kind, plate) in enumerate(ICONS):
        pictures["trof_ico_%02d.png" % i] = icon_png(kind, plate)
    write_models(root_argument(__doc__), files(), pictures)


if __name__ == "__main__":
    main()
