#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art and layouts of the social network (the screen, its tasks, friends and
stats tabs, the bars, the friend cards and the 21 friends' portraits), written
deterministically with Pillow and the DejaVu fonts:

    /usr/bin/python3 tools/gen_pacebook.py --root .

Writes under --root/Data/Models:
  Vm_soc_menu_01.QELM/.QELT      the screen's and the tabs' parts, the head icon, the button
                                 triggers and the portrait anchor "friends_pod_avatar_T"
  Vm_soc_bars_01.QELM            the day-time bar, the two race bars and the six stats bars
  Vm_soc_menu_kart_01.QELM/.QELT the card face "friends_kard_anim_nad" and the turning card's
                                 frames with their pick shapes
  Vm_soc_menu_ava_01.QELM        "soc_ava_<type>" and "soc_ava_mini_<type>" for the 21 friends
  and their PNG textures; DataLoc/Sounds/Vm_radost_up.wav (a task done: a bright rising arpeggio,
  in the WAV form of tools/gen_audio.py); under Data/Velmo/XMLs the layouts Pacebook/Pacebook.xml,
  PaceBars.xml, TabTasks.xml, TabFriends.xml, TabStats.xml and FrameAnimations/RotatingCard.xml.
The interface spans x -512..512 and z -384..384; y orders the flat parts (190 the back).
A large portrait's picture stands AVATAR_SHIFT units right of its origin: the tasks tab puts the
origin beside the player's figure, and the picture then stands beside the figure, not over it.
"""
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from PIL import Image, ImageDraw, ImageFont  # noqa: E402

import gen_audio  # noqa: E402
from gen_colorwin import fmt  # noqa: E402
from gen_work_trophies import container, root_argument, write_models  # noqa: E402

FONTS = "/usr/share/fonts/truetype/dejavu/"
INK = (38, 52, 84, 255)
NAVY = (31, 58, 110, 255)
SKY = (66, 118, 196, 255)
PAPER = (246, 248, 252, 255)
LINE = (178, 194, 222, 255)
GOLD = (240, 196, 64, 255)
AVATAR_SHIFT = 130
FRIENDS = ["repper", "pliajnik", "tvman", "surfer", "golfman", "biker", "racer", "got", "emo", "doctor",
           "cook", "petman", "artist", "dancer", "barman", "pilot", "scientist", "sportsman", "bisnesman",
           "model", "acter"]


def font(size, bold=False):
    return ImageFont.truetype(FONTS + ("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def canvas(w, h, fill=(0, 0, 0, 0)):
    image = Image.new("RGBA", (w, h), fill)
    return image, ImageDraw.Draw(image)


def centred_text(draw, box, text, size, color, bold=True):
    f = font(size, bold)
    x0, y0, x1, y1 = box
    l, t, r, b = draw.textbbox((0, 0), text, font=f)
    draw.text(((x0 + x1 - (r - l)) / 2 - l, (y0 + y1 - (b - t)) / 2 - t), text, font=f, fill=color)


# ---------------------------------------------------------------- models

def quad_verts(cx, cz, w, h, y=0.0):
    x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - h / 2, cz + h / 2
    return [(x0, y, z1, 0, 0), (x1, y, z1, 1, 0), (x0, y, z0, 0, 1),
            (x0, y, z0, 0, 1), (x1, y, z1, 1, 0), (x1, y, z0, 1, 1)]


def mesh(name, origin, verts, texture=None, color=None):
    attrs = 'Name="%s" Position="%s"' % (name, " ".join(fmt(c) for c in origin))
    if texture:
        attrs += ' Texture="%s"' % texture
    if color:
        attrs += ' Color="%s"' % color
    body = "".join('<V P="%s %s %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in verts)
    return "  <Object %s>%s</Object>\n" % (attrs, body)


def part(name, centre, size, texture=None, y=200, color=None):
    """A flat part whose origin is its centre (x, z)."""
    return mesh(name, (centre[0], y, centre[1]), quad_verts(0, 0, size[0], size[1]), texture, color)


# ---------------------------------------------------------------- screen textures

def panel(w, h, fill, border, radius=14, width=2):
    image, d = canvas(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius, fill=fill, outline=border, width=width)
    return image


def back_png():
    image, d = canvas(512, 384, (214, 226, 244, 255))
    # A soft top-to-bottom light, then the left column where the player stands.
    for y in range(384):
        t = y / 383
        d.line((0, y, 511, y), fill=(int(222 - 20 * t), int(232 - 16 * t), int(248 - 8 * t), 255))
    d.rounded_rectangle((6, 50, 88, 378), 10, fill=(236, 242, 252, 255), outline=LINE, width=2)
    d.ellipse((38, 110, 94, 170), fill=(206, 222, 246, 255))   # a light disc behind the figure
    return image


def head_png():
    image, d = canvas(1024, 80, NAVY)
    for y in range(80):
        t = y / 79
        d.line((0, y, 1023, y), fill=(int(40 + 20 * t), int(74 + 26 * t), int(140 + 30 * t), 255))
    d.line((0, 78, 1023, 78), fill=GOLD, width=2)
    d.text((78, 14), "pacebook", font=font(40, True), fill=(255, 255, 255, 255))
    d.text((320, 30), "your friends, your tasks, your life", font=font(18), fill=(200, 218, 246, 255))
    return image


def logo_png():
    image, d = canvas(64, 64)
    d.rounded_rectangle((2, 2, 61, 61), 14, fill=(255, 255, 255, 255))
    d.rounded_rectangle((6, 6, 57, 57), 11, fill=SKY)
    d.ellipse((16, 12, 48, 44), fill=(255, 214, 170, 255))           # a smiling face
    d.ellipse((24, 22, 29, 27), fill=INK)
    d.ellipse((35, 22, 40, 27), fill=INK)
    d.arc((23, 24, 41, 38), 20, 160, fill=INK, width=2)
    d.pieslice((10, 42, 54, 70), 180, 360, fill=(255, 255, 255, 255))
    return image


def frame_png(w, h, border=10):
    """A frame with a transparent middle: drawn over the tabs' panel."""
    image, d = canvas(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 18, fill=NAVY)
    d.rounded_rectangle((border, border, w - 1 - border, h - 1 - border), 12, fill=(0, 0, 0, 0))
    d.rounded_rectangle((border - 2, border - 2, w + 1 - border, h + 1 - border), 13, outline=GOLD, width=2)
    return image


def button_png(w, h, text, fill, icon=None, tab=False):
    image, d = canvas(w, h)
    radius = 14
    box = (0, 0, w - 1, h + radius if tab else h - 1)   # a tab's lower corners go under the panel
    d.rounded_rectangle(box, radius, fill=fill, outline=(255, 255, 255, 255), width=3)
    left = 12
    if icon:
        icon(d, 14, h // 2)
        left = 34
    centred_text(d, (left, 0, w - 6, h), text, 20, (255, 255, 255, 255))
    return image


def icon_briefcase(d, x, cy):
    d.rounded_rectangle((x, cy - 7, x + 18, cy + 8), 3, fill=(255, 255, 255, 255))
    d.rectangle((x + 6, cy - 11, x + 12, cy - 7), outline=(255, 255, 255, 255), width=2)


def icon_list(d, x, cy):
    for i in range(3):
        d.rectangle((x, cy - 8 + 7 * i, x + 3, cy - 5 + 7 * i), fill=(255, 255, 255, 255))
        d.rectangle((x + 6, cy - 8 + 7 * i, x + 18, cy - 5 + 7 * i), fill=(255, 255, 255, 255))


def icon_people(d, x, cy):
    for dx in (0, 9):
        d.ellipse((x + dx, cy - 10, x + dx + 8, cy - 2), fill=(255, 255, 255, 255))
        d.pieslice((x + dx - 2, cy, x + dx + 10, cy + 14), 180, 360, fill=(255, 255, 255, 255))


def icon_chart(d, x, cy):
    for i, hgt in enumerate((6, 12, 17)):
        d.rectangle((x + 6 * i, cy + 8 - hgt, x + 6 * i + 4, cy + 8), fill=(255, 255, 255, 255))


def tick_png():
    image, d = canvas(36, 36)
    d.ellipse((1, 1, 34, 34), fill=(60, 170, 80, 255))
    d.line((9, 18, 15, 25, 27, 10), fill=(255, 255, 255, 255), width=5, joint="curve")
    return image


def cross_png():
    image, d = canvas(32, 32)
    d.ellipse((1, 1, 30, 30), fill=(214, 70, 60, 255))
    d.line((10, 10, 21, 21), fill=(255, 255, 255, 255), width=4)
    d.line((21, 10, 10, 21), fill=(255, 255, 255, 255), width=4)
    return image


def star_png():
    image, d = canvas(64, 64)
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 13
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((32 + r * math.cos(a), 33 + r * math.sin(a)))
    d.polygon(pts, fill=GOLD, outline=(150, 100, 10, 255))
    return image


def bar_png(w, h, fill, border, radius=None):
    image, d = canvas(w, h)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius if radius is not None else h // 2, fill=fill, outline=border,
                        width=2 if border else 0)
    return image


def clock_png():
    image, d = canvas(32, 32)
    d.ellipse((1, 1, 30, 30), fill=(255, 255, 255, 255), outline=NAVY, width=3)
    d.line((16, 16, 16, 7), fill=NAVY, width=3)
    d.line((16, 16, 23, 19), fill=NAVY, width=3)
    return image


def tag_png(text, color):
    image, d = canvas(150, 28)
    d.rounded_rectangle((0, 2, 149, 25), 11, fill=color)
    centred_text(d, (0, 0, 150, 28), text, 15, (255, 255, 255, 255))
    return image


# ---------------------------------------------------------------- friends

def portrait(kind, size=128, mini=False):
    """A friendly face in a round badge, each friend by colours and one thing they wear."""
    s = size / 128.0
    image, d = canvas(size, size)

    def P(*v):
        return tuple(int(round(c * s)) for c in v)

    look = PORTRAITS[kind]
    skin, hair, bg, shirt = look["skin"], look["hair"], look["bg"], look["shirt"]
    d.ellipse(P(2, 2, 125, 125), fill=(255, 255, 255, 255))
    d.ellipse(P(6, 6, 121, 121), fill=bg)
    # Shoulders and neck.
    d.pieslice(P(22, 92, 106, 160), 180, 360, fill=shirt)
    d.rectangle(P(56, 82, 72, 98), fill=skin)
    style = look["hair_style"]
    if style == "long":
        d.rounded_rectangle(P(30, 30, 98, 104), 24, fill=hair)
    # The face.
    d.ellipse(P(36, 30, 92, 92), fill=skin)
    d.ellipse(P(32, 54, 40, 68), fill=skin)
    d.ellipse(P(88, 54, 96, 68), fill=skin)
    # Hair on top.
    if style in ("short", "long", "fringe", "spiky", "bun", "mohawk"):
        d.chord(P(34, 24, 94, 70), 180, 360, fill=hair)
    if style == "fringe":
        d.polygon([P(36, 46), P(80, 36), P(60, 62)], fill=hair)
    if style == "spiky":
        for x in range(38, 92, 10):
            d.polygon([P(x, 36), P(x + 5, 18), P(x + 10, 36)], fill=hair)
    if style == "bun":
        d.ellipse(P(52, 10, 76, 32), fill=hair)
    if style == "mohawk":
        d.rectangle(P(58, 14, 70, 40), fill=hair)
    # Eyes and a smile.
    eye = INK
    d.ellipse(P(50, 54, 57, 62), fill=eye)
    d.ellipse(P(71, 54, 78, 62), fill=eye)
    d.arc(P(50, 60, 78, 82), 20, 160, fill=(150, 50, 50, 255), width=max(2, int(3 * s)))
    d.ellipse(P(42, 66, 50, 72), fill=(246, 160, 150, 160))
    d.ellipse(P(78, 66, 86, 72), fill=(246, 160, 150, 160))
    wear = look["wear"]
    white, black = (255, 255, 255, 255), (30, 30, 36, 255)
    if wear == "cap":
        d.chord(P(34, 20, 94, 60), 180, 360, fill=look["accent"])
        d.rectangle(P(62, 36, 104, 42), fill=look["accent"])
    elif wear == "sunglasses":
        d.rounded_rectangle(P(44, 52, 62, 64), 4, fill=black)
        d.rounded_rectangle(P(66, 52, 84, 64), 4, fill=black)
        d.line(P(62, 56, 66, 56), fill=black, width=2)
    elif wear == "microphone":
        d.line(P(100, 80, 92, 104), fill=black, width=max(2, int(4 * s)))
        d.ellipse(P(94, 68, 110, 84), fill=(120, 120, 130, 255))
    elif wear == "board":
        d.ellipse(P(98, 30, 118, 110), fill=look["accent"], outline=white, width=2)
    elif wear == "visor":
        d.chord(P(34, 28, 94, 58), 180, 360, fill=white)
        d.rectangle(P(34, 40, 98, 45), fill=look["accent"])
    elif wear == "helmet":
        d.chord(P(30, 14, 98, 74), 180, 360, fill=look["accent"])
        d.rectangle(P(30, 42, 98, 48), fill=white)
    elif wear == "racing":
        d.chord(P(28, 12, 100, 84), 180, 360, fill=look["accent"])
        d.rounded_rectangle(P(40, 46, 88, 58), 5, fill=(60, 70, 90, 220))
    elif wear == "mirror":
        d.ellipse(P(54, 26, 74, 44), fill=(220, 230, 240, 255), outline=(120, 130, 140, 255), width=2)
        d.line(P(36, 40, 94, 40), fill=(120, 130, 140, 255), width=2)
        d.rectangle(P(58, 96, 70, 122), fill=white)
    elif wear == "chef":
        d.rounded_rectangle(P(40, 6, 88, 40), 12, fill=white)
        d.rectangle(P(42, 30, 86, 42), fill=white)
    elif wear == "pet":
        d.ellipse(P(92, 84, 120, 112), fill=(200, 150, 90, 255))
        d.ellipse(P(90, 80, 100, 94), fill=(160, 110, 60, 255))
        d.ellipse(P(112, 80, 122, 94), fill=(160, 110, 60, 255))
        d.ellipse(P(100, 94, 104, 98), fill=black)
        d.ellipse(P(108, 94, 112, 98), fill=black)
    elif wear == "beret":
        d.ellipse(P(30, 18, 90, 44), fill=look["accent"])
        d.line(P(60, 18, 62, 10), fill=look["accent"], width=3)
    elif wear == "headband":
        d.rectangle(P(36, 38, 92, 45), fill=look["accent"])
    elif wear == "bowtie":
        d.polygon([P(52, 98), P(64, 104), P(52, 110)], fill=look["accent"])
        d.polygon([P(76, 98), P(64, 104), P(76, 110)], fill=look["accent"])
    elif wear == "pilot":
        d.chord(P(34, 16, 94, 56), 180, 360, fill=look["accent"])
        d.rectangle(P(30, 34, 98, 40), fill=black)
        d.ellipse(P(58, 20, 70, 30), fill=GOLD)
    elif wear == "glasses":
        d.ellipse(P(46, 50, 61, 65), outline=black, width=2)
        d.ellipse(P(67, 50, 82, 65), outline=black, width=2)
        d.line(P(61, 57, 67, 57), fill=black, width=2)
    elif wear == "tie":
        d.polygon([P(60, 96), P(68, 96), P(70, 122), P(64, 128), P(58, 122)], fill=look["accent"])
    elif wear == "earrings":
        d.ellipse(P(32, 68, 40, 76), fill=GOLD)
        d.ellipse(P(88, 68, 96, 76), fill=GOLD)
    elif wear == "star":
        d.rounded_rectangle(P(44, 52, 62, 64), 4, fill=(200, 40, 90, 255))
        d.rounded_rectangle(P(66, 52, 84, 64), 4, fill=(200, 40, 90, 255))
        pts = []
        for i in range(10):
            r = 12 if i % 2 == 0 else 5
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((int((104 + r * math.cos(a)) * s), int((26 + r * math.sin(a)) * s)))
        d.polygon(pts, fill=GOLD)
    elif wear == "dark":
        d.rectangle(P(46, 50, 82, 52), fill=black)
        d.ellipse(P(58, 86, 70, 94), fill=(80, 20, 60, 255))
    # Everything the friend wears stays inside the badge: the shoulders are cut by its ring, not by a line.
    inside, inside_d = canvas(size, size)
    inside_d.ellipse(P(6, 6, 121, 121), fill=(255, 255, 255, 255))
    badge, badge_d = canvas(size, size)
    badge_d.ellipse(P(2, 2, 125, 125), fill=(255, 255, 255, 255))
    clipped, _ = canvas(size, size)
    clipped.paste(image, (0, 0), inside.getchannel("A"))
    image = Image.alpha_composite(badge, clipped)
    if mini:
        ImageDraw.Draw(image).ellipse(P(2, 2, 125, 125), outline=(255, 255, 255, 255), width=max(2, int(4 * s)))
    return image


def look(skin, hair, style, bg, shirt, wear, accent=(220, 60, 60, 255)):
    return {"skin": skin, "hair": hair, "hair_style": style, "bg": bg, "shirt": shirt, "wear": wear,
            "accent": accent}


LIGHT, TAN, BROWN, DARK = (255, 220, 185, 255), (236, 190, 150, 255), (190, 135, 95, 255), (140, 95, 65, 255)
PORTRAITS = {
    "repper": look(BROWN, (30, 24, 20, 255), "short", (255, 186, 90, 255), (40, 40, 48, 255), "cap",
                   (230, 60, 50, 255)),
    "pliajnik": look(TAN, (240, 200, 90, 255), "short", (120, 210, 230, 255), (250, 140, 60, 255), "sunglasses"),
    "tvman": look(LIGHT, (90, 60, 40, 255), "short", (170, 150, 230, 255), (60, 80, 140, 255), "microphone"),
    "surfer": look(TAN, (250, 220, 120, 255), "long", (90, 190, 220, 255), (40, 160, 150, 255), "board",
                   (250, 110, 90, 255)),
    "golfman": look(LIGHT, (150, 110, 80, 255), "short", (150, 210, 120, 255), (250, 250, 250, 255), "visor",
                    (40, 120, 60, 255)),
    "biker": look(TAN, (60, 40, 30, 255), "short", (200, 200, 210, 255), (30, 30, 30, 255), "helmet",
                  (60, 60, 70, 255)),
    "racer": look(LIGHT, (120, 70, 40, 255), "short", (250, 230, 120, 255), (210, 40, 40, 255), "racing",
                  (210, 40, 40, 255)),
    "got": look((245, 235, 235, 255), (24, 20, 30, 255), "long", (150, 120, 170, 255), (40, 30, 50, 255), "dark"),
    "emo": look(LIGHT, (30, 30, 40, 255), "fringe", (250, 150, 190, 255), (60, 50, 70, 255), "none"),
    "doctor": look(TAN, (70, 50, 40, 255), "short", (180, 230, 220, 255), (250, 250, 250, 255), "mirror"),
    "cook": look(LIGHT, (130, 80, 50, 255), "short", (250, 210, 160, 255), (250, 250, 250, 255), "chef"),
    "petman": look(BROWN, (40, 30, 25, 255), "short", (190, 230, 160, 255), (90, 140, 80, 255), "pet"),
    "artist": look(LIGHT, (200, 90, 40, 255), "long", (250, 240, 190, 255), (120, 90, 170, 255), "beret",
                   (40, 40, 60, 255)),
    "dancer": look(DARK, (30, 20, 15, 255), "bun", (250, 170, 170, 255), (230, 70, 140, 255), "headband",
                   (250, 210, 60, 255)),
    "barman": look(TAN, (50, 35, 30, 255), "short", (180, 140, 110, 255), (250, 250, 250, 255), "bowtie",
                   (170, 30, 40, 255)),
    "pilot": look(LIGHT, (110, 80, 50, 255), "short", (140, 190, 250, 255), (40, 60, 110, 255), "pilot",
                  (40, 60, 110, 255)),
    "scientist": look(LIGHT, (200, 200, 205, 255), "spiky", (200, 240, 250, 255), (250, 250, 250, 255), "glasses"),
    "sportsman": look(DARK, (20, 15, 10, 255), "short", (250, 200, 110, 255), (30, 110, 200, 255), "headband",
                      (230, 50, 50, 255)),
    "bisnesman": look(TAN, (60, 50, 45, 255), "short", (200, 210, 225, 255), (50, 60, 80, 255), "tie",
                      (40, 90, 180, 255)),
    "model": look(LIGHT, (230, 180, 90, 255), "long", (250, 200, 230, 255), (200, 60, 120, 255), "earrings"),
    "acter": look(TAN, (70, 40, 25, 255), "mohawk", (255, 230, 150, 255), (120, 30, 60, 255), "star"),
}


# ---------------------------------------------------------------- the turning card

CARD_W, CARD_H, CARD_Z = 112, 160, -178
TURN_FRAMES = 9   # frame k shows phase k / 8; frame 4 (phase 0.5) faces the player


def turned_card(k):
    """The card turned by (phase - 0.5) x 150 degrees: narrower, its far edge shorter."""
    angle = math.radians((k / (TURN_FRAMES - 1) - 0.5) * 150.0)
    half = CARD_W / 2 * max(math.cos(angle), 0.16)
    far = CARD_H / 2 * (1.0 - 0.22 * abs(math.sin(angle)))
    near = CARD_H / 2
    left, right = (far, near) if angle < 0 else (near, far)
    y = 0.0
    return [(-half, y, left, 0, 0), (half, y, right, 1, 0), (-half, y, -left, 0, 1),
            (-half, y, -left, 0, 1), (half, y, right, 1, 0), (half, y, -right, 1, 1)], half


# ---------------------------------------------------------------- layout

def label(name, centre, size, height, text="", section="k_pacebook", align="LEFT", valign="CENTER",
          color="FF26344F", wrap=False):
    key = ' NameText="%s" Section="%s"' % (text, section) if text else ' NameText=""'
    return ('  <Label Name="%s">\n    <BaseProperty><Transform Position="%s 201 %s" Size="%s %s"/></BaseProperty>\n'
            '    <Font Height="%d"/>\n    <Text%s HOrientation="%s" VOrientation="%s" Color="%s"%s/>\n  </Label>\n'
            % (name, fmt(centre[0]), fmt(centre[1]), fmt(size[0]), fmt(size[1]), height, key, align, valign, color,
               ' fPerenos="1"' if wrap else ""))


def form(name, comment, body, model="Vm_soc_menu_01.QELM", trigger="Vm_soc_menu_01.QELT"):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n<Form Name="%s">\n'
            '  <BaseProperty Default_FileName_Model="%s" Default_FileName_Trigger="%s"/>\n%s</Form>\n'
            % (comment, name, model, trigger, body))


def background(name, load):
    return '  <Background Name="%s" LoadName="%s"/>\n' % (name, load)


def button(name, load):
    return ('  <Button Name="%s" LoadName="%s"><BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty></Button>\n'
            % (name, load, load))


# The screen: (object, centre, size, texture, y).
SCREEN = [
    ("soc_back", (0, 0), (1024, 768), "soc_back.png", 190),
    ("soc_head", (0, 344), (1024, 80), "soc_head.png", 195),
    ("soc_tab_back", (88, -71), (826, 600), "soc_tab_back.png", 196),
    ("soc_furniture", (88, -71), (846, 620), "soc_furniture.png", 206),
    ("soc_b_career", (-222, 252), (190, 48), "soc_b_career.png", 195),
    ("soc_b_tasks", (-22, 252), (190, 48), "soc_b_tasks.png", 195),
    ("soc_b_friends", (178, 252), (190, 48), "soc_b_friends.png", 195),
    ("soc_b_stats", (378, 252), (190, 48), "soc_b_stats.png", 195),
    ("soc_b_map", (-418, -262), (160, 50), "soc_b_map.png", 200),
    ("soc_b_menu", (-418, -325), (160, 50), "soc_b_menu.png", 200),
    ("soc_money_back", (-418, -20), (160, 40), "soc_money_back.png", 200),
    ("head_top_ico_alfa", (-472, 344), (56, 56), "soc_logo.png", 200),
    # The tasks tab.
    ("soc_task_text_back", (83, 119), (806, 200), "soc_task_text_back.png", 197),
    ("soc_task_progress_back", (83, -176), (806, 378), "soc_task_progress_back.png", 197),
    ("soc_star", (0, 0), (44, 44), "soc_star.png", 204),
    ("soc_star_rival", (0, 0), (44, 44), "soc_star.png", 204),
    ("soc_tick", (0, 0), (20, 20), "soc_tick.png", 204),
    ("soc_cross", (0, 0), (17, 17), "soc_cross.png", 204),
    # The friends tab.
    ("soc_friend_mess_back", (83, 124), (806, 190), "soc_task_text_back.png", 197),
]
STAR_AT = {"soc_star": (405, -95), "soc_star_rival": (405, -205)}
TRIGGERS = ["soc_b_career", "soc_b_tasks", "soc_b_friends", "soc_b_stats", "soc_b_map", "soc_b_menu"]
PORTRAIT_ANCHOR = (-215 - AVATAR_SHIFT, 122)

# Bars: (object, origin, mesh centre relative to the origin, size, texture or colour).
BAR_X, BAR_W = 170, 400
STAT_ROWS = [("stat_day", "DayTimeStats", 170, "t_stat_daytime"), ("stat_joy", "Happiness", 112, "t_stat_happiness"),
             ("stat_fatigue", "Fatigue", 54, "t_stat_fatigue"), ("stat_int", "Intelligence", -4, "t_stat_intelligence"),
             ("stat_practice", "Practice", -62, "t_stat_practice"), ("stat_charm", "Charisma", -120, "t_stat_charm")]
STAT_COLOURS = {"stat_day": (66, 118, 196, 255), "stat_joy": (240, 170, 40, 255), "stat_fatigue": (140, 110, 190, 255),
                "stat_int": (60, 150, 200, 255), "stat_practice": (70, 160, 90, 255), "stat_charm": (220, 90, 140, 255)}
STAT_TAGS = {"stat_day": "Day time", "stat_joy": "Happiness", "stat_fatigue": "Fatigue", "stat_int": "Intelligence",
             "stat_practice": "Practicality", "stat_charm": "Charm"}


def bar_parts(prefix, cx, cz, w, h, colour_name, back_name):
    """Back, fill and the pruning mask (origin at the right end, the mesh reaching left)."""
    right = cx + w / 2
    return [
        part(prefix + "_back", (cx, cz), (w + 8, h + 8), back_name, y=202),
        part(prefix + "_fill", (cx, cz), (w, h), colour_name, y=203),
        mesh(prefix + "_pruning", (right, 204, cz), quad_verts(-w / 2, 0, w, h), None, "FFE3E9F3"),
    ]


def bars_model():
    objs = []
    objs += bar_parts("day", -410, -75, 126, 10, "soc_fill_day.png", "soc_bar_back.png")
    objs.append(part("day_icon", (-488, -75), (26, 26), "soc_clock.png", y=205))
    objs += bar_parts("your", BAR_X, -95, BAR_W, 16, "soc_fill_your.png", "soc_bar_back.png")
    objs += bar_parts("rival", BAR_X, -205, BAR_W, 16, "soc_fill_rival.png", "soc_bar_back.png")
    for prefix, _, z, _ in STAT_ROWS:
        # Right of the player's figure (x -188 .. -136 below z -60).
        objs += bar_parts(prefix, 232, z, 320, 14, "soc_fill_%s.png" % prefix, "soc_bar_back.png")
        objs.append(part(prefix + "_icon", (-20, z), (150, 28), "soc_tag_%s.png" % prefix, y=205))
    return container("QELM", objs)


def bar_element(tag, prefix, maximum=None, rubber=False, hint=None):
    lines = ['  <%s FileName="Vm_soc_bars_01">' % tag, '    <Background ModelName="%s_back"/>' % prefix,
             '    <Fill ModelName="%s_fill"/>' % prefix, '    <Pruning ModelName="%s_pruning"/>' % prefix]
    if prefix in ("day",) or prefix.startswith("stat_"):
        lines.append('    <Icon ModelName="%s_icon"/>' % prefix)
    if rubber:
        lines += ['    <MinCapacity Percents="0"/>', '    <MaxCapacity Percents="60"/>', '    <Capacity Percents="60"/>']
    else:
        lines += ['    <MaxProgress Percents="%s"/>' % maximum, '    <Progress Percents="0"/>']
    lines.append("  </%s>" % tag)
    return "\n".join(lines) + "\n"


def pacebars_xml():
    body = bar_element("DayTime", "day", rubber=True)
    body += ('  <MoneyBack Name="MoneyBack" LoadName="soc_money_back">\n'
             '    <BaseProperty Default_FileName_Model="Vm_soc_menu_01.QELM"/>\n  </MoneyBack>\n')
    body += ('  <Money Name="Money">\n    <BaseProperty><Transform Position="-418 201 -20" Size="150 34"/>'
             '</BaseProperty>\n    <Font Height="22"/>\n'
             '    <Text NameText="" HOrientation="CENTER" VOrientation="CENTER" Color="FF1F3A6E"/>\n  </Money>\n')
    body += bar_element("YourProgress", "your", maximum=100)
    body += bar_element("RivalProgress", "rival", maximum=100)
    maxima = {"DayTimeStats": None, "Happiness": 100, "Fatigue": 100, "Intelligence": 1000, "Practice": 1000,
              "Charisma": 1000}
    for prefix, tag, _, _ in STAT_ROWS:
        body += bar_element(tag, prefix, maximum=maxima[tag], rubber=tag == "DayTimeStats")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- The social network\'s bars: the screen reads DayTime,'
            ' MoneyBack and Money, the tasks tab the two race bars, the stats tab the six stats bars\n'
            '     (the skills reach 1000). -->\n<PaceBars>\n%s</PaceBars>\n' % body)


def pacebook_xml():
    body = background("Back", "soc_back") + background("Head", "soc_head") + background("TabBack", "soc_tab_back")
    body += background("Furniture", "soc_furniture")
    body += button("BMenu", "soc_b_menu") + button("BMap", "soc_b_map")
    for name, load in (("BMenuCareer", "soc_b_career"), ("BMenuTasks", "soc_b_tasks"),
                       ("BMenuFriends", "soc_b_friends"), ("BMenuStats", "soc_b_stats")):
        body += button(name, load)
    body += label("LUserName", (-418, 266), (166, 30), 22, align="CENTER", color="FF1F3A6E")
    return form("Pacebook", "The social network: the head, the player's column on the left (name, figure, money,"
                " day time, Map and Menu), the four tab buttons over the tabs' panel. Furniture frames the"
                " panel and is drawn over the tabs.", body)


def tabtasks_xml():
    body = background("TaskTextBack", "soc_task_text_back") + background("TaskProgressBack", "soc_task_progress_back")
    body += label("TitleTask", (83, 200), (776, 30), 22, "t_title_task")
    body += label("Title", (160, -8), (640, 30), 22, "t_title_race")
    body += label("YourProgressName", (170, -66), (400, 26), 18, "t_your_progress")
    body += label("RivalProgressName", (170, -176), (400, 26), 18, "t_rival_progress")
    body += background("YourStar", "soc_star") + background("RivalStar", "soc_star_rival")
    body += background("Tick", "soc_tick") + background("Cross", "soc_cross")
    # The first task line; the others follow 20 units apart (seven fit the panel).
    body += label("TaskString", (65, 172), (740, 20), 17)
    return form("TabTasks", "The tasks tab: the task list above, the race of the two bars below (the player's"
                " figure and the rival's portrait stand left of the bars).", body)


def tabfriends_xml():
    body = background("FriendMessBack", "soc_friend_mess_back")
    body += label("FriendAbout", (170, 196), (600, 30), 22, color="FF1F3A6E")
    body += label("FriendMess", (170, 110), (600, 136), 18, valign="TOP", wrap=True)
    return form("TabFriends", "The friends tab: the selected friend's name and message beside the portrait"
                " (friends_pod_avatar_T); the fan of cards below.", body)


def tabstats_xml():
    body = ""
    for prefix, tag, z, _ in STAT_ROWS:
        name = {"DayTimeStats": "ValueDayTime", "Happiness": "ValueHappiness", "Fatigue": "ValueFatigue",
                "Intelligence": "ValueIntelligence", "Practice": "ValuePractice", "Charisma": "ValueCharisma"}[tag]
        body += label(name, (440, z), (100, 28), 20, align="RIGHT", color="FF1F3A6E")
    return form("TabStats", "The stats tab: six bars (PaceBars.xml) with their values at the right, the player's"
                " figure below the names.", body)


def rotating_card_xml():
    frames = "".join('<Frame ModelName="kard_rot_%02d"/>' % k for k in range(TURN_FRAMES))
    hits = "".join('<Frame ModelName="kard_rot_%02d_T"/>' % k for k in range(TURN_FRAMES))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- A friend card turning through %d frames; phase 0.5'
            ' (frame %d) faces the player. -->\n<Animation>\n  <Frames FileName="Vm_soc_menu_kart_01.QELM">%s</Frames>\n'
            '  <hitFrames FileName="Vm_soc_menu_kart_01.QELT">%s</hitFrames>\n</Animation>\n'
            % (TURN_FRAMES, TURN_FRAMES // 2, frames, hits))


# ---------------------------------------------------------------- files

def models():
    out = {}
    objs = []
    for name, centre, size, tex, y in SCREEN:
        objs.append(part(name, STAR_AT.get(name, centre), size, tex, y=y))
    out["Vm_soc_menu_01.QELM"] = container("QELM", objs)
    trig = [part(n + "_T", c, s, y=y) for n, c, s, _, y in SCREEN if n in TRIGGERS]
    trig.append(mesh("friends_pod_avatar_T", (PORTRAIT_ANCHOR[0], 200, PORTRAIT_ANCHOR[1]),
                     quad_verts(AVATAR_SHIFT, 0, 120, 120)))
    out["Vm_soc_menu_01.QELT"] = container("QELT", trig)
    out["Vm_soc_bars_01.QELM"] = bars_model()
    kart, hits = [part("friends_kard_anim_nad", (0, CARD_Z), (CARD_W, CARD_H), "Vm_anim_kartochka_01.tga", y=205)], []
    for k in range(TURN_FRAMES):
        verts, half = turned_card(k)
        kart.append(mesh("kard_rot_%02d" % k, (0, 204, CARD_Z), verts, "Vm_anim_kartochka_01.tga"))
        hits.append(mesh("kard_rot_%02d_T" % k, (0, 204, CARD_Z), quad_verts(0, 0, 2 * half, CARD_H)))
    out["Vm_soc_menu_kart_01.QELM"] = container("QELM", kart)
    out["Vm_soc_menu_kart_01.QELT"] = container("QELT", hits)
    ava = []
    for kind in FRIENDS:
        ava.append(mesh("soc_ava_" + kind, (0, 207, 0), quad_verts(AVATAR_SHIFT, 0, 116, 116),
                        "soc_ava_%s.png" % kind))
        # On the card face, a little above its middle.
        ava.append(mesh("soc_ava_mini_" + kind, (0, 207, 0), quad_verts(0, 16, 92, 92), "soc_ava_mini_%s.png" % kind))
    out["Vm_soc_menu_ava_01.QELM"] = container("QELM", ava)
    return out


def pictures():
    p = {
        "soc_back.png": back_png(), "soc_head.png": head_png(), "soc_logo.png": logo_png(),
        "soc_tab_back.png": panel(413, 300, PAPER, LINE, radius=12),
        "soc_furniture.png": frame_png(846, 620),
        "soc_task_text_back.png": panel(403, 100, (255, 255, 255, 255), LINE, radius=10),
        "soc_task_progress_back.png": panel(403, 189, (240, 245, 252, 255), LINE, radius=10),
        "soc_money_back.png": panel(160, 40, (255, 246, 214, 255), GOLD, radius=18, width=3),
        "soc_b_career.png": button_png(190, 48, "Career", (122, 92, 170, 255), icon_briefcase, tab=True),
        "soc_b_tasks.png": button_png(190, 48, "Tasks", (54, 120, 200, 255), icon_list, tab=True),
        "soc_b_friends.png": button_png(190, 48, "Friends", (230, 120, 60, 255), icon_people, tab=True),
        "soc_b_stats.png": button_png(190, 48, "Stats", (60, 150, 100, 255), icon_chart, tab=True),
        "soc_b_map.png": button_png(160, 50, "Map", (54, 120, 200, 255)),
        "soc_b_menu.png": button_png(160, 50, "Menu", (110, 120, 140, 255)),
        "soc_tick.png": tick_png(), "soc_cross.png": cross_png(), "soc_star.png": star_png(),
        "soc_bar_back.png": bar_png(64, 16, (227, 233, 243, 255), (150, 166, 196, 255)),
        "soc_fill_day.png": bar_png(64, 10, SKY, None, 4),
        "soc_fill_your.png": bar_png(64, 16, (70, 170, 90, 255), None, 6),
        "soc_fill_rival.png": bar_png(64, 16, (214, 80, 60, 255), None, 6),
        "soc_clock.png": clock_png(),
    }
    for prefix, colour in STAT_COLOURS.items():
        p["soc_fill_%s.png" % prefix] = bar_png(64, 14, colour, None, 5)
        p["soc_tag_%s.png" % prefix] = tag_png(STAT_TAGS[prefix], colour)
    for kind in FRIENDS:
        p["soc_ava_%s.png" % kind] = portrait(kind, 128)
        p["soc_ava_mini_%s.png" % kind] = portrait(kind, 96, mini=True)
    return {name: png(image) for name, image in p.items()}


def write_layouts(root):
    xmls = os.path.join(root, "Data", "Velmo", "XMLs")
    files = {
        os.path.join("Pacebook", "Pacebook.xml"): pacebook_xml(),
        os.path.join("Pacebook", "PaceBars.xml"): pacebars_xml(),
        os.path.join("Pacebook", "TabTasks.xml"): tabtasks_xml(),
        os.path.join("Pacebook", "TabFriends.xml"): tabfriends_xml(),
        os.path.join("Pacebook", "TabStats.xml"): tabstats_xml(),
        os.path.join("FrameAnimations", "RotatingCard.xml"): rotating_card_xml(),
    }
    for rel, text in files.items():
        path = os.path.join(xmls, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def task_done_sound():
    return gen_audio.render(0.9, [(0.0, "C6", 0.25, 0.45, 0.8), (0.07, "E6", 0.25, 0.45, 0.8),
                                  (0.14, "G6", 0.3, 0.45, 0.85), (0.21, "C7", 0.45, 0.5, 0.9)])


def main():
    root = root_argument(__doc__)
    write_models(root, models(), pictures())
    write_layouts(root)
    gen_audio.write_wav(os.path.join(root, "DataLoc", "Sounds", "Vm_radost_up.wav"), task_done_sound(), peak=0.55)


if __name__ == "__main__":
    main()
