# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing the character's parts: each part is a pair of pictures over the same quad.

    fill  white, its alpha the part's shape: the game tints it (skin, eyes, lips, hair, a garment's colour)
    line  drawn over the tinted fill: the outline, soft shading and the details (pupils, seams, buttons)

Shapes are drawn in units (x right, z up) of the figure or the head, supersampled and scaled
down, so that edges are smooth at every size the screens show. Needs Pillow.
"""
import io

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import style

SS = 3                          # supersampling
INK = style.colour("ink")       # outlines and pupils
SHADE = (30, 20, 60)            # shading: a cool dark laid thin over any tint
LIGHT = (255, 255, 255)


class Part:
    """A quad of w x h units drawn at px pixels a unit: a shape mask and the line work over it. Shapes are
    given in the frame of the figure or the head; the quad's centre is at (0, cz) in it."""

    def __init__(self, w, h, px, cz=0.0):
        self.w, self.h, self.px, self.cz = w, h, px, cz
        self.size = (max(4, int(round(w * px))), max(4, int(round(h * px))))
        self.big = (self.size[0] * SS, self.size[1] * SS)
        self.mask = Image.new("L", self.big, 0)
        self.lines = Image.new("RGBA", self.big, (0, 0, 0, 0))
        self.unit = self.big[0] / float(w)

    # --- units -> supersampled pixels
    def p(self, x, z):
        return ((x + self.w / 2.0) * self.big[0] / self.w, (self.h / 2.0 - (z - self.cz)) * self.big[1] / self.h)

    def r(self, units):
        return units * self.unit

    def box(self, x0, z0, x1, z1):
        a, b = self.p(x0, z1), self.p(x1, z0)
        return (min(a[0], b[0]), min(a[1], b[1]), max(a[0], b[0]), max(a[1], b[1]))

    # --- shapes into any "L" or "RGBA" picture of the part's supersampled size
    def ellipse(self, img, cx, cz, rx, rz, fill=255):
        ImageDraw.Draw(img).ellipse(self.box(cx - rx, cz - rz, cx + rx, cz + rz), fill=fill)

    def poly(self, img, pts, fill=255):
        ImageDraw.Draw(img).polygon([self.p(x, z) for x, z in pts], fill=fill)

    def rrect(self, img, x0, z0, x1, z1, radius, fill=255):
        b = self.box(x0, z0, x1, z1)
        rad = min(self.r(radius), (b[2] - b[0]) / 2.0, (b[3] - b[1]) / 2.0)
        ImageDraw.Draw(img).rounded_rectangle(b, radius=max(0, rad), fill=fill)

    def capsule(self, img, a, b, radius, fill=255):
        """A thick stroke with round ends from point a to point b."""
        d = ImageDraw.Draw(img)
        d.line([self.p(*a), self.p(*b)], fill=fill, width=max(1, int(round(self.r(2 * radius)))))
        for x, z in (a, b):
            self.ellipse(img, x, z, radius, radius, fill)

    def stroke(self, pts, width, colour=INK, closed=False):
        """A line of the given width (units) through pts, drawn into the line work."""
        layer = Image.new("L", self.big, 0)
        ps = [self.p(x, z) for x, z in pts]
        if closed:
            ps.append(ps[0])
        wpx = max(1, int(round(self.r(width))))
        ImageDraw.Draw(layer).line(ps, fill=255, width=wpx, joint="curve")
        for x, z in ([pts[0], pts[-1]] if not closed else []):
            self.ellipse(layer, x, z, width / 2.0, width / 2.0)
        self.paint(layer, colour)

    def arc(self, cx, cz, rx, rz, start, end, width, colour=INK):
        """An arc of an ellipse (degrees, 0 = right, counter-clockwise as seen)."""
        layer = Image.new("L", self.big, 0)
        ImageDraw.Draw(layer).arc(self.box(cx - rx, cz - rz, cx + rx, cz + rz), -end, -start, fill=255,
                                  width=max(1, int(round(self.r(width)))))
        self.paint(layer, colour)

    def dot(self, cx, cz, rx, rz=None, colour=INK):
        layer = Image.new("L", self.big, 0)
        self.ellipse(layer, cx, cz, rx, rx if rz is None else rz)
        self.paint(layer, colour)

    def spot(self, shape, colour):
        """Any shape drawn by shape(layer) into the line work in colour."""
        layer = Image.new("L", self.big, 0)
        shape(layer)
        self.paint(layer, colour)

    def paint(self, layer, colour):
        """Lays colour (RGB or RGBA) through an "L" layer onto the line work."""
        alpha = colour[3] if len(colour) > 3 else 255
        if alpha < 255:
            layer = layer.point(lambda v: v * alpha // 255)
        solid = Image.new("RGBA", self.big, colour[:3] + (255,))
        solid.putalpha(layer)
        self.lines = Image.alpha_composite(self.lines, solid)

    # --- finishing: shading, highlight and outline from the mask
    def _shifted(self, dx_units, dz_units):
        dx, dy = int(round(self.r(dx_units))), int(round(-self.r(dz_units)))
        return ImageChops.offset(self.mask, dx, dy)

    def shade(self, depth=2.2, strength=70, light=45):
        """Shade the side away from a light at the upper left; a soft gleam on the lit side."""
        inside = self.mask
        dark = ImageChops.subtract(inside, self._shifted(-depth, depth))
        dark = dark.filter(ImageFilter.GaussianBlur(self.r(depth) / 2.5))
        dark = ImageChops.multiply(dark, inside).point(lambda v: v * strength // 255)
        lit = ImageChops.subtract(inside, self._shifted(depth * 0.8, -depth * 0.8))
        lit = lit.filter(ImageFilter.GaussianBlur(self.r(depth) / 2.0))
        lit = ImageChops.multiply(lit, inside).point(lambda v: v * light // 255)
        # Shading goes under the details: put it first.
        under = Image.new("RGBA", self.big, SHADE + (255,))
        under.putalpha(dark)
        gleam = Image.new("RGBA", self.big, LIGHT + (255,))
        gleam.putalpha(lit)
        self.lines = Image.alpha_composite(Image.alpha_composite(under, gleam), self.lines)

    def outline(self, width=1.3, colour=INK):
        """An outline astride the shape's edge: half outside, half inside."""
        k = max(3, int(round(self.r(width) / 2.0)) * 2 + 1)
        outer = self.mask.filter(ImageFilter.MaxFilter(k))
        inner = self.mask.filter(ImageFilter.MinFilter(k))
        ring = ImageChops.subtract(outer, inner)
        self.paint(ring, colour)

    def pictures(self):
        """(fill PNG bytes, line PNG bytes) at the part's size."""
        fill = Image.new("RGBA", self.size, (255, 255, 255, 0))
        fill.putalpha(self.mask.resize(self.size, Image.LANCZOS))
        lines = self.lines.resize(self.size, Image.LANCZOS)
        return png(fill), png(lines)


def png(img):
    out = io.BytesIO()
    img.save(out, "PNG", optimize=True)
    return out.getvalue()
