#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The character image catalogues and their parts' pictures.

    /usr/bin/python3 tools/gen_pers_image.py [--root FOLDER]

Writes Data/Velmo/XMLs/PersImageStuff.xml, PersImageAccessoriesStuff.xml,
PersImageClothesStuff.xml, the parts' pictures Data/Models/pers_<part>_fill.png and
pers_<part>_line.png (tools/art/pers_parts.py and pers_clothes.py, Pillow) and the art set tools/art/PersImage.json;
then run
    python3 tools/gen_art.py tools/art/PersImage.json --out Data/Models
Every part is a colour quad whose picture's alpha is the part's shape (tinted by the game: skin,
eyes, lips, hair, a garment's colour) under a model of the same size with the outline, the shading
and the details, placed on the figure by its offset from the figure's point; the quads' depth (y)
gives the drawing order. Bodies 1-6 differ in build; heads, hair, eyes and lips in shape.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import pers_clothes  # noqa: E402
import pers_gender  # noqa: E402
import pers_parts  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODEL_FILE = "Vm_pers_image_01.QELM"

BODY_LOOKS = [11, 33, 55, 66]           # wear the clothes of body types 1, 3, 5, 6
BODY_OF_LOOK = {11: 1, 33: 3, 55: 5, 66: 6}
BODY_TYPES = [1, 2, 3, 4, 5, 6]
HEAD_TYPES = list(range(1, 21))         # every head shape wears every accessory
CHOICES = 20                            # heads, hair, faces and women's lips to choose from

# A figure is drawn at one point: the body's middle. The other parts sit on it.
HEAD_Z = 100


NECK_TOP = HEAD_Z - 14                 # every body's neck reaches under the lowest chin


def body_shape(item, neck_top=NECK_TOP):
    """Bodies 1-6: slim, broad, tall, heavy, short, long-legged; looks 11-66 are bodies 1-6 again.
    The quad runs from under the feet to under the chin."""
    w, h = BODY_SIZES[BODY_OF_LOOK.get(item, item)]
    top = max(h / 2.0, neck_top)
    return (w, top + h / 2.0 + 1), (0, (top - h / 2.0 - 1) / 2.0)


def head_shape(item):
    w = 40 + (item * 3) % 11                  # 40..50 wide
    h = 44 + (item * 5) % 9                   # 44..52 high
    return (w, h), (0, HEAD_Z)


def hair_shape(item):
    return (60 + (item * 5) % 7, 72), (0, HEAD_Z)


def face_shape(item):
    return (30, 18), (0, HEAD_Z + 3)


def lips_shape(item):
    return (14 + (item * 3) % 5, 8), (0, HEAD_Z - 12)


# group -> (item ids, shape, depth, picture); female-only groups are marked below
IMAGE_GROUPS = {
    5: (list(range(1, 7)) + BODY_LOOKS, body_shape, 200.0, "body"),
    6: (list(range(1, CHOICES + 1)), head_shape, 200.6, "head"),
    7: (list(range(1, CHOICES + 1)), hair_shape, 200.8, "hair"),
    8: (list(range(1, CHOICES + 1)), face_shape, 200.7, "eyes"),
    10: (list(range(1, CHOICES + 1)), lips_shape, 200.7, "lips"),
}
FEMALE_ONLY = {10}
# The male head over body 5 is drawn 32 to the right and 12 lower: his body and its clothes stand 32 to the
# right under it, and his neck ends 12 lower, so the head sits on it as on every other body.
MALE_SHIFT = {5: (32.0, -12.0)}
SKIRTS = {22003, 22005, 22008}           # trousers for him, a skirt for her

# The pieces the clothes store sells (tools/gen_clothes_store.py), and the record
# defaults x1000 (a bare body). Each piece is laid on the body it is made for:
# tops from the shoulders down, trousers from the waist, shoes at the feet.
ACCESSORY_IDS = [20001, 20002, 20003, 20004, 20005, 20006, 20011, 20012, 20015, 20019]
TOP_IDS = [21000, 21001, 21002, 21003, 21004, 21005, 21006, 21011, 21012, 21021, 21022]
PANTS_IDS = [22000] + list(range(22001, 22011))
SHOE_IDS = [23000] + list(range(23001, 23013))
BODY_SIZES = {1: (52, 150), 2: (72, 142), 3: (58, 170), 4: (86, 152), 5: (62, 128), 6: (54, 164)}


def top_shape(body, item):
    w, h = BODY_SIZES[body]
    top = h / 2.0 - 6
    length = 0.42 * h
    if item == 21004:
        length = 0.56 * h                       # a coat to the hips
    elif 21011 <= item <= 21020:
        length = 0.8 * h                        # long coats and dresses
    elif item in (21021, 21022):
        length = h - 4                          # to the feet
    width = w + 12 + (item % 3) * 4 + (8 if item >= 21011 else 0)
    if item == 21000:
        width, length = w + 4, 0.38 * h
    return (width, round(length, 1)), (0, round(top - length / 2.0, 1))


def pants_shape(body, item):
    w, h = BODY_SIZES[body]
    waist = h / 2.0 - 6 - 0.42 * h + 6
    bottom = -h / 2.0 + 10
    length = (waist - bottom) * (0.5 if item in (22002, 22009) else 1.0)
    width = w + 2 + (item % 2) * 4
    return (width, round(length, 1)), (0, round(waist - length / 2.0, 1))


def shoe_shape(body, item):
    w, h = BODY_SIZES[body]
    tall = 26 if item in (23003, 23004, 23007, 23010, 23012) else 14
    return (round(w * 0.9 + 8 + (item % 3) * 2, 1), tall), (0, round(-h / 2.0 + tall / 2.0 - 5, 1))


def accessory_shape(item):
    if item in (20002, 20011):
        return (36, 12), (0, HEAD_Z + 2)        # glasses over the eyes
    if item == 20019:
        return (34, 19), (0, HEAD_Z + 33)       # the crown
    if item in (20004, 20005, 20012, 20015):
        return (50, 12), (0, HEAD_Z + 19)       # bands, pins and turbans
    return (58, 22), (0, HEAD_Z + 28)           # hats and caps


def fitted_accessory_shape(head, item):
    """The accessory on one head shape: hats, bands and the crown sit on its top and take its width
    (drawn for head 1, 43 x 49); glasses stay over the eyes, which every head has at one place."""
    (qw, qh), (ox, oz) = accessory_shape(item)
    if item in (20002, 20011):
        return (qw, qh), (ox, oz)
    (hw, hh), _ = head_shape(head)
    return (round(qw * hw / 43.0, 1), qh), (ox, round(oz + (hh - 49) / 2.0, 1))


# clothing group -> (item ids, shape by body and id, depth, picture)
CLOTHES = {
    12: (TOP_IDS, top_shape, 200.3, pers_clothes.top),
    13: (PANTS_IDS, pants_shape, 200.2, pers_clothes.pants),
    14: (SHOE_IDS, shoe_shape, 200.4, pers_clothes.shoes),
}
ACCESSORY_DEPTH = 200.9


def part_objects(name, size, offset, depth, picture):
    return [
        {"name": "c_" + name, "position": [0, depth, 0], "size": list(size), "offset": list(offset),
         "texture": picture + "_fill.png"},
        {"name": name, "position": [0, depth + 0.01, 0], "size": list(size), "offset": list(offset),
         "texture": picture + "_line.png"},
    ]


def draw_image_part(kind, item, size, offset, neck_top=NECK_TOP):
    """The picture of a body or of a head's part (drawn in the head's frame)."""
    (w, h), z = size, offset[1] - HEAD_Z
    if kind == "body":
        body = BODY_OF_LOOK.get(item, item)
        return pers_parts.body(*BODY_SIZES[body], body, neck_top)
    if kind == "head":
        return pers_parts.head(item, w, h)
    draw = {"hair": pers_parts.hair, "eyes": pers_parts.face, "lips": pers_parts.lips}[kind]
    return draw(item, w, h, z)


def write_pictures(part, picture):
    fill, line = part.pictures()
    for suffix, data in (("_fill.png", fill), ("_line.png", line)):
        path = os.path.join(ROOT, "Data/Models", picture + suffix)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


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
    drawn = set()

    def picture(name, draw):
        if name not in drawn:
            write_pictures(draw(), name)
            drawn.add(name)
        return name

    def per_gender(name, entry):
        """One model for both genders, or one each (name_m, name_f) where they differ."""
        looks = {}
        for gender in both:
            looks.setdefault(entry(gender), []).append(gender)
        for (pic, dx, size, offset), genders in looks.items():
            yield (name if len(genders) == 2 else name + "_" + genders[0][0].lower()), pic, size, \
                (offset[0] + dx, offset[1]), tuple(genders)

    def image_entry(group, kind, item, gender):
        """A head part, or a body with its neck ending where that gender's head is drawn on it."""
        size, offset = IMAGE_GROUPS[group][1](item)
        if group != 5:
            return picture("pers_%s_%d" % (kind, item), lambda: draw_image_part(kind, item, size, offset)), 0.0, \
                size, offset
        dx, dz = MALE_SHIFT.get(item, (0.0, 0.0)) if gender == "Male" else (0.0, 0.0)
        neck = NECK_TOP + dz
        size, offset = body_shape(item, neck)
        key = "pers_body_%d" % BODY_OF_LOOK.get(item, item) + ("_neck%d" % neck if dz else "")
        return picture(key, lambda: draw_image_part(kind, item, size, offset, neck)), dx, size, offset

    for group, (ids, shape, depth, kind) in IMAGE_GROUPS.items():
        for item in ids:
            entry = lambda g: image_entry(group, kind, item, g)  # noqa: E731
            for name, pic, size, offset, genders in per_gender("pers_g%d_%d" % (group, item), entry):
                objects += part_objects(name, size, offset, depth, pic)
                genders = ("Female",) if group in FEMALE_ONLY else genders
                image.append((genders, "Part", name, [("GroupID", group), ("ItemID", item)]))
    for group, (ids, shape, depth, draw) in CLOTHES.items():
        for body in BODY_TYPES:
            for item in ids:
                size, offset = shape(body, item)
                # drawn once on body type 1 and stretched over the others
                (rw, rh), (_, rz) = shape(1, item)
                cloth = picture("pers_cloth_%d" % item, lambda: draw(item, rw, rh, rz))
                skirt = cloth
                if item in SKIRTS:
                    skirt = picture("pers_skirt_%d" % item, lambda: pers_clothes.skirt(item, rw, rh, rz))
                if group == 14 and (item in pers_clothes.BOOTS["Male"]) != (item in pers_clothes.BOOTS["Female"]):
                    # a boot for one gender, a low shoe for the other (the woman's own picture)
                    skirt = picture("pers_shoe_f_%d" % item, lambda: pers_clothes.shoes(item, rw, rh, rz, "Female"))

                def entry(gender):
                    if gender == "Female":
                        return skirt, 0.0, size, offset
                    return cloth, MALE_SHIFT.get(body, (0.0, 0.0))[0], size, offset

                for name, pic, size, offset, genders in per_gender("pers_b%d_%d" % (body, item), entry):
                    objects += part_objects(name, size, offset, depth, pic)
                    attrs = [("GroupID", group), ("BodyType", body), ("ItemID", item)]
                    clothes.append((genders, "Cloth", name, attrs))
    for head in HEAD_TYPES:
        for item in ACCESSORY_IDS:
            name = "pers_h%d_%d" % (head, item)
            # one picture a piece, drawn for head 1 and stretched over the others
            (rw, rh), (_, rz) = accessory_shape(item)
            pic = picture("pers_acc_%d" % item, lambda: pers_clothes.accessory(item, rw, rh, rz - HEAD_Z))
            size, offset = fitted_accessory_shape(head, item)
            objects += part_objects(name, size, offset, ACCESSORY_DEPTH, pic)
            accessories.append((both, "Accessory", name, [("HeadType", head), ("ItemID", item)]))

    # The gender window's buttons show the busts the parts make (not in tools/art/UserWindows.json).
    shapes = {"body": body_shape(1), "top": top_shape(1, 21001), "head": head_shape, "eyes": face_shape,
              "lips": lips_shape, "hair": hair_shape}
    for gender in ("female", "male"):
        path = os.path.join(ROOT, "Data/Models/uw_%s.png" % gender)
        with open(path, "wb") as f:
            f.write(pers_gender.button(gender, 220, 150, HEAD_Z, BODY_SIZES[1], shapes))

    xmls = "Data/Velmo/XMLs/"
    write(xmls + "PersImageStuff.xml", catalogue("PersImageStuff", image))
    # The clothes catalogue shares the image-part catalogue's root name.
    write(xmls + "PersImageClothesStuff.xml", catalogue("PersImageStuff", clothes))
    write(xmls + "PersImageAccessoriesStuff.xml", catalogue("PersImageAccessoriesStuff", accessories))
    # The plain fill and outline stay for a part a catalogue lists before it has its own pictures.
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
