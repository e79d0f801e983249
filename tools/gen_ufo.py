# SPDX-License-Identifier: GPL-3.0-or-later
"""The two UFO flights over the city map (imported by gen_city_art.py): the parts'
pictures and models for Vm_main_map.QELM and the baked flights
Data/Velmo/Animations/Map/Vm_map_anim_tarelka.xaf and Vm_map_anim_tarelka_2.xaf.

The first saucer comes in from the west, hovers over an islet, lifts the red
pepper statue ("perec", shown on the map until that flight) into itself and
leaves to the east; the second comes from the south-east and sets down the green
one ("perec_green", shown on the map once that flight is over). Each flight has
six parts: the saucer (the map drives the spinning frames of UFO.xml / UFO2.xml
with it), a glow under it, the light beam, the pepper and two rim lights. Part
origins are their centres; the keys place them (x, z on the map, depth 300 and up,
over everything else on the map).
"""
import math

FPS = 15
TPF = 160
SECONDS = 12.0
FRAMES = int(SECONDS * FPS) + 1
DEPTH = 300.0
RED_SPOT = (474.0, 60.0)      # on two islets off the beach (the ground shows them)
GREEN_SPOT = (474.0, -290.0)
HOVER = 70.0                  # the saucer hangs this far up the screen from its spot

# part suffix -> (size, picture name)
PARTS = [("anim_tarelka_01", (64, 32), "Vm_city_ufo_body.png"),
         ("tarelka_svet_01", (70, 26), "Vm_city_ufo_glow.png"),
         ("tarelka_svet_02", (44, 70), "Vm_city_ufo_beam.png"),
         ("anim_tarelka_obj_01", (14, 26), None),
         ("anim_tarelka_obj_02", (8, 8), "Vm_city_ufo_light.png"),
         ("anim_tarelka_obj_03", (8, 8), "Vm_city_ufo_light.png")]
PEPPERS = {"": ("perec", "Vm_city_pepper_red.png", RED_SPOT), "_2": ("perec_green", "Vm_city_pepper_green.png", GREEN_SPOT)}


def pictures(Picture, rgba):
    """The parts' pictures, drawn with gen_city_art's Picture."""
    body = Picture(64, 32)
    body.circle(32, 20, 12, rgba("FF9FD8F0"))
    body.rect(2, 14, 62, 26, rgba("FF6B7A8C"), radius=6)
    body.rect(6, 16, 58, 24, rgba("FFB8C4D0"), radius=4)
    glow = Picture(70, 26)
    for r, a in ((13, "40"), (10, "70"), (7, "A0")):
        glow.circle(35, 13, r, rgba(a + "FFF08A"))
    beam = Picture(44, 70)
    for i in range(70):
        half = 6 + 16 * i / 69.0
        beam.rect(int(22 - half), i, int(22 + half + 1), i + 1, rgba("70FFF6B0"))
    light = Picture(8, 8)
    light.circle(4, 4, 4, rgba("FFFFE45C"))
    out = {"Vm_city_ufo_body.png": body, "Vm_city_ufo_glow.png": glow, "Vm_city_ufo_beam.png": beam,
           "Vm_city_ufo_light.png": light}
    for colour, name in (("FFD62828", "Vm_city_pepper_red.png"), ("FF3FA34D", "Vm_city_pepper_green.png")):
        pepper = Picture(14, 26)
        pepper.rect(6, 0, 9, 6, rgba("FF2E7D32"))
        pepper.rect(1, 4, 13, 24, rgba(colour), radius=5)
        pepper.rect(4, 8, 6, 18, rgba("80FFFFFF"))
        out[name] = pepper
    return out


def objects(obj):
    """The twelve parts and the two peppers (models centred on their origin)."""
    out = []
    for group, (pepper, picture, spot) in PEPPERS.items():
        for name, size, texture in PARTS:
            o = obj(name + group, (0, 0), size, texture or picture)
            o["position"][1] = DEPTH
            out.append(o)
        out.append(obj(pepper, spot, (14, 26), picture))
    return out


def lerp(a, b, t):
    return a + (b - a) * t


def ease(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def saucer_path(start, spot, end):
    """Where the saucer is at second s: in (0-4 s), hovering (4-8 s), out (8-12 s)."""
    hover = (spot[0], spot[1] + HOVER)

    def at(s):
        if s < 4.0:
            t = ease(s / 4.0)
            return lerp(start[0], hover[0], t), lerp(start[1], hover[1], t) + 30 * math.sin(math.pi * t)
        if s < 8.0:
            return hover[0], hover[1] + 4 * math.sin((s - 4.0) * 3.0)
        t = ease((s - 8.0) / 4.0)
        return lerp(hover[0], end[0], t), lerp(hover[1], end[1], t) + 30 * math.sin(math.pi * t)
    return at


def fmt(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def sample(x, z, depth):
    # Direction (1, 0, 0) in numbers 3 5 4, up (0, 0, 1) in 6 8 7, position in 9 11 10.
    n = [1, 0, 0, 1, 0, 0, 0, 1, 0, x, z, depth]
    return '<S v="%s"/>' % " ".join(fmt(c) for c in n)


def node(name, place, alpha=None, scale=None):
    """place(s) -> (x, z, depth); alpha and scale: [(second, value)] keys."""
    samples = "".join(sample(*place(i / FPS)) for i in range(FRAMES))
    out = ['  <Node name="%s" parentNode="Scene Root">\n    <Samples count="%d">%s</Samples>\n' % (name, FRAMES, samples)]
    if alpha:
        keys = "".join('<Key t="%d" v="%s"/>' % (round(s * FPS) * TPF, fmt(v)) for s, v in alpha)
        out.append('    <Controller name="Visibility"><Keys count="%d">%s</Keys></Controller>\n' % (len(alpha), keys))
    if scale:
        keys = "".join('<K t="%d" v="%s %s 1"/>' % (round(s * FPS) * TPF, fmt(v), fmt(v)) for s, v in scale)
        out.append('    <Controller name="Scale"><Keys count="%d">%s</Keys></Controller>\n' % (len(scale), keys))
    out.append("  </Node>\n")
    return "".join(out)


def flight(group):
    """The XAF text of one flight."""
    _, _, spot = PEPPERS[group]
    lifts = group == ""   # the first saucer takes its pepper, the second brings one
    start, end = ((-640.0, 300.0), (640.0, 430.0)) if lifts else ((640.0, -460.0), (-640.0, 440.0))
    saucer = saucer_path(start, spot, end)
    ground = (spot[0], spot[1])

    def under(dz, depth):
        return lambda s: (saucer(s)[0], saucer(s)[1] + dz, depth)

    def pepper(s):
        # Rises into the saucer from 5 s to 7 s (or comes down from it), then rides with it.
        t = ease((s - 5.0) / 2.0)
        if not lifts:
            t = 1.0 - t
        if (lifts and s >= 7.0) or (not lifts and s < 5.0):
            x, z = saucer(s)
            return x, z - 4, DEPTH - 1
        return ground[0], lerp(ground[1], saucer(s)[1] - 4, t), DEPTH - 1

    parts = [
        node("anim_tarelka_01" + group, under(0, DEPTH + 2)),
        node("tarelka_svet_01" + group, under(-14, DEPTH + 1), alpha=[(0, 0.6), (4, 1.0), (8, 1.0), (12, 0.6)]),
        node("tarelka_svet_02" + group, under(-HOVER / 2 - 6, DEPTH),
             alpha=[(0, 0), (4.6, 0), (5.0, 0.85), (7.0, 0.85), (7.4, 0), (12, 0)]),
        node("anim_tarelka_obj_01" + group, pepper,
             alpha=[(0, 0), (4.9, 0), (5.0, 1), (7.0, 1), (7.1, 0), (12, 0)] if lifts else
             [(0, 0), (4.9, 0), (5.0, 1), (12, 1)],
             scale=[(0, 1), (5.0, 1), (7.0, 0.4), (12, 0.4)] if lifts else [(0, 0.4), (5.0, 0.4), (7.0, 1), (12, 1)]),
        node("anim_tarelka_obj_02" + group, lambda s: (saucer(s)[0] - 20, saucer(s)[1] - 4, DEPTH + 3),
             alpha=[(i * 0.5, (i % 2) * 1.0) for i in range(25)]),
        node("anim_tarelka_obj_03" + group, lambda s: (saucer(s)[0] + 20, saucer(s)[1] - 4, DEPTH + 3),
             alpha=[(i * 0.5, ((i + 1) % 2) * 1.0) for i in range(25)]),
    ]
    if lifts:
        # Until the pepper is lifted it stands where the statue stood.
        parts[3] = parts[3].replace('<Key t="0" v="0"/><Key t="%d" v="0"/>' % (round(4.9 * FPS) * TPF),
                                    '<Key t="0" v="1"/><Key t="%d" v="1"/>' % (round(4.9 * FPS) * TPF))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<MaxAnimation>\n  <SceneInfo frameRate="%d" ticksPerFrame="%d"/>\n'
            % (FPS, TPF) + "".join(parts) + "</MaxAnimation>\n")


def flights():
    """File name under Data/Velmo/Animations/Map -> XAF text."""
    return {"Vm_map_anim_tarelka.xaf": flight(""), "Vm_map_anim_tarelka_2.xaf": flight("_2")}
