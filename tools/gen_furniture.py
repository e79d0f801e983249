#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The furniture store's catalogues and screen, written deterministically
(standard library only):

    cd tools && python3 gen_furniture.py --root ..

Writes under --root/Data/Velmo/XMLs:
  FurnStoreStuff/<Group>.xml      four variants per group, numbered by the id plan below
  Stuff/FurnitureStore.xml        one group entry per furniture group (its ItemID names the file)
  CartXMLs/FurnitureStoreCart.xml every variant once, as the cart's catalogue (same id and cost)
  StoreInterface.xml              the store screen's layout
and under Data/Models Vm_store_menu_01.QELM/.QELT (the screen's panels and
buttons) and Vm_loc_magaz_menu_01.QELM ("panel_korzina_alfa", the cart's back).
The variants' names, their forms with an article and their descriptions are
written into DataLoc/Texts/Texts.xml (a missing key next to the group's existing
ones), so that running the generator reproduces the committed texts.

Id plan (the ids the home and the night read): wallpapers 3003.. (3000-3002 are
the homes'), cabinets 9001.. (9000 the first home's; 9002 and 9003 stand on a
pedestal), fireplaces 10002.. (10001 the house's), divans 5004.. (5005 the
dearest; 5001-5003 are the fridges), tables 7001.. (7000 the first home's);
every other group n x 1000 + k.
"""
import os
import re

from gen_art import draw_texture
from gen_work_trophies import container, obj, root_argument, texture, write_models

# group: (file, text token, first id, variants (name, description, cost, happiness, relaxation, requirement))
GROUPS = {
    8: ("Flooring", "flooring", 8001, [("Oak parquet", "Oak parquet.", 120, 2, 0), ("Marble tiles", "Marble tiles.", 380, 5, 1),
                                       ("Pine boards", "Pine boards.", 80, 1, 0), ("Walnut parquet", "Walnut parquet.", 260, 4, 1)]),
    9: ("Wallpapers", "wallpapers", 3003, [("Striped wallpaper", "Striped wallpaper.", 69, 2, 0), ("Silk wallpaper", "Silk wallpaper.", 245, 5, 1),
                                           ("Flowered wallpaper", "Flowered wallpaper.", 110, 3, 0), ("Linen wallpaper", "Linen wallpaper.", 180, 4, 1)]),
    12: ("Pictures", "pictures", 12001, [("Seascape", "Seascape.", 150, 3, 0), ("Portrait", "Portrait.", 420, 6, 1),
                                         ("Still life", "Still life.", 90, 2, 0), ("Mountain view", "Mountain view.", 260, 4, 1)]),
    13: ("Blinds", "blinds", 13001, [("Cotton curtains", "Cotton curtains.", 60, 1, 0), ("Venetian blind", "Venetian blind.", 140, 3, 0),
                                     ("Velvet curtains", "Velvet curtains.", 230, 4, 1), ("Lace curtains", "Lace curtains.", 100, 2, 0)]),
    14: ("Carpets", "carpets", 14001, [("Round rug", "Round rug.", 70, 2, 0), ("Persian carpet", "Persian carpet.", 520, 7, 1),
                                       ("Woollen rug", "Woollen rug.", 130, 3, 0), ("Silk carpet", "Silk carpet.", 340, 5, 1)]),
    15: ("Statuets", "statuets", 15001, [("Clay figure", "Clay figure.", 50, 1, 0), ("Bronze statuette", "Bronze statuette.", 300, 5, 1),
                                         ("Glass vase", "Glass vase.", 90, 2, 0),
                                         ("Marble bust", "Marble bust: it needs a cabinet with a pedestal.", 480, 7, 1,
                                          "YouNeedCabinetWithPedestal")]),
    16: ("Cabinets", "cabinets", 9001, [("Pine cabinet", "Pine cabinet.", 160, 2, 0), ("Cabinet with pedestal", "Cabinet with pedestal.", 420, 5, 1),
                                        ("Oak cabinet with pedestal", "Oak cabinet with pedestal.", 640, 6, 1),
                                        ("Glass cabinet", "Glass cabinet.", 280, 3, 0)]),
    17: ("Floorlamps", "floorlamps", 17001, [("Reading lamp", "Reading lamp.", 60, 1, 0), ("Arc lamp", "Arc lamp.", 210, 4, 1),
                                             ("Paper lamp", "Paper lamp.", 40, 1, 0), ("Brass lamp", "Brass lamp.", 150, 3, 0)]),
    20: ("Armchairs", "armchairs", 20001, [("Wicker armchair", "Wicker armchair.", 120, 2, 1), ("Leather armchair", "Leather armchair.", 460, 6, 2),
                                           ("Rocking chair", "Rocking chair.", 180, 3, 1), ("Wing chair", "Wing chair.", 320, 5, 2)]),
    21: ("Fireplaces", "fireplaces", 10002, [("Brick fireplace", "Brick fireplace.", 600, 6, 2), ("Stone fireplace", "Stone fireplace.", 1200, 9, 3),
                                             ("Iron stove", "Iron stove.", 400, 4, 1), ("Tiled fireplace", "Tiled fireplace.", 900, 8, 2)]),
    22: ("Divans", "divans", 5004, [("Small divan", "Small divan.", 82, 2, 0), ("Corner divan", "Corner divan: the dearest.", 980, 8, 2),
                                    ("Sofa bed", "Sofa bed.", 310, 5, 1), ("Chesterfield", "Chesterfield.", 640, 7, 2)]),
    23: ("Tables", "tables", 7001, [("Coffee table", "Coffee table.", 90, 1, 0), ("Dining table", "Dining table.", 240, 3, 0),
                                    ("Glass table", "Glass table.", 180, 2, 0), ("Carved table", "Carved table.", 420, 5, 1)]),
    25: ("Sofas", "sofas", 25001, [("Two-seat sofa", "Two-seat sofa.", 200, 3, 1), ("Velvet sofa", "Velvet sofa.", 520, 6, 2),
                                   ("Ottoman", "Ottoman.", 70, 1, 0), ("Beanbag", "Beanbag.", 50, 1, 1)]),
    27: ("Chandliers", "chandliers", 27001, [("Glass chandelier", "Glass chandelier.", 180, 3, 0), ("Crystal chandelier", "Crystal chandelier.", 720, 7, 1),
                                             ("Paper lantern", "Paper lantern.", 40, 1, 0), ("Brass chandelier", "Brass chandelier.", 330, 4, 0)]),
    40: ("Flowers", "flowers", 40001, [("Cactus", "Cactus.", 20, 1, 0), ("Orchid", "Orchid.", 90, 3, 0),
                                       ("Fern", "Fern.", 35, 1, 0), ("Lemon tree", "Lemon tree.", 160, 4, 1)]),
}
GROUP_NAMES = {8: "Flooring", 9: "Wallpaper", 12: "Pictures", 13: "Curtains", 14: "Carpets", 15: "Statuettes",
               16: "Cabinets", 17: "Floor lamps", 20: "Armchairs", 21: "Fireplaces", 22: "Divans", 23: "Tables",
               25: "Sofas", 27: "Chandeliers", 40: "Flowers"}
# Single pieces sold without variants (they go straight to the colour step).
SINGLES = [("n_furn_single_1", 20005, 20, "Footstool", "A small footstool.", 45, 1, 0)]


def variant_ids(group):
    _, _, first, variants = GROUPS[group]
    return [first + k for k in range(len(variants))]


def item_xml(tag, group, k):
    file, token, first, variants = GROUPS[group]
    name, _, cost, happiness, relax, *req = variants[k]
    attrs = ('Name="n_furn_%s_%d" ItemID="%d" GroupID="%d" StuffType="Appartment" IcoName="ico_furn_%s_%d" '
             'Cost="%d" Happiness="%d"' % (token, k + 1, first + k, group, token, k + 1, cost, happiness))
    if relax:
        attrs += ' RelaxationBonus="%d"' % relax
    if req:
        attrs += ' Req="%s"' % req[0]
    return '  <%s %s Description="d_furn_%s_%d"/>' % (tag, attrs, token, k + 1)


def group_file(group):
    file, token, first, variants = GROUPS[group]
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- Group %d (written by tools/gen_furniture.py): ids %d..%d. -->" % (group, first, first + len(variants) - 1),
            '<Goods GroupName="k_furn_%s">' % token]
    rows += [item_xml("Item", group, k) for k in range(len(variants))]
    return "\n".join(rows + ["</Goods>"]) + "\n"


def single_rows():
    return ['  <Item Name="%s" ItemID="%d" GroupID="%d" StuffType="Appartment" IcoName="%s" Cost="%d" '
            'Happiness="%d" RelaxationBonus="%d" Description="%s"/>'
            % (key, item, group, key.replace("n_", "ico_", 1), cost, happiness, relax, key.replace("n_", "d_", 1))
            for key, item, group, _, _, cost, happiness, relax in SINGLES]


def store_file():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- The furniture store (written by tools/gen_furniture.py): each Group entry's ItemID names its",
            "     FurnStoreStuff catalogue; the single pieces have no variants. -->",
            '<Furniture GroupName="k_furniture">']
    for group, (file, token, _, _) in sorted(GROUPS.items()):
        # A group's card carries no price: its pieces each have theirs.
        rows.append('  <Group Name="n_furn_group_%s" ItemID="%d" GroupID="%d" StuffType="Appartment" IcoName="ico_furn_group_%s" '
                    'Description="d_furn_group_%s"/>' % (token, group, group, token, token))
    rows += single_rows()
    return "\n".join(rows + ["</Furniture>"]) + "\n"


def cart_file():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- Every piece the cart can show (written by tools/gen_furniture.py from the FurnStoreStuff files). -->",
            '<Goods GroupName="k_furniture">']
    for group in sorted(GROUPS):
        rows += [item_xml("Item", group, k) for k in range(len(GROUPS[group][3]))]
    rows += single_rows()
    return "\n".join(rows + ["</Goods>"]) + "\n"


# Names read as a plural or an uncountable take "some"; proper adjectives keep their capital.
UNCOUNTABLE = ("parquet", "wallpaper", "flooring")
PROPER = ("Venetian", "Persian")


def article(name):
    first, last = name.split()[0], name.split()[-1].lower()
    phrase = name if first in PROPER else name[0].lower() + name[1:]
    if last in UNCOUNTABLE or (last.endswith("s") and not last.endswith(("ss", "us"))):
        return "some " + phrase
    return ("an " if name[0].lower() in "aeiou" else "a ") + phrase


def add_texts(path):
    """Writes the texts a catalogue names: a key some section of that name holds takes the value
    here; a missing one is added next to its kin. Keeps the rest of the file."""
    text = open(path, encoding="utf-8").read()

    def put(section, key, value):
        nonlocal text
        line = '    <Text Key="%s">%s</Text>\n' % (key, value.replace("&", "&amp;"))
        sections = list(re.finditer(r'<Section Name="%s">.*?</Section>' % re.escape(section), text, re.S))
        for m in sections:
            found = re.search(r'    <Text Key="%s">.*?</Text>\n' % re.escape(key), m.group(0))
            if found:
                start, end = m.start() + found.start(), m.start() + found.end()
                text = text[:start] + line + text[end:]
                return
        if sections:
            # Into the section that holds the key's kin (the same prefix), else the first.
            kin = 'Key="%s' % key.rsplit("_", 2)[0]
            home = next((m for m in sections if kin in m.group(0)), sections[0])
            end = home.end() - len("  </Section>")
            text = text[:end] + line + text[end:]
        else:
            text = text.replace("</Texts>", '  <Section Name="%s">\n%s  </Section>\n</Texts>' % (section, line))

    for group, (_, token, _, variants) in sorted(GROUPS.items()):
        put("k_furniture", "n_furn_group_%s" % token, GROUP_NAMES[group])
        put("k_furniture_with_article", "n_furn_group_%s" % token, GROUP_NAMES[group].lower())
        put("k_hint", "d_furn_group_%s" % token, "Choose your %s." % GROUP_NAMES[group].lower())
        for k, (name, description, *_rest) in enumerate(variants):
            key = "n_furn_%s_%d" % (token, k + 1)
            # The group's own catalogue and the cart's (which reads every name from k_furniture).
            for section in ("k_furn_%s" % token, "k_furniture"):
                put(section, key, name)
                put(section + "_with_article", key, article(name))
            put("k_hint", "d_furn_%s_%d" % (token, k + 1), description)
    for key, _, _, name, description, *_ in SINGLES:
        put("k_furniture", key, name)
        put("k_furniture_with_article", key, article(name))
        put("k_hint", key.replace("n_", "d_", 1), description)
    put("k_storeinterface", "t_b_next", "Next")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# --- The store screen. Parts that slide up stand around an origin at z 0; the pay and exit buttons
#     come in from the right (their origin x is their resting x). ---
EDGE, PANEL = "FFE6C76A", "F0223350"
UI_Y = 200
CART_X, CART_Z = -288, -34
TEXTURES = [
    texture("st_panel_down.png", 512, 96, "panel", PANEL, EDGE),
    texture("st_plus.png", 56, 56, "button", "button_alt", "FFE3EEFB", ">", 4),
    texture("st_minus.png", 56, 56, "button", "button_alt", "FFE3EEFB", "<", 4),
    texture("st_next.png", 200, 50, "button", "button", "FFE8F5E9"),
    texture("st_back_next.png", 240, 80, "panel", "C0101828", EDGE),
    texture("st_pay.png", 170, 50, "button", "button", "FFE8F5E9", "PAY", 3),
    texture("st_exit.png", 170, 50, "button", "button_stop", "FFFBE9E7", "TO THE CITY", 2),
    texture("st_exit2.png", 120, 50, "button", "button_warm", "FFFBEBD5", "BACK", 3),
    texture("st_up.png", 48, 36, "button", "button_alt", "FFE3EEFB", "-", 3),
    texture("st_down.png", 48, 36, "button", "button_alt", "FFE3EEFB", "+", 3),
    texture("st_cart.png", 120, 150, "panel", "B0101828", EDGE),
    texture("st_total.png", 240, 40, "panel", PANEL, EDGE, "TOTAL", 2),
    texture("st_track.png", 200, 12, "bar", "FF303848", "FFC0C8D8"),
    texture("st_thumb.png", 28, 28, "knob", "FFF0D060", "FF705010"),
    texture("st_cart_frame.png", 64, 64, "box", "00000000", EDGE),
]
# (object, texture, origin, centre relative to the origin, size, has a trigger)
PARTS = [
    ("st_panel_down", "st_panel_down.png", (0, UI_Y - 10, 0), (0, -288), (1024, 192), False),
    ("st_plus", "st_plus.png", (470, UI_Y, 0), (0, -288), (56, 56), True),
    ("st_minus", "st_minus.png", (-470, UI_Y, 0), (0, -288), (56, 56), True),
    ("st_back_next", "st_back_next.png", (130, UI_Y - 4, 0), (0, -160), (240, 80), False),
    ("st_next", "st_next.png", (130, UI_Y, 0), (0, -160), (200, 50), True),
    ("st_pay", "st_pay.png", (380, UI_Y, -150), (0, 0), (170, 50), True),
    # Low enough to leave the ">" arrow above it free.
    ("st_exit", "st_exit.png", (380, UI_Y, -346), (0, 0), (170, 50), True),
    # BACK of the variants and the colour step stands where PAY rests (slid out then), above the ">" arrow.
    ("st_exit2", "st_exit2.png", (380, UI_Y, -185), (0, 0), (120, 50), True),
    ("st_cart", "st_cart.png", (0, UI_Y - 6, 0), (CART_X, CART_Z), (240, 320), False),
    ("st_up", "st_up.png", (0, UI_Y, 0), (CART_X + 104, CART_Z + 130), (40, 32), True),
    ("st_down", "st_down.png", (0, UI_Y, 0), (CART_X + 104, CART_Z - 130), (40, 32), True),
    ("st_total", "st_total.png", (0, UI_Y - 2, 0), (CART_X, 196), (240, 40), False),
    ("st_track", "st_track.png", (0, UI_Y, 0), (CART_X, 150), (200, 12), False),
    ("st_thumb", "st_thumb.png", (0, UI_Y + 1, 0), (CART_X, 150), (28, 28), False),
]


def store_models():
    m = [obj(n, o, [(c, s)], t) for n, t, o, c, s, _ in PARTS]
    t = [obj(n + "_T", o, [(c, s)]) for n, _, o, c, s, trig in PARTS if trig]
    frame = [obj("panel_korzina_alfa", (0, 250, 0), [((CART_X, CART_Z), (250, 330))], "st_cart_frame.png")]
    return m, t, frame


def store_layout():
    def button(name, part, text=None):
        body = '<BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty>' % part
        if text:
            body += ('<Font Height="20"/><Text NameText="%s" Section="k_storeinterface" Color="FFFFFFFF"/>' % text)
        return '  <Button Name="%s" LoadName="%s">%s</Button>' % (name, part, body)
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- The furniture store (written by tools/gen_furniture.py). Cart, cartBUp, cartBDown, Slider, TotalToPay,",
            "     MoneyToPay, PanelDownCurved, BPlus and BMinus slide along z around an origin at 0; BPay, BExit and",
            "     BExit2 along x. The cart's cards stand in a column at x %d. -->" % CART_X,
            '<Form Name="StoreInterface">',
            '  <BaseProperty Default_FileName_Model="Vm_store_menu_01.QELM" Default_FileName_Trigger="Vm_store_menu_01.QELT"/>',
            '  <Background Name="PanelDownCurved" LoadName="st_panel_down"/>',
            '  <Background Name="Cart" LoadName="st_cart"/>',
            '  <Background Name="TotalToPay" LoadName="st_total"/>',
            '  <Label Name="MoneyToPay">',
            # The sum reads on from "TOTAL" (written in the middle of its plate), not from the plate's far end.
            '    <BaseProperty><Transform Position="%d %d 196" Size="110 32"/></BaseProperty>' % (CART_X + 95, UI_Y + 2),
            '    <Font Height="20"/>',
            '    <Text Value="0" HOrientation="LEFT" VOrientation="CENTER" Color="FFFFE9A0"/>',
            '  </Label>',
            '  <Slider Name="Slider" LoadName="st_track"><Range Min="0" Max="1" Value="0" Thumb="st_thumb"/></Slider>',
            '  <Background Name="BackBNext" LoadName="st_back_next"/>',
            button("BNext", "st_next", "t_b_next"), button("BPlus", "st_plus"), button("BMinus", "st_minus"),
            button("BPay", "st_pay"), button("BExit", "st_exit"), button("BExit2", "st_exit2"),
            button("cartBUp", "st_up"), button("cartBDown", "st_down"), "</Form>"]
    return "\n".join(rows) + "\n"


def write_text(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    root = root_argument(__doc__)
    xmls = "Data/Velmo/XMLs/"
    for group, (file, _, _, _) in GROUPS.items():
        write_text(root, xmls + "FurnStoreStuff/%s.xml" % file, group_file(group))
    write_text(root, xmls + "Stuff/FurnitureStore.xml", store_file())
    write_text(root, xmls + "CartXMLs/FurnitureStoreCart.xml", cart_file())
    write_text(root, xmls + "StoreInterface.xml", store_layout())
    add_texts(os.path.join(root, "DataLoc", "Texts", "Texts.xml"))
    m, t, frame = store_models()
    write_models(root, {"Vm_store_menu_01.QELM": container("QELM", m), "Vm_store_menu_01.QELT": container("QELT", t),
                        "Vm_loc_magaz_menu_01.QELM": container("QELM", frame)},
                 {tex["file"]: draw_texture(tex) for tex in TEXTURES})


if __name__ == "__main__":
    main()
