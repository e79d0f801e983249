#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 24 location scenes behind the place screens, written deterministically
(standard library only):

    python3 tools/gen_locations.py --root .

For each location NN (01..24) it writes:
  Data/Velmo/XMLs/LocationBackStatObjXMLs/Location_NN.xml       the static layers, clouds and vertex figures
  Data/Velmo/XMLs/LocationBackStatObjXMLs/XAF_Location_NN.xml   the idle animation nodes
  Data/Velmo/Animations/LocationBackAnimations/Vm_loc_back_NN_01.xaf   their key frames
  Data/Models/Vm_loc_back_NN_01.QELM and the textures loc_NN_*.png
and once the vertex-animation library LocationVertAnims.xml (flags, a screen).

Every scene is the place furnished for what it is (tools/art/interiors.py): the
back wall with what stands against it, the floor, a sign with the place's name,
a piece in the foreground on each side and at least one idle figure that moves
now and then. Outdoor places have drifting clouds; the stadium and the yacht
club wave flags; the electronics store shows a flickering screen that moves.
The layers lie below the interface plane (y 100..150) and are drawn lowest first.
"""
import argparse
import math
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import gen_art  # noqa: E402
import interiors  # noqa: E402  (tools/art, on the path through gen_art: pycairo)
from vector_paint import Painter  # noqa: E402
from gen_toolkit2 import container, fmt, grid_vertices, obj_xml, quad_vertices, sample  # noqa: E402

FPS, TPF, FRAMES = 30, 160, 31
LIBRARY = "Data\\Velmo\\Animations\\LocationBackAnimations\\LocationVertAnims.xml"

# Location number -> (sign, wall, floor, props, outdoor). Numbers follow the place types' scene table;
# each sign reads as the building's sign on the map (tools/art/buildings.py).
SCENES = {
    1: ("PET SHOP", "FF8FB98B", "FF6D4C41", "FFF9A825", False),
    2: ("DOLPHINARIUM", "FF81D4FA", "FF0277BD", "FF4DD0E1", True),
    3: ("CITY HALL", "FFB0BEC5", "FF546E7A", "FF8D6E63", False),
    4: ("UNIVERSITY", "FFC5CAE9", "FF3949AB", "FF795548", False),
    5: ("BANK", "FFE6D6A8", "FF8D6E63", "FFB8860B", False),
    6: ("OFFICE", "FFCFD8DC", "FF607D8B", "FF455A64", False),
    7: ("GROCERY", "FFDCEDC8", "FF558B2F", "FFFFB74D", False),
    8: ("FURNITURE", "FFD7CCC8", "FF6D4C41", "FFA1887F", False),
    9: ("FILM STUDIO", "FF5D4037", "FF3E2723", "FFFFD54F", False),
    10: ("STADIUM", "FF90CAF9", "FF43A047", "FFEEEEEE", True),
    11: ("JEWELLER", "FFE1BEE7", "FF6A1B9A", "FFFFD700", False),
    12: ("GIFT SHOP", "FFB2EBF2", "FF00838F", "FFFF8A65", False),
    13: ("DISCO", "FF311B92", "FF1A1A2E", "FFE040FB", False),
    14: ("ELECTRONICS", "FFCFD8DC", "FF37474F", "FF90A4AE", False),
    15: ("YACHT CLUB", "FF81D4FA", "FF01579B", "FFFFFFFF", True),
    16: ("CAR SHOWROOM", "FFECEFF1", "FF455A64", "FFE53935", False),
    17: ("AQUA PARK", "FFB3E5FC", "FF29B6F6", "FFFFEB3B", True),
    18: ("OCEAN LINER", "FF90CAF9", "FF1A237E", "FFFAFAFA", True),
    19: ("AERO CLUB", "FF81D4FA", "FF7CB342", "FFFF7043", True),
    20: ("COLLEGE", "FFD1C4E9", "FF283593", "FF8D6E63", False),
    21: ("RESTAURANT", "FFFFCDD2", "FF8E2424", "FFFFFFFF", False),
    22: ("CAFE", "FFFFE0B2", "FFEF6C00", "FF8D6E63", False),
    23: ("CIRCUS", "FFFFCC80", "FFD84315", "FFFFEB3B", False),
    24: ("GALLERY", "FFEFEBE9", "FF5D4037", "FFBCAAA4", False),
}

# Idle figures with sounds of their own (the game's scene sound table), flying across or passing by.
NAMED_NODES = {
    6: [("back_06_samolet_01", "fly", 250), ("back_06_samolet_02", "fly_back", 200)],
    16: [("back_16_object_04", "pass", -150)],
    18: [("back_18_objekt_07", "bob", 160), ("back_18_objekt_01", "fly", 260)],
    19: [("back_19_object_02", "fly", 250), ("back_19_object_03", "fly_back", 190)],
    23: [("Vm_back_23_08", "hop", -40)],
}
FLAGS = {10: -110.0, 15: None}   # JustVertObj scenes: the stadium's flag is moved down (PositionZ)


def nn(n):
    return "%02d" % n


def textures(n):
    """The scene's own pictures, drawn at the size they are shown (the floor at half): name -> PNG bytes."""
    sign, _, floor, _, _ = SCENES[n]
    k = "loc_%s_" % nn(n)
    return {
        k + "wall.png": interiors.backdrop(n).png(colours=BACKDROP_COLOURS),
        k + "floor.png": interiors.floor(n).png(colours=BACKDROP_COLOURS),
        k + "sign.png": sign_picture(sign, floor).png(colours=BACKDROP_COLOURS),
        k + "prop_left.png": interiors.prop(n, "left").png(colours=BACKDROP_COLOURS),
        k + "prop_right.png": interiors.prop(n, "right").png(colours=BACKDROP_COLOURS),
        k + "idle.png": interiors.idle(n).png(colours=BACKDROP_COLOURS),
    }


BACKDROP_COLOURS = 192   # palette PNGs: the flat vector rooms fit, at a fraction of the bytes


def sign_picture(text, plate):
    """The place's name on a plate in the scene's floor colour, light from the top-left."""
    p = Painter(300, 56, 1.0)
    p.shadow([(6, 6), (294, 6), (294, 50), (6, 50)], 3, 3)
    p.box(4, 4, 292, 48, tuple(int(plate[i:i + 2], 16) for i in (2, 4, 6)), 10)
    p.box(12, 10, 284, 42, None, 7, width=1.2)
    p.text(text, 148, 26, 26, "white", max_width=256)
    return p


SHARED_TEXTURES = [
    {"file": "loc_cloud.png", "width": 64, "height": 32, "shape": "knob", "fill": "F0FFFFFF", "border": "F0FFFFFF"},
    {"file": "loc_screen.png", "width": 64, "height": 48, "shape": "box", "fill": "FF263238", "border": "FF90CAF9"},
]


def path_of(kind, z):
    """31 positions of an idle figure: across the sky, back, passing low, bobbing or hopping in place."""
    out = []
    for i in range(FRAMES):
        f = i / (FRAMES - 1)
        if kind == "fly":
            out.append((-620 + 1240 * f, 130, z + 20 * math.sin(3 * f)))
        elif kind == "fly_back":
            out.append((620 - 1240 * f, 130, z))
        elif kind == "pass":
            out.append((-620 + 1240 * f, 140, z))
        elif kind == "hop":
            out.append((300, 140, z + 60 * math.sin(math.pi * f)))
        else:   # bob
            out.append((-300, 135, z + 15 * math.sin(2 * math.pi * f)))
    return out


def nodes(n):
    """(node name, positions, keep still between plays?) of a scene's idle figures."""
    out = [("back_%s_idle" % nn(n), path_of("bob", 120), n % 3 == 0)]
    for name, kind, z in NAMED_NODES.get(n, []):
        out.append((name, path_of(kind, z), False))
    if n == 14:
        out.append(("back_14_move", [(300 - 40 * math.sin(2 * math.pi * i / (FRAMES - 1)), 145, 20)
                                     for i in range(FRAMES)], False))
    return out


def xaf(n):
    body = []
    for name, positions, _ in nodes(n):
        samples = "".join(sample(p) for p in positions)
        body.append('  <Node name="%s" parentNode="Scene Root">\n    <Samples count="%d">%s</Samples>\n  </Node>\n'
                    % (name, len(positions), samples))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<MaxAnimation>\n  <SceneInfo frameRate="%d" ticksPerFrame="%d"/>\n'
            '%s</MaxAnimation>\n' % (FPS, TPF, "".join(body)))


def scene_file(n):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The idle figures of location %s (%s); their keys are in Vm_loc_back_%s_01.xaf. -->'
             % (nn(n), SCENES[n][0].lower(), nn(n)),
             '<MaxAnimation>', '  <SceneInfo fileName="C:\\Scenes\\Locations\\Vm_loc_back_%s_01.max"/>' % nn(n)]
    for name, _, still in nodes(n):
        if name == "back_14_move":
            continue   # moves the screen figure, not an idle node of its own
        lines.append('  <Node name="%s"%s/>' % (name, ' DontRandomaze="1"' if still else ""))
    return "\n".join(lines + ["</MaxAnimation>", ""])


def stat_file(n):
    m = "Vm_loc_back_%s_01.QELM" % nn(n)
    k = "back_%s_" % nn(n)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Location %s (%s): the backdrop of the place screen. -->' % (nn(n), SCENES[n][0].lower()),
             '<LocationBackStatObjs FileName="%s">' % m]
    for part in ("wall", "floor", "sign", "prop_left", "prop_right"):
        lines.append('  <StatObj Name="%s%s"/>' % (k, part))
    if SCENES[n][4]:
        for i in range(2):
            lines.append('  <Cloud FileName="%s" Name="%scloud_%d"/>' % (m, k, i))
    if n in FLAGS:
        z = FLAGS[n]
        lines.append('  <JustVertObj XMLFile="%s" Name="loc_flag_%s"%s/>'
                     % (LIBRARY, nn(n), ' PositionZ="%s"' % fmt(z) if z is not None else ""))
    if n == 14:
        lines.append('  <VertXAFAnimObj XAFFile="Data\\Velmo\\Animations\\LocationBackAnimations\\Vm_loc_back_14_01.xaf"'
                     ' XAFAnimName="back_14_move" XMLVertAnimFile="%s" VertAnimName="loc_screen_14"/>' % LIBRARY)
    return "\n".join(lines + ["</LocationBackStatObjs>", ""])


def flag_wave(phase):
    return lambda u, v: 12.0 * math.sin(2 * math.pi * (u + phase)) * u


def model(n):
    k, t = "back_%s_" % nn(n), "loc_%s_" % nn(n)
    objs = [
        obj_xml(k + "wall", (0, 100, 0), quad_vertices(0, 0, 1024, 768), t + "wall.png"),
        obj_xml(k + "floor", (0, 101, -254), quad_vertices(0, 0, 1024, 260), t + "floor.png"),
        obj_xml(k + "sign", (0, 110, 220), quad_vertices(0, 0, 300, 56), t + "sign.png"),
        obj_xml(k + "prop_left", (-390, 111, -70), quad_vertices(0, 0, 150, 160), t + "prop_left.png"),
        obj_xml(k + "prop_right", (390, 111, -70), quad_vertices(0, 0, 150, 160), t + "prop_right.png"),
    ]
    kinds = {name: kind for name, kind, _ in NAMED_NODES.get(n, [])}
    for name, _, _ in nodes(n):
        if name == "back_14_move":
            continue
        kind = kinds.get(name)
        if kind in ("fly", "fly_back"):
            texture, size = "loc_plane.png", (96, 36)
        elif kind == "pass":
            texture, size = "loc_car.png", (96, 36)   # a car driving past the showroom
        else:
            texture, size = t + "idle.png", (48, 48)
        objs.append(obj_xml(name, (0, 130, 0), quad_vertices(0, 0, *size), texture))
    if SCENES[n][4]:
        for i in range(2):
            objs.append(obj_xml(k + "cloud_%d" % i, (-300 + 520 * i, 105, 300 - 40 * i),
                                quad_vertices(0, 0, 180, 70), "loc_cloud.png"))
    if n in FLAGS:
        for f in range(4):
            verts = [(x, 0, z + y, u, v) for (x, y, z, u, v) in grid_vertices(120, 60, 6, 3, flag_wave(f / 4))]
            objs.append(obj_xml("loc_flag_%s_%d" % (nn(n), f), (260, 115, 120), verts, "loc_flag.png"))
    if n == 14:
        objs.append(obj_xml("back_14", (300, 140, 20), quad_vertices(0, 0, 160, 110), "loc_screen.png"))
        for f in range(3):
            objs.append(obj_xml("back_14_screen_%d" % f, (300, 140, 20), quad_vertices(0, 0, 160 - 6 * f, 110 - 4 * f),
                                "loc_screen.png"))
    return container("QELM", objs)


def library():
    anims = []
    for n in sorted(FLAGS):
        frames = "".join('<Frame Object="loc_flag_%s_%d"/>' % (nn(n), f) for f in range(4))
        anims.append('  <Animation Name="loc_flag_%s" Model="Vm_loc_back_%s_01.QELM" FrameTime="0.2">%s</Animation>\n'
                     % (nn(n), nn(n), frames))
    frames = "".join('<Frame Object="back_14_screen_%d"/>' % f for f in (0, 1, 2, 1))
    anims.append('  <Animation Name="loc_screen_14" Model="Vm_loc_back_14_01.QELM" FrameTime="0.1">%s</Animation>\n'
                 % frames)
    return '<?xml version="1.0" encoding="UTF-8"?>\n<VertexAnimations>\n%s</VertexAnimations>\n' % "".join(anims)


def write(root, rel, data, binary=False):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if binary else "w") as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    root = ap.parse_args().root
    xmls = "Data/Velmo/XMLs/LocationBackStatObjXMLs/"
    anims = "Data/Velmo/Animations/LocationBackAnimations/"
    pictures = {t["file"]: gen_art.draw_texture(t) for t in SHARED_TEXTURES}
    pictures["loc_plane.png"] = interiors.plane().png(colours=BACKDROP_COLOURS)
    pictures["loc_flag.png"] = interiors.flag().png(colours=BACKDROP_COLOURS)
    pictures["loc_car.png"] = interiors.car().png(colours=BACKDROP_COLOURS)
    for n in SCENES:
        pictures.update(textures(n))
        write(root, xmls + "Location_%s.xml" % nn(n), stat_file(n))
        write(root, xmls + "XAF_Location_%s.xml" % nn(n), scene_file(n))
        write(root, anims + "Vm_loc_back_%s_01.xaf" % nn(n), xaf(n))
        write(root, "Data/Models/Vm_loc_back_%s_01.QELM" % nn(n), model(n))
    write(root, anims + "LocationVertAnims.xml", library())
    for name, data in sorted(pictures.items()):
        write(root, "Data/Models/" + name, data, binary=True)


if __name__ == "__main__":
    main()
