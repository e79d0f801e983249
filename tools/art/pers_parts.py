"""The character's parts as pictures: bodies, heads, eyes, lips, hair, clothes and accessories.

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
        part.capsule(m, (s * (g["arm_x"] - 1.5), g["shoulder_z"] - 1), (s * (g["arm_x"] + 0.3), g["hand_z"] + 2), g["arm"])
        part.ellipse(m, s * g["arm_x"], g["hand_z"], g["arm"] * 1.12, g["arm"] * 1.25)
    # legs and feet
    part.poly(m, [(-hp, g["hip_z"] + 2), (hp, g["hip_z"] + 2), (g["leg_x"] + g["leg"], g["hip_z"] - 8),
                  (-g["leg_x"] - g["leg"], g["hip_z"] - 8)])
    for s in (-1, 1):
        part.rrect(m, s * g["leg_x"] - g["leg"], bottom + 4, s * g["leg_x"] + g["leg"], g["hip_z"] - 2, g["leg"] * 0.8)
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
    part.stroke([(-hw + 1.0, mid + curve * 0.7), (-hw * 0.4, mid - 0.1), (hw * 0.4, mid - 0.1), (hw - 1.0, mid + curve * 0.7)],
                0.6, INK[:3] + (200,))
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


# ------------------------------------------------------------------ clothes, drawn on the reference body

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
        part.stroke([(s * (g["arm_x"] - radius + 0.8), sleeve_end + 1.5), (s * (g["arm_x"] + radius - 0.2), sleeve_end + 1.5)], 0.8, soft)
        inner = g["arm_x"] - radius + 1.2
        part.stroke([(s * (inner - 1.6), g["shoulder_z"] - 9), (s * (inner + 0.3), sleeve_end + 0.5)], 1.0, INK[:3] + (190,))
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
            part.stroke([(s * 1, upper - 11), (s * neck, upper + 0.5), (s * (neck + 4), upper - 4), (s * 1, upper - 11)], 0.7, soft)
    if item == 21003:                                    # hood and pocket
        part.arc(0, upper - 1, neck + 5, 6, 180, 360, 1.0, soft)
        part.stroke([(-9, g["waist_z"] - 6), (-7, g["waist_z"] + 2), (7, g["waist_z"] + 2), (9, g["waist_z"] - 6)], 0.8, soft)
        for s in (-1, 1):
            part.stroke([(s * 2.5, upper - 5), (s * 3, upper - 13)], 0.7, soft)
    if item == 21005:                                    # denim: opening and chest pockets
        part.stroke([(0, upper - 4), (0, lower + 1)], 0.9, soft)
        for s in (-1, 1):
            part.stroke([(s * 3.5, upper - 15), (s * 10, upper - 15), (s * 10, upper - 21), (s * 3.5, upper - 21), (s * 3.5, upper - 15)], 0.7, soft)
    if item == 21006:                                    # sweater: ribbed hem and a zigzag
        part.stroke([(-hem + 1, lower + 3), (hem - 1, lower + 3)], 0.8, soft)
        zig = [(-12 + k * 3, upper - 20 + (k % 2) * 3) for k in range(9)]
        part.stroke(zig, 1.0, (255, 255, 255, 120))
    if item in (21004, 21011, 21012, 21021):             # a belt at the waist
        part.stroke([(-g["waist"] - 2, g["waist_z"] - 1), (g["waist"] + 2, g["waist_z"] - 1)], 1.6 if item == 21021 else 1.0, soft)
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
        part.poly(m, [(x - leg, g["hip_z"] - 4), (x + leg, g["hip_z"] - 4), (x + leg + wide, lower), (x - leg - wide, lower)])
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


BOOTS = {23003, 23004, 23007, 23010, 23012}


def shoes(item, qw, qh, cz):
    """A pair of shoes (or boots) under the legs, toes a little apart."""
    w, h, g = _ref()
    part = Part(qw, qh, BODY_PX, cz=cz)
    m = part.mask
    lower = cz - qh / 2.0 + 1.0
    tall = item in BOOTS
    for s in (-1, 1):
        x = s * (g["leg_x"] + 1.5)
        part.rrect(m, x - g["leg"] - 2.2, lower, x + g["leg"] + 2.2, lower + 8.5, 4)
        if tall:
            part.rrect(m, s * g["leg_x"] - g["leg"] - 1.2, lower + 4, s * g["leg_x"] + g["leg"] + 1.2, cz + qh / 2.0 - 1, 2)
    part.shade(depth=1.6, strength=90, light=70)
    for s in (-1, 1):
        x = s * (g["leg_x"] + 1.5)
        part.stroke([(x - g["leg"] - 1.6, lower + 1.6), (x + g["leg"] + 1.6, lower + 1.6)], 1.4, INK[:3] + (160,))   # sole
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
