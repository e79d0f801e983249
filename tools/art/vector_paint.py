# SPDX-License-Identifier: GPL-3.0-or-later
"""Anti-aliased vector drawing for the buildings and the place interiors (pycairo, Debian
python3-cairo): one outline weight, light from the top-left, the warm palette below.

    p = Painter(w, h, scale)       drawing units x scale = picture pixels
    p.box(x0, y0, x1, y1, "wall") filled with a top-left light, outlined in ink
    p.png()                        the picture as optimised PNG bytes

Run the generators with /usr/bin/python3 (Debian's, which has cairo and Pillow).
"""
import io
import math

import cairo
from PIL import Image

# Warm, saturated: walls, roofs, awnings, glass and the things in the rooms.
PALETTE = {
    "ink": (0x2B, 0x21, 0x33),          # every outline
    "cream": (0xF6, 0xE7, 0xC8), "stone": (0xE4, 0xD6, 0xBC), "sand": (0xE9, 0xC9, 0x8E),
    "brick": (0xC2, 0x57, 0x3E), "terracotta": (0xD9, 0x6B, 0x3F), "roof_red": (0xC8, 0x3E, 0x3A),
    "roof_brown": (0x8E, 0x4E, 0x34), "wood": (0xA8, 0x6B, 0x3C), "wood_dark": (0x73, 0x45, 0x28),
    "wood_light": (0xD4, 0x9A, 0x5E), "gold": (0xF0, 0xB0, 0x30), "gold_light": (0xFF, 0xE0, 0x8A),
    "glass": (0x8F, 0xD3, 0xF0), "glass_dark": (0x4A, 0x8F, 0xC0), "sky": (0x9C, 0xD8, 0xF5),
    "water": (0x2F, 0x9B, 0xDB), "leaf": (0x4C, 0xA6, 0x4A), "grass": (0x7C, 0xC4, 0x5E),
    "red": (0xE0, 0x3A, 0x3A), "orange": (0xF4, 0x8C, 0x2F), "yellow": (0xFF, 0xD2, 0x3F),
    "green": (0x3E, 0xA8, 0x5A), "teal": (0x2A, 0x9D, 0x8F), "blue": (0x3A, 0x7B, 0xD5),
    "navy": (0x2A, 0x3F, 0x7A), "purple": (0x7B, 0x3F, 0xB0), "pink": (0xF2, 0x7F, 0xA8),
    "magenta": (0xD6, 0x2F, 0x8A), "white": (0xFF, 0xFB, 0xF2), "grey": (0x9A, 0x9A, 0xA6),
    "steel": (0x6F, 0x7F, 0x91), "dark": (0x3A, 0x33, 0x48), "lamp": (0xFF, 0xE0, 0x8A),
}
OUTLINE = 2.0          # the outline, in drawing units (one unit is one pixel where the art is shown)
FONT = "DejaVu Sans"


def colour(c):
    if isinstance(c, str):
        c = PALETTE[c]
    return tuple(v / 255.0 for v in c[:3]) + ((c[3] / 255.0,) if len(c) > 3 else (1.0,))


def tone(c, k):
    """Lighter (k > 1) or darker (k < 1) of a colour."""
    r, g, b, a = colour(c)
    if k >= 1:
        return (r + (1 - r) * (k - 1), g + (1 - g) * (k - 1), b + (1 - b) * (k - 1), a)
    return (r * k, g * k, b * k, a)


class Painter:
    def __init__(self, w, h, scale=2.0, outline=OUTLINE):
        self.w, self.h, self.scale = w, h, scale
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(round(w * scale)), int(round(h * scale)))
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale, scale)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.line = outline

    # -- filling and outlining the current path

    def _fill(self, c, bbox, light):
        ctx = self.ctx
        if light and bbox:
            x0, y0, x1, y1 = bbox
            g = cairo.LinearGradient(x0, y0, x1, y1)
            g.add_color_stop_rgba(0, *tone(c, 1.18))
            g.add_color_stop_rgba(1, *tone(c, 0.86))
            ctx.set_source(g)
        else:
            ctx.set_source_rgba(*colour(c))

    def finish(self, c, light=True, outline=True, width=None):
        ctx = self.ctx
        bbox = ctx.fill_extents() if light else None
        if c is not None:
            self._fill(c, bbox, light)
            ctx.fill_preserve()
        if outline:
            ctx.set_source_rgba(*colour("ink"))
            ctx.set_line_width(width or self.line)
            ctx.stroke_preserve()
        ctx.new_path()

    # -- shapes

    def rect_path(self, x0, y0, x1, y1, r=0.0):
        ctx = self.ctx
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        if r <= 0:
            ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
            return
        ctx.new_sub_path()
        ctx.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
        ctx.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
        ctx.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
        ctx.arc(x0 + r, y0 + r, r, math.pi, 1.5 * math.pi)
        ctx.close_path()

    def box(self, x0, y0, x1, y1, c, r=0.0, **kw):
        self.rect_path(x0, y0, x1, y1, r)
        self.finish(c, **kw)

    def poly(self, points, c, **kw):
        ctx = self.ctx
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        self.finish(c, **kw)

    def ellipse(self, cx, cy, rx, ry, c, a0=0.0, a1=2 * math.pi, **kw):
        ctx = self.ctx
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(max(rx, 0.01), max(ry, 0.01))
        if a1 - a0 < 2 * math.pi:
            ctx.move_to(0, 0)
        ctx.arc(0, 0, 1, a0, a1)
        ctx.close_path()
        ctx.restore()
        self.finish(c, **kw)

    def circle(self, cx, cy, r, c, **kw):
        self.ellipse(cx, cy, r, r, c, **kw)

    def lines(self, points, c="ink", width=None):
        ctx = self.ctx
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.set_source_rgba(*colour(c))
        ctx.set_line_width(width or self.line)
        ctx.stroke()

    def tube(self, start, c1, c2, end, width, c):
        """A thick outlined curve from start to end (Bezier controls c1, c2): slides, ropes."""
        ctx = self.ctx
        ctx.move_to(*start)
        ctx.curve_to(*c1, *c2, *end)
        ctx.set_line_width(width + 2 * self.line * 0.6)
        ctx.set_source_rgba(*colour("ink"))
        ctx.stroke_preserve()
        ctx.set_line_width(width)
        ctx.set_source_rgba(*colour(c))
        ctx.stroke()

    def stripes(self, x0, y0, x1, y1, n, c1, c2, r=0.0):
        """Vertical stripes in a box (awnings, tents), outlined as one."""
        w = (x1 - x0) / n
        ctx = self.ctx
        ctx.save()
        self.rect_path(x0, y0, x1, y1, r)
        ctx.clip()
        for i in range(n):
            ctx.rectangle(x0 + i * w, y0, w + 0.05, y1 - y0)
            ctx.set_source_rgba(*colour(c1 if i % 2 == 0 else c2))
            ctx.fill()
        ctx.restore()
        self.rect_path(x0, y0, x1, y1, r)
        self.finish(None)

    def shadow(self, points, dx=2.5, dy=2.5, alpha=0.28):
        """The soft shadow a shape casts down and to the right (light from the top-left)."""
        ctx = self.ctx
        ctx.move_to(points[0][0] + dx, points[0][1] + dy)
        for x, y in points[1:]:
            ctx.line_to(x + dx, y + dy)
        ctx.close_path()
        ctx.set_source_rgba(0.1, 0.06, 0.12, alpha)
        ctx.fill()

    def gloss(self, x0, y0, x1, y1, alpha=0.45):
        """A white gleam across the top-left of a pane."""
        self.poly([(x0 + 1, y0 + 1), (x0 + (x1 - x0) * 0.55, y0 + 1), (x0 + 1, y0 + (y1 - y0) * 0.7)],
                  (255, 255, 255, int(255 * alpha)), light=False, outline=False)

    def text(self, s, cx, cy, size, c="ink", max_width=None, bold=True):
        """Capitals centred on (cx, cy); stepped down until they fit max_width."""
        ctx = self.ctx
        ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                             cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(size)
        ext = ctx.text_extents(s)
        while max_width and ext.x_advance > max_width and size > 3:
            size *= 0.92
            ctx.set_font_size(size)
            ext = ctx.text_extents(s)
        cap = size * 0.729
        ctx.move_to(cx - ext.x_advance / 2, cy + cap / 2)
        ctx.set_source_rgba(*colour(c))
        ctx.show_text(s)
        ctx.new_path()
        return size

    # -- output

    def image(self):
        """The picture as a Pillow RGBA image (cairo keeps premultiplied BGRA)."""
        self.surface.flush()
        w, h = self.surface.get_width(), self.surface.get_height()
        img = Image.frombuffer("RGBA", (w, h), bytes(self.surface.get_data()), "raw", "BGRa", 0, 1)
        return img.copy()

    def png(self, greyed=False, colours=None):
        return png_bytes(self.image(), greyed, colours)


def png_bytes(img, greyed=False, colours=None):
    """PNG bytes, optionally greyed; with colours, quantised to that many (a palette PNG, far smaller)."""
    if greyed:
        grey = img.convert("LA").convert("RGBA")
        r, g, b, a = grey.split()
        lift = lambda v: 96 + v * 5 // 8  # noqa: E731  a light, flat grey: a place that is shut
        img = Image.merge("RGBA", (r.point(lift), g.point(lift), b.point(lift), a))
    if colours:
        img = img.quantize(colours, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    out = io.BytesIO()
    img.save(out, "PNG", optimize=True)
    return out.getvalue()
