# SPDX-License-Identifier: GPL-3.0-or-later
"""Risewell's one look for every art generator: the palette (the logo's evening over the bay), the type
scale (the packaged DejaVu fonts, /usr/share/fonts/truetype/dejavu, fonts-dejavu-core) and the pieces
the screens share: panels, buttons and labels.

    import style                       (tools/art on sys.path; tools/gen_art.py puts it there)
    style.colour("button")             -> (r, g, b, 255)
    style.font("button")               -> ImageFont of the button's size
    style.draw_label(canvas, ...)      text on a gen_art.Canvas
    style.panel(w, h), style.button(w, h, "Play"), style.label("Loading", w, h, "heading")  -> RGBA Images

Needs Pillow (python3-pil). Text is drawn with Pillow's own rasteriser, so a picture comes out the same
on every machine with the same Pillow and FreeType.
"""
import os

from PIL import Image, ImageDraw, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS = os.path.join(FONT_DIR, "DejaVuSans.ttf")
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
SERIF = os.path.join(FONT_DIR, "DejaVuSerif.ttf")

# The palette: the logo's sky, sunset and city, the gold of its sun, and the menus' colours.
PALETTE = {
    "sky_top": (16, 28, 51),
    "sky_mid": (58, 44, 92),
    "horizon": (246, 148, 92),
    "sun": (255, 226, 150),
    "water_top": (70, 52, 96),
    "water_bottom": (20, 22, 44),
    "city_far": (74, 56, 108),
    "city_near": (42, 31, 69),
    "window": (232, 192, 112),
    "gold": (240, 176, 48),
    "gold_light": (255, 231, 160),
    "track": (14, 24, 40),
    "frame": (44, 74, 110),
    "text": (236, 230, 246),       # light lettering on dark panels
    "ink": (34, 30, 52),           # dark lettering on light cards
    "shadow": (18, 16, 40),
    "panel": (27, 38, 66),         # a window's body
    "panel_edge": (120, 150, 196),
    "card": (246, 240, 228),       # light cards and paper
    "card_edge": (176, 150, 110),
    "button": (46, 125, 50),       # go / yes / ok
    "button_edge": (232, 245, 233),
    "button_alt": (46, 92, 154),   # a neutral choice, a mode
    "button_stop": (178, 58, 58),  # cancel / exit / leave
    "button_dim": (58, 79, 115),   # small steps: arrows, plus and minus
    "button_warm": (138, 90, 30),  # back to a list, awards
    "disabled": (120, 120, 128),
}

# The type scale in pixels: every text of the art is one of these sizes.
TYPE = {"tiny": 10, "small": 13, "body": 16, "button": 20, "heading": 26, "title": 32, "large": 40,
        "display": 50}
SIZES = sorted(TYPE.values())
CAP = 0.729            # DejaVu Sans Bold's cap height in ems


def colour(name, alpha=255):
    return PALETTE[name] + (alpha,)


def size_of(role):
    """A role of the type scale ("button") or a size in pixels -> pixels."""
    return TYPE[role] if isinstance(role, str) else int(role)


_fonts = {}


def font(role="body", bold=True, face=None):
    path = face or (SANS_BOLD if bold else SANS)
    key = (path, size_of(role))
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, key[1])
    return _fonts[key]


def step_for_cap(cap_px):
    """The type scale's size whose capitals are nearest cap_px high."""
    return min(SIZES, key=lambda s: abs(s * CAP - cap_px))


def missing_glyphs(text, bold=True):
    """Characters of text the font has no glyph for (they would come out as the empty box)."""
    f = font(40, bold)

    def look(ch):
        m = f.getmask(ch)
        return m.size, bytes(m)

    empty = look("\U0010FFFD")
    return [ch for ch in set(text) if not ch.isspace() and look(ch) == empty]


def text_width(text, role, bold=True):
    f = font(role, bold)
    box = f.getbbox(text, anchor="ls")
    return box[2] - box[0]


def fit(text, role, max_w, max_h=None, bold=True):
    """The largest size of the scale, at most role's, whose text fits max_w (and whose capitals fit max_h)."""
    size = size_of(role)
    for s in [s for s in reversed(SIZES) if s <= size] or [size]:
        if text_width(text, s, bold) <= max_w and (max_h is None or s * CAP <= max_h):
            return s
    return SIZES[0]


def text_mask(text, w, h, role, cx=None, top=None, bold=True):
    """An "L" picture of w x h with text centred on cx (default the middle); its capitals centred in the
    height, or their top at row top."""
    size = size_of(role)
    f = font(size, bold)
    mask = Image.new("L", (w, h), 0)
    cap = size * CAP
    base = (h + cap) / 2.0 if top is None else top + cap
    x = w / 2.0 if cx is None else cx
    ImageDraw.Draw(mask).text((x, base), text, font=f, fill=255, anchor="ms")
    return mask


def blend_mask(canvas, mask, c, dx=0, dy=0):
    """Lays colour c through mask onto a gen_art.Canvas (its put blends like the shapes do)."""
    w, h = mask.size
    data = mask.tobytes()
    for y in range(h):
        row = y * w
        for x in range(w):
            a = data[row + x]
            if a:
                canvas.put(x + dx, y + dy, c[:3] + ((c[3] * a + 127) // 255,))


def draw_label(canvas, text, c, role=None, top=None, cx=None, shadow=None, bold=True):
    """Text on a gen_art.Canvas: role None picks the largest size of the scale that fits the picture."""
    bad = missing_glyphs(text, bold)
    if bad:
        raise ValueError("no glyph for %r" % "".join(sorted(bad)))
    size = size_of(role) if role else fit(text, "display", canvas.w - 8, canvas.h - 6, bold)
    mask = text_mask(text, canvas.w, canvas.h, size, cx, top, bold)
    if shadow:
        blend_mask(canvas, mask, shadow, 1, 1 + size // 16)
    blend_mask(canvas, mask, c)


def draw_text_at(canvas, text, c, role, cx, cy, shadow=None, bold=True):
    """Text on a gen_art.Canvas, its capitals centred on pixel (cx, cy); only the text's box is blended."""
    size = size_of(role)
    w, h = text_width(text, size, bold) + 8, int(size * 1.4) + 4
    mask = text_mask(text, w, h, size, bold=bold)
    dx, dy = int(round(cx - w / 2.0)), int(round(cy - h / 2.0))
    if shadow:
        blend_mask(canvas, mask, shadow, dx + 1, dy + 1 + size // 16)
    blend_mask(canvas, mask, c, dx, dy)


# ------------------------------------------------------------ the shared pieces as Pillow pictures

SS = 4   # supersampling of shapes


def rounded(w, h, radius, fill, inset=0):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((inset * SS, inset * SS, (w - inset) * SS - 1, (h - inset) * SS - 1),
                                          radius=radius * SS, fill=fill)
    return img.resize((w, h), Image.LANCZOS)


def label(text, w, h, role="body", fill=None, shadow=True, bold=True):
    """Text alone on a clear picture, centred, in the palette's light lettering unless fill is given."""
    fill = fill or colour("text")
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = text_mask(text, w, h, role, bold=bold)
    if shadow:
        off = max(1, size_of(role) // 14)
        img.paste(colour("shadow", 170), (off, off), mask)
    img.paste(Image.new("RGBA", (w, h), fill), (0, 0), mask)
    return img


def panel(w, h, fill=None, edge=None, radius=None):
    radius = min(w, h) // 10 if radius is None else radius
    img = rounded(w, h, radius, edge or colour("panel_edge"))
    img.alpha_composite(rounded(w, h, max(0, radius - 3), fill or colour("panel"), inset=3))
    return img


def button(w, h, text=None, fill=None, edge=None, role="button"):
    fill = fill or colour("button")
    r = min(w, h) // 3
    img = rounded(w, h, r, edge or colour("button_edge"))
    img.alpha_composite(rounded(w, h, max(0, r - 3), fill, inset=3))
    light = tuple(min(255, v + 36) for v in fill[:3]) + (fill[3],)
    top = rounded(w, h // 2, max(0, r - 6), light, inset=0)
    img.alpha_composite(top.crop((0, 0, w - 12, h // 2 - 5)).resize((w - 12, h // 2 - 5)), (6, 5))
    if text:
        img.alpha_composite(label(text, w, h, fit(text, role, w - 2 * r), colour("text")))
    return img
