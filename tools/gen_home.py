#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art and catalogues of the home, the kitchen and the buy-a-home dialog,
written deterministically (standard library only):

    cd tools && python3 gen_home.py --root ..

Writes under --root/Data/Models:
  Vm_home_stuff_01.QELM          the room: one colour part ("<name>_c", a white
                                 silhouette the game tints) and one detail model
                                 ("<name>_m", shading and lines over it) per piece
  Vm_home_menu_01.QELM/.QELT     the home screen's panel, action buttons, icons, sign
  Vm_kuhnya_menu_01.QELM/.QELT   the kitchen: back, counters, fridges, packets, the
                                 packet pick and the packet slots of the three fridges
  Velmo_komnata.QELM             the buy-a-home preview room (flat parts the dialog tints)
  Vm_buy_home_01.QELM/.QELT      the dialog's sky, frame, plate, icon and buttons
and under --root/Data/Velmo/XMLs HomeStuff.xml and KitchenStuff.xml (which
piece each item id draws). Every room piece stands where a player expects it
in a front view of the room: walls and floor, door, window with blinds,
cabinet with the television, divan and table, fireplace, lamps and pets.
Pieces are drawn in furnishing-record order, so a piece never overlaps one of
a later record that should stand in front of it.
"""
import os

import gen_toolkit2
from gen_art import Canvas, draw_texture, parse_color
from gen_toolkit2 import obj_xml, sample
from gen_work_trophies import container, obj, root_argument, texture, write_models
from home_furnishings import PIECES, VARIANTS, draw_piece, own_colour

C = parse_color

WHITE = parse_color("FFFFFFFF")
EDGE = "FFE6C76A"
PANEL = "F0223350"
ROOM_Y = 120          # the room lies below the interface plane, drawn in record order
UI_Y = 200

# Item ids by piece: the defaults and the homes, then the goods of every catalogue.
ITEMS = {
    "room": [1001], "door": [1002], "flooring": list(range(8001, 8005)),
    "wallpaper": list(range(3000, 3007)), "window": [3501], "plinth": [2001],
    "picture": list(range(12001, 12005)), "blinds": list(range(13001, 13005)),
    "carpet": list(range(14001, 14005)), "statuette": list(range(15001, 15005)),
    "cabinet": list(range(9001, 9005)), "starter_cabinet": [9000], "floorlamp": list(range(17001, 17005)),
    "audio": list(range(18001, 18005)), "speakers": list(range(19001, 19005)),
    "armchair": list(range(20001, 20005)), "fireplace": list(range(10001, 10006)),
    "divan": list(range(5004, 5008)), "table": list(range(7001, 7005)), "starter_corner": [7000],
    "pouf": list(range(25001, 25005)) + [20005], "tv": list(range(26001, 26005)),
    "chandelier": list(range(27001, 27005)), "tank": [25000], "tank_plants": [25020], "tank_fish": [25021],
    "cat": list(range(34001, 34005)), "dog": list(range(35001, 35005)), "fishbowl": list(range(36001, 36005)),
    "basket": [37001], "flowers": list(range(40001, 40005)),
}


def stuff_xml(root, entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Written by tools/gen_home.py: each item id and the piece of %s it draws. -->"
             % entries[0][2], "<%s>" % root]
    for item, group, model, piece, *colour in entries:
        own = ' Color="%g %g %g 1"' % colour[0] if colour and colour[0] else ""
        lines.append('  <CColorObj Name="%s_%d" ItemID="%d" GroupID="%d" FileName="%s" ModelName="%s_m" '
                     'ColorModelName="%s_c"%s/>' % (piece, item, item, group, model, piece, piece, own))
    lines.append("</%s>" % root)
    return "\n".join(lines) + "\n"


def group_of(item):
    plan = [(3000, 3099, 9), (5004, 5099, 22), (7000, 7099, 23), (9000, 9099, 16), (10001, 10099, 21)]
    for first, last, group in plan:
        if first <= item <= last:
            return group
    return {1001: 6, 1002: 7, 2001: 11, 3501: 10, 25000: 33, 25020: 38, 25021: 39}.get(item, item // 1000)


def room_files():
    """One model per piece; a piece with variants gets one per item id (hs_<piece>_<n>), so that the store's
    preview and the home show the very piece bought."""
    models, pictures, entries = [], {}, []
    for name, piece in PIECES.items():
        items = ITEMS.get(name, [])
        drawn = [(None, "hs_" + name, items)] if name not in VARIANTS else \
            [(k, "hs_%s_%d" % (name, k + 1), [item]) for k, item in enumerate(items)]
        rects = [(c, piece["size"]) for c in (piece["rects"] or [(0, 0)])]
        for variant, model, ids in drawn:
            pictures[model + "_c.png"], pictures[model + "_m.png"] = draw_piece(name, variant)
            for suffix in ("c", "m"):
                models.append(obj("%s_%s" % (model, suffix), (piece["at"][0], ROOM_Y, piece["at"][1]), rects,
                                  "%s_%s.png" % (model, suffix)))
            entries += [(item, group_of(item), "Vm_home_stuff_01.QELM", model, own_colour(name, variant))
                        for item in ids]
    return models, pictures, entries


KITCHEN_ITEMS = [(1001, 40, "kitchen_base"), (2001, 41, "kitchen_table")]


# --- The home screen's panel: five actions (x of each card), the awards and exit buttons, the sign ---
ACTIONS = [("Sleep", "SLEEP", -340), ("Eat", "EAT", -200), ("Rest", "REST", -60), ("Wear", "WEAR", 80),
           ("Book", "FRIENDS", 220)]
PANEL_Z = -292
SIGN_LIFT = 158   # the screen lowers the sign by this much when it loads
SIGN = (370, 262)  # where the sign rests: under the money, clear of the screen's edge


def icon_png(kind):
    cv = Canvas(64, 64)
    cv.circle(32, 32, 30, C("FFF6E2A0"))
    cv.circle(32, 32, 27, C("FF33507A"))
    white, warm = C("FFFFFFFF"), C("FFFFD54F")
    if kind == "Sleep":
        cv.rect(12, 30, 52, 42, white, radius=3)
        cv.rect(12, 24, 24, 32, warm, radius=3)
        cv.rect(10, 22, 14, 48, white)
        cv.rect(50, 30, 54, 48, white)
    elif kind == "Eat":
        cv.circle(32, 34, 16, white)
        cv.circle(32, 34, 10, warm)
        cv.rect(12, 16, 15, 46, white)
        cv.rect(49, 16, 52, 46, white)
    elif kind == "Rest":
        cv.rect(18, 26, 42, 44, white, radius=4)
        cv.rect(42, 30, 50, 38, white, radius=3)
        cv.rect(22, 14, 24, 22, warm)
        cv.rect(30, 12, 32, 22, warm)
    elif kind == "Wear":
        cv.polygon([(18, 16), (26, 14), (32, 20), (38, 14), (46, 16), (54, 26), (46, 30), (44, 50), (20, 50),
                    (18, 30), (10, 26)], white)
    else:
        cv.rect(14, 16, 31, 48, white)
        cv.rect(33, 16, 50, 48, white)
        for y in range(22, 44, 6):
            cv.rect(18, y, 28, y + 2, C("FF8FA6CC"))
            cv.rect(37, y, 47, y + 2, C("FF8FA6CC"))
    return cv.png()


HOME_TEXTURES = [
    texture("hm_back_panel.png", 380, 70, "panel", PANEL, EDGE),
    texture("hm_card.png", 66, 56, "panel", "FF2B3F63", "FF8FA6CC"),
    texture("hm_awards.png", 170, 50, "button", "button_warm", "FFFBEBD5", "AWARDS", 3),
    texture("hm_exit.png", 170, 50, "button", "button_stop", "FFFBE9E7", "TO THE CITY", 2),
    texture("hm_sign.png", 250, 44, "panel", "C0223350", EDGE),
    texture("hm_top.png", 64, 16, "box", "90101828", "90101828"),
] + [texture("hm_b_%s.png" % a.lower(), 124, 34, "button", "button_alt", "FFE3EEFB", label, 2) for a, label, _ in ACTIONS]


def home_menu():
    m = [obj("hm_top", (0, UI_Y, 0), [((0, 352), (1024, 64))], "hm_top.png"),
         obj("hm_back_panel", (0, UI_Y, 0), [((-60, PANEL_Z), (740, 140))], "hm_back_panel.png"),
         obj("hm_awards", (400, UI_Y + 3, -215), [((0, 0), (170, 50))], "hm_awards.png"),
         obj("hm_exit", (400, UI_Y + 3, -320), [((0, 0), (170, 50))], "hm_exit.png"),
         obj("hm_sign", (SIGN[0], UI_Y + 1, SIGN[1] + SIGN_LIFT), [((0, 0), (250, 44))], "hm_sign.png")]
    t = [obj("hm_awards_T", (400, UI_Y + 3, -215), [((0, 0), (170, 50))]),
         obj("hm_exit_T", (400, UI_Y + 3, -320), [((0, 0), (170, 50))])]
    for a, _, x in ACTIONS:
        m += [obj("hm_back_%s" % a.lower(), (0, UI_Y + 1, 0), [((x, PANEL_Z + 8), (132, 112))], "hm_card.png"),
              obj("hm_ico_%s" % a.lower(), (0, UI_Y + 2, 0), [((x, PANEL_Z + 22), (72, 72))], "hm_ico_%s.png" % a.lower()),
              obj("hm_b_%s" % a.lower(), (0, UI_Y + 3, 0), [((x, PANEL_Z - 34), (124, 34))], "hm_b_%s.png" % a.lower())]
        t.append(obj("hm_b_%s_T" % a.lower(), (0, UI_Y + 3, 0), [((x, PANEL_Z - 2), (132, 112))]))
    return m, t


def home_layout():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- The home screen (written by tools/gen_home.py). The panel's parts stand around an origin at",
            "     z 0 (the slide sets z); BAwards and BExit come in from the right (the slide sets x). The sign",
            "     is lowered by %d when the screen loads. -->" % SIGN_LIFT,
            '<Form Name="HomeInterface">',
            '  <BaseProperty Default_FileName_Model="Vm_home_menu_01.QELM" Default_FileName_Trigger="Vm_home_menu_01.QELT"/>',
            '  <Background Name="Back" LoadName="hm_top"/>',
            '  <Background Name="BackPanel" LoadName="hm_back_panel"/>']
    for a, _, _ in ACTIONS:
        rows += ['  <Background Name="Back%s" LoadName="hm_back_%s"/>' % (a, a.lower()),
                 '  <Background Name="Icon%s" LoadName="hm_ico_%s"/>' % (a, a.lower()),
                 '  <Button Name="B%s" LoadName="hm_b_%s"><BaseProperty><TriggerMouse3D Name="hm_b_%s_T"/></BaseProperty></Button>'
                 % (a, a.lower(), a.lower())]
    rows += ['  <Button Name="BAwards" LoadName="hm_awards"><BaseProperty><TriggerMouse3D Name="hm_awards_T"/></BaseProperty></Button>',
             '  <Button Name="BExit" LoadName="hm_exit"><BaseProperty><TriggerMouse3D Name="hm_exit_T"/></BaseProperty></Button>',
             '  <Background Name="BuyAppartmentWin" LoadName="hm_sign"/>',
             '  <Label Name="BBuyAppartment">',
             '    <BaseProperty><Transform Position="%d %d %d" Size="240 40"/></BaseProperty>' % (SIGN[0], UI_Y + 2, SIGN[1] + SIGN_LIFT),
             '    <Font Height="13"/>',
             '    <Text NameText="t_buy_sign" Section="k_home" HOrientation="CENTER" VOrientation="CENTER" Color="FFFFE9A0"/>',
             '  </Label>', "</Form>"]
    return "\n".join(rows) + "\n"


# --- The kitchen: the fridge of each level stands at FRIDGE_X with its packet slots inside ---
FRIDGE_X, FRIDGE_Z = 270, -10
FRIDGES = [((200, 300), 2, 2), ((230, 380), 2, 4), ((270, 440), 3, 5)]   # size, columns, rows
PACKET = (50, 44)
PACKET_COLOURS = ["FF42A5F5", "FFFF9800", "FFFFD54F"]


def packet_slots(level):
    (w, h), cols, rows = FRIDGES[level]
    x0, x1 = FRIDGE_X - w / 2 + 22, FRIDGE_X + w / 2 - 22
    top, bottom = FRIDGE_Z + h / 2 - 36, FRIDGE_Z - h / 2 + 26
    return [(x0 + (c + 0.5) * (x1 - x0) / cols, top - (r + 0.5) * (top - bottom) / rows)
            for r in range(rows) for c in range(cols)]


def fridge_png(level):
    (w, h), cols, rows = FRIDGES[level]
    w, h = w // 2, h // 2
    cv = Canvas(w, h)
    cv.rect(0, 0, w, h, C("FFECEFF1"), radius=8)
    cv.rect(8, 14, w - 8, h - 10, C("FFD7F0FA"), radius=4)
    cv.rect(8, 14, w - 8, 20, C("FFFFFFFF"))
    (fw, fh), _, _ = FRIDGES[level]
    top, bottom = 36 / 2, (fh - 26) / 2
    for r in range(1, rows + 1):
        y = int(top + r * (bottom - top) / rows)
        cv.rect(8, y, w - 8, y + 2, C("FF90A4AE"))
    cv.rect(w - 6, h // 3, w - 3, h // 2, C("FFB0BEC5"))
    return cv.png()


def packet_png(colour):
    cv = Canvas(PACKET[0], PACKET[1])
    cv.rect(4, 6, PACKET[0] - 4, PACKET[1] - 2, C(colour), radius=4)
    cv.polygon([(4, 8), (PACKET[0] / 2, 0), (PACKET[0] - 4, 8)], C(colour))
    cv.rect(10, 18, PACKET[0] - 10, 30, C("FFFFFFFF"), radius=3)
    return cv.png()


def kitchen_back_png():
    cv = Canvas(512, 384)
    wall = 212
    cv.rect(0, 0, 512, wall, C("FFF3EEDC"))
    for y in range(0, wall, 16):
        cv.rect(0, y, 512, y + 1, C("30000000"))
        for x in range((y // 16 % 2) * 8, 512, 16):
            cv.rect(x, y, x + 1, y + 16, C("20000000"))
    cv.rect(0, wall, 512, 384, C("FF9E8E7E"))
    for y in range(wall, 384, 24):
        for x in range((y // 24 % 2) * 24, 512, 48):
            cv.rect(x, y, x + 24, y + 24, C("FFB8A898"))
    cv.rect(0, wall, 512, wall + 3, C("60000000"))
    return cv.png()


def clock_png():
    cv = Canvas(36, 36)
    cv.circle(18, 18, 17, C("FF5D4037"))
    cv.circle(18, 18, 14, C("FFFFFFFF"))
    cv.rect(17, 7, 19, 19, C("FF000000"))
    cv.rect(17, 17, 26, 19, C("FF000000"))
    return cv.png()


KITCHEN_TEXTURES = [texture("k_back_btn.png", 180, 50, "button", "button_stop", "FFFBE9E7", "BACK", 3),
                    texture("k_unused.png", 4, 4, "box", "00000000", "00000000")]
KITCHEN_UNUSED = ["Table", "Box", "Oven", "FoodProcessor", "Percolator", "RefregeratorShad0", "RefregeratorShad1",
                  "RefregeratorShad2", "Refregerator0", "Refregerator1", "Refregerator2", "FrontFrame"]


def kitchen_models():
    m = [obj("k_back", (0, 110, 0), [((0, 0), (1024, 768))], "k_back.png"),
         obj("k_clock", (0, 150, 0), [((40, 250), (72, 72))], "k_clock.png"),
         obj("k_unused", (0, 150, 0), [((0, 0), (4, 4))], "k_unused.png"),
         obj("k_b_back", (-400, UI_Y + 3, -310), [((0, 0), (180, 50))], "k_back_btn.png")]
    for level, ((w, h), _, _) in enumerate(FRIDGES):
        m.append(obj("k_fridge_%d" % level, (FRIDGE_X, 150, FRIDGE_Z), [((0, 0), (w, h))], "k_fridge_%d.png" % level))
    for k in range(3):
        m.append(obj("holodilnik_paket_%02d" % (k + 1), (0, 160, 0), [((0, 0), PACKET)], "k_packet_%d.png" % k))
    t = [obj("k_b_back_T", (-400, UI_Y + 3, -310), [((0, 0), (180, 50))]),
         obj("holodilnik_paket_T", (0, 160, 0), [((0, 0), PACKET)])]
    for level in range(3):
        for k, (x, z) in enumerate(packet_slots(level)):
            t.append(obj("holodilnik_%02d_pod_paket_%02d_T" % (level + 1, k + 1), (x, 160, z), [((0, 0), (8, 8))]))
    return m, t


def kitchen_layout():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- The kitchen (written by tools/gen_home.py). OwnRefregerator0..2 are the fridges of the three",
            "     levels; the controls it finds but never draws share an empty model. -->",
            '<Form Name="Kitchen">',
            '  <BaseProperty Default_FileName_Model="Vm_kuhnya_menu_01.QELM" Default_FileName_Trigger="Vm_kuhnya_menu_01.QELT"/>',
            '  <Background Name="Back" LoadName="k_back"/>',
            '  <Background Name="Furniture" LoadName="k_clock"/>']
    rows += ['  <Background Name="%s" LoadName="k_unused"/>' % n for n in KITCHEN_UNUSED]
    rows += ['  <Background Name="OwnRefregerator%d" LoadName="k_fridge_%d"/>' % (k, k) for k in range(3)]
    rows += ['  <Label Name="LNoFridge">',
             '    <BaseProperty><Transform Position="%d 170 %d" Size="260 120"/></BaseProperty>' % (FRIDGE_X, FRIDGE_Z),
             '    <Font Height="20"/>',
             '    <Text NameText="t_no_fridge" Section="k_home" HOrientation="CENTER" VOrientation="CENTER" Color="FF5D4037"/>',
             '  </Label>',
             '  <Button Name="BBack" LoadName="k_b_back"><BaseProperty><TriggerMouse3D Name="k_b_back_T"/></BaseProperty></Button>',
             "</Form>"]
    return "\n".join(rows) + "\n"


# --- The buy-a-home dialog: the preview room fills a window at the top of the dialog's panel ---
# The panel's top stays below the status bars and the money (whose lowest edge is at z 242 on the left):
# the dialog never lies under the HUD.
PANEL_TOP, PANEL_BOTTOM, PANEL_W = 222, -322, 600
ROOM = (0, PANEL_TOP - 40 - 150, 520, 300)   # centre x, z and size of the preview window
PLATE_Z = ROOM[1] - ROOM[3] // 2 - 100       # the plate under the preview, once lowered on load
BUY_TEXTURES = [texture("bh_plate.png", 280, 80, "panel", PANEL, EDGE),
                texture("bh_buy.png", 180, 44, "button", "button", "FFE8F5E9", "BUY", 3),
                texture("bh_exit.png", 160, 50, "button", "button_stop", "FFFBE9E7", "LEAVE", 2)]


def silhouette(w, h, draw):
    cv = Canvas(w, h)
    draw(cv, C("FFFFFFFF"))
    return cv.png()


def walls_shape(cv, c, pattern=False, shade=True):
    """The back wall and the two side walls of a room seen from its open front (no ceiling in view). The
    side walls let a quarter of the dark backing through (shade); a wallpaper lets it through in a pattern."""
    w, h = cv.w, cv.h
    side = (c[0], c[1], c[2], 190) if shade else c
    cv.polygon([(0, 0), (w * .18, 0), (w * .18, h * .78), (0, h)], side)
    cv.polygon([(w, 0), (w * .82, 0), (w * .82, h * .78), (w, h)], side)
    cv.rect(int(w * .18), 0, int(w * .82), int(h * .78), c)
    if pattern:
        for x in range(int(w * .18) + 6, int(w * .82) - 2, 12):
            for y in range(6 + (x // 12 % 2) * 6, int(h * .78) - 4, 12):
                cv.clear(x, y, x + 2, y + 2)


def preview_furniture(cv, x0, y0, w, h):
    """A made bed, its bedside lamp and a rug on the floor of the preview room: a home to live in."""
    floor = y0 + int(h * .78)
    bed_l, bed_r = x0 + int(w * .24), x0 + int(w * .46)
    cv.rect(bed_l, floor - 26, bed_l + 6, floor + 14, C("FF5D4037"))              # headboard
    cv.rect(bed_l, floor - 2, bed_r, floor + 16, C("FF6D4C41"), radius=2)        # frame
    cv.rect(bed_l + 4, floor - 8, bed_r - 2, floor + 4, C("FFF5F0E6"), radius=3)  # mattress
    cv.rect(bed_l + 22, floor - 10, bed_r - 2, floor + 6, C("FF5C7FA8"), radius=3)  # cover
    cv.rect(bed_l + 7, floor - 14, bed_l + 20, floor - 6, C("FFFFFFFF"), radius=3)  # pillow
    lamp = bed_r + 12
    cv.rect(lamp - 6, floor - 2, lamp + 6, floor + 12, C("FF8D6E63"))            # bedside table
    cv.rect(lamp - 1, floor - 14, lamp + 1, floor - 2, C("FF3E2723"))
    cv.polygon([(lamp - 6, floor - 14), (lamp + 6, floor - 14), (lamp + 4, floor - 22), (lamp - 4, floor - 22)],
               C("FFFFE082"))
    rug_y = floor + 22
    cv.rect(x0 + int(w * .40), rug_y, x0 + int(w * .70), rug_y + 10, C("FFB0413E"), radius=5)
    cv.rect(x0 + int(w * .42), rug_y + 3, x0 + int(w * .68), rug_y + 7, C("60FFFFFF"), radius=2)


def key_icon():
    """The keys of a new home: the same for every home on sale."""
    cv = Canvas(48, 48)
    gold, ink = C("FFF0B030"), C("FF22203A")
    cv.circle(16, 18, 11, ink)
    cv.circle(16, 18, 9, gold)
    cv.circle(16, 18, 4, ink)
    cv.rect(24, 16, 44, 21, ink)
    cv.rect(25, 17, 43, 20, gold)
    for x in (34, 40):
        cv.rect(x - 1, 20, x + 4, 28, ink)
        cv.rect(x, 20, x + 3, 27, gold)
    cv.rect(8, 30, 24, 44, C("FFFFF3E0"), radius=3)     # the tag
    cv.rect(11, 34, 21, 36, C("FFC62828"))
    cv.rect(11, 38, 18, 40, C("FFC62828"))
    return cv.png()


def buy_pictures():
    w, h = ROOM[2] // 2, ROOM[3] // 2
    p = {"c_walls.png": silhouette(w, h, walls_shape),
         "c_wallpaper.png": silhouette(w, h, lambda cv, c: walls_shape(cv, c, pattern=True)),
         "c_floor.png": silhouette(w, h // 4, lambda cv, c: cv.polygon(
             [(0, cv.h), (cv.w * .18, 0), (cv.w * .82, 0), (cv.w, cv.h)], c)),
         "c_window.png": silhouette(50, 45, lambda cv, c: (cv.rect(0, 0, 50, 45, c), cv.clear(5, 5, 23, 21),
                                                           cv.clear(27, 5, 45, 21), cv.clear(5, 25, 23, 40),
                                                           cv.clear(27, 25, 45, 40))),
         "c_plinth.png": silhouette(w, 4, lambda cv, c: cv.rect(0, 0, cv.w, 4, c)),
         "c_fireplace.png": silhouette(55, 55, lambda cv, c: (cv.rect(0, 0, 55, 8, c), cv.rect(4, 8, 51, 55, c),
                                                              cv.clear(14, 24, 41, 55)))}
    # The backings show through the walls' shade and pattern: darker than any tint over them.
    for name, colour in (("bh_wall", "FF4A2E2A"), ("bh_wall2", "FF262640"), ("bh_wall3", "FF6E6E6E")):
        cv = Canvas(w, h)
        walls_shape(cv, C(colour), shade=False)
        p[name + ".png"] = cv.png()
    sky = Canvas(256, 192)
    for y in range(192):
        sky.rect(0, y, 256, y + 1, C("FF%02X%02XFF" % (90 + y // 2, 150 + y // 3)))
    for x0 in range(0, 256, 22):
        sky.rect(x0, 150 - (x0 * 37) % 50, x0 + 18, 192, C("FF5C6B8A"))
    p["bh_sky.png"] = sky.png()
    pw, ph = PANEL_W // 2, (PANEL_TOP - PANEL_BOTTOM) // 2
    panel = Canvas(pw, ph)
    panel.rect(0, 0, pw, ph, C(EDGE), radius=20)
    panel.rect(3, 3, pw - 3, ph - 3, C(PANEL), radius=17)
    hole = (pw - w) // 2, 20
    panel.clear(hole[0], hole[1], hole[0] + w, hole[1] + h)
    preview_furniture(panel, hole[0], hole[1], w, h)
    p["bh_panel.png"] = panel.png()
    glass = Canvas(25, 22)
    glass.rect(0, 0, 25, 22, C("FFB3E5FC"))
    p["bh_glass.png"] = glass.png()
    fire = Canvas(28, 28)
    fire.rect(0, 0, 28, 28, C("FF2A1A14"))
    fire.polygon([(4, 28), (14, 8), (24, 28)], C("FFF57C00"))
    p["bh_fire.png"] = fire.png()
    p["bh_plinth_back.png"] = silhouette(8, 4, lambda cv, c: cv.rect(0, 0, cv.w, 4, C("FF3E2723")))
    p["bh_icon.png"] = key_icon()
    return p


def buy_models():
    x, z, w, h = ROOM
    win, fire = (x - 60, z + 30), (x + 90, z - 40)
    lowered = PLATE_Z + SIGN_LIFT            # where the plate stands before the load lowers it
    room = [obj("c_steni_02", (0, 150, 0), [((x, z), (w, h))], "c_walls.png"),
            obj("c_oboi_01", (0, 150, 0), [((x, z), (w, h))], "c_wallpaper.png"),
            obj("c_pol", (0, 150, 0), [((x, z - h * 0.39), (w, h * .22))], "c_floor.png"),
            obj("c_okno", (0, 150, 0), [(win, (100, 90))], "c_window.png"),
            obj("c_plintys", (0, 150, 0), [((x, z - h * .28 + 4), (w * .64, 8))], "c_plinth.png"),
            obj("c_kamin_01", (0, 150, 0), [(fire, (110, 110))], "c_fireplace.png")]
    m = [obj("bh_sky", (0, 100, 0), [((0, 0), (1024, 768))], "bh_sky.png"),
         obj("bh_wall", (0, 149, 0), [((x, z), (w, h))], "bh_wall.png"),
         obj("bh_wall2", (0, 149, 0), [((x, z), (w, h))], "bh_wall2.png"),
         obj("bh_wall3", (0, 149, 0), [((x, z), (w, h))], "bh_wall3.png"),
         obj("bh_window", (0, 149, 0), [(win, (92, 82))], "bh_glass.png"),
         obj("bh_plinth", (0, 149, 0), [((x, z - h * .28 + 4), (w * .64, 8))], "bh_plinth_back.png"),
         obj("bh_fire", (0, 149, 0), [((fire[0], fire[1] - 20), (56, 64))], "bh_fire.png"),
         obj("bh_panel", (0, 190, 0), [((0, (PANEL_TOP + PANEL_BOTTOM) / 2), (PANEL_W, PANEL_TOP - PANEL_BOTTOM))],
             "bh_panel.png"),
         obj("bh_plate", (0, 191, 0), [((0, lowered), (560, 160))], "bh_plate.png"),
         # The dialog puts the icon's origin at z -148: the picture lies on the plate's left.
         obj("bh_icon", (0, 192, 0), [((0, PLATE_Z + 148 + 20), (90, 90))], "bh_icon.png"),
         obj("bh_buy", (0, 193, 0), [((60, lowered - 43), (180, 44))], "bh_buy.png"),
         obj("bh_exit", (400, 193, -320), [((0, 0), (160, 50))], "bh_exit.png")]
    t = [obj("bh_buy_T", (0, 193, 0), [((60, lowered - 43), (180, 44))]),
         obj("bh_exit_T", (400, 193, -320), [((0, 0), (160, 50))])]
    return room, m, t


def buy_layout():
    def label(name, key, z, height, colour):
        return ['  <Label Name="%s">' % name,
                '    <BaseProperty><Transform Position="60 195 %d" Size="300 36"/></BaseProperty>' % (z + SIGN_LIFT),
                '    <Font Height="%d"/>' % height,
                '    <Text NameText="%s" Section="k_home" HOrientation="CENTER" VOrientation="CENTER" Color="%s"/>'
                % (key, colour), '  </Label>']
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- The buy-a-home dialog (written by tools/gen_home.py). The preview's backing controls lie under",
            "     the tinted room parts; the plate, buy button, titles and prices are lowered by %d on load. -->"
            % SIGN_LIFT, '<Form Name="BuyAppartmentWin">',
            '  <BaseProperty Default_FileName_Model="Vm_buy_home_01.QELM" Default_FileName_Trigger="Vm_buy_home_01.QELT"/>']
    for name, load in (("Sky", "bh_sky"), ("Wall", "bh_wall"), ("Wall2", "bh_wall2"), ("Wall3", "bh_wall3"),
                       ("Window", "bh_window"), ("Plinth", "bh_plinth"), ("FireplaceBack", "bh_fire"),
                       ("Back", "bh_panel"), ("BackSmallWin", "bh_plate"), ("Icon", "bh_icon")):
        rows.append('  <Background Name="%s" LoadName="%s"/>' % (name, load))
    rows += ['  <Button Name="BBuyAppartment" LoadName="bh_buy"><BaseProperty><TriggerMouse3D Name="bh_buy_T"/></BaseProperty></Button>',
             '  <Button Name="BExit" LoadName="bh_exit"><BaseProperty><TriggerMouse3D Name="bh_exit_T"/></BaseProperty></Button>']
    for name, key in (("LowHouse", "t_low_house"), ("Hotel", "t_hotel"), ("House", "t_house")):
        rows += label("LTitle" + name, key, PLATE_Z + 40, 22, "FFFFE9A0")
        rows += label("LPrice" + name, key.replace("t_", "t_price_"), PLATE_Z + 3, 20, "FFFFFFFF")
    return "\n".join(rows + ["</Form>"]) + "\n"


# --- The pet raccoon: a body with its tail, two breathing frames, two tail motions, five body motions ---
PET_Y = 130
PET_SIT = (-300, -171)   # where the tail motions show it: sitting by its basket


def raccoon_png():
    cv = Canvas(128, 64)
    grey, dark, light = C("FF8D8D8D"), C("FF3A3A3A"), C("FFE0E0E0")
    cv.circle(40, 40, 22, grey)
    cv.circle(40, 18, 15, grey)
    cv.polygon([(27, 10), (30, 0), (36, 8)], dark)
    cv.polygon([(44, 8), (50, 0), (53, 10)], dark)
    cv.rect(26, 14, 54, 22, dark, radius=4)
    cv.circle(34, 18, 3, light)
    cv.circle(46, 18, 3, light)
    cv.circle(40, 25, 3, C("FF000000"))
    cv.circle(40, 44, 12, light)
    for k in range(6):
        cv.rect(92 + k * 6, 18, 98 + k * 6, 46, dark if k % 2 else grey)
    return cv.png()


def quad_uv(cx, cz, w, h, u0, u1):
    x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - h / 2, cz + h / 2
    tl, tr, bl, br = (x0, 0, z1, u0, 0), (x1, 0, z1, u1, 0), (x0, 0, z0, u0, 1), (x1, 0, z0, u1, 1)
    return [tl, tr, bl, bl, tr, br]


def raccoon_verts(at, breath=0.0, tail_lift=0.0, tail_len=1.0):
    x, z = at
    body = quad_uv(x, z + breath / 2, 64, 56 + breath, 0, 0.7)
    tail = quad_uv(x + 30 + 12 * tail_len, z - 8 + tail_lift, 28 * tail_len, 22, 0.7, 1.0)
    return body + tail


def raccoon_model():
    objs = [obj_xml("enout_tors_01", (0, PET_Y, 0), raccoon_verts((0, 0)), "enot.png")]
    objs += [obj_xml("enout_tors_01_f%d" % k, (0, PET_Y, 0), raccoon_verts((0, 0), breath=4 * k), "enot.png")
             for k in range(2)]
    for k, lift in enumerate((0, 10, 16, 10)):
        objs.append(obj_xml("enout_hvost_01_f%d" % k, (0, PET_Y, 0), raccoon_verts(PET_SIT, tail_lift=lift), "enot.png"))
    for k, length in enumerate((1.0, 0.7, 0.45, 0.7)):
        objs.append(obj_xml("enout_hvost_02_f%d" % k, (0, PET_Y, 0), raccoon_verts(PET_SIT, tail_len=length),
                            "enot.png"))
    return gen_toolkit2.container("QELM", objs)


def raccoon_library():
    def anim(name, frames, time):
        return ('  <Animation Name="%s" Model="Vm_plushki_02_00.QELM" FrameTime="%s">%s</Animation>\n'
                % (name, time, "".join('<Frame Object="%s_f%d"/>' % (name, k) for k in range(frames))))
    return ("<VertexAnimations>\n" + anim("enout_tors_01", 2, "0.4") + anim("enout_hvost_01", 4, "0.15")
            + anim("enout_hvost_02", 4, "0.15") + "</VertexAnimations>\n")


def raccoon_motions():
    def track(points):
        """31 samples through the points (x, z), evenly in time."""
        out = []
        for i in range(31):
            t = i / 30 * (len(points) - 1)
            k = min(int(t), len(points) - 2)
            f = t - k
            (xa, za), (xb, zb) = points[k], points[k + 1]
            out.append(sample((xa + (xb - xa) * f, PET_Y, za + (zb - za) * f)))
        return "".join(out)
    motions = {
        "enout_anim_niz": [(-330, -235), (-330, -161), (-330, -161), (-330, -235)],
        "enout_anim_lv": [(-560, -236), (-430, -236), (-430, -236), (-560, -236)],
        "enout_anim_pr": [(560, -150), (440, -150), (440, -150), (560, -150)],
        "enout_anim_verh_01": [(-240, 420), (-240, 340), (-240, 340), (-240, 420)],
        "enout_anim_verh_02": [(300, 420), (300, 330), (300, 330), (300, 420)],
    }
    nodes = "".join('  <Node name="%s" parentNode="Scene Root">\n    <Samples count="31">%s</Samples>\n  </Node>\n'
                    % (name, track(points)) for name, points in motions.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<MaxAnimation>\n  <SceneInfo frameRate="%d" ticksPerFrame="160"/>\n'
            '%s</MaxAnimation>\n' % (gen_toolkit2.FPS, nodes))


def stuff_entries_kitchen():
    return [(item, group, "Vm_home_stuff_01.QELM", "hs_" + piece) for item, group, piece in KITCHEN_ITEMS]


def write_text(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    root = root_argument(__doc__)
    room, pictures, entries = room_files()
    hm, ht = home_menu()
    km, kt = kitchen_models()
    preview, bm, bt = buy_models()
    pictures.update({t["file"]: draw_texture(t) for t in HOME_TEXTURES + KITCHEN_TEXTURES + BUY_TEXTURES})
    pictures.update({"hm_ico_%s.png" % a.lower(): icon_png(a) for a, _, _ in ACTIONS})
    pictures.update({"k_fridge_%d.png" % k: fridge_png(k) for k in range(3)})
    pictures.update({"k_packet_%d.png" % k: packet_png(c) for k, c in enumerate(PACKET_COLOURS)})
    pictures.update({"k_back.png": kitchen_back_png(), "k_clock.png": clock_png(), "enot.png": raccoon_png()})
    pictures.update(buy_pictures())
    write_models(root, {
        "Vm_home_stuff_01.QELM": container("QELM", room),
        "Vm_home_menu_01.QELM": container("QELM", hm), "Vm_home_menu_01.QELT": container("QELT", ht),
        "Vm_kuhnya_menu_01.QELM": container("QELM", km), "Vm_kuhnya_menu_01.QELT": container("QELT", kt),
        "Velmo_komnata.QELM": container("QELM", preview),
        "Vm_buy_home_01.QELM": container("QELM", bm), "Vm_buy_home_01.QELT": container("QELT", bt),
        "Vm_plushki_02_00.QELM": raccoon_model(),
    }, pictures)
    xmls = "Data/Velmo/XMLs/"
    write_text(root, xmls + "HomeStuff.xml", stuff_xml("HomeStuff", entries))
    write_text(root, xmls + "KitchenStuff.xml", stuff_xml("KitchenStuff", stuff_entries_kitchen()))
    write_text(root, xmls + "HomeInterface.xml", home_layout())
    write_text(root, xmls + "Kitchen.xml", kitchen_layout())
    write_text(root, xmls + "BuyAppartmentWin.xml", buy_layout())
    write_text(root, "Data/Velmo/Animations/VertexAnimations/RaccoonAnim.xml", raccoon_library())
    write_text(root, "Data/Velmo/Animations/Vm_plushki_01.xaf", raccoon_motions())


if __name__ == "__main__":
    main()
