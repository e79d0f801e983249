#!/usr/bin/env python3
"""The character image catalogues and their placeholder parts.

    python3 tools/gen_pers_image.py [--root FOLDER]

Writes Data/Velmo/XMLs/PersImageStuff.xml, PersImageAccessoriesStuff.xml,
PersImageClothesStuff.xml and the art set tools/art/PersImage.json; then run
    python3 tools/gen_art.py tools/art/PersImage.json --out Data/Models
Every part is a flat colour quad (tinted by the game) under an outline model
of the same size, placed on the figure by its offset from the figure's point;
the quads' depth (y) gives the drawing order. Bodies 1-6 and heads 1-20 carry
their number; bodies, heads, hair, faces and lips differ in shape.
"""
import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODEL_FILE = "Vm_pers_image_01.QELM"

BODY_LOOKS = [11, 33, 55, 66]           # wear the clothes of body types 1, 3, 5, 6
BODY_TYPES = [1, 2, 3, 4, 5, 6]
HEAD_TYPES = [1, 2]
CHOICES = 20                            # heads, hair, faces and women's lips to choose from

# A figure is drawn at one point: the body's middle. The other parts sit on it.
HEAD_Z = 100


def body_shape(item):
    """Bodies 1-6: slim, broad, tall, heavy, short, long-legged; the old looks are plain."""
    shapes = {1: (52, 150), 2: (72, 142), 3: (58, 170), 4: (86, 152), 5: (62, 128), 6: (54, 164)}
    return shapes.get(item, (60, 150)), (0, 0)


def head_shape(item):
    w = 36 + (item * 7) % 17                  # 36..52 wide
    h = 40 + (item * 5) % 15                  # 40..54 high
    return (w, h), (0, HEAD_Z)


def hair_shape(item):
    w = 40 + (item * 3) % 21                  # 40..60 wide
    h = 8 + (item * 11) % 27                  # 8..34 high: cropped to tall
    return (w, h), (0, HEAD_Z + 20 + h / 2.0 - 6)


def face_shape(item):
    return (14 + (item * 5) % 17, 4 + item % 7), (0, HEAD_Z + 4)


def lips_shape(item):
    return (10 + (item * 3) % 17, 3 + item % 5), (0, HEAD_Z - 12)


# group -> (item ids, shape, depth); female-only groups are marked below
IMAGE_GROUPS = {
    5: (list(range(1, 7)) + BODY_LOOKS, body_shape, 200.0),
    6: (list(range(1, CHOICES + 1)), head_shape, 200.6),
    7: (list(range(1, CHOICES + 1)), hair_shape, 200.8),
    8: (list(range(1, CHOICES + 1)), face_shape, 200.7),
    10: (list(range(1, CHOICES + 1)), lips_shape, 200.7),
}
FEMALE_ONLY = {10}
# Bodies and heads carry their number, so that the chooser's figures tell apart at a glance.
NUMBERED = {5, 6}
# clothing group -> (item ids, quad size, place on the body, depth): the record defaults x1000 first
CLOTHES = {
    12: ([21000, 21001, 21011, 21021, 21022], (64, 60), (0, 32), 200.3),
    13: ([22000, 22001, 22010], (56, 60), (0, -28), 200.2),
    14: ([23000, 23001, 23012], (60, 14), (0, -70), 200.4),
}
ACCESSORIES = ([20001, 20019], (30, 10), (0, HEAD_Z + 30), 200.9)


def part_objects(name, size, offset, depth, outline="pers_outline.png"):
    return [
        {"name": "c_" + name, "position": [0, depth, 0], "size": list(size), "offset": list(offset),
         "texture": "pers_fill.png"},
        {"name": name, "position": [0, depth + 0.01, 0], "size": list(size), "offset": list(offset),
         "texture": outline},
    ]


def number_texture(n):
    return {"file": "pers_num_%d.png" % n, "width": 64, "height": 64, "shape": "box", "fill": "00000000",
            "border": "FF202020", "label": str(n), "label_color": "FF404040", "scale": 2}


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
    for group, (ids, shape, depth) in IMAGE_GROUPS.items():
        for item in ids:
            name = "pers_g%d_%d" % (group, item)
            size, offset = shape(item)
            numbered = group in NUMBERED and item <= CHOICES
            objects += part_objects(name, size, offset, depth, "pers_num_%d.png" % item if numbered else "pers_outline.png")
            genders = ("Female",) if group in FEMALE_ONLY else both
            image.append((genders, "Part", name, [("GroupID", group), ("ItemID", item)]))
    for group, (ids, size, offset, depth) in CLOTHES.items():
        for body in BODY_TYPES:
            for item in ids:
                name = "pers_b%d_%d" % (body, item)
                objects += part_objects(name, size, offset, depth)
                clothes.append((both, "Cloth", name, [("GroupID", group), ("BodyType", body), ("ItemID", item)]))
    ids, size, offset, depth = ACCESSORIES
    for head in HEAD_TYPES:
        for item in ids:
            name = "pers_h%d_%d" % (head, item)
            objects += part_objects(name, size, offset, depth)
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
        ] + [number_texture(n) for n in range(1, CHOICES + 1)],
        "models": [{"file": MODEL_FILE, "objects": objects}],
    }
    write("tools/art/PersImage.json", json.dumps(art, indent=1) + "\n")


if __name__ == "__main__":
    main()
