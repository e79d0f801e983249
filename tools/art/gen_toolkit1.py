#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Toolkit art: runs gen_art.py on tools/art/Toolkit1.json into Data/Models, then
anchors the demo bar's pruning mask at its right end (its x scale must shrink
it toward the right, uncovering the fill from the left), which plain centred
quads cannot express.

    python3 tools/art/gen_toolkit1.py
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "Data", "Models")

subprocess.check_call([sys.executable, os.path.join(ROOT, "tools", "gen_art.py"),
                       os.path.join(ROOT, "tools", "art", "Toolkit1.json"), "--out", OUT])
path = os.path.join(OUT, "Vm_demo_bar_01.QELM")
text = open(path, encoding="utf-8").read()
w, h = 280.0, 18.0
verts = [(-w, -h / 2), (0, -h / 2), (0, h / 2), (-w, -h / 2), (0, h / 2), (-w, h / 2)]
body = "".join('    <V P="%g 0 %g" T="%g %g"/>\n' % (x, z, (x + w) / w, 0.5 - z / h) for x, z in verts)
pruning = ('  <Object Name="bar_pruning" Position="140 202 -300" Color="FF303848">\n%s  </Object>' % body)
text, n = re.subn(r'  <Object Name="bar_pruning".*?</Object>', pruning, text, flags=re.S)
if n != 1:
    sys.exit("bar_pruning not found")
open(path, "w", encoding="utf-8").write(text)
