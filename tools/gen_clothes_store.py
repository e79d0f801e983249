#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The clothes store, its cart and the wardrobe, written deterministically
(the card pictures with tools/art/pictures.py: cairo, Pillow and Noto Color Emoji):

    python3 tools/gen_clothes_store.py --root .

Writes
  Data/Models/Vm_clothes_store_01.QELM/.QELT   the store's, cart's and wardrobe's widgets
  Data/Models/Vm_clothes_ico_01.QELM            one card icon per piece (ico_<id>)
  Data/Models/cs_*.png, cart_*.png, wr_*.png, cico_*.png   their textures
  Data/Velmo/XMLs/ClothesStoreInterface.xml, CartXMLs/Cart.xml, Wardrobe.xml, WardrobeBars.xml
  Data/Velmo/XMLs/ClothesStoreStuff/{Male,Female}{Accesories,Torso,Pants,Shoes}.xml
  and the block of the clothes texts in DataLoc/Texts/Texts.xml (between its markers).
The card panel, the cart's click area and list mask are in Vm_loc_magaz_shmot_menu_01
(tools/gen_colorwin.py); the figure's parts come from tools/gen_pers_image.py.

Widgets that ride a curve ending at (0, 0, 0) keep their origin at x 0, z 0 and
their mesh where they rest; the rows' panels and arrows all sit at the lowest
row (z -288) and their curves lift them to their own row.
"""
import os
import re
import sys

from gen_art import Canvas, draw_texture, parse_color
from gen_work_trophies import container, obj, root_argument, texture, write_models

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import pictures  # noqa: E402
import shapes  # noqa: E402

PLUM = "F02A1D3D"
LAVENDER = "FFE0D8F0"
CARD = "FF3A2A5A"
PINK = "FFAD1457"
GOLD = "FFE6C76A"
ROWS = [227, 49, -124, -288]
SLOTS = ["Accesories", "Torso", "Pants", "Shoes"]
GROUPS = [101, 102, 103, 104]

TEXTURES = [
    texture("cs_slot.png", 256, 64, "panel", "C0301F48", "FF8E6CB0"),
    texture("cs_left.png", 32, 64, "button", PINK, LAVENDER, "<", 2),
    texture("cs_right.png", 32, 64, "button", PINK, LAVENDER, ">", 2),
    texture("cs_exit.png", 130, 40, "button", "button_stop", "FFFBE9E7", "EXIT", 3),
    texture("cs_paint.png", 64, 30, "button", "button_alt", "FFE3EEFB", "PAINT", 2),
    texture("cs_undress.png", 64, 30, "button", "FF6A1B9A", "FFF3E5F5", "OFF", 2),
    texture("cart_back.png", 204, 246, "panel", "F0241A38", LAVENDER),
    texture("cart_list.png", 164, 140, "box", "00000000", "FFB39DDB"),
    texture("cart_mask.png", 8, 8, "box", "00000000", "00000000"),
    texture("cart_checkout.png", 150, 40, "button", "button", "FFE8F5E9", "CHECKOUT", 2),
    texture("cart_track.png", 12, 136, "panel", "FF303848", "FFC0C8D8"),
    texture("cart_thumb.png", 24, 16, "knob", "FFF0D060", "FF705010"),
    # The pink line is the Charisma bar's frame: one bar under "Charm", not a bar over a line.
    texture("wr_line.png", 256, 32, "panel", "FFEC407A", "FFF8BBD0"),
    texture("wr_under_body.png", 256, 32, "panel", "A0301F48", "FF8E6CB0"),
    texture("wr_under_text.png", 150, 30, "panel", CARD, LAVENDER),
    texture("wr_left.png", 32, 48, "button", PINK, LAVENDER, "<", 2),
    texture("wr_right.png", 32, 48, "button", PINK, LAVENDER, ">", 2),
    texture("wr_accept.png", 150, 44, "button", "button", "FFE8F5E9", "WEAR", 3),
    texture("wr_back.png", 150, 44, "button", "button_stop", "FFFBE9E7", "BACK", 3),
] + [
    # Each row's OFF says what it takes off.
    texture("wr_undress%d.png" % s, 148, 30, "button", "FF6A1B9A", "FFF3E5F5", caption, 2)
    for s, caption in enumerate(("BARE HEAD", "NO TOP", "BARE LEGS", "BAREFOOT"))
] + [
    texture("wr_bar_back.png", 220, 14, "bar", "FF303848", "FFC0C8D8"),
    texture("wr_bar_fill.png", 216, 10, "bar", "FFEC407A", "FFEC407A"),
]
# The arrows are drawn as triangles below, not as letters.
ARROWS = {"cs_left.png": -1, "cs_right.png": 1, "wr_left.png": -1, "wr_right.png": 1}


def arrow_png(t, direction):
    plain = dict(t)
    plain.pop("label", None)
    cv = Canvas(t["width"], t["height"])
    w, h = t["width"], t["height"]
    cv.rect(0, 0, w, h, parse_color(t["border"]), radius=min(w, h) // 3)
    cv.rect(3, 3, w - 3, h - 3, parse_color(t["fill"]), radius=max(0, min(w, h) // 3 - 3))
    tip, back = (w * 0.25, w * 0.7) if direction < 0 else (w * 0.75, w * 0.3)
    cv.polygon([(tip, h / 2), (back, h * 0.3), (back, h * 0.7)], parse_color(t["border"]))
    return cv.png()


def background_png():
    """The boutique: a plum wall with soft stripes and a lighter floor."""
    cv = Canvas(256, 192)
    top, bottom = parse_color("FF3B2352"), parse_color("FF1E1430")
    for y in range(192):
        k = y / 191.0
        c = tuple(int(top[i] + (bottom[i] - top[i]) * k) for i in range(3)) + (255,)
        cv.rect(0, y, 256, y + 1, c)
    for x in range(0, 256, 32):
        cv.rect(x, 0, x + 3, 150, parse_color("30FFFFFF"))
    cv.rect(0, 150, 256, 192, parse_color("FF4A3560"))
    cv.rect(0, 150, 256, 152, parse_color("FFB39DDB"))
    return cv.png()


def base_png():
    cv = Canvas(128, 32)
    cv.circle(64, 16, 15, parse_color("FF8E6CB0"))
    for x in range(16, 112):   # an ellipse: stretch the disc along x
        for y in range(2, 30):
            if ((x - 64) / 48.0) ** 2 + ((y - 16) / 14.0) ** 2 <= 1.0:
                cv.put(x, y, parse_color("FFB39DDB" if y < 14 else "FF8E6CB0"))
    return cv.png()


# --- store widgets -------------------------------------------------------
PAINT_X, BUTTON_W = 272, 64


def store_objects():
    low = ROWS[3]
    m = [
        obj("cs_background", (0, 100, 0), [((0, 0), (1024, 768))], "cs_background.png"),
        obj("cs_pers_base", (0, 150, 0), [((0, 42), (130, 30))], "cs_base.png"),
        obj("cs_back_slot", (0, 160, 0), [((-130, low), (740, 160))], "cs_slot.png"),
        obj("cs_left", (0, 170, 0), [((-486, low), (30, 64))], "cs_left.png"),
        obj("cs_right", (0, 170, 0), [((222, low), (30, 64))], "cs_right.png"),
        obj("cs_exit", (440, 190, 0), [((0, 0), (130, 40))], "cs_exit.png"),
    ]
    t = [obj("cs_left_T", (0, 170, 0), [((-486, low), (30, 64))]),
         obj("cs_right_T", (0, 170, 0), [((222, low), (30, 64))]),
         obj("cs_exit_T", (440, 190, 0), [((0, 0), (130, 40))])]
    for s, z in enumerate(ROWS):
        # Paint rests at (0, 0, -20) of its curve; undress keeps its z, its x is 295 + the curve's.
        paint = [((PAINT_X, z + 22 + 20), (BUTTON_W, 30))]
        undress = [((PAINT_X - 295, z - 20), (BUTTON_W, 30))]
        m += [obj("cs_paint%d" % s, (0, 180, -20), paint, "cs_paint.png"),
              obj("cs_undress%d" % s, (295, 180, 0), undress, "cs_undress.png")]
        t += [obj("cs_paint%d_T" % s, (0, 180, -20), paint), obj("cs_undress%d_T" % s, (295, 180, 0), undress)]
    return m, t


def cart_objects():
    m = [
        obj("cart_back", (0, 160, 0), [((410, -128), (204, 246))], "cart_back.png"),
        obj("cart_list", (0, 175, 0), [((390, -113), (164, 140))], "cart_list.png"),
        obj("cart_total", (0, 176, 0), [((360, -24), (96, 26))]),
        obj("cart_sum", (0, 176, 0), [((456, -24), (90, 26))]),
        obj("cart_checkout", (0, 178, 0), [((400, -218), (150, 40))], "cart_checkout.png"),
        obj("cart_track", (487, 0, -120), [((0, 0), (12, 136))], "cart_track.png"),
        obj("cart_thumb", (487, 1, -120), [((0, 0), (24, 16))], "cart_thumb.png"),
        obj("cart_cost", (0, 180, 0), [((48, 0), (84, 24))]),
    ]
    t = [obj("cart_checkout_T", (0, 178, 0), [((400, -218), (150, 40))])]
    return m, t


# --- wardrobe widgets: a pink line with the Charisma bar on top, the figure in
# the middle on its base, one strip per wear row, labels on the left, arrows at the sides.
WR_BASE_Z = -150
# The pink line runs below the status bars and the money panel (kLineZ in Wardrobe.cpp): the
# Charisma bar's frame, the bar lying on it, not a stripe across the screen.
WR_LINE_Z = 215
WR_LINE_WIDTH = 236
# The figure is drawn 1.4 times the models' size (CWardrobe::kFigureScale), its middle 144 above the
# base (FigureLift); the rows evenly apart from the height of its head to that of its feet.
WR_SCALE = 1.4
# Her soles, as drawn: the figure's middle less the models' feet (about 81 below it) at that scale.
WR_FEET = 144 - 81 * WR_SCALE
# Evenly spaced from the head to the feet (CWardrobe's kRowHeight): the pieces beside her still stand at their
# body's height, each drawn from the figure's middle.
WR_ROW_Z = [WR_BASE_Z + 144 + d * WR_SCALE for d in (130, 62.5, -5, -72.5)]
WR_ROW_GAP = min(WR_ROW_Z[i] - WR_ROW_Z[i + 1] for i in range(3))
# A row is as tall as what it holds (the charm plate, the arrows, OFF) and as wide: from the plate's
# left end to OFF's right end. Its strip is two pieces, the plate with the left arrow and the right
# arrow with OFF, so that no strip runs behind the figure and the pieces beside it in the middle.
WR_ROW_H = 40
WR_ROW_LEFT, WR_ROW_RIGHT = -505, 498
WR_UNDRESS_X, WR_UNDRESS_W = 420, 148
WR_ROW_GAP_X = 260


def wardrobe_objects():
    m = [
        obj("wr_line", (0, 160, 0), [((0, WR_LINE_Z), (WR_LINE_WIDTH, 26))], "wr_line.png"),
        # The base's origin is where the figure stands (its curve moves it from there); the oval
        # lies around her feet, WR_FEET above the origin.
        obj("wr_base", (0, 150, WR_BASE_Z), [((0, WR_FEET), (150, 34))], "cs_base.png"),
        obj("wr_accept", (0, 190, 0), [((330, -330), (150, 44))], "wr_accept.png"),
        obj("wr_back", (0, 190, 0), [((-330, -330), (150, 44))], "wr_back.png"),
        obj("wr_bar_back", (0, 191, 0), [((0, 0), (220, 14))], "wr_bar_back.png"),
        # The bar's name right above it (the bar lies on the line, its frame), over the wallpaper.
        obj("wr_bar_name", (0, 191, 0), [((0, WR_LINE_Z + 13 + 12), (200, 22))]),
        obj("wr_bar_fill", (0, 192, 0), [((0, 0), (216, 10))], "wr_bar_fill.png"),
        # Anchored at the right end: its x scale uncovers the fill from the left.
        obj("wr_bar_pruning", (108, 193, 0), [((-108, 0), (216, 10))], None, "FF303848"),
    ]
    t = [obj("wr_accept_T", (0, 190, 0), [((330, -330), (150, 44))]),
         obj("wr_back_T", (0, 190, 0), [((-330, -330), (150, 44))])]
    for s, z in enumerate(WR_ROW_Z):
        # Rows are WR_ROW_GAP apart at the least: their strips and arrows stay within it.
        height = min(WR_ROW_H, WR_ROW_GAP - 4)
        strip = [(((WR_ROW_LEFT - WR_ROW_GAP_X) / 2.0, z), (-WR_ROW_GAP_X - WR_ROW_LEFT, height)),
                 (((WR_ROW_GAP_X + WR_ROW_RIGHT) / 2.0, z), (WR_ROW_RIGHT - WR_ROW_GAP_X, height))]
        m.append(obj("wr_under_body%d" % s, (0, 155, 0), strip, "wr_under_body.png"))
        rows = [("wr_under_text%d" % s, 170, (-400, z), (190, 30), "wr_under_text.png"),
                ("wr_charm%d" % s, 171, (-400, z), (184, 26), None),
                ("wr_left%d" % s, 180, (-280, z), (30, height - 4), "wr_left.png"),
                ("wr_right%d" % s, 180, (280, z), (30, height - 4), "wr_right.png"),
                ("wr_undress%d" % s, 180, (WR_UNDRESS_X, z), (WR_UNDRESS_W, 30), "wr_undress%d.png" % s)]
        for name, y, centre, size, tex in rows:
            m.append(obj(name, (0, y, 0), [(centre, size)], tex))
            if tex in ("wr_left.png", "wr_right.png") or name.startswith("wr_undress"):
                t.append(obj(name + "_T", (0, y, 0), [(centre, size)]))
    return m, t


# --- layouts ---------------------------------------------------------------
def button(name, load, caption=None):
    return '  <Button Name="%s" LoadName="%s"><BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty></Button>' % (
        name, load, load)


def label(name, load, size, color, value="", key=None, section=None, align="CENTER"):
    text = 'NameText="%s" Section="%s"' % (key, section) if key else 'Value="%s"' % value
    return ('  <Label Name="%s" LoadName="%s"><Font Height="%d"/>\n    <Text %s HOrientation="%s" VOrientation="CENTER" '
            'Color="%s"/></Label>' % (name, load, size, text, align, color))


def form(name, comment, children):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n<Form Name="%s">\n'
            '  <BaseProperty Default_FileName_Model="Vm_clothes_store_01.QELM" '
            'Default_FileName_Trigger="Vm_clothes_store_01.QELT"/>\n%s\n</Form>\n') % (comment, name, "\n".join(children))


def store_layout():
    c = ['  <Background Name="Background" LoadName="cs_background"/>',
         '  <Background Name="PersImageBase" LoadName="cs_pers_base"/>']
    c += ['  <Background Name="Back%s" LoadName="cs_back_slot"/>' % s for s in SLOTS]
    for s in SLOTS:
        c += [button("BLeft" + s, "cs_left"), button("BRight" + s, "cs_right")]
    c.append(button("BExit", "cs_exit"))
    c += [button("BPaint%d" % i, "cs_paint%d" % i) for i in range(4)]
    c += [button("BUndress%d" % i, "cs_undress%d" % i) for i in range(4)]
    return form("ClothesStoreInterface", "The clothes store: four rows of cards (tools/gen_clothes_store.py); the "
                "panels and arrows rest at the lowest row and their curves lift them to their own.", c)


def cart_layout():
    c = ['  <Background Name="CartBack" LoadName="cart_back"/>',
         label("TotalToPay", "cart_total", 18, "FFF6F0FF", key="t_cart_total", section="k_wardrobe", align="LEFT"),
         '  <Background Name="PrunList" LoadName="cart_list"/>',
         '  <Slider Name="Slider" LoadName="cart_track"><Range Min="0" Max="1" Value="0.5" Vertical="1" '
         'Thumb="cart_thumb"/></Slider>',
         button("BCheckout", "cart_checkout"),
         label("LCost", "cart_cost", 16, "FFFFE08A", align="LEFT"),
         label("MoneyToPay", "cart_sum", 18, "FFFFE08A", value="$0", align="RIGHT")]
    return form("Cart", "The clothes cart (tools/gen_clothes_store.py): the list runs along z at x 377; only "
                "its window z -181..-45 shows, the rest is masked.", c)


def wardrobe_layout():
    c = ['  <Background Name="PinkLine" LoadName="wr_line"/>',
         label("LCharisma", "wr_bar_name", 18, "FF3A2A5A", key="t_bar_charm", section="k_wardrobe")]
    c += ['  <Background Name="UnderBody%d" LoadName="wr_under_body%d"/>' % (i, i) for i in range(4)]
    c += ['  <Background Name="UnderTextCharmVal%d" LoadName="wr_under_text%d"/>' % (i, i) for i in range(4)]
    c += [label("LCharmVal%d" % i, "wr_charm%d" % i, 16, "FFF6F0FF", align="LEFT") for i in range(4)]
    c += [button("BLeft0%d" % i, "wr_left%d" % i) for i in range(4)]
    c += [button("BRight0%d" % i, "wr_right%d" % i) for i in range(4)]
    c += [button("BAccept", "wr_accept"), button("BBack", "wr_back")]
    c += [button("BUndress%d" % i, "wr_undress%d" % i) for i in range(4)]
    c.append('  <Background Name="BaseUnderPers" LoadName="wr_base"/>')
    return form("Wardrobe", "The wardrobe over the home (tools/gen_clothes_store.py): four rows of owned "
                "clothes sliding past the figure.", c)


WARDROBE_BARS = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The wardrobe's Charisma bar: charm plus the clothes' charm, 0..1000 (tools/gen_clothes_store.py). -->
<Bars>
  <Charisma FileName="Vm_clothes_store_01">
    <Background ModelName="wr_bar_back"/>
    <Fill ModelName="wr_bar_fill"/>
    <Pruning ModelName="wr_bar_pruning"/>
    <MaxProgress Percents="1000"/>
    <Progress Percents="0"/>
  </Charisma>
</Bars>
"""


# --- catalogues ------------------------------------------------------------
# (id, male name, female name, cost, charm, happiness); plural names are worn "a pair of".
CATALOGUE = {
    101: [(20001, "Cap", "Sun hat", 8, 2, 1), (20002, "Sunglasses", "Sunglasses", 12, 3, 1),
          (20003, "Beret", "Beret", 20, 4, 1), (20004, "Headband", "Hair ribbon", 5, 1, 1),
          (20005, "Bandana", "Headscarf", 10, 2, 1), (20006, "Straw hat", "Straw hat", 25, 4, 2),
          (20011, "Gold glasses", "Tiara", 150, 14, 3), (20012, "Top hat", "Pearl hairpin", 120, 12, 3),
          (20015, "Silk turban", "Feather fascinator", 180, 16, 3), (20019, "Crown", "Diamond crown", 400, 30, 5)],
    102: [(21001, "T-shirt", "T-shirt", 10, 2, 1), (21002, "Polo shirt", "Blouse", 15, 3, 1),
          (21003, "Hoodie", "Cardigan", 30, 4, 2), (21004, "Coat", "Coat", 120, 10, 2),
          (21005, "Denim jacket", "Denim jacket", 40, 5, 2), (21006, "Sweater", "Sweater", 25, 4, 1),
          (21011, "Trench coat", "Summer dress", 90, 9, 2), (21012, "Long raincoat", "Evening dress", 160, 14, 3),
          (21021, "Kimono", "Kimono", 250, 18, 4), (21022, "Theatre suit", "Theatre gown", 400, 28, 5)],
    103: [(22001, "Jeans", "Jeans", 12, 2, 1), (22002, "Shorts", "Shorts", 8, 1, 1),
          (22003, "Cargo trousers", "Skirt", 20, 3, 1), (22004, "Chinos", "Leggings", 25, 3, 1),
          (22005, "Sweatpants", "Pleated skirt", 15, 2, 1), (22006, "Corduroys", "Capri pants", 30, 4, 2),
          (22007, "Linen trousers", "Formal trousers", 45, 6, 2), (22008, "Joggers", "Formal skirt", 35, 5, 2),
          (22009, "Formal trousers", "Culottes", 60, 7, 2), (22010, "Leather trousers", "Leather trousers", 120, 11, 3)],
    104: [(23001, "Sneakers", "Stilettos", 14, 2, 1), (23002, "Sandals", "Heeled sandals", 18, 2, 1),
          (23003, "Loafers", "Heeled boots", 35, 4, 1), (23004, "Boots", "Classic pumps", 70, 7, 2),
          (23005, "Moccasins", "Wedges", 20, 3, 1), (23006, "Slip-ons", "Platform heels", 25, 3, 1),
          (23007, "Hiking boots", "Ballet flats", 60, 5, 2), (23008, "Boat shoes", "Sneakers", 40, 4, 1),
          (23009, "Classic shoes", "Loafers", 80, 8, 2), (23010, "Chelsea boots", "Knee boots", 90, 8, 2),
          (23011, "Espadrilles", "Espadrilles", 30, 3, 1), (23012, "Cowboy boots", "Riding boots", 150, 12, 3)],
}
PLURAL = ("glasses", "sunglasses", "jeans", "shorts", "trousers", "chinos", "sweatpants", "corduroys", "joggers", "leggings",
          "pants", "culottes", "sneakers", "sandals", "loafers", "boots", "moccasins", "slip-ons", "shoes",
          "espadrilles", "stilettos", "pumps", "wedges", "heels", "flats")
DESCRIPTIONS = {101: "Worn on the head. Adds charm.", 102: "Worn on the body. Adds charm.",
                103: "Worn on the legs. Adds charm.", 104: "Worn on the feet. Adds charm."}
WARDROBE_TEXTS = [("t_wear_acccess", "Head"), ("t_wear_torso", "Top"), ("t_wear_legs", "Legs"),
                  ("t_wear_shoes", "Shoes"), ("t_cart_total", "Total:"), ("t_bar_charm", "Charm")]


PROPER = ("Chelsea",)   # names that keep their capital inside a sentence


def with_article(name):
    inner = name if name.split()[0] in PROPER else name.lower()
    if name.lower().split()[-1] in PLURAL:
        return "a pair of " + inner
    return ("an " if name[0].lower() in "aeiou" else "a ") + inner


def name_key(gender, item):
    return "n_cl%s_%d" % ("m" if gender == "Male" else "f", item)


# The main colour of each piece's card picture (the largest colour of its glyph, sampled from cico_*.png):
# the figure wears a picked piece in it, so the piece looks as its card shows.
CARD_COLOURS = {
    "Male": {20001: "2196F3", 20002: "646465", 20003: "2B4081", 20004: "DB3B3C", 20005: "BB2525", 20006: "F1E0B4",
          20011: "D9B463", 20012: "414141", 20015: "C7C7CA", 20019: "FECA27", 21001: "B6E3E9", 21002: "DF8C8C",
          21003: "64636A", 21004: "004F7D", 21005: "2E4876", 21006: "90AB89", 21011: "84633B", 21012: "9E841A",
          21021: "FDB1D1", 21022: "3C3C3D", 22001: "164CA0", 22002: "28B6F6", 22003: "787146", 22004: "8C693E",
          22005: "6A6A71", 22006: "563620", 22007: "A49E8C", 22008: "2B6540", 22009: "26262E", 22010: "402315",
          23001: "0175BC", 23002: "89CFC8", 23003: "9F6741", 23004: "5E3B23", 23005: "BA8C53", 23006: "223469",
          23007: "794D30", 23008: "37538B", 23009: "2E2E37", 23010: "81583B", 23011: "CCB16A", 23012: "B06E40"},
    "Female": {20001: "FADA80", 20002: "53293A", 20003: "C9283C", 20004: "FE605E", 20005: "8441A0", 20006: "F1E0B4",
          20011: "A09DAC", 20012: "86706B", 20015: "AE7237", 20019: "FECA27", 21001: "F5B2CE", 21002: "CEAFE9",
          21003: "844F69", 21004: "004F7D", 21005: "2E4876", 21006: "90AB89", 21011: "C58D2E", 21012: "5D0E2E",
          21021: "FDB1D1", 21022: "24A599", 22001: "164CA0", 22002: "F185B2", 22003: "CA3766", 22004: "26262E",
          22005: "365199", 22006: "F9D561", 22007: "1C2A55", 22008: "42424C", 22009: "976AB2", 22010: "402315",
          23001: "F54336", 23002: "FECC80", 23003: "DE7340", 23004: "2E2E38", 23005: "DEC2A0", 23006: "8441A0",
          23007: "008DC8", 23008: "C5628B", 23009: "791B2E", 23010: "404049", 23011: "CCB16A", 23012: "81583B"},
}


def catalogue_xml(gender, group):
    rows = []
    for item, male, female, cost, charm, joy in CATALOGUE[group]:
        rows.append('  <CClothes Name="%s" ItemID="%d" GroupID="%d" Cost="%d" Charm="%d" Happiness="%d" '
                    'IcoFile="Vm_clothes_ico_01.QELM" IcoName="ico_%s" Description="d_clothes_%d" Color="FF%s"/>'
                    % (name_key(gender, item), item, group, cost, charm, joy, name_key(gender, item)[2:], group,
                       CARD_COLOURS[gender][item]))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s clothes of group %d (tools/gen_clothes_store.py): '
            'names in k_clothesstore. -->\n<Items>\n%s\n</Items>\n') % (gender, group, "\n".join(rows))


def texts_block():
    def section(name, pairs):
        body = "\n".join('    <Text Key="%s">%s</Text>' % (k, v) for k, v in pairs)
        return '  <Section Name="%s">\n%s\n  </Section>' % (name, body)
    names, articles = [], []
    for gender in ("Male", "Female"):
        for group in GROUPS:
            for row in CATALOGUE[group]:
                n = row[1] if gender == "Male" else row[2]
                names.append((name_key(gender, row[0]), n))
                articles.append((name_key(gender, row[0]), with_article(n)))
    names += [("d_clothes_%d" % g, d) for g, d in DESCRIPTIONS.items()]
    return "\n".join([section("k_clothesstore", names), section("k_clothesstore_with_article", articles),
                      section("k_wardrobe", WARDROBE_TEXTS)])


# --- icons: a picture of each piece in the offers' card style (tools/art/pictures.py) --------------
ICON_PX = 100     # the card's 84 units at the carousel's largest scale, 1.2
TAN, NAVY, BLACK, GREY, KHAKI = (200, 150, 90), (40, 60, 120), (50, 50, 60), (150, 150, 160), (170, 160, 100)
STRAW, CREAM, BROWN, PINKY, DENIM = (230, 200, 120), (236, 226, 200), (120, 76, 46), (240, 120, 170), (70, 110, 180)
HAT, GLASSES, SHADES, CROWN, TIE_SHIRT = "\U0001F452", "\U0001F453", "\U0001F576", "\U0001F451", "\U0001F454"
TEE, BLOUSE, COAT, DRESS, KIMONO = "\U0001F455", "\U0001F45A", "\U0001F9E5", "\U0001F457", "\U0001F458"
JEANS, SHORTS, HEEL, SANDAL, BOOT = "\U0001F456", "\U0001FA73", "\U0001F460", "\U0001F461", "\U0001F462"
FLAT, SNEAKER, SHOE, HIKER, THONG = "\U0001F97F", "\U0001F45F", "\U0001F45E", "\U0001F97E", "\U0001FA74"
E, D = pictures.E, pictures.D
ICONS = {  # (gender, name): layers
    ("Male", "Cap"): [E("\U0001F9E2")], ("Male", "Sunglasses"): [E(SHADES)],
    ("Male", "Beret"): [D(shapes.beret, NAVY)], ("Male", "Headband"): [D(shapes.band, (220, 60, 60))],
    ("Male", "Bandana"): [E("\U0001F9E3", tint=(200, 40, 40))], ("Male", "Straw hat"): [E(HAT, tint=STRAW)],
    ("Male", "Gold glasses"): [E(GLASSES, tint=(232, 180, 60))], ("Male", "Top hat"): [E("\U0001F3A9")],
    ("Male", "Silk turban"): [E("\U0001F473")], ("Male", "Crown"): [E(CROWN)],
    ("Female", "Sun hat"): [E(HAT)], ("Female", "Sunglasses"): [E(SHADES, tint=PINKY)],
    ("Female", "Beret"): [D(shapes.beret, (200, 40, 60))], ("Female", "Hair ribbon"): [E("\U0001F380")],
    ("Female", "Headscarf"): [E("\U0001F9E3", tint=(140, 70, 170))], ("Female", "Straw hat"): [E(HAT, tint=STRAW)],
    ("Female", "Tiara"): [E(CROWN, 0.6, tint=(210, 216, 230))], ("Female", "Pearl hairpin"): [E("\U0001F9AA")],
    ("Female", "Feather fascinator"): [E("\U0001FAB6")],
    ("Female", "Diamond crown"): [E(CROWN), E("\U0001F48E", 0.34, 0.24, 0.24)],
    ("Male", "T-shirt"): [E(TEE)], ("Male", "Polo shirt"): [E(TEE, tint=(200, 50, 50))],
    ("Male", "Hoodie"): [E(COAT, tint=GREY)], ("Male", "Coat"): [E(COAT)], ("Male", "Denim jacket"): [E(COAT, tint=DENIM)],
    ("Male", "Sweater"): [E(BLOUSE, tint=(90, 130, 80))], ("Male", "Trench coat"): [E(COAT, tint=TAN)],
    ("Male", "Long raincoat"): [E(COAT, 0.7, -0.06, tint=(240, 200, 40)), E("\u2602", 0.32, 0.24, -0.22)],
    ("Male", "Kimono"): [E(KIMONO)], ("Male", "Theatre suit"): [E("\U0001F935")],
    ("Female", "T-shirt"): [E(TEE, tint=PINKY)], ("Female", "Blouse"): [E(BLOUSE)],
    ("Female", "Cardigan"): [E(COAT, tint=(200, 120, 160))], ("Female", "Coat"): [E(COAT)],
    ("Female", "Denim jacket"): [E(COAT, tint=DENIM)], ("Female", "Sweater"): [E(BLOUSE, tint=(90, 130, 80))],
    ("Female", "Summer dress"): [E(DRESS, tint=(250, 180, 60))], ("Female", "Evening dress"): [E(DRESS, tint=(120, 20, 60))],
    ("Female", "Kimono"): [E(KIMONO)], ("Female", "Theatre gown"): [E("\U0001F97B")],
    ("Male", "Jeans"): [E(JEANS)], ("Male", "Shorts"): [E(SHORTS)], ("Male", "Cargo trousers"): [E(JEANS, tint=KHAKI)],
    ("Male", "Chinos"): [E(JEANS, tint=TAN)], ("Male", "Sweatpants"): [E(JEANS, tint=GREY)],
    ("Male", "Corduroys"): [E(JEANS, tint=BROWN)], ("Male", "Linen trousers"): [E(JEANS, tint=CREAM)],
    ("Male", "Joggers"): [E(JEANS, tint=(60, 140, 90))], ("Male", "Formal trousers"): [E(JEANS, tint=BLACK)],
    ("Male", "Leather trousers"): [E(JEANS, tint=(90, 50, 30))],
    ("Female", "Jeans"): [E(JEANS)], ("Female", "Shorts"): [E(SHORTS, tint=PINKY)],
    ("Female", "Skirt"): [D(shapes.skirt, (220, 60, 110), "a-line")], ("Female", "Leggings"): [E(JEANS, tint=BLACK)],
    ("Female", "Pleated skirt"): [D(shapes.skirt, (60, 90, 170), "pleated")],
    ("Female", "Capri pants"): [E(SHORTS, tint=(250, 210, 80))], ("Female", "Formal trousers"): [E(JEANS, tint=NAVY)],
    ("Female", "Formal skirt"): [D(shapes.skirt, (70, 70, 80), "pencil")],
    ("Female", "Culottes"): [E(SHORTS, tint=(140, 90, 170))], ("Female", "Leather trousers"): [E(JEANS, tint=(90, 50, 30))],
    ("Male", "Sneakers"): [E(SNEAKER)], ("Male", "Sandals"): [E(THONG)], ("Male", "Loafers"): [E(SHOE)],
    ("Male", "Boots"): [E(HIKER, tint=BROWN)], ("Male", "Moccasins"): [E(SHOE, tint=TAN)],
    ("Male", "Slip-ons"): [E(FLAT, tint=NAVY)], ("Male", "Hiking boots"): [E(HIKER)],
    ("Male", "Boat shoes"): [E(SHOE, tint=(60, 90, 150))], ("Male", "Classic shoes"): [E(SHOE, tint=BLACK)],
    ("Male", "Chelsea boots"): [E(BOOT, tint=BROWN)], ("Male", "Espadrilles"): [E(FLAT, tint=STRAW)],
    ("Male", "Cowboy boots"): [E(BOOT, tint=(170, 100, 50))],
    ("Female", "Stilettos"): [E(HEEL)], ("Female", "Heeled sandals"): [E(SANDAL)], ("Female", "Heeled boots"): [E(BOOT)],
    ("Female", "Classic pumps"): [E(HEEL, tint=BLACK)], ("Female", "Wedges"): [E(SANDAL, tint=TAN)],
    ("Female", "Platform heels"): [E(HEEL, tint=(140, 70, 170))], ("Female", "Ballet flats"): [E(FLAT)],
    ("Female", "Sneakers"): [E(SNEAKER, tint=PINKY)], ("Female", "Loafers"): [E(SHOE, tint=(130, 30, 50))],
    ("Female", "Knee boots"): [E(BOOT, tint=BLACK)], ("Female", "Espadrilles"): [E(FLAT, tint=STRAW)],
    ("Female", "Riding boots"): [E(BOOT, tint=BROWN)],
}


def icon_models():
    objects, images = [], {}
    for gender in ("Male", "Female"):
        for group in GROUPS:
            for row in CATALOGUE[group]:
                name = name_key(gender, row[0])[2:]
                piece = row[1] if gender == "Male" else row[2]
                card = pictures.card(ICON_PX, "clothes", ICONS[(gender, piece)])
                images["cico_%s.png" % name] = pictures.png_bytes(card)
                objects.append(obj("ico_" + name, (0, 202, 0), [((0, 0), (84, 84))], "cico_%s.png" % name))
    return objects, images


# --- writing -----------------------------------------------------------------
TEXT_BEGIN = "  <!-- Clothes store, cart and wardrobe: generated by tools/gen_clothes_store.py -->"
TEXT_END = "  <!-- end of the clothes store's texts -->"


def write_text(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def update_texts(root):
    path = os.path.join(root, "DataLoc", "Texts", "Texts.xml")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = "%s\n%s\n%s\n" % (TEXT_BEGIN, texts_block(), TEXT_END)
    pattern = re.compile(re.escape(TEXT_BEGIN) + ".*?" + re.escape(TEXT_END) + "\n", re.S)
    text = pattern.sub(lambda _: block, text) if pattern.search(text) else text.replace("</Texts>", block + "</Texts>")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = root_argument(__doc__)
    sm, st = store_objects()
    cm, ct = cart_objects()
    wm, wt = wardrobe_objects()
    icons, pictures = icon_models()
    for t in TEXTURES:
        pictures[t["file"]] = arrow_png(t, ARROWS[t["file"]]) if t["file"] in ARROWS else draw_texture(t)
    pictures["cs_background.png"] = background_png()
    pictures["cs_base.png"] = base_png()
    write_models(root, {"Vm_clothes_store_01.QELM": container("QELM", sm + cm + wm),
                        "Vm_clothes_store_01.QELT": container("QELT", st + ct + wt),
                        "Vm_clothes_ico_01.QELM": container("QELM", icons)}, pictures)
    xmls = os.path.join("Data", "Velmo", "XMLs")
    write_text(root, os.path.join(xmls, "ClothesStoreInterface.xml"), store_layout())
    write_text(root, os.path.join(xmls, "CartXMLs", "Cart.xml"), cart_layout())
    write_text(root, os.path.join(xmls, "Wardrobe.xml"), wardrobe_layout())
    write_text(root, os.path.join(xmls, "WardrobeBars.xml"), WARDROBE_BARS)
    for gender in ("Male", "Female"):
        for group, slot in zip(GROUPS, SLOTS):
            write_text(root, os.path.join(xmls, "ClothesStoreStuff", gender + slot + ".xml"), catalogue_xml(gender, group))
    update_texts(root)


if __name__ == "__main__":
    main()
