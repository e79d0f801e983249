#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Carousel card art: writes tools/art/Tickets.json, runs gen_art.py on it into
Data/Models, then moves the job bar's parts below the card centre and anchors
its pruning mask at its right end (plain centred quads cannot express either).

    python3 tools/art/gen_tickets.py

The card code places the bar's background, fill and icon at the card centre
and the pruning mask at (x + 55, z - 55), so their meshes carry the offsets.
"""
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "Data", "Models")
SET = os.path.join(ROOT, "tools", "art", "Tickets.json")

CARD_W, CARD_H = 120, 180   # 120: neighbours in the offer carousel overlap only at their borders
BAR_Z = -68            # bar centre below the card centre
BAR_W, FILL_W = 112, 104
MASK_W = 110           # covers the fill from x - 55 to x + 55

ROWS = [  # suffix stem, fill colour
    ("", "FF2F4B6E"), ("_green", "FF2E7D4F"), ("_red", "FF8E3030"),
    ("_gold", "FF8A6D1E"), ("_gold_green", "FF5E7A22"), ("_gold_red", "FF8A4A1E"),
]
LOOKS = [("def", "FFB8C4D8"), ("sel", "FFFFFFFF"), ("down", "FF303030")]


def suffix(stem, look):
    # "_def" / "_sel" / "_down" for the plain row, "_green", "_green_sel", ... for the others;
    # the gold plain row keeps "_def" ("_gold_def").
    if look == "def":
        return (stem + "_def") if stem in ("", "_gold") else stem
    return stem + "_" + look


def build():
    textures, card_objects = [], []
    for stem, fill in ROWS:
        for look, border in LOOKS:
            s = suffix(stem, look)
            tex = "ticket%s.png" % s
            textures.append({"file": tex, "width": CARD_W, "height": CARD_H, "shape": "panel",
                             "fill": fill, "border": border})
            card_objects.append({"name": "ticket" + s, "position": [0, 200, 0], "size": [CARD_W, CARD_H],
                                 "texture": tex})
    textures += [
        {"file": "ticket_ico_def.png", "width": 64, "height": 64, "shape": "knob", "fill": "FF607080",
         "border": "FFE0E0E0", "label": "?", "scale": 4},
        {"file": "ticket_bar_back.png", "width": BAR_W, "height": 14, "shape": "bar", "fill": "FF202838",
         "border": "FFC0C8D8"},
        {"file": "ticket_bar_fill.png", "width": FILL_W, "height": 10, "shape": "bar", "fill": "FFF0C040",
         "border": "FFF0C040"},
        {"file": "cart_ico_def.png", "width": 40, "height": 40, "shape": "box", "fill": "FF607080",
         "border": "FFE0E0E0", "label": "?", "scale": 3},
    ]
    card_objects += [
        {"name": "ticket_ico_def", "position": [0, 201, 10], "size": [64, 64], "texture": "ticket_ico_def.png"},
        {"name": "ticket_bar_back", "position": [0, 201, 0], "size": [BAR_W, 14], "texture": "ticket_bar_back.png"},
        {"name": "ticket_bar_fill", "position": [0, 202, 0], "size": [FILL_W, 10], "texture": "ticket_bar_fill.png"},
        {"name": "ticket_bar_pruning", "position": [55, 203, -55], "size": [MASK_W, 12], "color": "FF202838"},
    ]
    return {
        "textures": textures,
        "models": [
            {"file": "Vm_ticket_01.QELM", "objects": card_objects},
            {"file": "Vm_ticket_01.QELT", "objects": [
                {"name": "ticket_T", "position": [0, 200, 0], "size": [CARD_W, CARD_H]},
                {"name": "ticket_ico_def_T", "position": [0, 200, 10], "size": [70, 70]}]},
            {"file": "Vm_cart_ticket_01.QELM", "objects": [
                {"name": "cart_ico_def", "position": [0, 201, 0], "size": [40, 40], "texture": "cart_ico_def.png"}]},
            {"file": "Vm_cart_ticket_01.QELT", "objects": [
                {"name": "cart_cena_T", "position": [0, 200, 0], "size": [260, 40]},
                {"name": "cart_ico_T", "position": [-97, 200, 0], "size": [40, 40]}]},
        ],
    }


def quad(x0, x1, z0, z1):
    """Two triangles from (x0, z0) to (x1, z1), texture top-left at (x0, z1)."""
    def v(x, z):
        return '    <V P="%g 0 %g" T="%g %g"/>\n' % (x, z, (x - x0) / (x1 - x0), (z1 - z) / (z1 - z0))
    return v(x0, z0) + v(x1, z0) + v(x1, z1) + v(x0, z0) + v(x1, z1) + v(x0, z1)


def patch(text, name, body):
    pattern = r'  <Object Name="%s"(.*?)>.*?</Object>' % re.escape(name)
    text, n = re.subn(pattern, lambda m: '  <Object Name="%s"%s>\n%s  </Object>' % (name, m.group(1), body),
                      text, flags=re.S)
    if n != 1:
        sys.exit(name + " not found")
    return text


def main():
    with open(SET, "w", encoding="utf-8") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
    subprocess.check_call([sys.executable, os.path.join(ROOT, "tools", "gen_art.py"), SET, "--out", OUT])
    path = os.path.join(OUT, "Vm_ticket_01.QELM")
    text = open(path, encoding="utf-8").read()
    text = patch(text, "ticket_bar_back", quad(-BAR_W / 2, BAR_W / 2, BAR_Z - 7, BAR_Z + 7))
    text = patch(text, "ticket_bar_fill", quad(-FILL_W / 2, FILL_W / 2, BAR_Z - 5, BAR_Z + 5))
    # The mask's origin is its right end, 55 right of and 55 below the card centre.
    text = patch(text, "ticket_bar_pruning", quad(-MASK_W, 0, BAR_Z + 55 - 6, BAR_Z + 55 + 6))
    open(path, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
