# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures in one card style: a rounded backdrop lit from the top left, one outline weight, a soft shadow to
the bottom right, and on it pictograms of Noto Color Emoji (fonts-noto-color-emoji, SIL Open Font License
1.1) and shapes drawn with cairo (python3-cairo), anti-aliased.

    import pictures
    pictures.card(76, "food", [pictures.E("\U0001F32D")])      -> RGBA Image of a hot dog card
    pictures.picto("coin", 28, 28)                            -> RGBA Image of a HUD pictogram

A layer is E (an emoji: the character, its size as a share of the picture, its centre offset in shares, an
optional tint that recolours it by its lightness) or D (a drawing: a function (ctx, size) on a cairo context
whose unit square is the picture). Layers are drawn in order over the backdrop.
"""
import io
import math
import os

import cairo
from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

import style

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_STRIKE = 109          # the font's one bitmap size
OUTLINE = (34, 30, 52)      # style "ink": every outline, every picture
OUTLINE_W = 2.0             # pixels at a card of 76
SHADOW = (18, 16, 40, 120)  # style "shadow", cast to the bottom right: light comes from the top left
SHADOW_OFFSET = (2, 3)

# Backdrops by kind of offer: light top, darker bottom.
BACKDROPS = {
    "food": (250, 196, 120), "dish": (238, 150, 110), "grocery": (190, 220, 130),
    "job": (130, 176, 232), "course": (150, 214, 170), "degree": (120, 190, 200), "sport": (140, 210, 240),
    "bank": (240, 208, 110), "show": (206, 160, 236), "film": (180, 170, 220), "party": (232, 140, 200),
    "water": (120, 200, 236), "tour": (226, 206, 170), "jewel": (214, 196, 240), "goods": (244, 220, 170),
    "electro": (176, 196, 220), "pet": (236, 210, 160), "car": (200, 210, 220), "boat": (150, 214, 236),
    "sky": (170, 214, 250), "furniture": (234, 214, 186), "clothes": (226, 214, 240),
}


def E(ch, size=0.72, x=0.0, y=0.0, tint=None):
    return ("e", ch, size, x, y, tint)


def D(draw, *args):
    return ("d", draw, args)


_emoji_font = None


def emoji(ch, px, tint=None):
    """The glyph fitted into a px square, centred; a tint recolours it by lightness (dark tint to light)."""
    global _emoji_font
    if _emoji_font is None:
        _emoji_font = ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE)
    big = Image.new("RGBA", (EMOJI_STRIKE * 2, EMOJI_STRIKE * 2))
    ImageDraw.Draw(big).text((EMOJI_STRIKE // 2, EMOJI_STRIKE // 2), ch, font=_emoji_font, embedded_color=True)
    box = big.getbbox()
    if box is None:
        raise ValueError("no glyph for %r" % ch)
    big = big.crop(box)
    if tint is not None:
        alpha = big.getchannel("A")
        dark = tuple(int(c * 0.35) for c in tint)
        light = tuple(min(255, int(c + (255 - c) * 0.65)) for c in tint)
        big = ImageOps.colorize(ImageOps.grayscale(big.convert("RGB")), dark, light, tint).convert("RGBA")
        big.putalpha(alpha)
    scale = px / max(big.size)
    w, h = max(1, round(big.size[0] * scale)), max(1, round(big.size[1] * scale))
    return big.resize((w, h), Image.LANCZOS)


def drawing(size, draw, *args):
    """A cairo drawing on a transparent size x size picture; the context's unit square is the picture."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surf)
    ctx.scale(size, size)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw(ctx, *args)
    surf.flush()
    return Image.frombuffer("RGBA", (size, size), bytes(surf.get_data()), "raw", "BGRa", surf.get_stride(), 1)


def shadowed(layer, size, blur=1.6):
    """The layer over its own soft shadow, cast to the bottom right."""
    mask = layer.getchannel("A").point(lambda a: a * SHADOW[3] // 255)
    shade = Image.new("RGBA", layer.size, SHADOW[:3] + (0,))
    shade.putalpha(mask)
    out = Image.new("RGBA", (size, size))
    out.alpha_composite(shade.filter(ImageFilter.GaussianBlur(blur)), SHADOW_OFFSET)
    out.alpha_composite(layer)
    return out


def rgb(c, k=1.0):
    return tuple(min(1.0, v / 255.0 * k) for v in c[:3])


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def outline(ctx, width=OUTLINE_W / 76.0):
    ctx.set_source_rgb(*rgb(OUTLINE))
    ctx.set_line_width(width)
    ctx.stroke()


def fill_outline(ctx, colour, k_top=1.15, k_bottom=0.8, y0=0.0, y1=1.0):
    """Fills the current path with the colour lit from above and strokes the outline."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *rgb(colour, k_top))
    g.add_color_stop_rgb(1, *rgb(colour, k_bottom))
    ctx.set_source(g)
    ctx.fill_preserve()
    outline(ctx)


def _backdrop(ctx, colour, stacked):
    m = 0.06
    if stacked:   # a group: a second card peeks out behind the first
        rounded(ctx, m + 0.05, m - 0.01, 1 - 2 * m - 0.05, 1 - 2 * m - 0.05, 0.16)
        fill_outline(ctx, tuple(c * 0.8 for c in colour))
        rounded(ctx, m, m + 0.05, 1 - 2 * m - 0.05, 1 - 2 * m - 0.05, 0.16)
    else:
        rounded(ctx, m, m, 1 - 2 * m - 0.02, 1 - 2 * m - 0.02, 0.18)
    fill_outline(ctx, colour, 1.2, 0.85)
    # The sheen of the light from the top left.
    rounded(ctx, m + 0.05, m + 0.05 + (0.05 if stacked else 0), 0.5, 0.22, 0.1)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill()


def card(size, kind, layers, stacked=False):
    """An offer's picture: the kind's backdrop, its shadow, and the layers with their shadows over it."""
    colour = BACKDROPS[kind]
    out = shadowed(drawing(size, _backdrop, colour, stacked), size, 1.2)
    content = Image.new("RGBA", (size, size))
    for layer in layers:
        if layer[0] == "e":
            _, ch, share, dx, dy, tint = layer
            g = emoji(ch, int(round(size * share)), tint)
            cx, cy = size * (0.47 + dx), size * (0.47 + dy)
            content.alpha_composite(g, (int(round(cx - g.size[0] / 2)), int(round(cy - g.size[1] / 2))))
        else:
            _, draw, args = layer
            content.alpha_composite(drawing(size, draw, *args))
    out.alpha_composite(shadowed(content, size))
    return out


def png_bytes(img):
    """An optimised PNG: 256 colours with alpha (libimagequant, dithered), half the bytes of RGBA and
    no difference to see at the size the picture is shown."""
    buf = io.BytesIO()
    img.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG).save(
        buf, "PNG", optimize=True)
    return buf.getvalue()


# ---------------------------------------------------------------- HUD pictograms

def _coin(ctx):
    gold = style.PALETTE["gold"]
    ctx.arc(0.5, 0.5, 0.42, 0, 2 * math.pi)
    fill_outline(ctx, gold, 1.25, 0.85, 0.1, 0.9)
    ctx.arc(0.5, 0.5, 0.31, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb(gold, 0.8))
    ctx.set_line_width(0.05)
    ctx.stroke()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(0.5)
    ext = ctx.text_extents("$")
    ctx.move_to(0.5 - ext.x_bearing - ext.width / 2, 0.5 - ext.y_bearing - ext.height / 2)
    ctx.set_source_rgb(*rgb(style.PALETTE["button_warm"], 0.8))
    ctx.show_text("$")


PICTOS = {   # name: an emoji, or a drawing
    "clock": "\U0001F552", "smile": "\U0001F60A", "sleep": "\U0001F4A4", "plate": "\U0001F37D",
    "star": "\u2B50", "brain": "\U0001F9E0", "hands": "\U0001F6E0", "charm": "\U0001F60E",
    "coin": _coin,
}


def picto(name, w, h):
    """A HUD pictogram filling a w x h picture, over its shadow and without a backdrop."""
    size = min(w, h)
    what = PICTOS[name]
    inner = size - 3
    if callable(what):
        glyph = drawing(inner, what)
    else:
        glyph = emoji(what, inner)
    layer = Image.new("RGBA", (size, size))
    layer.alpha_composite(glyph, ((inner - glyph.size[0]) // 2, (inner - glyph.size[1]) // 2))
    img = shadowed(layer, size, 0.8)
    if (w, h) != (size, size):
        full = Image.new("RGBA", (w, h))
        full.alpha_composite(img, ((w - size) // 2, (h - size) // 2))
        img = full
    return img


def font_path():
    return EMOJI_FONT if os.path.exists(EMOJI_FONT) else None
