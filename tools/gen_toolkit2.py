#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Data of the colour window, the colourable objects, the baked animations and
the rain, written deterministically (standard library only):

    python3 tools/gen_toolkit2.py --root .

Writes under --root:
  Data/Models/Vm_hue_menu_01.QELM/.QELT, Vm_hue_menu_start_01.QELM   colour window widgets, cards, presets
  Data/Models/Vm_toolkit2_demo.QELM      a three-part sofa, an XAF card, a grid flag and its wave frames
  Data/Models/Vm_map_part_kaplya.tga     the rain drop (32-bit uncompressed TGA)
  Data/Velmo/Animations/Toolkit2/Vm_toolkit2_demo.xaf    XAF nodes demo_card, demo_flag, demo_flag_corner, demo_spin
  Data/Velmo/Animations/Toolkit2/Vm_toolkit2_demo.demo_spin.anim   the binary form of demo_spin
  Data/Velmo/Animations/Toolkit2/VertAnims.xml           the vertex-animation library (demo_wave)
Textures of the widgets come from tools/art/Toolkit2.json (tools/gen_art.py).
Widget meshes are authored around the object's origin so that the colour
window's curves, which set a widget's x or z, move the widget as a whole.
"""
import argparse
import math
import os
import struct

FPS = 30


def fmt(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def quad_vertices(cx, cz, w, h):
    x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - h / 2, cz + h / 2
    tl, tr = (x0, 0, z1, 0, 0), (x1, 0, z1, 1, 0)
    bl, br = (x0, 0, z0, 0, 1), (x1, 0, z0, 1, 1)
    return [tl, tr, bl, bl, tr, br]


def grid_vertices(w, h, nx, nz, lift):
    """A w x h grid in the x-z plane; lift(u, v) gives a y offset per corner."""
    def corner(i, j):
        u, v = i / nx, j / nz
        return (-w / 2 + u * w, lift(u, v), h / 2 - v * h, u, v)
    out = []
    for j in range(nz):
        for i in range(nx):
            tl, tr, bl, br = corner(i, j), corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)
            out += [tl, tr, bl, bl, tr, br]
    return out


def obj_xml(name, pos, verts, texture=None, color=None):
    attrs = 'Name="%s" Position="%s"' % (name, " ".join(fmt(c) for c in pos))
    if texture:
        attrs += ' Texture="%s"' % texture
    if color:
        attrs += ' Color="%s"' % color
    body = "".join('<V P="%s %s %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in verts)
    return "  <Object %s>%s</Object>\n" % (attrs, body)


def container(root, objects):
    return "<%s>\n%s</%s>\n" % (root, "".join(objects), root)


# Colour window widgets: (object, texture, origin, centre relative to the origin, size).
# Z-driven widgets have their origin z at 0, x-driven ones their origin x at the curve's end.
WIDGETS = [
    ("cw_back", "cw_back.png", (0, 199, 0), (0, 40), (520, 400)),
    ("cw_ok", "cw_ok.png", (-90, 200, 0), (0, -186), (160, 50)),   # above the card row
    ("cw_track_hue", "cw_track_hue.png", (0, 200, 0), (0, 130), (360, 16)),
    ("cw_track_sat", "cw_track_sat.png", (0, 200, 0), (0, 60), (360, 16)),
    ("cw_track_light", "cw_track_light.png", (0, 200, 0), (0, -10), (360, 16)),
    ("cw_thumb_hue", "cw_thumb.png", (0, 201, 0), (0, 130), (24, 44)),
    ("cw_thumb_sat", "cw_thumb.png", (0, 201, 0), (0, 60), (24, 44)),
    ("cw_thumb_light", "cw_thumb.png", (0, 201, 0), (0, -10), (24, 44)),
    ("cw_panel_down", "cw_panel_down.png", (0, 198, 0), (0, -320), (700, 120)),
    # Beside OK and the preset button: further right the stores' own buttons stand at the edge.
    ("cw_bback", "cw_back_button.png", (150, 200, -186), (0, 0), (120, 50)),
    # The backdrop of an article's own preview: its curve slides it in with the preview (which
    # stands at (-342, -102)), left of the sliders' panel and above the card row.
    ("cw_tickets", "cw_tickets.png", (0, 200, 0), (-352, -70), (190, 230)),
    # A stand for the taken card (which stands at the origin + (2, -4)) under its caption.
    ("cw_presets", "cw_presets.png", (300, 200, 250), (2, 16), (110, 200)),
]
TRIGGERS = [("cw_ok_T", "cw_ok"), ("cw_bback_T", "cw_bback")]

# Cards and preset buttons of the colour windows.
# The A models are the swatch faces the card paints in the swatch's colour, the K models
# their frames (clear inside), drawn over the faces.
CARD_OBJECTS = [
    # Swatches no taller than their spacing on the card (45 apart on the five-slot card's
    # three-colour column, 32 on the four-swatch card), every column inside the card's border.
    ("panel_kartochka_def", "hue_card.png", (-300, 200, 0), (110, 164)),
    ("color_preset_A_def", "hue_swatch.png", (-100, 200, -250), (56, 40)),
    ("color_preset_K_def", "hue_preset.png", (-100, 200, -250), (56, 40)),
    ("color_preset_A_down", "hue_swatch_down.png", (-100, 200, -250), (56, 40)),
    ("color_preset_K_down", "hue_preset_down.png", (-100, 200, -250), (56, 40)),
    ("color_preset2_A_def", "hue_swatch.png", (0, 200, -250), (48, 30)),
    ("color_preset2_K_def", "hue_preset.png", (0, 200, -250), (48, 30)),
    ("color_preset2_A_down", "hue_swatch_down.png", (0, 200, -250), (48, 30)),
    ("color_preset2_K_down", "hue_preset_down.png", (0, 200, -250), (48, 30)),
]
CARD_TRIGGERS = [("panel_kartochka_T", "panel_kartochka_def"), ("color_preset_K_T", "color_preset_K_def"),
                 ("color_preset2_K_T", "color_preset2_K_def")]
START_OBJECTS = ["color_preset2_A_def", "color_preset2_A_down", "color_preset_A_def", "color_preset_A_down"]


def hue_menu_files():
    objs, trig = [], []
    placed = {}
    for name, tex, origin, centre, size in WIDGETS:
        verts = quad_vertices(centre[0], centre[1], size[0], size[1])
        placed[name] = (origin, verts)
        objs.append(obj_xml(name, origin, verts, tex))
    cards = {}
    for name, tex, pos, size in CARD_OBJECTS:
        verts = quad_vertices(0, 0, size[0], size[1])
        cards[name] = (pos, verts, tex)
        objs.append(obj_xml(name, pos, verts, tex))
    for tname, src in TRIGGERS:
        origin, verts = placed[src]
        trig.append(obj_xml(tname, origin, verts))
    for tname, src in CARD_TRIGGERS:
        pos, verts, _ = cards[src]
        trig.append(obj_xml(tname, pos, verts))
    start = [obj_xml(n, cards[n][0], cards[n][1], cards[n][2]) for n in START_OBJECTS]
    return {"Vm_hue_menu_01.QELM": container("QELM", objs), "Vm_hue_menu_01.QELT": container("QELT", trig),
            "Vm_hue_menu_start_01.QELM": container("QELM", start)}


def wave(phase):
    return lambda u, v: 20.0 * math.sin(2 * math.pi * (u + phase)) * u


def demo_model():
    objs = [
        # The frame below, the tinted back and seat above it: the parts do not overlap.
        obj_xml("demo_sofa", (0, 200, 0), quad_vertices(0, -50, 220, 24), "demo_sofa.png"),
        obj_xml("c_demo_sofa", (0, 199, 0), quad_vertices(0, 25, 200, 70)),
        obj_xml("c2_demo_sofa", (0, 199, 0), quad_vertices(0, -25, 210, 26)),
        obj_xml("demo_sofa_shadow", (0, 201, 0), quad_vertices(0, -68, 240, 10), color="80000000"),
        obj_xml("demo_card", (0, 200, 0), quad_vertices(0, 0, 120, 120), "demo_card.png"),
        obj_xml("demo_flag", (0, 200, 0), grid_vertices(200, 100, 8, 4, lambda u, v: 0.0), "demo_flag.png"),
    ]
    # The wave frames lift the flag's vertices along z (y is the depth here).
    for k in range(4):
        verts = [(x, 0, z + y, u, v) for (x, y, z, u, v) in grid_vertices(200, 100, 8, 4, wave(k / 4))]
        objs.append(obj_xml("demo_wave_%d" % k, (0, 200, 0), verts, "demo_flag.png"))
    return container("QELM", objs)


def sample(pos, direction=(1, 0, 0), up=(0, 0, 1)):
    """An XAF "S" matrix: direction in 3 5 4, up in 6 8 7, position in 9 11 10."""
    n = [1, 0, 0, direction[0], direction[2], direction[1], up[0], up[2], up[1], pos[0], pos[2], pos[1]]
    return '<S v="%s"/>' % " ".join(fmt(c) for c in n)


def xaf():
    tpf = 160
    card = "".join(sample((-300 + 200 * i / 30, 200, 150)) for i in range(31))
    spin = "".join(sample((300, 200, 150), (math.cos(i / 10), 0, math.sin(i / 10)), (-math.sin(i / 10), 0, math.cos(i / 10)))
                   for i in range(31))
    flag = "".join(sample((300, 200, -150)) for _ in range(31))
    return """<?xml version="1.0" encoding="UTF-8"?>
<MaxAnimation>
  <SceneInfo frameRate="%d" ticksPerFrame="%d"/>
  <Node name="demo_card" parentNode="Scene Root">
    <Samples count="31">%s</Samples>
    <Controller name="Visibility" outOfRangeBefore="constant" outOfRangeAfter="constant">
      <Keys count="2"><Key t="0" v="1"/><Key t="%d" v="0.3"/></Keys></Controller>
    <Controller name="Scale" outOfRangeBefore="constant" outOfRangeAfter="constant">
      <Keys count="3"><K t="0" v="1 1 1"/><K t="%d" v="1.5 1 1.5"/><K t="%d" v="1 1 1"/></Keys></Controller>
    <Controller name="U Offset" outOfRangeBefore="constant" outOfRangeAfter="loop">
      <Keys count="2"><Key t="0" v="0"/><Key t="%d" v="1"/></Keys></Controller>
  </Node>
  <Node name="demo_flag" parentNode="Scene Root">
    <Samples count="31">%s</Samples>
  </Node>
  <Node name="demo_flag_corner" parentNode="Scene Root">
    <Samples count="31">%s</Samples>
    <Controller name="Vertex 0"><Keys count="2"><K t="0" v="-100 50 0"/><K t="%d" v="-100 90 0"/></Keys></Controller>
  </Node>
  <Node name="demo_spin" parentNode="Scene Root">
    <Samples count="31">%s</Samples>
  </Node>
</MaxAnimation>
""" % (FPS, tpf, card, 30 * tpf, 15 * tpf, 30 * tpf, 30 * tpf, flag, flag, 30 * tpf, spin)


def anim_binary():
    """demo_spin ready to use: the header, 64-byte records, no vertices."""
    frames = 31
    out = struct.pack("<iiiif", frames, FPS, 160, 0, (frames - 1) / FPS)
    for i in range(frames):
        a = i / 10
        out += struct.pack("<3f3f3f3ffIff", 300, 200, 150, math.cos(a), 0, math.sin(a), -math.sin(a), 0, math.cos(a), 1, 1, 1, 1.0, 0,
                           1.0, 1.0)
    return out + struct.pack("<i", 0)


def vert_anims():
    frames = "".join('<Frame Object="demo_wave_%d"/>' % k for k in range(4))
    return ("<VertexAnimations>\n  <Animation Name=\"demo_wave\" Model=\"Vm_toolkit2_demo.QELM\" FrameTime=\"0.15\">"
            "%s</Animation>\n</VertexAnimations>\n" % frames)


def rain_drop_tga(w=8, h=32):
    """A thin bright streak fading to the top."""
    hdr = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, w, h, 32, 8)
    px = bytearray()
    for y in range(h):            # top row first (descriptor bit 5 clear means bottom-up: flip)
        row_from_top = h - 1 - y
        for x in range(w):
            edge = 1.0 - abs((x + 0.5) - w / 2) / (w / 2)
            a = int(255 * edge * (1.0 - row_from_top / h) ** 0.5)
            px += bytes((255, 235, 220, a))
    return hdr + bytes(px)


def write(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    for name, text in hue_menu_files().items():
        write(args.root, "Data/Models/" + name, text)
    write(args.root, "Data/Models/Vm_toolkit2_demo.QELM", demo_model())
    write(args.root, "Data/Models/Vm_map_part_kaplya.tga", rain_drop_tga())
    anim = "Data/Velmo/Animations/Toolkit2/"
    write(args.root, anim + "Vm_toolkit2_demo.xaf", xaf())
    write(args.root, anim + "Vm_toolkit2_demo.demo_spin.anim", anim_binary())
    write(args.root, anim + "VertAnims.xml", vert_anims())


if __name__ == "__main__":
    main()
