# SPDX-License-Identifier: GPL-3.0-or-later
"""The character's parts as pictures: bodies, heads, eyes, lips and hair (clothes: pers_clothes.py).

Every function takes the part's quad (size and centre in the figure's or the head's frame) and returns a
pers_draw.Part. Bodies and clothes are drawn in the figure's frame (0 at the body's middle), the head's
parts in the head's frame (0 at the head's middle). Proportions are fractions of the body, so that a garment
drawn on one body fits the others it is stretched over.
"""
import math

from PIL import Image, ImageChops

from pers_draw import INK, Part

BODY_PX = 3          # pixels a unit
HEAD_PX = 4
CHEEK = (236, 110, 110, 70)
WHITE = (255, 255, 255)
SOFT_INK = INK[:3] + (150,)


# ------------------------------------------------------------------ the body

def body_frame(w, h, kind):
    """Where a body's pieces go: a dict of units in the figure's frame."""
    top = h / 2.0
    arm = min(6.5, max(4.2, 0.085 * w))
    if kind == 4:
        arm += 1.0                                 # heavy: thicker limbs
    g = {"top": top, "bottom": -top, "arm": arm}
    g["shoulder_z"] = top - 8
    g["hand_z"] = top - 0.50 * h
    g["waist_z"] = top - 0.33 * h
    g["hip_z"] = top - (0.42 if kind == 6 else 0.46) * h
    g["arm_x"] = w / 2.0 - arm - 0.6
    g["shoulder"] = w / 2.0 - arm * 1.2 + (2.0 if kind == 2 else 0.0)
    g["waist"] = g["arm_x"] - arm - 3.6 - (1.5 if kind == 2 else 0.0)
    g["hip"] = g["waist"] + (1.5 if kind in (1, 6) else 0.5)
    g["leg"] = min(9.0, max(5.0, 0.11 * w)) + (1.5 if kind == 4 else 0.0)
    g["leg_x"] = max(g["leg"] + 0.8, g["hip"] - g["leg"])
    g["neck"] = max(6.0, 0.12 * w)
    return g


def body(w, h, kind, neck_top):
    """A bare body: neck, torso, arms hanging apart from it, legs and feet. kind 1-6: slim, broad, tall,
    heavy, short, long-legged."""
    g = body_frame(w, h, kind)
    top, bottom = g["top"], g["bottom"]
    height = neck_top - bottom + 1.0
    part = Part(w, height, BODY_PX, cz=(neck_top + bottom - 1.0) / 2.0)
    m = part.mask
    part.rrect(m, -g["neck"], top - 12, g["neck"], neck_top, 3)
    # torso: shoulders round into the arms, a waist, the hips
    sh, wa, hp = g["shoulder"], g["waist"], g["hip"]
    part.poly(m, [(-sh, g["shoulder_z"] + 2), (sh, g["shoulder_z"] + 2), (wa, g["waist_z"]), (hp, g["hip_z"]),
                  (-hp, g["hip_z"]), (-wa, g["waist_z"])])
    part.rrect(m, -sh - 1, g["shoulder_z"] - 7, sh + 1, top - 3, 9)
    if kind == 4:
        part.ellipse(m, 0, g["waist_z"] - 4, wa + 2, 0.17 * h)      # a round belly
    # arms and hands
    for s in (-1, 1):
        part.capsule(m, (s * (g["arm_x"] - 1.5), g["shoulder_z"] - 1), (s * (g["arm_x"] + 0.3), g["hand_z"] + 2),
                     g["arm"])
        part.ellipse(m, s * g["arm_x"], g["hand_z"], g["arm"] * 1.12, g["arm"] * 1.25)
    # legs and feet
    part.poly(m, [(-hp, g["hip_z"] + 2), (hp, g["hip_z"] + 2), (g["leg_x"] + g["leg"], g["hip_z"] - 8),
                  (-g["leg_x"] - g["leg"], g["hip_z"] - 8)])
    for s in (-1, 1):
        x = s * g["leg_x"]
        part.rrect(m, x - g["leg"], bottom + 4, x + g["leg"], g["hip_z"] - 2, g["leg"] * 0.8)
        part.ellipse(m, s * (g["leg_x"] + 1.5), bottom + 3.2, g["leg"] + 1.6, 2.6)
    part.shade(depth=3.0)
    # collar bones and a navel keep the bare figure readable when drawn white
    part.arc(0, g["shoulder_z"] + 6, g["neck"] + 2, 4, 200, 340, 0.8, SOFT_INK)
    part.dot(0, g["waist_z"] - 3, 0.9, 1.2, SOFT_INK)
    part.outline(1.4)
    return part


# ------------------------------------------------------------------ the head and its parts

def head(item, w, h):
    """A head with ears: round, egg, soft square, broad-jawed or pointed; nose, cheeks and a smile
    (women's lips are drawn over the smile)."""
    part = Part(w, h, HEAD_PX)
    m = part.mask
    fw, fh = w / 2.0 - 4.2, h / 2.0 - 1.2
    kind = item % 5
    if kind == 0:
        part.ellipse(m, 0, 0, fw, fh)
    elif kind == 1:
        part.ellipse(m, 0, 2, fw, fh - 2)
        part.ellipse(m, 0, -5, fw * 0.82, fh - 5)
    elif kind == 2:
        part.rrect(m, -fw, -fh, fw, fh, min(fw, fh) * 0.75)
    elif kind == 3:
        part.ellipse(m, 0, 2, fw, fh - 2)
        part.rrect(m, -fw * 0.92, -fh, fw * 0.92, 0, fw * 0.55)
    else:
        part.ellipse(m, 0, 3, fw, fh - 3)
        part.ellipse(m, 0, -fh * 0.45, fw * 0.62, fh * 0.55)
    for s in (-1, 1):
        part.ellipse(m, s * (fw + 0.4), -1, 3.0, 5.0)
    part.shade(depth=2.6, strength=60)
    for s in (-1, 1):
        part.arc(s * (fw + 0.6), -1, 1.5, 2.8, 90 if s > 0 else -90, 270 if s > 0 else 90, 0.8, SOFT_INK)
        part.dot(s * fw * 0.58, -7.5, 3.6, 2.2, CHEEK)
    part.arc(0, -4.5, 2.2, 1.8, 200, 340, 1.0, SOFT_INK)          # nose
    wide = 4.5 + (item % 3) * 0.8
    part.arc(0, -10.5, wide, 2.6 + (item % 2) * 0.8, 200, 340, 1.3)   # the smile
    part.outline(1.2)
    return part


def face(item, w, h, cz):
    """The eyes (tinted with the eye colour: the irises) with their whites, pupils, gleams and brows."""
    part = Part(w, h, HEAD_PX, cz=cz)
    dx = 7.2 + (item % 3) * 0.6
    rx = 3.5 + (item % 4) * 0.35
    rz = 3.9 + (item * 7 % 5) * 0.3
    iris = min(rx, rz) * 0.8
    ez = 2.0
    for s in (-1, 1):
        part.ellipse(part.mask, s * dx, ez - 0.2, iris, iris)

    def whites(layer):
        for s in (-1, 1):
            part.ellipse(layer, s * dx, ez, rx, rz)
            part.ellipse(layer, s * dx, ez - 0.2, iris, iris, fill=0)

    part.spot(whites, WHITE)
    for s in (-1, 1):
        x = s * dx
        part.arc(x, ez - 0.2, iris, iris, 0, 360, 0.5, INK[:3] + (150,))
        part.dot(x, ez - 0.3, iris * 0.5, colour=INK)
        part.dot(x - iris * 0.32, ez + iris * 0.35, iris * 0.26, colour=WHITE)
        part.arc(x, ez, rx, rz, 0, 360, 0.7)
        part.arc(x, ez, rx, rz, 25, 155, 1.3)                        # the upper lid
        if item % 4 == 3:                                           # lashes
            for k in range(3):
                a = math.radians(30 + 22 * k) if s > 0 else math.radians(150 - 22 * k)
                ox, oz = x + rx * math.cos(a), ez + rz * math.sin(a)
                part.stroke([(ox, oz), (ox + 1.4 * math.cos(a), oz + 1.4 * math.sin(a))], 0.7)
        # brows: straight, arched or raised
        by = ez + rz + 2.2 + (item % 2) * 0.6
        tilt = [0.0, 0.8, -0.6, 0.4][item % 4]
        thick = 1.1 + (item * 3 % 4) * 0.25
        part.stroke([(x - s * rx * 0.9, by - tilt), (x, by + 0.7), (x + s * rx * 0.9, by + tilt * 0.5)], thick)
    return part


def lips(item, w, h, cz):
    """Women's lips (tinted with the lip colour) over the head's smile."""
    part = Part(w, h, HEAD_PX, cz=cz)
    m = part.mask
    hw = w / 2.0 - 1.0
    up = 1.9 + (item % 3) * 0.3
    low = 2.2 + (item * 7 % 4) * 0.25
    curve = 0.4 + (item % 4) * 0.25
    mid = cz + 0.3
    part.poly(m, [(-hw, mid + curve), (-hw * 0.45, mid + up), (-hw * 0.12, mid + up + 0.4), (0, mid + up - 0.3),
                  (hw * 0.12, mid + up + 0.4), (hw * 0.45, mid + up), (hw, mid + curve), (0, mid)])
    part.ellipse(m, 0, mid - 0.1, hw * 0.82, low)
    part.poly(m, [(-hw, mid + curve), (hw, mid + curve), (0, mid - low)])
    # a thin rose glaze: pale lip colours (and the chooser's white) still read as lips, not teeth
    part.spot(lambda layer: layer.paste(part.mask), (214, 96, 120, 70))
    part.shade(depth=0.9, strength=50, light=70)
    corner = mid + curve * 0.7
    part.stroke([(-hw + 1.0, corner), (-hw * 0.4, mid - 0.1), (hw * 0.4, mid - 0.1), (hw - 1.0, corner)], 0.6,
                INK[:3] + (200,))
    part.dot(hw * 0.2, mid - low * 0.55, hw * 0.22, 0.45, WHITE + (150,))
    part.outline(0.5, INK[:3] + (120,))
    return part


# hair: the crown's shape, where the fringe ends, what hangs at the sides
HAIR_STYLES = {
    1: ("crop", 13), 2: ("swoop", 11), 3: ("spikes", 14), 4: ("long", 12), 5: ("bob", 12),
    6: ("ponytail", 13), 7: ("bun", 14), 8: ("curls", 13), 9: ("afro", 13), 10: ("mohawk", 18),
    11: ("pigtails", 12), 12: ("waves", 12), 13: ("quiff", 14), 14: ("buzz", 17), 15: ("parted", 15),
    16: ("tufts", 12), 17: ("slick", 18), 18: ("braids", 13), 19: ("topknot", 15), 20: ("bangs", 11),
}


def hair(item, w, h, cz):
    """The hair over the head: a crown over the top, a fringe above the brows, locks at the sides; the
    face stays clear (eyes, nose, mouth)."""
    style_name, fringe = HAIR_STYLES[item]
    part = Part(w, h, HEAD_PX, cz=cz)
    m = part.mask
    crown_rx = 24.0 + (item % 3)
    crown_rz = 22.5 + (item % 2)
    thin = style_name in ("buzz", "mohawk")
    if thin:
        part.ellipse(m, 0, 3, 23.5, 22.5)
    else:
        part.ellipse(m, 0, 4, crown_rx, crown_rz)
    lo = cz - h / 2.0 + 1.5                    # the lowest a lock may hang
    if style_name == "spikes":
        for k in range(-3, 4):
            part.poly(m, [(k * 6.5 - 5, 22), (k * 6.5 + 1, 32 - abs(k)), (k * 6.5 + 5, 22)])
    elif style_name in ("long", "waves", "parted", "bangs"):
        depth = {"long": lo, "waves": lo + 2, "parted": lo + 1, "bangs": -20}[style_name]
        for s in (-1, 1):
            part.rrect(m, min(s * 16, s * (w / 2.0 - 1.5)), depth, max(s * 16, s * (w / 2.0 - 1.5)), 8, 5)
            if style_name == "waves":
                for k in range(5):
                    part.ellipse(m, s * (w / 2.0 - 5), depth + 4 + k * 7, 4.2, 4.2)
    elif style_name == "bob":
        for s in (-1, 1):
            part.rrect(m, min(s * 16, s * (w / 2.0 - 1.5)), -13, max(s * 16, s * (w / 2.0 - 1.5)), 8, 5)
    elif style_name == "ponytail":
        part.ellipse(m, w / 2.0 - 7, -8, 6, 17)
    elif style_name == "bun":
        part.ellipse(m, 0, 29, 9, 6.5)
    elif style_name == "topknot":
        part.ellipse(m, 0, 30, 6.5, 5.5)
    elif style_name == "curls":
        for k in range(12):
            a = math.radians(-20 + k * 220 / 11.0)
            part.ellipse(m, 26 * math.cos(a), 4 + 24 * math.sin(a), 5.5, 5.5)
    elif style_name == "afro":
        part.ellipse(m, 0, 5, w / 2.0 - 1.5, 30)
        for s in (-1, 1):
            part.rrect(m, min(s * 16, s * (w / 2.0 - 3)), -8, max(s * 16, s * (w / 2.0 - 3)), 10, 6)
    elif style_name == "mohawk":
        part.rrect(m, -5, 14, 5, 33, 4)
    elif style_name == "pigtails":
        for s in (-1, 1):
            part.ellipse(m, s * (w / 2.0 - 6), -14, 5.5, 12)
            part.rrect(m, min(s * 18, s * (w / 2.0 - 6)), -4, max(s * 18, s * (w / 2.0 - 6)), 8, 3)
    elif style_name == "braids":
        for s in (-1, 1):
            for k in range(6):
                part.ellipse(m, s * (w / 2.0 - 5.5), 2 - k * 6.2, 3.8, 3.6)
    elif style_name == "quiff":
        part.ellipse(m, 3, 26, 15, 8)
    elif style_name == "tufts":
        for k in range(5):
            part.ellipse(m, -16 + k * 8, 25 + (k % 2) * 3, 5, 5)
    elif style_name in ("crop", "swoop", "slick"):
        for s in (-1, 1):                      # sideburns
            part.rrect(m, min(s * 17, s * 23), 0, max(s * 17, s * 23), 10, 2.5)
    # the face stays clear below the fringe
    opening = Image.new("L", part.big, 0)
    part.ellipse(opening, 0, -8, 17.2, 26.5)
    below = Image.new("L", part.big, 0)
    if style_name == "swoop":
        edge = [(-20, 11), (0, 14), (20, 19)]
    elif style_name == "parted":
        edge = [(-20, 12), (-4, 15), (0, 17), (4, 15), (20, 12)]
    elif style_name == "bangs":
        edge = [(-20, 10), (20, 10)]
    else:
        edge = [(-20, fringe), (0, fringe + 1.5), (20, fringe)]
    part.poly(below, edge + [(20, -40), (-20, -40)])
    part.mask = ImageChops.subtract(m, ImageChops.multiply(opening, below))
    part.shade(depth=2.8, strength=80, light=60)
    # strands
    soft = INK[:3] + (110,)
    if style_name == "parted":
        part.stroke([(0, 17.5), (-1, 27)], 0.8, soft)
    for k in (-2, -1, 1, 2):
        if thin:
            break
        x = k * 6.0
        part.stroke([(x * 0.6, 26), (x, 20), (x * 1.25, fringe + 3)], 0.7, soft)
    part.outline(1.2)
    return part
