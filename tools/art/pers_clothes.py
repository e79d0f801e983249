# SPDX-License-Identifier: GPL-3.0-or-later
"""The character's clothes and accessories as pictures (see pers_parts.py for the body and the head).

Garments are drawn on the reference body in the figure's frame and stretched over the other bodies' quads;
accessories in the head's frame.
"""
from pers_draw import INK, Part
from pers_parts import BODY_PX, HEAD_PX, body_frame

REF_BODY = (52, 150, 1)       # body type 1: the garments are drawn on it and stretched over the others
SHORT_SLEEVES = {21000, 21001, 21002}
WIDE_SLEEVES = {21021}
BUTTONED = {21002, 21004, 21011, 21012, 21022}


def _ref():
    w, h, kind = REF_BODY
    return w, h, body_frame(w, h, kind)


def top(item, qw, qh, cz):
    """A top, coat or robe: a torso with sleeves over the arms, a neckline the neck shows through."""
    w, h, g = _ref()
    part = Part(qw, qh, BODY_PX, cz=cz)
    m = part.mask
    upper, lower = cz + qh / 2.0 - 1.0, cz - qh / 2.0 + 1.0
    sh, arm = g["shoulder"], g["arm"]
    hem = g["hip"] + 3.0
    if lower < g["hip_z"] - 6:                           # coats and dresses flare below the hips
        hem = min(qw / 2.0 - 1.5, g["hip"] + 3.0 + 0.12 * (g["hip_z"] - lower))
    part.poly(m, [(-sh - 1.5, upper - 2), (sh + 1.5, upper - 2), (g["waist"] + 2.5, g["waist_z"]), (hem, lower),
                  (-hem, lower), (-g["waist"] - 2.5, g["waist_z"])])
    part.rrect(m, -sh - 2.5, g["shoulder_z"] - 9, sh + 2.5, upper, 11)
    sleeve_end = g["shoulder_z"] - 15 if item in SHORT_SLEEVES else g["hand_z"] + 4.5
    radius = arm + (4.5 if item in WIDE_SLEEVES else 1.8)
    for s in (-1, 1):
        part.capsule(m, (s * (g["arm_x"] - 1.5), g["shoulder_z"] - 1), (s * (g["arm_x"] + 0.3), sleeve_end), radius)
    neck = g["neck"] + 2.0
    if item in (21002, 21004, 21011, 21012, 21021, 21022):          # a V neck
        part.poly(m, [(-neck, upper + 2), (neck, upper + 2), (0, upper - 12)], fill=0)
    else:
        part.ellipse(m, 0, upper + 1.5, neck, 5.5, fill=0)
    part.shade(depth=3.0, strength=80)
    soft = INK[:3] + (140,)
    for s in (-1, 1):                                   # cuffs, the sleeve's inner seam and the armhole
        cuff = sleeve_end + 1.5
        part.stroke([(s * (g["arm_x"] - radius + 0.8), cuff), (s * (g["arm_x"] + radius - 0.2), cuff)], 0.8, soft)
        inner = g["arm_x"] - radius + 1.2
        part.stroke([(s * (inner - 1.6), g["shoulder_z"] - 9), (s * (inner + 0.3), sleeve_end + 0.5)], 1.0,
                    INK[:3] + (190,))
        part.arc(s * (g["arm_x"] - 0.5), g["shoulder_z"] - 2.5, radius - 0.8, 7, 90 if s < 0 else 180,
                 180 if s < 0 else 270, 0.8, soft)
    if item in BUTTONED:
        part.stroke([(0, upper - 12), (0, lower + 1)], 0.8, soft)
        for k in range(4 if lower < g["hip_z"] else 3):
            part.dot(1.8, upper - 16 - k * 9, 1.1, colour=INK[:3] + (170,))
    if item == 21002 or item == 21004:                  # collar
        for s in (-1, 1):
            part.poly(part.lines, [(s * 1, upper - 11), (s * neck, upper + 0.5), (s * (neck + 4), upper - 4)],
                      fill=(255, 255, 255, 70))
            part.stroke([(s * 1, upper - 11), (s * neck, upper + 0.5), (s * (neck + 4), upper - 4)], 0.7, soft,
                        closed=True)
    if item == 21003:                                    # hood and pocket
        part.arc(0, upper - 1, neck + 5, 6, 180, 360, 1.0, soft)
        wz = g["waist_z"]
        part.stroke([(-9, wz - 6), (-7, wz + 2), (7, wz + 2), (9, wz - 6)], 0.8, soft)
        for s in (-1, 1):
            part.stroke([(s * 2.5, upper - 5), (s * 3, upper - 13)], 0.7, soft)
    if item == 21005:                                    # denim: opening and chest pockets
        part.stroke([(0, upper - 4), (0, lower + 1)], 0.9, soft)
        for s in (-1, 1):
            part.stroke([(s * 3.5, upper - 15), (s * 10, upper - 15), (s * 10, upper - 21), (s * 3.5, upper - 21)], 0.7,
                        soft, closed=True)
    if item == 21006:                                    # sweater: ribbed hem and a zigzag
        part.stroke([(-hem + 1, lower + 3), (hem - 1, lower + 3)], 0.8, soft)
        zig = [(-12 + k * 3, upper - 20 + (k % 2) * 3) for k in range(9)]
        part.stroke(zig, 1.0, (255, 255, 255, 120))
    if item in (21004, 21011, 21012, 21021):             # a belt at the waist
        belt = g["waist_z"] - 1
        part.stroke([(-g["waist"] - 2, belt), (g["waist"] + 2, belt)], 1.6 if item == 21021 else 1.0, soft)
    if item == 21021:                                    # the kimono's wrap
        part.stroke([(-neck, upper), (neck * 0.6, g["waist_z"])], 0.9, soft)
    part.outline(1.3)
    return part


def pants(item, qw, qh, cz):
    """Trousers (or shorts): a waistband and two legs over the body's."""
    w, h, g = _ref()
    part = Part(qw, qh, BODY_PX, cz=cz)
    m = part.mask
    upper, lower = cz + qh / 2.0 - 1.0, cz - qh / 2.0 + 1.0
    wide = {22007: 2.5, 22009: 3.0, 22002: 1.5}.get(item, 0.0)
    leg = g["leg"] + 1.8
    hip = g["hip"] + 2.0
    part.rrect(m, -hip, g["hip_z"] - 10, hip, upper, 3)
    part.poly(m, [(-hip, g["hip_z"] - 2), (hip, g["hip_z"] - 2), (g["leg_x"] + leg, g["hip_z"] - 12),
                  (-g["leg_x"] - leg, g["hip_z"] - 12)])
    for s in (-1, 1):
        x = s * g["leg_x"]
        thigh = g["hip_z"] - 4
        part.poly(m, [(x - leg, thigh), (x + leg, thigh), (x + leg + wide, lower), (x - leg - wide, lower)])
    part.shade(depth=3.0, strength=80)
    soft = INK[:3] + (140,)
    part.stroke([(-hip + 0.5, upper - 3), (hip - 0.5, upper - 3)], 0.8, soft)     # waistband
    part.stroke([(0, upper - 3), (0, g["hip_z"] - 9)], 0.7, soft)                  # fly
    for s in (-1, 1):
        x = s * g["leg_x"]
        if item in (22001, 22003, 22010):                                          # pockets
            part.stroke([(s * (hip - 5), upper - 3), (s * (hip - 1), upper - 9)], 0.7, soft)
        if item == 22003:
            part.stroke([(x + s * (leg - 4), g["hip_z"] - 20), (x + s * leg, g["hip_z"] - 20),
                         (x + s * leg, g["hip_z"] - 28), (x + s * (leg - 4), g["hip_z"] - 28)], 0.7, soft, closed=True)
        if item in (22005, 22008) and lower < g["hip_z"] - 30:                      # elastic cuffs
            part.stroke([(x - leg - wide + 0.5, lower + 3), (x + leg + wide - 0.5, lower + 3)], 0.9, soft)
        if item == 22006:                                                           # corduroy
            for k in (-2, 0, 2):
                part.stroke([(x + k * 2.0, g["hip_z"] - 10), (x + k * 2.2, lower + 2)], 0.5, INK[:3] + (70,))
        if item == 22010:                                                           # leather's gleam
            part.stroke([(x - leg * 0.4, g["hip_z"] - 12), (x - leg * 0.5, lower + 6)], 1.2, (255, 255, 255, 110))
    part.outline(1.3)
    return part


# The boots of each gender's catalogue (the same id is a boot for one and a low shoe for the other).
BOOTS = {"Male": {23004, 23007, 23010, 23012}, "Female": {23003, 23010, 23012}}


def shoes(item, qw, qh, cz, gender="Male"):
    """A pair of shoes (or boots) under the legs, toes a little apart."""
    w, h, g = _ref()
    part = Part(qw, qh, BODY_PX, cz=cz)
    m = part.mask
    lower = cz - qh / 2.0 + 1.0
    tall = item in BOOTS[gender]
    for s in (-1, 1):
        x = s * (g["leg_x"] + 1.5)
        part.rrect(m, x - g["leg"] - 2.2, lower, x + g["leg"] + 2.2, lower + 8.5, 4)
        if tall:
            shaft = g["leg"] + 1.2
            part.rrect(m, s * g["leg_x"] - shaft, lower + 4, s * g["leg_x"] + shaft, cz + qh / 2.0 - 1, 2)
    part.shade(depth=1.6, strength=90, light=70)
    for s in (-1, 1):
        x = s * (g["leg_x"] + 1.5)
        sole = g["leg"] + 1.6
        part.stroke([(x - sole, lower + 1.6), (x + sole, lower + 1.6)], 1.4, INK[:3] + (160,))
        if item in (23001, 23008, 23000):                                          # laces
            for k in range(2):
                part.stroke([(x - 2.5, lower + 4 + k * 2), (x + 2.5, lower + 5 + k * 2)], 0.5, (255, 255, 255, 200))
    part.outline(1.1)
    return part


def accessory(item, qw, qh, cz):
    """Hats, glasses, bands, pins and the crown, in the head's frame."""
    part = Part(qw, qh, HEAD_PX, cz=cz)
    m = part.mask
    soft = INK[:3] + (140,)
    if item in (20002, 20011):                          # glasses: two lenses and a bridge
        for s in (-1, 1):
            part.ellipse(m, s * 8, cz, 5.6, 4.6)
        part.rrect(m, -3, cz + 0.4, 3, cz + 1.6, 0.6)
        for s in (-1, 1):
            part.rrect(m, s * 13 - (0 if s > 0 else 4), cz + 1, s * 13 + (4 if s > 0 else 0), cz + 2.2, 0.6)
        part.shade(depth=1.0, strength=60, light=90)
        for s in (-1, 1):
            part.stroke([(s * 8 - 3, cz + 2), (s * 8 - 1, cz + 3)], 0.7, (255, 255, 255, 200))
    elif item == 20019:                                 # the crown
        base = cz - qh / 2.0 + 1.5
        part.poly(m, [(-14, base), (14, base), (15, base + 13), (8, base + 6), (0, base + 15), (-8, base + 6),
                      (-15, base + 13)])
        part.shade(depth=1.5, strength=70, light=90)
        for x in (-7, 0, 7):
            part.dot(x, base + 3, 1.6, colour=(200, 40, 60, 230))
    elif item in (20004, 20005, 20012, 20015):          # bands, scarves, pins, turbans
        low = cz - qh / 2.0 + 1.0
        part.poly(m, [(-23, low + 1), (-12, low + 4), (12, low + 4), (23, low + 1), (23, low + 4), (12, low + 7.5),
                      (-12, low + 7.5), (-23, low + 4)])
        if item == 20012:
            part.ellipse(m, 16, low + 5, 3.2, 3.2)
        if item == 20015:
            part.ellipse(m, -15, low + 7, 4, 5)
        part.shade(depth=1.2, strength=70)
    else:                                               # hats and caps: a brim and a crown
        low = cz - qh / 2.0 + 1.0
        brim = {20006: 27.0, 20001: 25.0, 20003: 22.0}.get(item, 24.0)
        part.ellipse(m, 0, low + 3, brim, 3)
        if item == 20003:
            part.ellipse(m, -2, low + 8, 21, 7)
        else:
            part.rrect(m, -16, low + 2, 16, low + 17, 7)
        part.shade(depth=1.6, strength=80)
        part.stroke([(-15.5, low + 6), (15.5, low + 6)], 1.6, soft)
    part.outline(1.0)
    return part


SKIRT_HEMS = {22003: 0.24, 22005: 0.22, 22008: 0.3}     # how far below the hips, in body heights


def skirt(item, qw, qh, cz):
    """A woman's skirt in the trousers' quad: flared from the waist to about the knee."""
    w, h, g = _ref()
    part = Part(qw, qh, BODY_PX, cz=cz)
    upper = cz + qh / 2.0 - 1.0
    hem_z = g["hip_z"] - SKIRT_HEMS[item] * h
    hip = g["hip"] + 2.0
    flare = min(qw / 2.0 - 1.5, hip + 7.0)
    part.rrect(part.mask, -hip, g["hip_z"] - 4, hip, upper, 3)
    part.poly(part.mask, [(-hip, g["hip_z"]), (hip, g["hip_z"]), (flare, hem_z), (-flare, hem_z)])
    part.shade(depth=3.0, strength=80)
    soft = INK[:3] + (140,)
    part.stroke([(-hip + 0.5, upper - 3), (hip - 0.5, upper - 3)], 0.8, soft)
    if item == 22005:                                   # pleats
        for k in (-2, -1, 0, 1, 2):
            part.stroke([(k * hip / 3.0, upper - 4), (k * flare / 3.0, hem_z + 1)], 0.6, soft)
    part.outline(1.3)
    return part
