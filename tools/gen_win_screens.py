#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art of the level-won and level-lost screens and of the social network's
letters, drawn with Pillow, lettering in the packaged DejaVu fonts:

    /usr/bin/python3 tools/gen_win_screens.py [--root .]   (needs python3-pil)

Writes under --root/Data/Models:
  Vm_win_screen.QELM/.QELT    the won screen: sky, two sun bursts, the next button,
                              seven ribbons, the plate and its "LEVEL COMPLETE" text
  Vm_lose_screen.QELM/.QELT   the lost screen: dusk, the next button, the plate and
                              its "LEVEL LOST" text
  Vm_letters_01.QELM/.QELT    the four letters' backs, buttons, pictures (the contents
                              letter's emblem, the fifteen advisors)
  and their PNG textures; under --root/Data/Velmo/Animations Vm_win_screen.xaf and
Vm_lose_screen.xaf (the scenes, played once and held: the ribbons slide in one
after another, the plate and its text drop into place); under
--root/Data/Velmo/XMLs YouWinScreen.xml, YouLoseScreen.xml and
Pacebook/ContentsLetter.xml, ManOfTheYearWin.xml, MessFromAdvisor.xml,
MessFromFriend.xml. The interface spans x -512..512 and z -384..384 (z up).
Places the code fixes: the hint panel (600 wide) at (0, -210) with the next
button under it, the figure's curve ending at (410, -343), the friend card's at
(-410, -210), the friend's picture in its letter at (-273, 27), the contents
letter's picture plate at (0, 40) (Plane02 of Vm_mini_window_plus_01.QELT) and
its OK button lowered by 82.
"""
import argparse
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
SS = 3   # supersampling of shapes

# The menus' palette: navy panels with gold edges, green confirm buttons.
NAVY = (34, 51, 80)
NAVY_DEEP = (16, 28, 51)
GOLD = (230, 199, 106)
GOLD_LIGHT = (255, 233, 160)
GREEN = (46, 125, 50)
GREEN_EDGE = (232, 245, 233)
TEXT = (255, 255, 255)
RIBBONS = [(229, 57, 53), (251, 140, 0), (253, 216, 53), (67, 160, 71), (30, 136, 229), (142, 36, 170),
           (0, 172, 193)]

FRAMES = 45      # 1.5 s at 30 frames per second
TPF = 160


def fmt(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def font(size):
    return ImageFont.truetype(BOLD, size)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def png(img):
    import io
    out = io.BytesIO()
    img.save(out, "PNG", optimize=True)
    return out.getvalue()


class Big:
    """A supersampled RGBA drawing that shrinks to its final size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def s(self, *v):
        return [x * SS for x in v]

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=None, width=0):
        self.d.rounded_rectangle(self.s(x0, y0, x1, y1), radius=radius * SS, fill=fill, outline=outline,
                                 width=width * SS)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.d.ellipse(self.s(x0, y0, x1, y1), fill=fill, outline=outline, width=width * SS)

    def polygon(self, pts, fill):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill)

    def text(self, cx, cy, s, size, fill, shadow=None, stroke=0, stroke_fill=None):
        f = font(size * SS)
        if shadow:
            self.d.text(((cx + 2) * SS, (cy + 3) * SS), s, font=f, fill=shadow, anchor="mm")
        self.d.text((cx * SS, cy * SS), s, font=f, fill=fill, anchor="mm", stroke_width=stroke * SS,
                    stroke_fill=stroke_fill)

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def panel(w, h, header=None, fill=(34, 51, 80, 242), edge=GOLD):
    """A letter's back: a gold-edged navy panel, optionally with a header band and its title."""
    b = Big(w, h)
    b.rect(0, 0, w, h, rgba(edge), radius=22)
    b.rect(4, 4, w - 4, h - 4, fill, radius=19)
    if header is not None:
        b.rect(4, 4, w - 4, 62, rgba(NAVY_DEEP, 250), radius=19)
        b.rect(4, 40, w - 4, 62, rgba(NAVY_DEEP, 250))
        b.rect(24, 62, w - 24, 65, rgba(edge))
        if header:
            b.text(w / 2, 34, header, 28, rgba(GOLD_LIGHT), shadow=(0, 0, 0, 150))
    return b


def button(w, h, label, fill=GREEN, edge=GREEN_EDGE):
    b = Big(w, h)
    b.rect(0, 0, w, h, rgba(edge), radius=h // 2)
    b.rect(3, 3, w - 3, h - 3, rgba(fill), radius=h // 2 - 3)
    b.rect(8, 6, w - 8, h // 2, rgba(mix(fill, (255, 255, 255), 0.25), 120), radius=h // 3)
    b.text(w / 2, h / 2 + 1, label, int(h * 0.46), rgba(TEXT), shadow=(0, 0, 0, 120))
    return b.done()


# --- The screens ---------------------------------------------------------------

def sky(top, middle, bottom, glow, w=1024, h=768, glow_at=0.33, seed=3, stars=0):
    img = Image.new("RGB", (w // 2, h // 2))
    px = img.load()
    hw, hh = w // 2, h // 2
    for y in range(hh):
        t = y / (hh - 1)
        base = mix(top, middle, t / 0.55) if t < 0.55 else mix(middle, bottom, (t - 0.55) / 0.45)
        for x in range(hw):
            d = math.hypot(x - hw / 2, (y - hh * glow_at) * 1.3)
            px[x, y] = mix(base, glow, math.exp(-d / 120.0) * 0.65)
    img = img.resize((w, h), Image.BICUBIC)
    if stars:
        d = ImageDraw.Draw(img)
        rnd = random.Random(seed)
        for _ in range(stars):
            x, y = rnd.randrange(w), rnd.randrange(int(h * 0.6))
            r = rnd.choice((1, 1, 2))
            d.ellipse((x - r, y - r, x + r, y + r), fill=mix(glow, (255, 255, 255), 0.6))
    return img


def sunburst(size, rays, colour, alpha, inner=0.12):
    """Rays from the centre, fading towards the rim so the burst has no hard edge."""
    b = Big(size, size)
    c = size / 2
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        pts = [(c + inner * c * math.cos(a0), c + inner * c * math.sin(a0)),
               (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1)),
               (c + inner * c * math.cos(a1), c + inner * c * math.sin(a1))]
        b.polygon(pts, rgba(colour, alpha))
    img = b.done()
    n = size // 4
    fall = Image.new("L", (n, n))
    fp = fall.load()
    for y in range(n):
        for x in range(n):
            r = math.hypot(x - n / 2, y - n / 2) / (n / 2)
            fp[x, y] = int(255 * max(0.0, 1.0 - r) ** 0.7)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), fall.resize((size, size), Image.BICUBIC)))
    return img


def ribbon(w, h, colour, tilt):
    """A streamer with swallowtail ends, tilted by `tilt` degrees inside its own texture."""
    b = Big(w, h)
    band = 34
    cy = h / 2
    notch = 18
    pts = [(10, cy - band / 2), (w - 10, cy - band / 2), (w - 10 - notch, cy), (w - 10, cy + band / 2),
           (10, cy + band / 2), (10 + notch, cy)]
    b.polygon([(x, y + 3) for x, y in pts], (0, 0, 0, 70))
    b.polygon(pts, rgba(colour))
    light = mix(colour, (255, 255, 255), 0.35)
    b.polygon([(14, cy - band / 2 + 3), (w - 14, cy - band / 2 + 3), (w - 14 - 3, cy - band / 2 + 8),
               (14 + 3, cy - band / 2 + 8)], rgba(light, 200))
    for i in range(5):
        x = 40 + i * (w - 80) / 4
        b.ellipse(x - 4, cy - 4, x + 4, cy + 4, rgba(GOLD_LIGHT, 230))
    img = b.done()
    return img.rotate(tilt, resample=Image.BICUBIC, expand=False)


def plate(w, h, fill, edge):
    b = Big(w, h)
    b.rect(0, 6, w, h, (0, 0, 0, 90), radius=26)
    b.rect(0, 0, w, h - 6, rgba(edge), radius=26)
    b.rect(5, 5, w - 5, h - 11, rgba(fill), radius=22)
    b.rect(18, 14, w - 18, 22, rgba(mix(fill, (255, 255, 255), 0.2), 150), radius=4)
    return b.done()


def title_text(w, h, s, fill, stroke_fill, size):
    b = Big(w, h)
    b.text(w / 2, h / 2 + 2, s, size, rgba(fill), shadow=(0, 0, 0, 140), stroke=3, stroke_fill=rgba(stroke_fill))
    return b.done()


# Won screen: (part, texture, final centre x z, size, tilt, start frame, slide from x)
WIN_PLATE = (0, 250)
WIN_RIBBONS = [
    ("Vm_lenta_web_screen_1", (-300, 275), -12, 0, -760),
    ("Vm_lenta_web_screen_3", (300, 275), 12, 3, 760),
    ("Vm_lenta_web_screen_7", (-340, 180), 10, 6, -760),
    ("Vm_lenta_web_screen_4", (340, 180), -10, 9, 760),
    ("Vm_lenta_web_screen_2", (-250, 322), -4, 12, -760),
    ("Vm_lenta_web_screen_8", (250, 322), 4, 15, 760),
    ("Vm_lenta_web_screen_6", (0, 170), 0, 18, -760),
]
RIBBON_SIZE = (300, 90)
SLIDE = 14   # frames a ribbon takes to slide in


def ease_out(t):
    t = max(0.0, min(1.0, t))
    return 1 - (1 - t) ** 3


def sample(x, depth, z):
    """An XAF "S" matrix at rest: direction +x in 3 5 4, up +z in 6 8 7, the position in 9 11 10."""
    n = [1, 0, 0, 1, 0, 0, 0, 1, 0, x, z, depth]
    return '<S v="%s"/>' % " ".join(fmt(c) for c in n)


def node(name, path, alpha_keys):
    """path(frame) -> (x, depth, z); alpha_keys: (frame, alpha) pairs."""
    samples = "".join(sample(*path(f)) for f in range(FRAMES))
    keys = "".join('<Key t="%d" v="%s"/>' % (f * TPF, fmt(a)) for f, a in alpha_keys)
    return ('  <Node name="%s" parentNode="Scene Root">\n    <Samples count="%d">%s</Samples>\n'
            '    <Controller name="Visibility" outOfRangeBefore="constant" outOfRangeAfter="constant">\n'
            '      <Keys count="%d">%s</Keys></Controller>\n  </Node>\n'
            % (name, FRAMES, samples, len(alpha_keys), keys))


def xaf(nodes):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by tools/gen_win_screens.py. -->\n<MaxAnimation>\n'
            '  <SceneInfo frameRate="30" ticksPerFrame="%d"/>\n%s</MaxAnimation>\n' % (TPF, "".join(nodes)))


def slide_in(x0, x1, z, depth, start):
    return lambda f: (x0 + (x1 - x0) * ease_out((f - start) / SLIDE), depth, z)


def drop_in(x, z, depth, start, rise=140):
    return lambda f: (x, depth, z + rise * (1 - ease_out((f - start) / 12)))


def win_scene():
    nodes = []
    for i, (part, (x, z), _tilt, start, x0) in enumerate(WIN_RIBBONS):
        nodes.append(node(part, slide_in(x0, x, z, 196 + i * 0.1, start), [(0, 0), (start, 0), (start + 4, 1)]))
    nodes.append(node("Vm_podlojka_web_screen", drop_in(WIN_PLATE[0], WIN_PLATE[1], 198, 20),
                      [(0, 0), (20, 0), (26, 1)]))
    nodes.append(node("Vm_text_web_screen", drop_in(WIN_PLATE[0], WIN_PLATE[1], 199, 24, rise=200),
                      [(0, 0), (24, 0), (30, 1)]))
    return xaf(nodes)


LOSE_PLATE = (0, 268)


def lose_scene():
    return xaf([
        node("Vm_lose_screen_podlojka", drop_in(LOSE_PLATE[0], LOSE_PLATE[1], 198, 0), [(0, 0), (8, 1)]),
        node("Vm_lose_screeb_text", drop_in(LOSE_PLATE[0], LOSE_PLATE[1], 199, 8, rise=60), [(0, 0), (8, 0), (20, 1)]),
    ])


def quad_obj(name, centre, size, texture, depth=200):
    return ('  <Object Name="%s" Position="%s %s %s" Texture="%s"><Quad Width="%s" Height="%s" UV="0 0 1 1"/>'
            '</Object>\n' % (name, fmt(centre[0]), fmt(depth), fmt(centre[1]), texture, fmt(size[0]), fmt(size[1])))


def trigger_obj(name, centre, size, depth=200):
    return ('  <Object Name="%s" Position="%s %s %s"><Quad Width="%s" Height="%s" UV="0 0 1 1"/></Object>\n'
            % (name, fmt(centre[0]), fmt(depth), fmt(centre[1]), fmt(size[0]), fmt(size[1])))


def container(root, objects):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by tools/gen_win_screens.py. -->\n<%s>\n%s</%s>\n'
            % (root, "".join(objects), root))


NEXT_SIZE = (200, 54)


def win_files(models, pictures, anims):
    pictures["win_back.png"] = png(sky((18, 30, 66), (92, 58, 120), (34, 40, 86), (255, 196, 110), stars=60))
    pictures["win_sun0.png"] = png(sunburst(640, 16, (255, 214, 120), 120))
    pictures["win_sun1.png"] = png(sunburst(440, 11, (255, 244, 200), 90, inner=0.08))
    pictures["win_next.png"] = png(button(*NEXT_SIZE, "NEXT"))
    objs = [quad_obj("win_back", (0, 0), (1024, 768), "win_back.png", 190),
            quad_obj("win_sun0", (0, 200), (900, 900), "win_sun0.png", 192),
            quad_obj("win_sun1", (0, 200), (620, 620), "win_sun1.png", 193),
            quad_obj("win_bnext", (0, -330), NEXT_SIZE, "win_next.png", 205)]
    for i, (part, (x, z), tilt, _start, _x0) in enumerate(WIN_RIBBONS):
        tex = "win_lenta_%d.png" % (i + 1)
        pictures[tex] = png(ribbon(*RIBBON_SIZE, RIBBONS[i], tilt))
        objs.append(quad_obj(part, (x, z), RIBBON_SIZE, tex, 196))
    pictures["win_plate.png"] = png(plate(560, 120, NAVY, GOLD))
    pictures["win_text.png"] = png(title_text(540, 100, "LEVEL COMPLETE", GOLD_LIGHT, (120, 70, 10), 50))
    objs.append(quad_obj("Vm_podlojka_web_screen", WIN_PLATE, (560, 120), "win_plate.png", 198))
    objs.append(quad_obj("Vm_text_web_screen", (WIN_PLATE[0], WIN_PLATE[1] + 3), (540, 100), "win_text.png", 199))
    models["Vm_win_screen.QELM"] = container("QELM", objs)
    models["Vm_win_screen.QELT"] = container("QELT", [trigger_obj("win_bnext_T", (0, -330), NEXT_SIZE, 205)])
    anims["Vm_win_screen.xaf"] = win_scene()


def lose_files(models, pictures, anims):
    pictures["lose_back.png"] = png(sky((26, 30, 44), (58, 62, 84), (22, 24, 36), (120, 126, 160), glow_at=0.36))
    pictures["lose_next.png"] = png(button(*NEXT_SIZE, "NEXT", fill=(46, 92, 154), edge=(227, 238, 251)))
    pictures["lose_plate.png"] = png(plate(560, 120, (58, 40, 70), (176, 150, 190)))
    pictures["lose_text.png"] = png(title_text(540, 100, "LEVEL LOST", (236, 230, 246), (60, 30, 70), 52))
    objs = [quad_obj("lose_back", (0, 0), (1024, 768), "lose_back.png", 190),
            quad_obj("lose_bnext", (0, -330), NEXT_SIZE, "lose_next.png", 205),
            quad_obj("Vm_lose_screen_podlojka", LOSE_PLATE, (560, 120), "lose_plate.png", 198),
            quad_obj("Vm_lose_screeb_text", (LOSE_PLATE[0], LOSE_PLATE[1] + 3), (540, 100), "lose_text.png", 199)]
    models["Vm_lose_screen.QELM"] = container("QELM", objs)
    models["Vm_lose_screen.QELT"] = container("QELT", [trigger_obj("lose_bnext_T", (0, -330), NEXT_SIZE, 205)])
    anims["Vm_lose_screen.xaf"] = lose_scene()


# --- The letters ---------------------------------------------------------------

BRANCHES = ["movie", "business", "sport", "fashion", "science"]
BRANCH_COLOURS = [(173, 20, 87), (46, 92, 154), (46, 125, 50), (142, 36, 170), (0, 131, 143)]
SKINS = [(241, 194, 160), (224, 172, 130), (198, 134, 92), (141, 85, 54), (250, 214, 186)]
HAIRS = [(60, 40, 30), (20, 20, 24), (150, 90, 40), (210, 170, 90), (120, 120, 128)]


def emblem(b, kind, cx, cy, r, colour):
    white, gold = (255, 255, 255, 255), rgba(GOLD_LIGHT)
    if kind == "movie":      # a clapperboard
        b.rect(cx - r, cy - r * 0.3, cx + r, cy + r * 0.8, white, radius=3)
        b.polygon([(cx - r, cy - r * 0.35), (cx + r, cy - r * 0.75), (cx + r, cy - r * 0.45), (cx - r, cy - 0.05 * r)],
                  gold)
    elif kind == "business":  # a rising chart
        for i, hgt in enumerate((0.5, 0.9, 1.4)):
            x = cx - r + i * r * 0.75
            b.rect(x, cy + r - hgt * r, x + r * 0.5, cy + r, white)
        b.polygon([(cx - r, cy), (cx + r * 0.8, cy - r), (cx + r, cy - r * 0.6)], gold)
    elif kind == "sport":     # a ball
        b.ellipse(cx - r, cy - r, cx + r, cy + r, white)
        b.rect(cx - r, cy - 2, cx + r, cy + 2, rgba(colour))
        b.rect(cx - 2, cy - r, cx + 2, cy + r, rgba(colour))
    elif kind == "fashion":   # a hanger
        b.polygon([(cx, cy - r * 0.4), (cx + r, cy + r * 0.5), (cx - r, cy + r * 0.5)], white)
        b.polygon([(cx, cy - r * 0.25), (cx + r * 0.7, cy + r * 0.38), (cx - r * 0.7, cy + r * 0.38)], rgba(colour))
        b.ellipse(cx - r * 0.2, cy - r, cx + r * 0.2, cy - r * 0.55, gold)
    else:                     # a flask
        b.polygon([(cx - r * 0.25, cy - r), (cx + r * 0.25, cy - r), (cx + r * 0.25, cy - r * 0.2), (cx + r, cy + r),
                   (cx - r, cy + r), (cx - r * 0.25, cy - r * 0.2)], white)
        b.polygon([(cx - r * 0.6, cy + r * 0.3), (cx + r * 0.6, cy + r * 0.3), (cx + r, cy + r), (cx - r, cy + r)], gold)


def portrait(branch, level, size=180):
    """An advisor: head and shoulders on the branch's colour, the branch's emblem on a badge."""
    colour = BRANCH_COLOURS[branch]
    rnd = random.Random(branch * 10 + level)
    skin = SKINS[(branch + 2 * level) % len(SKINS)]
    hair = HAIRS[(3 * branch + level) % len(HAIRS)]
    suit = mix(colour, (20, 20, 30), 0.35 + 0.15 * level)
    b = Big(size, size)
    b.rect(0, 0, size, size, rgba(GOLD), radius=20)
    b.rect(4, 4, size - 4, size - 4, rgba(mix(colour, (255, 255, 255), 0.25)), radius=17)
    b.ellipse(size * 0.18, size * 0.62, size * 0.82, size * 1.25, rgba(suit))
    b.polygon([(size * 0.42, size * 0.64), (size * 0.58, size * 0.64), (size * 0.5, size * 0.8)], (255, 255, 255, 255))
    b.rect(size * 0.44, size * 0.52, size * 0.56, size * 0.66, rgba(skin))
    long_hair = (branch + level) % 2 == 0
    if long_hair:
        b.ellipse(size * 0.27, size * 0.18, size * 0.73, size * 0.68, rgba(hair))
    b.ellipse(size * 0.32, size * 0.2, size * 0.68, size * 0.6, rgba(skin))
    b.d.chord([v * SS for v in (size * 0.3, size * 0.14, size * 0.7, size * 0.5)], 180, 360, fill=rgba(hair))
    for ex in (0.43, 0.57):
        b.ellipse(size * ex - 3, size * 0.39 - 3, size * ex + 3, size * 0.39 + 3, (40, 40, 50, 255))
    b.d.arc([v * SS for v in (size * 0.43, size * 0.42, size * 0.57, size * 0.51)], 20, 160, fill=(150, 60, 60, 255),
            width=2 * SS)
    if level == 2 or rnd.random() < 0.3:   # senior advisors wear glasses
        for ex in (0.43, 0.57):
            b.ellipse(size * ex - 8, size * 0.39 - 7, size * ex + 8, size * 0.39 + 7, None, (30, 30, 40, 255), 2)
    b.ellipse(size * 0.66, size * 0.66, size * 0.94, size * 0.94, rgba(GOLD))
    b.ellipse(size * 0.68, size * 0.68, size * 0.92, size * 0.92, rgba(colour))
    emblem(b, BRANCHES[branch], size * 0.8, size * 0.8, size * 0.075, colour)
    for i in range(level + 1):   # stars for the career level
        x = size * 0.12 + i * 16
        b.text(x, size * 0.12, "\u2605", 16, rgba(GOLD_LIGHT), shadow=(0, 0, 0, 120))
    return b.done()


def envelope(size=100):
    b = Big(size, size)
    b.rect(6, 22, size - 6, size - 18, (255, 248, 230, 255), radius=6)
    b.polygon([(6, 24), (size - 6, 24), (size / 2, size * 0.6)], (240, 220, 170, 255))
    b.polygon([(6, size - 20), (size / 2, size * 0.52), (size - 6, size - 20)], (250, 236, 200, 255))
    b.ellipse(size / 2 - 10, size * 0.5 - 10, size / 2 + 10, size * 0.5 + 10, (198, 40, 40, 255))
    return b.done()


def laurel(b, cx, cy, r):
    for side in (-1, 1):
        for i in range(7):
            a = math.radians(200 + i * 20) if side < 0 else math.radians(-20 - i * 20)
            x, y = cx + r * math.cos(a) * 1.0, cy - r * math.sin(a)
            b.ellipse(x - 9, y - 5, x + 9, y + 5, rgba((120, 170, 70)))
    b.text(cx, cy + 4, "\u2605", 52, rgba(GOLD_LIGHT), shadow=(0, 0, 0, 140))


# Letter layouts (x, z centres in interface units).
# The friend's portrait (the network's large picture) stands 130 right of its point (-273, 27).
FRIEND = {"centre": (70, 0), "size": (680, 500), "ok": (70, -195), "picture": (-143, 27)}
ADVISOR = {"size": (800, 480), "ok": (0, -185), "ava": (-260, 20)}
MOTY = {"size": (600, 420), "ok": (0, -150)}
CONTENTS = {"size": (520, 440), "ok_authored": (0, -88)}
OK_SIZE = (160, 48)


def letter_files(models, pictures):
    objs, trig = [], []
    # Titles are the layouts' labels: the backs carry only the header band.
    w, h = FRIEND["size"]
    b = panel(w, h, header="")
    # The frame the friend's picture stands in, in the panel's pixels (x right, z down from the top).
    fx = w / 2 + FRIEND["picture"][0] - FRIEND["centre"][0]
    fz = h / 2 - (FRIEND["picture"][1] - FRIEND["centre"][1])
    b.rect(fx - 74, fz - 74, fx + 74, fz + 74, rgba(GOLD, 200), radius=14)
    b.rect(fx - 70, fz - 70, fx + 70, fz + 70, rgba(NAVY_DEEP, 230), radius=11)
    b.rect(fx + 100, 100, w - 24, 102, rgba(GOLD, 120))
    b.rect(fx + 100, 222, w - 24, 224, rgba(GOLD, 120))
    pictures["lt_friend_back.png"] = png(b.done())
    objs.append(quad_obj("lt_friend_back", FRIEND["centre"], FRIEND["size"], "lt_friend_back.png", 195))

    b = panel(*ADVISOR["size"], header="")
    ax, az = 400 + ADVISOR["ava"][0], 240 - ADVISOR["ava"][1]
    b.rect(ax - 98, az - 98, ax + 98, az + 98, rgba(GOLD, 200), radius=18)
    b.rect(230, 180, 776, 182, rgba(GOLD, 120))
    pictures["lt_advisor_back.png"] = png(b.done())
    objs.append(quad_obj("lt_advisor_back", (0, 0), ADVISOR["size"], "lt_advisor_back.png", 195))
    for branch in range(5):
        for level in range(3):
            name = "lt_ava_%d%d" % (branch, level)
            pictures[name + ".png"] = png(portrait(branch, level))
            objs.append(quad_obj(name, ADVISOR["ava"], (180, 180), name + ".png", 201))

    w, h = MOTY["size"]
    b = panel(w, h, header="MAN OF THE YEAR")
    laurel(b, w / 2, 140, 62)
    pictures["lt_moty_back.png"] = png(b.done())
    objs.append(quad_obj("lt_moty_back", (0, 0), MOTY["size"], "lt_moty_back.png", 195))

    b = panel(*CONTENTS["size"], header="A LETTER")
    pictures["lt_contents_back.png"] = png(b.done())
    objs.append(quad_obj("lt_contents_back", (0, 0), CONTENTS["size"], "lt_contents_back.png", 195))
    pictures["lt_contents_icon.png"] = png(envelope())
    objs.append(quad_obj("lt_contents_icon", (0, 40), (100, 100), "lt_contents_icon.png", 211))

    pictures["lt_ok.png"] = png(button(*OK_SIZE, "OK"))
    for name, at in (("lt_friend_ok", FRIEND["ok"]), ("lt_advisor_ok", ADVISOR["ok"]), ("lt_moty_ok", MOTY["ok"]),
                     ("lt_contents_ok", CONTENTS["ok_authored"])):
        objs.append(quad_obj(name, at, OK_SIZE, "lt_ok.png", 205))
        trig.append(trigger_obj(name + "_T", at, OK_SIZE, 205))
    models["Vm_letters_01.QELM"] = container("QELM", objs)
    models["Vm_letters_01.QELT"] = container("QELT", trig)


# --- Layouts -----------------------------------------------------------------------

def label(name, x, z, w, h, size, colour="FFFFFFFF", key=None, section=None, align="CENTER", valign="CENTER", wrap=0):
    text = ('NameText="%s" Section="%s"' % (key, section)) if key else 'Value=""'
    return ('  <Label Name="%s">\n    <BaseProperty><Transform Position="%s 206 %s" Size="%s %s"/></BaseProperty>\n'
            '    <Font Height="%d"/>\n    <Text %s fPerenos="%d" HOrientation="%s" VOrientation="%s" Color="%s"/>\n'
            '  </Label>\n' % (name, fmt(x), fmt(z), fmt(w), fmt(h), size, text, wrap, align, valign, colour))


def form(name, comment, model, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s\n     Written by tools/gen_win_screens.py. -->\n'
            '<Form Name="%s">\n  <BaseProperty Default_FileName_Model="%s" Default_FileName_Trigger="%s"/>\n%s</Form>\n'
            % (comment, name, model, model[:-1] + "T", body))


def bg(name, load):
    return '  <Background Name="%s" LoadName="%s"/>\n' % (name, load)


def btn(name, load):
    return '  <Button Name="%s" LoadName="%s"><BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty></Button>\n' % (
        name, load, load)


def layouts():
    out = {}
    out["YouWinScreen.xml"] = form(
        "YouWinScreen", "The level-won screen: the sky and two sun bursts turning in opposite senses; the scene "
        "(Vm_win_screen.xaf)\n     and the hint panel are drawn by the screen, BNext goes under the panel.",
        "Vm_win_screen.QELM", bg("Back", "win_back") + bg("Sun0", "win_sun0") + bg("Sun1", "win_sun1") +
        btn("BNext", "win_bnext"))
    out["YouLoseScreen.xml"] = form(
        "YouLoseScreen", "The level-lost screen: the dusk; the scene (Vm_lose_screen.xaf) and the hint panel are "
        "drawn by the screen.", "Vm_lose_screen.QELM", bg("Back", "lose_back") + btn("BNext", "lose_bnext"))
    m = "Vm_letters_01.QELM"
    out["Pacebook/MessFromFriend.xml"] = form(
        "MessFromFriend", "The friend's letter: the friend's picture stands in the frame at (-273, 27), the texts "
        "on the right.", m,
        bg("Back", "lt_friend_back") + btn("BOk", "lt_friend_ok") +
        label("Title", 70, 217, 620, 40, 26, "FFFFE9A0", "t_friend_letter_title", "k_letters") +
        label("Name", -143, -72, 220, 30, 20, "FFFFE9A0") +
        label("AboutTitle", 180, 165, 400, 28, 18, "FFB8C8E8", "t_friend_letter_about", "k_letters", "LEFT") +
        label("About", 180, 100, 400, 84, 17, wrap=1, align="LEFT", valign="TOP") +
        label("QuestName", 180, 12, 400, 28, 19, "FFFFE9A0", align="LEFT") +
        label("QuestText", 180, -82, 400, 150, 17, wrap=1, align="LEFT", valign="TOP"))
    out["Pacebook/MessFromAdvisor.xml"] = form(
        "MessFromAdvisor", "The advisor's message: one of fifteen pictures Ava_<branch><level> at the left, the "
        "texts on the right.", m,
        bg("Back", "lt_advisor_back") + btn("BOk", "lt_advisor_ok") +
        "".join(bg("Ava_%d%d" % (b, l), "lt_ava_%d%d" % (b, l)) for b in range(5) for l in range(3)) +
        label("Title", 0, 206, 700, 40, 26, "FFFFE9A0", "t_advisor_letter_title", "k_letters") +
        label("Name", 110, 120, 540, 34, 22, "FFFFE9A0", align="LEFT") +
        label("AboutTitle", 110, 75, 540, 28, 18, "FFB8C8E8", "t_advisor_letter_about", "k_letters", "LEFT") +
        label("About", 110, -30, 540, 170, 17, wrap=1, align="LEFT", valign="TOP"))
    out["Pacebook/ManOfTheYearWin.xml"] = form(
        "ManOfTheYearWin", "The man-of-the-year award: its own text under the laurel.", m,
        bg("Back", "lt_moty_back") + btn("BOk", "lt_moty_ok") +
        label("LText", 0, -40, 520, 110, 20, key="t_man_of_the_year", section="k_letters", wrap=1))
    out["Pacebook/ContentsLetter.xml"] = form(
        "ContentsLetter", "The contents letter: the picture goes onto the plate (Plane02 at z 40), the text under "
        "it; BOk is lowered by 82 under the text.", m,
        bg("Back", "lt_contents_back") + bg("Icon", "lt_contents_icon") + btn("BOk", "lt_contents_ok") +
        label("LText", 0, -60, 460, 76, 17, wrap=1))
    return out


def write(root, models, pictures, anims, forms):
    folder = os.path.join(root, "Data", "Models")
    for name, text in models.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
    for name, data in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    for name, text in anims.items():
        with open(os.path.join(root, "Data", "Velmo", "Animations", name), "w", encoding="utf-8") as f:
            f.write(text)
    for name, text in forms.items():
        path = os.path.join(root, "Data", "Velmo", "XMLs", *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    root = ap.parse_args().root
    models, pictures, anims = {}, {}, {}
    win_files(models, pictures, anims)
    lose_files(models, pictures, anims)
    letter_files(models, pictures)
    write(root, models, pictures, anims, layouts())


if __name__ == "__main__":
    main()
