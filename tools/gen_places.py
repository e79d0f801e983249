#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art of the place screen, written
deterministically (standard library only):

    python3 tools/gen_places.py --root .

Writes under --root/Data/Models:
  Vm_place_interface_01.QELM/.QELT   the place screen's panels, buttons, bank panel and offer bar
  pi_*.png                           their textures (drawn with tools/gen_art.py's painter)

Widgets that the screen moves along one axis are authored with their mesh
around an origin on that axis: panels and buttons that slide up from below have
origin z 0, the cancel and back buttons origin x 0 (their curves set z or x).
"""
import argparse
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import gen_art  # noqa: E402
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
    {"file": "pi_ok.png", "width": 200, "height": 50, "shape": "button", "fill": "button", "border": "FFE8F5E9"},
    {"file": "pi_cancel.png", "width": 130, "height": 50, "shape": "button", "fill": "button_stop", "border": "FFFBE9E7",
     "label": "EXIT", "scale": 3},
    {"file": "pi_back.png", "width": 130, "height": 50, "shape": "button", "fill": "FF5D4A8A", "border": "FFEDE7F6",
     "label": "BACK", "scale": 3},
    {"file": "pi_next.png", "width": 200, "height": 50, "shape": "button", "fill": "button_alt", "border": "FFE3EEFB",
     "label": "OPEN", "scale": 3},
    {"file": "pi_back_next.png", "width": 120, "height": 40, "shape": "panel", "fill": "E61E2C44", "border": EDGE},
    {"file": "pi_plus.png", "width": 56, "height": 56, "shape": "knob", "fill": "FF2E5C9A", "border": "FFE3EEFB",
     "label": "+", "scale": 5},
    {"file": "pi_minus.png", "width": 56, "height": 56, "shape": "knob", "fill": "FF2E5C9A", "border": "FFE3EEFB",
     "label": "-", "scale": 5},
    {"file": "pi_notwork.png", "width": 260, "height": 70, "shape": "panel", "fill": "F0283A58", "border": EDGE},
    {"file": "pi_bank_substrate.png", "width": 150, "height": 20, "shape": "box", "fill": "F0182234", "border": EDGE},
    {"file": "pi_withdraw.png", "width": 220, "height": 48, "shape": "button", "fill": "button_warm", "border": "FFFFF8E1",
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
# The mask's origin is its right end: its x scale shrinks it toward the right, uncovering the fill from the left.
SCREEN_PRUNING = ("pi_bar_pruning", (124, 199, 0), (-124, -62), (248, 14), "FF283040")
SCREEN_TRIGGERS = ["pi_ok", "pi_minus", "pi_plus", "pi_cancel", "pi_back", "pi_next", "pi_withdraw"]


def screen_files():
    by_name = {o[0]: o for o in SCREEN}
    models = [obj(n, o, c, s, t) for n, t, o, c, s in SCREEN]
    n, o, c, s, color = SCREEN_PRUNING
    models.append(obj(n, o, c, s, color=color))
    triggers = [obj(n + "_T", by_name[n][2], by_name[n][3], by_name[n][4]) for n in SCREEN_TRIGGERS]
    return {"Vm_place_interface_01.QELM": container("QELM", models),
            "Vm_place_interface_01.QELT": container("QELT", triggers)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    out = os.path.join(args.root, "Data", "Models")
    os.makedirs(out, exist_ok=True)
    for t in SCREEN_TEXTURES:
        with open(os.path.join(out, t["file"]), "wb") as f:
            f.write(gen_art.draw_texture(t))
    for name, text in screen_files().items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
