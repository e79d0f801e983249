#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hint menu art: runs gen_art.py on tools/art/HintMenu.json into Data/Interface,
then adds the pointing arrow to HintMenu.QELM. The arrow's tip is the object's
origin and it points along -x, its body along +x: the hint menu puts the origin
on the point the hint is about and turns the body towards the box, which
centred quads cannot express.

    python3 tools/art/gen_hintmenu.py
"""
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "Data", "Interface")

subprocess.check_call([sys.executable, os.path.join(ROOT, "tools", "gen_art.py"),
                       os.path.join(ROOT, "tools", "art", "HintMenu.json"), "--out", OUT])
path = os.path.join(OUT, "HintMenu.QELM")
text = open(path, encoding="utf-8").read()
head, shaft = 26.0, 34.0            # lengths along x of the head and the shaft
half_head, half_shaft = 17.0, 7.0   # half widths along z
tris = [
    [(0, 0), (head, half_head), (head, -half_head)],
    [(head, half_shaft), (head + shaft, half_shaft), (head + shaft, -half_shaft)],
    [(head, half_shaft), (head + shaft, -half_shaft), (head, -half_shaft)],
]
body = "".join('    <V P="%g 0 %g" T="0 0"/>\n' % p for tri in tris for p in tri)
arrow = '  <Object Name="hint_arrow" Position="0 203 0" Color="FFFFD040">\n%s  </Object>\n' % body
if "hint_arrow" in text or "</QELM>" not in text:
    sys.exit("unexpected HintMenu.QELM")
open(path, "w", encoding="utf-8").write(text.replace("</QELM>", arrow + "</QELM>"))
