#!/usr/bin/env python3
"""Art of the place screen and of the buildings on the city map, written
deterministically (standard library only):

    python3 tools/gen_places.py --root .

Writes under --root/Data/Models:
  Vm_place_interface_01.QELM/.QELT   the place screen's panels, buttons, bank panel and offer bar
  Vm_main_map.QELM/.QELT             the 28 buildings: <name>, <name>_dis (greyed), <name>_sel (rim), <name>_T
  pi_*.png, bld_*.png                their textures (drawn with tools/gen_art.py's painter)

Widgets that the screen moves along one axis are authored with their mesh
around an origin on that axis: panels and buttons that slide up from below have
origin z 0, the cancel and back buttons origin x 0 (their curves set z or x).
Each building stands behind its door way point (tools/gen_city_map.py), so a
walk to the building ends at its door.
"""
import argparse
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import gen_art  # noqa: E402
import gen_city_map  # noqa: E402
from gen_toolkit2 import container as toolkit2_container, obj_xml, quad_vertices  # noqa: E402


def obj(name, origin, centre, size, texture=None, color=None):
    return obj_xml(name, origin, quad_vertices(centre[0], centre[1], size[0], size[1]), texture, color)


def container(root, objects):
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + toolkit2_container(root, objects)


# --- The place screen ---------------------------------------------------------------

PANEL, EDGE = "FF1E2C44", "FFB8C8E0"
SCREEN_TEXTURES = [
    {"file": "pi_front_frame.png", "width": 256, "height": 16, "shape": "box", "fill": "E0101828", "border": "FF6F86A8"},
    {"file": "pi_panel_up.png", "width": 230, "height": 100, "shape": "panel", "fill": "E61E2C44", "border": EDGE},
    {"file": "pi_panel_down.png", "width": 256, "height": 48, "shape": "panel", "fill": "E01A2638", "border": EDGE},
    {"file": "pi_ok.png", "width": 200, "height": 50, "shape": "button", "fill": "FF2E7D32", "border": "FFE8F5E9"},
    {"file": "pi_cancel.png", "width": 130, "height": 50, "shape": "button", "fill": "FF8E3030", "border": "FFFBE9E7",
     "label": "EXIT", "scale": 3},
    {"file": "pi_back.png", "width": 130, "height": 50, "shape": "button", "fill": "FF5D4A8A", "border": "FFEDE7F6",
     "label": "BACK", "scale": 3},
    {"file": "pi_next.png", "width": 200, "height": 50, "shape": "button", "fill": "FF2E5C9A", "border": "FFE3EEFB",
     "label": "OPEN", "scale": 3},
    {"file": "pi_back_next.png", "width": 120, "height": 40, "shape": "panel", "fill": "E61E2C44", "border": EDGE},
    {"file": "pi_plus.png", "width": 56, "height": 56, "shape": "knob", "fill": "FF2E5C9A", "border": "FFE3EEFB",
     "label": "+", "scale": 5},
    {"file": "pi_minus.png", "width": 56, "height": 56, "shape": "knob", "fill": "FF2E5C9A", "border": "FFE3EEFB",
     "label": "-", "scale": 5},
    {"file": "pi_notwork.png", "width": 260, "height": 70, "shape": "panel", "fill": "F0283A58", "border": EDGE},
    {"file": "pi_bank_substrate.png", "width": 150, "height": 20, "shape": "box", "fill": "F0182234", "border": EDGE},
    {"file": "pi_withdraw.png", "width": 220, "height": 48, "shape": "button", "fill": "FFB8860B", "border": "FFFFF8E1",
     "label": "WITHDRAW", "scale": 3},
    {"file": "pi_bar_back.png", "width": 128, "height": 12, "shape": "bar", "fill": "FF101828", "border": EDGE},
    {"file": "pi_bar_fill.png", "width": 128, "height": 12, "shape": "bar", "fill": "FF4CAF50", "border": "FF4CAF50"},
]

# (object, texture, origin, mesh centre relative to the origin, size)
SCREEN = [
    ("pi_front_frame", "pi_front_frame.png", (0, 195, 0), (0, 345), (1024, 64)),
    # Slides with the offer panel (origin z 0): the hint sits on it, the action button below.
    ("pi_panel_up", "pi_panel_up.png", (0, 196, 0), (0, -10), (470, 140)),
    ("pi_ok", "pi_ok.png", (0, 200, 0), (0, -110), (200, 50)),
    # Slides with the carousel panel (origin z 0).
    ("pi_panel_down", "pi_panel_down.png", (0, 190, 0), (0, -288), (1024, 192)),
    ("pi_minus", "pi_minus.png", (-470, 200, 0), (0, -288), (56, 56)),
    ("pi_plus", "pi_plus.png", (470, 200, 0), (0, -288), (56, 56)),
    # Slide sideways (origin x 0): leave the place, leave a group.
    ("pi_cancel", "pi_cancel.png", (0, 200, -150), (0, 0), (130, 50)),
    ("pi_back", "pi_back.png", (0, 200, -150), (0, 0), (130, 50)),
    # The group button and its backing slide up (origin z 0); the screen moves them 117 to the right.
    ("pi_back_next", "pi_back_next.png", (-117, 196, 0), (0, -110), (240, 80)),
    ("pi_next", "pi_next.png", (-117, 200, 0), (0, -110), (200, 50)),
    # The office panel; the screen moves it 180 to the left.
    ("pi_notwork", "pi_notwork.png", (180, 198, 40), (0, 0), (520, 140)),
    # The bank panel, on the left of the offer panel.
    ("pi_bank_substrate0", "pi_bank_substrate.png", (-370, 197, 150), (0, 0), (260, 34)),
    ("pi_bank_substrate1", "pi_bank_substrate.png", (-370, 197, 110), (0, 0), (260, 34)),
    ("pi_withdraw", "pi_withdraw.png", (-370, 200, 60), (0, 0), (220, 48)),
    # The offer bar (a job's or course's progress), moved with the offer panel.
    ("pi_bar_back", "pi_bar_back.png", (0, 197, 0), (0, -62), (256, 20)),
    ("pi_bar_fill", "pi_bar_fill.png", (0, 198, 0), (0, -62), (248, 14)),
]
SCREEN_PRUNING = ("pi_bar_pruning", (0, 199, 0), (0, -62), (248, 14), "FF283040")
SCREEN_TRIGGERS = ["pi_ok", "pi_minus", "pi_plus", "pi_cancel", "pi_back", "pi_next", "pi_withdraw"]


def screen_files():
    by_name = {o[0]: o for o in SCREEN}
    models = [obj(n, o, c, s, t) for n, t, o, c, s in SCREEN]
    n, o, c, s, color = SCREEN_PRUNING
    models.append(obj(n, o, c, s, color=color))
    triggers = [obj(n + "_T", by_name[n][2], by_name[n][3], by_name[n][4]) for n in SCREEN_TRIGGERS]
    return {"Vm_place_interface_01.QELM": container("QELM", models),
            "Vm_place_interface_01.QELT": container("QELT", triggers)}


# --- The buildings on the city map -------------------------------------------------

# Sign text and roof colour per building type 1..28 (labels in gen_art's font).
BUILDING_LOOK = [
    ("HOME", "FF8D6E63"), ("HOUSE", "FF795548"), ("VILLA", "FF6D4C41"), ("CITY HALL", "FF546E7A"),
    ("CAFE", "FFEF6C00"), ("RESTAURANT", "FFC62828"), ("CLOTHES", "FFAD1457"), ("JEWELS", "FF6A1B9A"),
    ("COLLEGE", "FF283593"), ("UNIVERSITY", "FF1565C0"), ("STADIUM", "FF2E7D32"), ("FILMS", "FF4E342E"),
    ("CLUB", "FF4A148C"), ("SHOP", "FF00838F"), ("ELECTRONICS", "FF37474F"), ("FOOD", "FF558B2F"),
    ("PETS", "FFF9A825"), ("FURNITURE", "FF8D6E63"), ("CARS", "FF455A64"), ("OFFICE", "FF607D8B"),
    ("AQUAPARK", "FF0277BD"), ("YACHTS", "FF01579B"), ("DOLPHINS", "FF0097A7"), ("CIRCUS", "FFD84315"),
    ("GALLERY", "FF5D4037"), ("BANK", "FFB8860B"), ("AIR CLUB", "FF0288D1"), ("LINER", "FF1A237E"),
]
BUILDING_SIZE = (84, 56)
BUILDING_DEPTH = 35.0   # from the door away from the street


def grey(color):
    a, r, g, b = (int(color[i:i + 2], 16) for i in (0, 2, 4, 6))
    v = (r * 30 + g * 59 + b * 11) // 100
    v = (v + 128) // 2
    return "%02X%02X%02X%02X" % (a, v, v, v)


def building_places():
    """(name, x, z) of each building type 1..28: behind its door, away from its street."""
    points, _links, doors, _station = gen_city_map.build()
    out = []
    for (name, a, b, side), door in zip(gen_city_map.BUILDINGS, doors):
        x, z = points[door]
        ax, az = gen_city_map.COLUMNS[a[0]], gen_city_map.ROWS[a[1]]
        bx, bz = gen_city_map.COLUMNS[b[0]], gen_city_map.ROWS[b[1]]
        if az == bz:
            z += side * BUILDING_DEPTH
        else:
            x += side * BUILDING_DEPTH
        out.append((name, x, z))
    return out


def building_textures():
    textures = [{"file": "bld_sel.png", "width": 96, "height": 64, "shape": "box", "fill": "00000000",
                 "border": "FFFFF176"}]
    for (name, _x, _z), (label, color) in zip(building_places(), BUILDING_LOOK):
        for suffix, fill, text in (("", color, "FFFFFFFF"), ("_dis", grey(color), "FFD0D0D0")):
            textures.append({"file": "bld_%s%s.png" % (name, suffix), "width": 112, "height": 72, "shape": "panel",
                             "fill": fill, "border": "FFF5F5F5", "label": label, "label_color": text})
    return textures


def building_objects():
    """The building models and triggers, for whichever generator writes Vm_main_map."""
    w, h = BUILDING_SIZE
    models, triggers = [], []
    for name, x, z in building_places():
        models.append(obj(name, (x, 200, z), (0, 0), (w, h), "bld_%s.png" % name))
        models.append(obj(name + "_dis", (x, 200, z), (0, 0), (w, h), "bld_%s_dis.png" % name))
        models.append(obj(name + "_sel", (x, 201, z), (0, 0), (w + 10, h + 10), "bld_sel.png"))
        triggers.append(obj(name + "_T", (x, 200, z), (0, 0), (w, h)))
    return models, triggers


def map_files():
    models, triggers = building_objects()
    return {"Vm_main_map.QELM": container("QELM", models), "Vm_main_map.QELT": container("QELT", triggers)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    out = os.path.join(args.root, "Data", "Models")
    os.makedirs(out, exist_ok=True)
    for t in SCREEN_TEXTURES + building_textures():
        with open(os.path.join(out, t["file"]), "wb") as f:
            f.write(gen_art.draw_texture(t))
    for name, text in {**screen_files(), **map_files()}.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
