#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Contact sheets for review: every offer picture of every catalogue (at its largest card size and at the
carousel's smallest, 0.7), then the pictures of the SECTIONS below, each with its name under it.

    /usr/bin/python3 tools/contact_sheet.py [--root .] [--out build/contact]

Writes <out>/offers_NN.png and <out>/<section>_NN.png, at most PER_SHEET pictures a sheet. An offer whose
picture cannot be found shows a red cross: the sheet is for eyes, the data test for proof.
"""
import argparse
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
from PIL import Image, ImageDraw  # noqa: E402

import style  # noqa: E402

COLS, PER_SHEET = 8, 64
CELL_W, CELL_H = 150, 132
DEFAULT_ICON_FILE = "Vm_ico_01.QELM"
SMALLEST = 0.7 * 64          # the carousel's smallest card scale times the icon's 64 units
# Further pictures by section: (section, glob under the tree root, names to leave out).
SECTIONS = [
    ("buildings", "Data/Models/Vm_city_b_*.png", r"_(dis|sel)\.png$"),
]


def textures(models_dir, model_file, cache={}):
    """Object name -> texture file of a model file."""
    if model_file not in cache:
        path = os.path.join(models_dir, model_file)
        cache[model_file] = {} if not os.path.exists(path) else {
            o.get("Name"): o.get("Texture") for o in ET.parse(path).getroot() if o.get("Texture")}
    return cache[model_file]


def texts(root):
    out = {}
    for t in ET.parse(os.path.join(root, "DataLoc", "Texts", "Texts.xml")).getroot().iter("Text"):
        out[t.get("Key")] = (t.text or "").strip()
    return out


def offers(root):
    """[(catalogue, offer name, picture path or None)] for every offer naming a picture."""
    models = os.path.join(root, "Data", "Models")
    words = texts(root)
    rows = []
    for path in sorted(glob.glob(os.path.join(root, "Data", "Velmo", "XMLs", "**", "*.xml"), recursive=True)):
        try:
            tree = ET.parse(path).getroot()
        except ET.ParseError:
            continue
        for e in tree.iter():
            if not e.get("IcoName"):
                continue
            tex = textures(models, e.get("IcoFile") or DEFAULT_ICON_FILE).get(e.get("IcoName"))
            label = words.get(e.get("Name"), e.get("Name"))
            rows.append((os.path.relpath(path, root).split("XMLs" + os.sep)[-1], label,
                         os.path.join(models, tex) if tex else None))
    return rows


def cell(img_path, name, small):
    c = Image.new("RGBA", (CELL_W, CELL_H), style.colour("panel"))
    d = ImageDraw.Draw(c)
    if img_path and os.path.exists(img_path):
        pic = Image.open(img_path).convert("RGBA")
        big = pic.copy()
        big.thumbnail((84, 84), Image.LANCZOS)
        c.alpha_composite(big, (6 + (84 - big.size[0]) // 2, 4 + (84 - big.size[1]) // 2))
        if small:
            s = pic.resize((round(SMALLEST), round(SMALLEST * pic.size[1] / pic.size[0])), Image.LANCZOS)
            c.alpha_composite(s, (96, 24))
    else:
        d.line((20, 10, 80, 80), fill=(220, 40, 40), width=5)
        d.line((80, 10, 20, 80), fill=(220, 40, 40), width=5)
    font = style.font("tiny", bold=False)
    words, line, lines = name.split(), "", []
    for w in words:
        trial = (line + " " + w).strip()
        if d.textlength(trial, font=font) > CELL_W - 8 and line:
            lines.append(line)
            line = w
        else:
            line = trial
    lines.append(line)
    for i, t in enumerate(lines[:3]):
        d.text((4, 92 + 12 * i), t, font=font, fill=style.colour("text"))
    return c


def sheets(cells, out, stem):
    written = []
    for n in range(0, len(cells), PER_SHEET):
        part = cells[n:n + PER_SHEET]
        rows = (len(part) + COLS - 1) // COLS
        sheet = Image.new("RGBA", (COLS * CELL_W, rows * CELL_H), style.colour("shadow"))
        for i, c in enumerate(part):
            sheet.alpha_composite(c, ((i % COLS) * CELL_W, (i // COLS) * CELL_H))
        path = os.path.join(out, "%s_%02d.png" % (stem, n // PER_SHEET + 1))
        sheet.convert("RGB").save(path, optimize=True)
        written.append(path)
    return written


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=".")
    ap.add_argument("--out", default=os.path.join("build", "contact"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rows = offers(args.root)
    written = sheets([cell(p, "%s: %s" % (os.path.splitext(os.path.basename(cat))[0], name), True)
                      for cat, name, p in rows], args.out, "offers")
    for section, pattern, leave_out in SECTIONS:
        paths = [p for p in sorted(glob.glob(os.path.join(args.root, pattern))) if not re.search(leave_out, p)]
        written += sheets([cell(p, os.path.splitext(os.path.basename(p))[0], False) for p in paths], args.out, section)
    for p in written:
        print(p)


if __name__ == "__main__":
    main()
