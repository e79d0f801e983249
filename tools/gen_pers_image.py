#!/usr/bin/env python3
"""The character image catalogues and their placeholder parts.

    python3 tools/gen_pers_image.py [--root FOLDER]

Writes Data/Velmo/XMLs/PersImageStuff.xml, PersImageAccessoriesStuff.xml,
PersImageClothesStuff.xml and the art set tools/art/PersImage.json; then run
    python3 tools/gen_art.py tools/art/PersImage.json --out Data/Models
Every part is a flat colour quad (tinted by the game) under an outline model
of the same size; the quads' depth (y) gives the drawing order.
"""
import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODEL_FILE = "Vm_pers_image_01.QELM"

BODY_LOOKS = [11, 33, 55, 66]           # wear the clothes of body types 1, 3, 5, 6
BODY_TYPES = [1, 3, 5, 6]
HEAD_TYPES = [1, 2]
# group -> (item ids, quad size, depth); female-only groups are marked below
IMAGE_GROUPS = {
    5: (BODY_LOOKS, (60, 150), 200.0),
    6: (HEAD_TYPES, (40, 44), 200.6),
    7: ([1, 2], (46, 20), 200.8),
    8: ([1], (16, 8), 200.7),
    10: ([1], (24, 6), 200.7),
}
FEMALE_ONLY = {10}
# clothing group -> (item ids, quad size, depth): the record defaults x1000 first
CLOTHES = {
    12: ([21000, 21001, 21011, 21021, 21022], (64, 60), 200.3),
    13: ([22000, 22001, 22010], (56, 60), 200.2),
    14: ([23000, 23001, 23012], (60, 14), 200.4),
}
ACCESSORIES = ([20001, 20019], (30, 10), 200.9)


def part_objects(name, size, depth):
    return [
        {"name": "c_" + name, "position": [0, depth, 0], "size": list(size), "texture": "pers_fill.png"},
        {"name": name, "position": [0, depth + 0.01, 0], "size": list(size), "texture": "pers_outline.png"},
    ]


def element(tag, name, attrs):
    text = " ".join('%s="%s"' % (k, v) for k, v in attrs)
    return '    <%s %s FileName="%s" ModelName="%s" ColorModelName="c_%s"/>' % (tag, text, MODEL_FILE, name, name)


def write(path, text):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def catalogue(root, parts):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<%s>" % root]
    for gender in ("Male", "Female"):
        out.append("  <%s>" % gender)
        out += [element(tag, name, attrs) for g, tag, name, attrs in parts if gender in g]
        out.append("  </%s>" % gender)
    out.append("</%s>" % root)
    return "\n".join(out) + "\n"


def main():
    global ROOT
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=ROOT, help="folder that receives Data/ and tools/art/")
    ROOT = parser.parse_args().root
    objects = []
    image, clothes, accessories = [], [], []
    both = ("Male", "Female")
    for group, (ids, size, depth) in IMAGE_GROUPS.items():
        for item in ids:
            name = "pers_g%d_%d" % (group, item)
            objects += part_objects(name, size, depth)
            genders = ("Female",) if group in FEMALE_ONLY else both
            image.append((genders, "Part", name, [("GroupID", group), ("ItemID", item)]))
    for group, (ids, size, depth) in CLOTHES.items():
        for body in BODY_TYPES:
            for item in ids:
                name = "pers_b%d_%d" % (body, item)
                objects += part_objects(name, size, depth)
                clothes.append((both, "Cloth", name, [("GroupID", group), ("BodyType", body), ("ItemID", item)]))
    ids, size, depth = ACCESSORIES
    for head in HEAD_TYPES:
        for item in ids:
            name = "pers_h%d_%d" % (head, item)
            objects += part_objects(name, size, depth)
            accessories.append((both, "Accessory", name, [("HeadType", head), ("ItemID", item)]))

    xmls = "Data/Velmo/XMLs/"
    write(xmls + "PersImageStuff.xml", catalogue("PersImageStuff", image))
    # The clothes catalogue shares the image-part catalogue's root name.
    write(xmls + "PersImageClothesStuff.xml", catalogue("PersImageStuff", clothes))
    write(xmls + "PersImageAccessoriesStuff.xml", catalogue("PersImageAccessoriesStuff", accessories))
    art = {
        "textures": [
            {"file": "pers_fill.png", "width": 32, "height": 32, "shape": "box", "fill": "FFFFFFFF", "border": "FFFFFFFF"},
            {"file": "pers_outline.png", "width": 32, "height": 32, "shape": "box", "fill": "00000000", "border": "FF202020"},
        ],
        "models": [{"file": MODEL_FILE, "objects": objects}],
    }
    write("tools/art/PersImage.json", json.dumps(art, indent=1) + "\n")


if __name__ == "__main__":
    main()
