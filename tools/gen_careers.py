#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art of the careers and the endings (Pillow; text in the DejaVu fonts):

    /usr/bin/python3 tools/gen_careers.py [--root .]

Writes under --root:
  Data/Models/Vm_soc_menu_01.QELM/.QELT   the career tab's objects, merged into the social network's
                                          files (objects of other names are kept as they are)
  Data/Models/Vm_soc_menu_01_old.QELM/.QELT  the 30 recommendation cards and their trigger
  Data/Models/Vm_end_*.QELM/.QELT         the five ending pictures, the figures standing in them
                                          and the face plates where the head sits
  Data/Models/Vm_last_screen_01.QELM      the end of the game: ribbons, text, plates, cup, suns, clouds
  Data/Models/career_*.png, end_*.png, eog_*.png   their textures
  Data/Velmo/Animations/Vm_last_screen_anim_01.xaf  the end of the game's scene animation
  Data/Velmo/XMLs/Pacebook/TabCareer.xml, Data/Velmo/XMLs/FinalFrames/FinalFrame*.xml,
  Data/Velmo/XMLs/EndOfGameWin.xml        the layouts
  DataLoc/Sounds/Vm_rerom_show.wav        the cards sliding in

Interface space: x right, z up, y the depth (200 the interface plane), x -512..512, z -384..384.
The cards slide along the social network's curve (z -171 at t = 0 down to -300 at t = 1); their
meshes sit CARD_LIFT above their origin, the envelopes' ENVELOPE_DROP below theirs (the envelope
curves end at -99, -17 and 67), so that on a full tab three rows of cards stand under the branch
names and the three rows of envelopes under the cards.
"""
import argparse
import math
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import gen_audio  # noqa: E402
import pers_final  # noqa: E402

FONTS = "/usr/share/fonts/truetype/dejavu/"
BOLD = FONTS + "DejaVuSans-Bold.ttf"
REGULAR = FONTS + "DejaVuSans.ttf"

NAVY = (27, 42, 68, 255)
NAVY_LIGHT = (43, 63, 99, 255)
GOLD = (230, 199, 106, 255)
WHITE = (255, 255, 255, 255)

BRANCH_WORDS = ["movie_star", "businessman", "sportsman", "fashion ", "scientist "]
BRANCH_TITLES = ["Movie", "Business", "Sport", "Fashion", "Science"]
CUP_NAMES = ["kubok_movie_star", "kubok_businessman", "kubok_sportsman", "kubok_fashion", "kubok_scientist"]
TRIGGER_NAMES = ["B_movie_star_T", "B_businessman_T", "B_sportsman_T", "B_fashion_T", "B_scientist_T"]
CONTROL_NAMES = ["MOVIE_BRANCH", "BUSSINESS_BRANCH", "SPORT_BRANCH", "FASHION_BRANCH", "SCIENCE_BRANCH"]
BRANCH_COLOURS = [(196, 64, 64), (46, 98, 160), (46, 140, 70), (170, 60, 140), (40, 140, 150)]
# The expert job of each card, by level (row) and branch, as the player reads it.
JOB_TITLES = [
    ["Gallery artist", "Showroom salesman", "Aquapark swim coach", "Tailor", "Oceanographer"],
    ["Lead role actor", "Bank president", "Test pilot", "Photo model", "University warden"],
    ["Producer", "Big business owner", "Stadium director", "Designer", "Nanotech R&D head"],
]

# Tab layout.
# Across the social network's tab area (x -325..501, z -371..229).
COLUMN_X = [-212, -62, 88, 238, 388]
BRANCH_Z = 160
CARD_W, CARD_H = 140, 44
CARD_LIFT = 282          # card meshes above their origin: rows at z 90, 41 and -16 on a full tab
ENVELOPE_DROP = -136     # envelope meshes below theirs: rows at z -235, -153 and -69
ENVELOPE_W, ENVELOPE_H = 64, 40
MARK_Y = 1.0             # the marks stand a little in front of the envelope
TICK_MASK_BASE, NAUGHT_MASK_BASE = 298.0, 243.0   # the masks' own heights (the wipe's start)
TICK_TRAVEL, NAUGHT_TRAVEL = 48.0, 55.0

S = 2                    # texture pixels per interface unit


def fmt(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def font(size, bold=True):
    return ImageFont.truetype(BOLD if bold else REGULAR, size)


def write(root, rel, data, mode="w"):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        f.write(data)
    return path


def save_png(root, name, image):
    path = os.path.join(root, "Data", "Models", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)


# ---------------------------------------------------------------- models

def quad(cx, cz, w, h, y=0.0, uv=(0, 0, 1, 1)):
    x0, x1, z0, z1 = cx - w / 2.0, cx + w / 2.0, cz - h / 2.0, cz + h / 2.0
    tl, tr = (x0, y, z1, uv[0], uv[1]), (x1, y, z1, uv[2], uv[1])
    bl, br = (x0, y, z0, uv[0], uv[3]), (x1, y, z0, uv[2], uv[3])
    return [tl, tr, bl, bl, tr, br]


def slanted_quad(cx, cz, w, h, y_left, y_right):
    """A quad whose depth grows from left to right (a wipe's mask)."""
    x0, x1, z0, z1 = cx - w / 2.0, cx + w / 2.0, cz - h / 2.0, cz + h / 2.0
    tl, tr = (x0, y_left, z1, 0, 0), (x1, y_right, z1, 1, 0)
    bl, br = (x0, y_left, z0, 0, 1), (x1, y_right, z0, 1, 1)
    return [tl, tr, bl, bl, tr, br]


def obj(name, origin, verts, texture=None):
    attrs = 'Name="%s" Position="%s"' % (name, " ".join(fmt(c) for c in origin))
    if texture:
        attrs += ' Texture="%s"' % texture
    body = "".join('<V P="%s %s %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in verts)
    return '  <Object %s>%s</Object>\n' % (attrs, body)


def container(root_name, objects):
    return '<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n%s</%s>\n' % (root_name, "".join(objects), root_name)


def merge_container(root, rel, objects):
    """Puts objects (name -> xml) into a model file that others write too: objects of the same
    names are replaced, every other object stays as it was."""
    path = os.path.join(root, rel)
    root_name = "QELT" if rel.upper().endswith(".QELT") else "QELM"
    text = container(root_name, [])
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            text = f.read()
    for name in objects:
        pattern = r'[ \t]*<Object Name="%s"[^>]*?(?:/>|>.*?</Object>)\n?' % re.escape(name)
        text = re.sub(pattern, "", text, flags=re.S)
    end = text.rindex("</%s>" % root_name)
    text = text[:end] + "".join(objects[n] for n in objects) + text[end:]
    write(root, rel, text)


# ---------------------------------------------------------------- drawing helpers

def canvas(w, h, scale=S):
    return Image.new("RGBA", (int(w * scale), int(h * scale)), (0, 0, 0, 0))


def panel(w, h, fill, edge, radius=8, width=2, shine=True, scale=S):
    im = canvas(w, h, scale)
    d = ImageDraw.Draw(im)
    r, lw = radius * scale, width * scale
    d.rounded_rectangle([0, 0, im.width - 1, im.height - 1], r, fill=edge)
    d.rounded_rectangle([lw, lw, im.width - 1 - lw, im.height - 1 - lw], max(r - lw, 1), fill=fill)
    if shine:
        top = tuple(min(255, c + 22) for c in fill[:3]) + (255,)
        d.rounded_rectangle([lw, lw, im.width - 1 - lw, im.height // 2], max(r - lw, 1), fill=top)
        d.rectangle([lw, im.height // 2 - r, im.width - 1 - lw, im.height // 2], fill=top)
    return im


def text_lines(draw, box, lines, fnt, fill, spacing=2):
    x0, y0, x1, y1 = box
    heights = [fnt.getbbox(line)[3] - fnt.getbbox(line)[1] for line in lines]
    total = sum(heights) + spacing * (len(lines) - 1)
    y = y0 + (y1 - y0 - total) / 2.0
    for line, h in zip(lines, heights):
        bb = fnt.getbbox(line)
        draw.text(((x0 + x1 - (bb[2] - bb[0])) / 2.0 - bb[0], y - bb[1]), line, font=fnt, fill=fill)
        y += h + spacing


def wrap(text, fnt, width):
    words, lines, line = text.split(), [], ""
    for w in words:
        test = (line + " " + w).strip()
        if fnt.getlength(test) <= width or not line:
            line = test
        else:
            lines.append(line)
            line = w
    lines.append(line)
    return lines


def shaded(colour, k):
    return tuple(max(0, min(255, int(c * k))) for c in colour[:3]) + (255,)


def star(draw, cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    draw.polygon(pts, fill=fill)


def cup(draw, cx, top, size, fill=GOLD, dark=(150, 110, 30, 255)):
    """A trophy cup: bowl, handles, stem and base, `size` pixels tall."""
    s = size / 10.0
    draw.ellipse([cx - 7 * s, top + 0.5 * s, cx - 2 * s, top + 4.5 * s], outline=fill, width=max(2, int(s)))
    draw.ellipse([cx + 2 * s, top + 0.5 * s, cx + 7 * s, top + 4.5 * s], outline=fill, width=max(2, int(s)))
    draw.pieslice([cx - 5 * s, top - 5 * s, cx + 5 * s, top + 6 * s], 0, 180, fill=fill)
    draw.rectangle([cx - 5 * s, top, cx + 5 * s, top + 0.6 * s], fill=fill)
    draw.rectangle([cx - 0.8 * s, top + 6 * s, cx + 0.8 * s, top + 8 * s], fill=dark)
    draw.rounded_rectangle([cx - 3.5 * s, top + 8 * s, cx + 3.5 * s, top + 10 * s], int(s / 2), fill=fill)


# ---------------------------------------------------------------- the career tab

def card_picture(level, branch, selected):
    im = panel(CARD_W, CARD_H, NAVY_LIGHT if selected else NAVY, (255, 226, 140, 255) if selected else GOLD, 7)
    d = ImageDraw.Draw(im)
    # The branch's colour as a band on the left, the level as stars in it.
    band = shaded(BRANCH_COLOURS[branch] + (255,), 1.15 if selected else 1.0)
    d.rounded_rectangle([2 * S, 2 * S, 22 * S, (CARD_H - 2) * S], 5 * S, fill=band)
    for k in range(level + 1):
        star(d, 12 * S, (CARD_H / 2.0 + (k - level / 2.0) * 11) * S, 5 * S, GOLD if not selected else WHITE)
    fnt = font(12 * S)
    lines = wrap(JOB_TITLES[level][branch], fnt, (CARD_W - 32) * S)
    text_lines(d, (24 * S, 3 * S, (CARD_W - 4) * S, (CARD_H - 3) * S), lines, fnt, WHITE)
    return im


def envelope_picture(opened, hovered):
    w, h = ENVELOPE_W, ENVELOPE_H
    im = canvas(w, h)
    d = ImageDraw.Draw(im)
    paper = (250, 244, 226, 255) if not hovered else (255, 252, 238, 255)
    edge = GOLD if not hovered else (255, 214, 90, 255)
    x0, y0, x1, y1 = 4 * S, 8 * S, (w - 4) * S, (h - 2) * S
    if opened:
        # The flap stands up behind, a letter peeks out.
        d.polygon([(x0, y0 + 6 * S), ((x0 + x1) / 2, 0), (x1, y0 + 6 * S)], fill=shaded(paper, 0.85), outline=edge)
        d.rectangle([x0 + 8 * S, y0 - 2 * S, x1 - 8 * S, y1 - 8 * S], fill=WHITE, outline=(160, 160, 170, 255))
        for k in range(3):
            yy = y0 + (2 + 4 * k) * S
            d.line([x0 + 12 * S, yy, x1 - 12 * S, yy], fill=(120, 130, 150, 255), width=S)
    d.rectangle([x0, y0 + 6 * S, x1, y1], fill=paper, outline=edge, width=S)
    d.line([x0, y1, (x0 + x1) / 2, y0 + 20 * S, x1, y1], fill=edge, width=S)
    if not opened:
        d.polygon([(x0, y0 + 6 * S), ((x0 + x1) / 2, y0 + 22 * S), (x1, y0 + 6 * S)], fill=shaded(paper, 0.92),
                  outline=edge)
        d.ellipse([(x0 + x1) / 2 - 4 * S, y0 + 16 * S, (x0 + x1) / 2 + 4 * S, y0 + 24 * S], fill=(190, 40, 40, 255))
    return im


def tick_picture():
    im = canvas(34, 30)
    d = ImageDraw.Draw(im)
    d.line([(4 * S, 16 * S), (13 * S, 26 * S), (31 * S, 4 * S)], fill=(20, 90, 30, 255), width=8 * S, joint="curve")
    d.line([(4 * S, 16 * S), (13 * S, 26 * S), (31 * S, 4 * S)], fill=(70, 200, 90, 255), width=5 * S, joint="curve")
    return im


def naught_picture():
    im = canvas(30, 30)
    d = ImageDraw.Draw(im)
    d.ellipse([2 * S, 2 * S, 28 * S, 28 * S], outline=(120, 20, 20, 255), width=7 * S)
    d.ellipse([3 * S, 3 * S, 27 * S, 27 * S], outline=(225, 70, 60, 255), width=4 * S)
    return im


def branch_title(branch):
    im = canvas(136, 40)
    d = ImageDraw.Draw(im)
    d.ellipse([4 * S, 8 * S, 28 * S, 32 * S], fill=BRANCH_COLOURS[branch] + (255,), outline=WHITE, width=S)
    star(d, 16 * S, 20 * S, 8 * S, WHITE)
    text_lines(d, (30 * S, 0, 134 * S, 40 * S), [BRANCH_TITLES[branch]], font(16 * S), WHITE)
    return im


def branch_cup(branch):
    im = panel(140, 44, (120, 86, 20, 255), (255, 226, 140, 255), 9)
    d = ImageDraw.Draw(im)
    cup(d, 18 * S, 8 * S, 28 * S, fill=(255, 220, 100, 255))
    text_lines(d, (34 * S, 0, 138 * S, 44 * S), [BRANCH_TITLES[branch]], font(16 * S), (255, 246, 210, 255))
    return im


def glow(colour, alpha):
    w, h = 146, 450
    im = canvas(w, h, 1)
    d = ImageDraw.Draw(im)
    for k in range(12):
        a = int(alpha * (k + 1) / 12)
        d.rounded_rectangle([k, k, w - 1 - k, h - 1 - k], 14, fill=colour + (a,))
    return im


def career_tab(root):
    models, triggers, old_models = {}, {}, []
    # Textures.
    for level in range(3):
        for branch in range(5):
            for selected, suffix in ((False, "def"), (True, "sel")):
                save_png(root, "career_card_%d%d_%s.png" % (level, branch, suffix), card_picture(level, branch, selected))
    for opened in (False, True):
        for hovered in (False, True):
            save_png(root, "career_envelope%s%s.png" % ("_open" if opened else "", "_sel" if hovered else ""),
                     envelope_picture(opened, hovered))
    save_png(root, "career_tick.png", tick_picture())
    save_png(root, "career_naught.png", naught_picture())
    save_png(root, "career_mask.png", Image.new("RGBA", (4, 4), (0, 0, 0, 0)))
    save_png(root, "career_plate.png", panel(144, 46, NAVY, GOLD, 9))
    save_png(root, "career_plate_2.png", panel(144, 46, NAVY_LIGHT, GOLD, 9))
    for b in range(5):
        save_png(root, "career_branch_%d.png" % b, branch_title(b))
        save_png(root, "career_cup_%d.png" % b, branch_cup(b))
    for name, colour, alpha in (("def", (60, 90, 140), 90), ("sel", (240, 200, 90), 150), ("green", (70, 200, 90), 150)):
        save_png(root, "career_glow_%s.png" % name, glow(colour, alpha))

    # Vm_soc_menu_01_old: the cards (origin at the column's x; the curve gives y and z).
    for level in range(3):
        for branch in range(5):
            for suffix in ("def", "sel"):
                name = "career_%s_pod_rekomed%d_%s" % (BRANCH_WORDS[branch], level + 1, suffix)
                old_models.append(obj(name, (COLUMN_X[branch], 0, 0), quad(0, CARD_LIFT, CARD_W, CARD_H),
                                      "career_card_%d%d_%s.png" % (level, branch, suffix)))
    write(root, "Data/Models/Vm_soc_menu_01_old.QELM", container("QELM", old_models))
    write(root, "Data/Models/Vm_soc_menu_01_old.QELT", container("QELT", [
        obj("career_movie_star_pod_rekomed1_T", (COLUMN_X[0], 0, 0), quad(0, CARD_LIFT, CARD_W, CARD_H))]))

    # Vm_soc_menu_01: branch titles, plates, cups, glows, envelopes and the marks.
    for b in range(5):
        at = (COLUMN_X[b], 201, BRANCH_Z)
        models["career_branch_%d" % b] = obj("career_branch_%d" % b, at, quad(0, 0, 136, 40), "career_branch_%d.png" % b)
        models[CUP_NAMES[b]] = obj(CUP_NAMES[b], at, quad(0, 0, 140, 44, 0.5), "career_cup_%d.png" % b)
        triggers[TRIGGER_NAMES[b]] = obj(TRIGGER_NAMES[b], at, quad(0, 0, 144, 46))
    for name, texture in (("pod_derevo_name_businessman", "career_plate.png"),
                          ("pod_derevo_name_businessman_2", "career_plate_2.png")):
        models[name] = obj(name, (0, 200.5, BRANCH_Z), quad(0, 0, 144, 46), texture)
    for name in ("def", "sel", "green"):
        full = "career_movie_star_glow_" + name
        models[full] = obj(full, (COLUMN_X[0], 198, -45), quad(0, 0, 146, 450), "career_glow_%s.png" % name)
    for name, texture in (("B_carier_konvert_def", "career_envelope.png"), ("B_carier_konvert_sel", "career_envelope_sel.png"),
                          ("B_carier_konvert_otkr_def", "career_envelope_open.png"),
                          ("B_carier_konvert_otkr_sel", "career_envelope_open_sel.png")):
        models[name] = obj(name, (0, 201, 0), quad(0, ENVELOPE_DROP, ENVELOPE_W, ENVELOPE_H), texture)
    triggers["B_carier_konvert_T"] = obj("B_carier_konvert_T", (0, 201, 0), quad(0, ENVELOPE_DROP, ENVELOPE_W, ENVELOPE_H))
    # The marks: the mark a little in front of the envelope; its mask a transparent plane slanted in
    # depth from left to right, which sinks behind the mark over the wipe and so reveals it from the left.
    for mark, texture, size, base, travel in (("konvert_galka", "career_tick.png", (34, 30), TICK_MASK_BASE, TICK_TRAVEL),
                                              ("konvert_nolik", "career_naught.png", (30, 30), NAUGHT_MASK_BASE, NAUGHT_TRAVEL)):
        models[mark] = obj(mark, (700, 200, 0), quad(0, ENVELOPE_DROP, size[0], size[1], MARK_Y), texture)
        models[mark + "_alfa"] = obj(mark + "_alfa", (700, base, 0),
                                     slanted_quad(0, ENVELOPE_DROP, size[0] + 6, size[1] + 6, 2.0, travel - 2.0),
                                     "career_mask.png")
    merge_container(root, "Data/Models/Vm_soc_menu_01.QELM", models)
    merge_container(root, "Data/Models/Vm_soc_menu_01.QELT", triggers)

    controls = "".join('  <Background Name="%s" LoadName="career_branch_%d"/>\n' % (CONTROL_NAMES[b], b) for b in range(5))
    write(root, "Data/Velmo/XMLs/Pacebook/TabCareer.xml", """<?xml version="1.0" encoding="UTF-8"?>
<!-- The career tab: the five branch names across the tab (movie, business, sport, fashion,
     science); the cards, envelopes, cups and glows are the tab's own models. -->
<Form Name="TabCareer">
  <BaseProperty Default_FileName_Model="Vm_soc_menu_01.QELM" Default_FileName_Trigger="Vm_soc_menu_01.QELT"/>
%s</Form>
""" % controls)


# ---------------------------------------------------------------- the figures of the final screens

# A figure is drawn about its head point (the face plate's position): the game's head sits
# 100 units above it; the body runs from the neck (z 86) to the feet (z -122).
FIG_TOP, FIG_BOTTOM = 88, -124
# kind -> the figure quad's half width (tools/art/pers_final.py draws the bodies in it)
BUILDS = {"man": 60, "man_kachek": 74, "woman": 53}


def skin_mask(kind):
    """The bare body in white: the game tints it with the character's skin colour."""
    return pers_final.skin(kind, BUILDS[kind], S)


def outfit(kind, branch):
    """The career's clothes over the body's outline and shading; the skin shows where they leave it."""
    return pers_final.outfit(kind, branch, BUILDS[kind], S)


# ---------------------------------------------------------------- the ending pictures

W, H = 1024, 768
# branch -> model file, head points (man, muscular man, woman), title, caption
ENDINGS = [
    ("Vm_end_game_moviestar", (15, -110), (15, -110), (30, -108), "STAR OF THE SCREEN",
     "Gallery, lead role, producer: the whole movie career is yours."),
    ("Vm_end_tela_busines", (-32, -245), (-32, -245), (-15, -250), "TYCOON OF THE YEAR",
     "From the showroom to your own big business."),
    ("Vm_end_game_sportsmen", (-17, -145), (-17, -145), (8, -150), "CHAMPION OF THE CITY",
     "Swim coach, test pilot and now the stadium's director."),
    ("Vm_end_tela_fashion", (-10, -176), (-10, -178), (-3, -172), "ICON OF FASHION",
     "Tailor, photo model, designer: the city wears your name."),
    ("Vm_end_tela_scientist", (-12, -245), (-12, -243), (-2, -245), "SCIENTIST OF THE YEAR",
     "Oceans, universities and nanotech: science salutes you."),
]
FINAL_CLASSES = ["Movie", "Bussiness", "Sport", "Fashion", "Science"]


def px(x, z):
    return (x + W / 2.0, H / 2.0 - z)


def vertical_gradient(d, box, top, bottom):
    x0, y0, x1, y1 = box
    for y in range(int(y0), int(y1)):
        t = (y - y0) / max(1.0, (y1 - y0 - 1))
        d.line([(x0, y), (x1, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))


def title(d, text, caption, colour):
    fnt = font(46)
    bb = d.textbbox((0, 0), text, font=fnt)
    x = (W - (bb[2] - bb[0])) / 2
    d.rounded_rectangle([x - 30, 22, x + (bb[2] - bb[0]) + 30, 96], 18, fill=(15, 20, 36, 200), outline=GOLD, width=3)
    d.text((x + 2, 32 + 2), text, font=fnt, fill=(0, 0, 0, 160))
    d.text((x, 32), text, font=fnt, fill=colour)
    small = font(20, bold=False)
    bb = d.textbbox((0, 0), caption, font=small)
    d.text(((W - (bb[2] - bb[0])) / 2, 104), caption, font=small, fill=(255, 255, 255, 235))


def translucent(im, paint):
    """Paints with paint(draw) on a layer of its own, laid over the picture with its alpha."""
    layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
    paint(ImageDraw.Draw(layer))
    im.alpha_composite(layer)


def scene_movie(im, d):
    vertical_gradient(d, (0, 0, W, H), (40, 8, 20), (120, 20, 40))
    translucent(im, lambda t: [t.polygon([(x, 0), (x - 120 + 240 * k, 0), (512 + (k * 2 - 1) * 70, 560),
                                          (512 + (k * 2 - 1) * 10, 560)], fill=(255, 240, 200, 46))
                               for k, x in enumerate((150, 874))])
    for i in range(14):
        star(d, 60 + 70 * i, 170 + 30 * (i % 2), 9, (255, 215, 90, 255))
    d.rectangle([0, 560, W, H], fill=(50, 10, 16, 255))
    d.polygon([(430, 520), (600, 520), (760, H), (270, H)], fill=(200, 24, 40, 255))
    for x in (200, 824):
        d.rectangle([x - 4, 420, x + 4, 600], fill=(210, 180, 90, 255))
        d.ellipse([x - 16, 404, x + 16, 436], fill=(255, 215, 90, 255))
    d.rounded_rectangle([700, 250, 960, 380], 12, fill=(30, 12, 20, 255), outline=GOLD, width=4)
    d.text((830, 315), "PREMIERE", font=font(36), fill=(255, 220, 120, 255), anchor="mm")


def scene_business(im, d):
    vertical_gradient(d, (0, 0, W, H), (30, 60, 120), (250, 170, 110))
    for i, (x, w, h) in enumerate(((20, 110, 420), (140, 90, 520), (240, 130, 360), (690, 120, 480), (820, 90, 600),
                                   (920, 100, 400))):
        d.rectangle([x, H - h, x + w, H], fill=(40 + 10 * (i % 3), 55, 85, 255))
        for row in range(H - h + 20, H - 20, 28):
            for col in range(x + 12, x + w - 12, 22):
                d.rectangle([col, row, col + 10, row + 14], fill=(255, 220, 140, 200) if (row + col) % 3 else (90, 110, 150, 255))
    d.rectangle([0, 640, W, H], fill=(70, 62, 60, 255))
    # Beside the tycoon, at his feet: a leather briefcase with brass clasps and stacks of gold coins.
    leather, dark, brass = (112, 62, 34, 255), (70, 36, 18, 255), (150, 110, 30, 255)
    d.rounded_rectangle([664, 650, 708, 676], 9, outline=dark, width=6)
    d.rounded_rectangle([630, 668, 742, 744], 10, fill=leather, outline=dark, width=3)
    d.rectangle([630, 694, 742, 700], fill=dark)
    d.rectangle([636, 672, 736, 676], fill=(150, 92, 56, 255))
    for x in (650, 714):
        d.rounded_rectangle([x, 688, x + 9, 705], 2, fill=GOLD, outline=brass, width=1)
    for x, count in ((756, 5), (788, 3)):
        for k in range(count):
            y = 740 - 7 * k
            d.ellipse([x, y - 6, x + 28, y + 6], fill=(240, 190, 60, 255), outline=brass, width=2)


def scene_sport(im, d):
    vertical_gradient(d, (0, 0, W, H), (60, 130, 220), (170, 210, 250))
    d.pieslice([-200, 160, 1224, 760], 180, 360, fill=(80, 80, 100, 255))
    for row in range(8):
        y = 250 + 28 * row
        d.line([(0, y + 200 - row * 10), (W, y + 200 - row * 10)], fill=(120, 120, 140, 255), width=2)
        for x in range(8 + row * 9 % 30, W, 30):
            d.ellipse([x, y + 180 - row * 10, x + 12, y + 192 - row * 10],
                      fill=[(220, 60, 60, 255), (250, 250, 250, 255), (60, 90, 200, 255)][(x // 30 + row) % 3])
    d.rectangle([0, 470, W, H], fill=(60, 150, 70, 255))
    for x in range(0, W, 80):
        d.rectangle([x, 470, x + 40, H], fill=(70, 165, 80, 255))
    d.rectangle([330, 650, 690, H], fill=(240, 240, 240, 255), outline=(120, 120, 120, 255), width=3)
    d.text((495, 670), "1", font=font(60), fill=(200, 160, 40, 255))


def scene_fashion(im, d):
    vertical_gradient(d, (0, 0, W, H), (60, 10, 70), (200, 60, 150))

    def lights(t):
        for i in range(9):
            x = 60 + i * 115
            t.polygon([(x - 8, 180), (x + 8, 180), (x + 60, 520), (x - 60, 520)], fill=(255, 230, 255, 34))
            t.ellipse([x - 24, 156, x + 24, 204], fill=(255, 240, 255, 150))
    translucent(im, lights)
    # The runway and the two stage panels leave the bottom left free for the end-of-chapter tip.
    d.polygon([(452, 480), (572, 480), (632, H), (392, H)], fill=(245, 240, 248, 255))
    d.line([(512, 480), (512, H)], fill=(220, 200, 230, 255), width=3)
    for k, x in enumerate((80, 860)):
        d.rounded_rectangle([x, 220, x + 90, 420], 40, fill=(90, 20, 90, 255), outline=(255, 200, 240, 255), width=3)
        star(d, x + 45, 280, 22, (255, 220, 120, 255))


def scene_science(im, d):
    vertical_gradient(d, (0, 0, W, H), (40, 70, 80), (110, 150, 160))
    d.rectangle([150, 150, 874, 450], fill=(30, 60, 45, 255), outline=(150, 110, 60, 255), width=10)
    chalk = (235, 240, 230, 255)
    for i, line in enumerate(("E = mc²", "a² + b² = c²", "H₂O  +  CO₂", "F = ma")):
        d.text((190 + 360 * (i % 2), 190 + 110 * (i // 2)), line, font=font(36, bold=False), fill=chalk)
    for a in range(3):
        ang = a * math.pi / 3
        d.ellipse([740 + 60 * math.cos(ang) - 70, 380 + 20 * math.sin(ang) - 25, 740 + 60 * math.cos(ang) + 70,
                   380 + 20 * math.sin(ang) + 25], outline=(120, 200, 255, 255), width=3)
    d.rectangle([0, 620, W, H], fill=(90, 80, 70, 255))
    d.rectangle([60, 560, 300, 630], fill=(180, 180, 190, 255))
    for k, x in enumerate((90, 150, 210)):
        d.rounded_rectangle([x, 500, x + 36, 560], 8, outline=(220, 240, 255, 255), width=3,
                            fill=[(90, 200, 120, 200), (230, 90, 90, 200), (90, 140, 230, 200)][k])


SCENES = [scene_movie, scene_business, scene_sport, scene_fashion, scene_science]
TITLE_COLOURS = [(255, 215, 90, 255), (255, 230, 150, 255), (255, 255, 255, 255), (255, 210, 245, 255),
                 (210, 250, 230, 255)]


def close_button():
    im = panel(56, 56, (178, 58, 58, 255), (251, 233, 231, 255), 12)
    d = ImageDraw.Draw(im)
    d.line([(18 * S, 18 * S), (38 * S, 38 * S)], fill=WHITE, width=5 * S)
    d.line([(38 * S, 18 * S), (18 * S, 38 * S)], fill=WHITE, width=5 * S)
    return im


def endings(root):
    save_png(root, "end_close.png", close_button())
    for kind in BUILDS:
        save_png(root, "end_skin_%s.png" % kind, skin_mask(kind))
    for branch, (model, man, muscular, woman, head, caption) in enumerate(ENDINGS):
        im = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        d = ImageDraw.Draw(im)
        SCENES[branch](im, d)
        title(d, head, caption, TITLE_COLOURS[branch])
        save_png(root, "end_back_%d.png" % branch, im.convert("RGB"))
        points = {"man": man, "man_kachek": man, "woman": woman}
        objects = [obj("end_back", (0, 150, 0), quad(0, 0, W, H), "end_back_%d.png" % branch),
                   obj("end_close", (466, 201, 290), quad(0, 0, 56, 56), "end_close.png")]
        for kind in BUILDS:
            texture = "end_%d_%s.png" % (branch, kind)
            save_png(root, texture, outfit(kind, branch))
            hw = BUILDS[kind]
            x, z = points[kind]
            mesh_z = (FIG_TOP + FIG_BOTTOM) / 2.0
            objects.append(obj("c_" + kind, (x, 200, z), quad(0, mesh_z, 2 * hw, FIG_TOP - FIG_BOTTOM), "end_skin_%s.png" % kind))
            objects.append(obj(kind, (x, 200.1, z), quad(0, mesh_z, 2 * hw, FIG_TOP - FIG_BOTTOM, 0.1), texture))
        write(root, "Data/Models/%s.QELM" % model, container("QELM", objects))
        plates = [obj("end_close_T", (466, 201, 290), quad(0, 0, 56, 56))]
        for face in range(1, 21):
            plates.append(obj("WF_%d_T" % face, (woman[0], 200, woman[1]), quad(0, 0, 8, 8)))
            plates.append(obj("MF_%d_T" % face, (man[0], 200, man[1]), quad(0, 0, 8, 8)))
        write(root, "Data/Models/%s.QELT" % model, container("QELT", plates))
        name = FINAL_CLASSES[branch]
        write(root, "Data/Velmo/XMLs/FinalFrames/FinalFrame%s.xml" % name, """<?xml version="1.0" encoding="UTF-8"?>
<!-- A career's final screen: the ending picture (the character stands in it, drawn by the
     screen from the figure parts of the same model file) and the close button. -->
<Form Name="FinalFrame%s">
  <BaseProperty Default_FileName_Model="%s.QELM" Default_FileName_Trigger="%s.QELT"/>
  <Background Name="Back" LoadName="end_back"/>
  <Button Name="BClose" LoadName="end_close"><BaseProperty><TriggerMouse3D Name="end_close_T"/></BaseProperty></Button>
</Form>
""" % (name, model, model))


# ---------------------------------------------------------------- the end of the game

RIBBONS = [  # node, text, colour, final (x, z), from the left (-1) or the right (1)
    ("Vm_lenta_web_screen_1", "MOVIE STAR", (196, 64, 64), (-300, 290), -1),
    ("Vm_lenta_web_screen_3", "TYCOON", (46, 98, 160), (300, 290), 1),
    ("Vm_lenta_web_screen_7", "CHAMPION", (46, 140, 70), (-330, 200), -1),
    ("Vm_lenta_web_screen_4", "FASHION ICON", (170, 60, 140), (330, 200), 1),
    ("Vm_lenta_web_screen_2", "SCIENTIST", (40, 140, 150), (-330, 110), -1),
    ("Vm_lenta_web_screen_8", "LEVEL 20", (200, 140, 40), (330, 110), 1),
    ("Vm_lenta_web_screen_6", "5 CAREERS", (110, 70, 170), (-300, 20), -1),
    ("Vm_lenta_web_screen_009", "LEGEND", (220, 90, 40), (300, 20), 1),
]
FPS, TPF, FRAMES = 30, 160, 61
CLOUDS = [(-420, 330), (-160, 350), (120, 325), (380, 345), (-300, -250), (-40, -300), (250, -270), (470, -320)]


def ribbon(text, colour):
    im = panel(300, 54, colour + (255,), (255, 255, 255, 255), 10)
    d = ImageDraw.Draw(im)
    for k in range(3):
        d.ellipse([(10 + 12 * k) * S, 10 * S, (18 + 12 * k) * S, 18 * S], fill=(255, 255, 255, 200))
    text_lines(d, (40 * S, 0, 296 * S, 54 * S), [text], font(24 * S), WHITE)
    return im


def eog_back():
    im = Image.new("RGBA", (W, H))
    d = ImageDraw.Draw(im)
    vertical_gradient(d, (0, 0, W, H), (20, 30, 90), (230, 120, 150))
    for i in range(40):
        x, y = (i * 97) % W, (i * 53) % 300
        d.ellipse([x, y, x + 3, y + 3], fill=(255, 255, 230, 200))
    for i, (x, w, h) in enumerate(((0, 120, 170), (110, 90, 230), (190, 140, 150), (700, 110, 210), (800, 130, 260),
                                   (920, 104, 180))):
        d.rectangle([x, H - h, x + w, H], fill=(30, 30, 60, 255))
        for row in range(H - h + 14, H - 10, 22):
            for col in range(x + 10, x + w - 10, 18):
                if (row // 22 + col // 18 + i) % 3:
                    d.rectangle([col, row, col + 8, row + 10], fill=(255, 210, 120, 220))
    return im.convert("RGB")


def sun():
    im = canvas(170, 170, 1)
    d = ImageDraw.Draw(im)
    c = 85
    for k in range(16):
        a = k * math.pi / 8
        d.polygon([(c + 80 * math.cos(a), c + 80 * math.sin(a)), (c + 40 * math.cos(a + 0.18), c + 40 * math.sin(a + 0.18)),
                   (c + 40 * math.cos(a - 0.18), c + 40 * math.sin(a - 0.18))], fill=(255, 200, 60, 230))
    d.ellipse([c - 46, c - 46, c + 46, c + 46], fill=(255, 225, 90, 255), outline=(255, 170, 40, 255), width=4)
    return im


def cloud():
    im = canvas(170, 76, 1)
    d = ImageDraw.Draw(im)
    for x, y, r in ((40, 46, 26), (75, 34, 32), (112, 42, 28), (138, 52, 20)):
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, 235))
    d.rounded_rectangle([16, 44, 156, 70], 12, fill=(255, 255, 255, 235))
    return im


def glow_disc(size, colour):
    im = canvas(size, size, 1)
    d = ImageDraw.Draw(im)
    for k in range(size // 2, 0, -3):
        a = int(200 * (1 - k / (size / 2.0)) ** 1.5)
        d.ellipse([size / 2 - k, size / 2 - k, size / 2 + k, size / 2 + k], fill=colour + (a,))
    return im


def big_cup():
    im = canvas(200, 220, 1)
    d = ImageDraw.Draw(im)
    cup(d, 100, 40, 180, fill=(255, 205, 60, 255), dark=(170, 120, 20, 255))
    star(d, 100, 80, 26, (255, 245, 200, 255))
    return im


def text_plate():
    im = panel(640, 96, (15, 20, 36, 255), GOLD, 16, 3, False, 1)
    d = ImageDraw.Draw(im)
    text_lines(d, (0, 6, 640, 90), ["Every career is yours!", "Thank you for playing Risewell"],
               font(30), (255, 230, 150, 255), spacing=10)
    return im


def pedestal():
    im = panel(300, 56, (90, 60, 30, 255), GOLD, 10, 3, True, 1)
    d = ImageDraw.Draw(im)
    text_lines(d, (0, 0, 300, 56), ["THE END"], font(28), (255, 240, 200, 255))
    return im


def sample(pos):
    """An XAF "S" matrix (direction x, up z): position in numbers 9 11 10."""
    n = [1, 0, 0, 1, 0, 0, 0, 1, 0, pos[0], pos[2], pos[1]]
    return '<S v="%s"/>' % " ".join(fmt(c) for c in n)


def ease(t):
    t = min(1.0, max(0.0, t))
    return 1 - (1 - t) ** 3


def node(name, positions, fade=None):
    samples = "".join(sample(p) for p in positions)
    text = '  <Node name="%s" parentNode="Scene Root">\n    <Samples count="%d">%s</Samples>\n' % (name, len(positions), samples)
    if fade:
        start, end = fade
        text += ('    <Controller name="Visibility" outOfRangeBefore="constant" outOfRangeAfter="constant">\n'
                 '      <Keys count="2"><Key t="%d" v="0"/><Key t="%d" v="1"/></Keys></Controller>\n' % (start * TPF, end * TPF))
    return text + "  </Node>\n"


def slide(start, end, first, frames):
    return [tuple(a + (b - a) * ease((f - first) / float(frames)) for a, b in zip(start, end)) for f in range(FRAMES)]


def end_of_game(root):
    save_png(root, "eog_back.png", eog_back())
    save_png(root, "eog_sun.png", sun())
    save_png(root, "eog_cloud.png", cloud())
    save_png(root, "eog_glow.png", glow_disc(380, (255, 230, 120)))
    save_png(root, "eog_plane01.png", glow_disc(300, (120, 160, 255)))
    save_png(root, "eog_cup.png", big_cup())
    save_png(root, "eog_text.png", text_plate())
    save_png(root, "eog_pedestal.png", pedestal())
    objects = [obj("eog_back", (0, 150, 0), quad(0, 0, W, H), "eog_back.png"),
               # Between the top ribbons, clear of them.
               obj("eog_sun0", (-70, 190, 318), quad(0, 0, 140, 140), "eog_sun.png"),
               obj("eog_sun1", (100, 190, 296), quad(0, 0, 100, 100), "eog_sun.png")]
    nodes = []
    for i, (name, text, colour, (x, z), side) in enumerate(RIBBONS):
        texture = "eog_ribbon_%d.png" % i
        save_png(root, texture, ribbon(text, colour))
        objects.append(obj(name, (x, 200, z), quad(0, 0, 300, 54), texture))
        nodes.append(node(name, slide((x + side * 900, 200 + i * 0.01, z), (x, 200 + i * 0.01, z), 4 * i, 18)))
    parts = [("Vm_text_web_screen", "eog_text.png", (640, 96), (0, 201, -300), (0, 201, -520), 34, (34, 50)),
             ("Plane01", "eog_plane01.png", (300, 300), (0, 199, -20), (0, 199, -20), 0, (8, 24)),
             ("kubok", "eog_cup.png", (200, 220), (0, 201, -10), (0, 201, 520), 20, None),
             ("kubok_glow", "eog_glow.png", (380, 380), (0, 200.5, -10), (0, 200.5, -10), 0, (36, 56)),
             ("Plane02", "eog_pedestal.png", (300, 56), (0, 201, -150), (0, 201, -450), 14, None)]
    for name, texture, size, final, start, first, fade in parts:
        objects.append(obj(name, final, quad(0, 0, size[0], size[1]), texture))
        nodes.append(node(name, slide(start, final, first, 18), fade))
    for i, (x, z) in enumerate(CLOUDS):
        objects.append(obj("back_oblako_%02d" % (i + 1), (x, 180, z), quad(0, 0, 170, 76), "eog_cloud.png"))
    write(root, "Data/Models/Vm_last_screen_01.QELM", container("QELM", objects))
    write(root, "Data/Velmo/Animations/Vm_last_screen_anim_01.xaf", """<?xml version="1.0" encoding="UTF-8"?>
<MaxAnimation>
  <SceneInfo frameRate="%d" ticksPerFrame="%d"/>
%s</MaxAnimation>
""" % (FPS, TPF, "".join(nodes)))
    write(root, "Data/Velmo/XMLs/EndOfGameWin.xml", """<?xml version="1.0" encoding="UTF-8"?>
<!-- The end of the game: the evening sky (Back) and two turning suns; the ribbons, the cup,
     its plates and the text are the scene animation's, the clouds the screen's own. -->
<Form Name="EndOfGameWin">
  <BaseProperty Default_FileName_Model="Vm_last_screen_01.QELM"/>
  <Background Name="Back" LoadName="eog_back"/>
  <Background Name="Sun0" LoadName="eog_sun0"/>
  <Background Name="Sun1" LoadName="eog_sun1"/>
</Form>
""")


def sounds(root):
    # Fifteen cards slide in: a rising run of soft plucks.
    events = [(0.06 * i, "C5 D5 E5 G5 A5 C6".split()[i % 6], 0.25, 0.4, 0.4) for i in range(8)]
    gen_audio.write_wav(os.path.join(root, "DataLoc", "Sounds", "Vm_rerom_show.wav"), gen_audio.render(0.9, events),
                        peak=0.45)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    root = ap.parse_args(argv).root
    career_tab(root)
    endings(root)
    end_of_game(root)
    sounds(root)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
