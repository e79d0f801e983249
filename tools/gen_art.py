#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Placeholder art: PNG textures with clean shapes and readable labels, and
the model containers (.QELM) and trigger files (.QELT) that place them.

    python3 tools/gen_art.py tools/art/DemoForm.json --out Data/Interface

The JSON set (see tools/art/DemoForm.json) lists:
  "textures": [{"file", "width", "height", "shape", "fill", "border", "label", "label_color", "scale", "label_y"}]
      label_y: the label's top row (default: centred)
      shape: "panel" | "button" | "bar" | "knob" | "box" | "arrow" | "tick" | "picto" (nothing but the pictogram)
             | scene pieces: "gradient" (fill at the top to border at the bottom), "glow" (fill fading out
             from the centre), "sun" (a disc in fill with border rays), "cloud", "skyline" (houses in
             fill, lit windows in border), "houses" (a lower harbour row), "waves" (tiles along x),
             "trunk" and "crown" (a palm lying along +x: the code turns it upright), "pedestal",
             "hues" (a bar whose columns run through the hue slider's colours, border around)
      picto, picto_size, picto_x: a pictogram of tools/art/pictures.py over the shape, at column picto_x
  "models":   [{"file": "X.QELM", "objects": [{"name", "position": [x, y, z],
                 "size": [w, h], "offset": [dx, dz], "texture", "uv": [u0, v0, u1, v1], "color": "AARRGGBB",
                 "points": [[x, y, z], ...]}]}]
      a .QELT file takes the same objects (textures are ignored by pickers).
Labels are drawn in DejaVu Sans Bold on the type scale of tools/art/style.py (Pillow, python3-pil):
"scale" n asks for capitals about 7n pixels high, 0 (or none) for the largest size that fits; a label is
refused when the font has no glyph for one of its characters.
"""
import argparse
import colorsys
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import style  # noqa: E402

def parse_color(text):
    """'RRGGBB' or 'AARRGGBB' hex, or a name of the palette (tools/art/style.py) -> (r, g, b, a)."""
    text = text.strip().lstrip("#")
    if text in style.PALETTE:
        return style.colour(text)
    if len(text) == 6:
        text = "FF" + text
    if len(text) != 8:
        raise ValueError("colour must be RRGGBB or AARRGGBB: %r" % text)
    v = int(text, 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, (v >> 24) & 255)


class Canvas:
    def __init__(self, w, h):
        if not (0 < w <= 4096 and 0 < h <= 4096):
            raise ValueError("texture size out of range: %dx%d" % (w, h))
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            a = c[3] / 255.0
            for k in range(3):
                self.px[i + k] = int(c[k] * a + self.px[i + k] * (1 - a) + 0.5)
            self.px[i + 3] = max(self.px[i + 3], c[3])

    def clear(self, x0, y0, x1, y1):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                i = (y * self.w + x) * 4
                self.px[i:i + 4] = b"\0\0\0\0"

    def rect(self, x0, y0, x1, y1, c, radius=0):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                if radius and not self._inside_rounded(x, y, x0, y0, x1, y1, radius):
                    continue
                self.put(x, y, c)

    @staticmethod
    def _inside_rounded(x, y, x0, y0, x1, y1, r):
        cx = min(max(x, x0 + r), x1 - 1 - r)
        cy = min(max(y, y0 + r), y1 - 1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                    xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(xs[i] + 0.5), int(xs[i + 1] + 0.5)):
                    self.put(x, y, c)

    def text(self, label, c, scale=0, top=None, margin=4):
        """A label centred (or its capitals' top at row top); scale n: capitals about 7n pixels high, on the
        type scale and no wider than the picture less margin on each side; 0 the largest size that fits.
        Light lettering gets a soft shadow so that it reads on light fills too."""
        role = style.fit(label, style.step_for_cap(7 * scale) if scale > 0 else "display", self.w - 2 * margin,
                         None if scale > 0 else self.h - 6)
        shadow = style.colour("shadow", 110) if sum(c[:3]) > 600 else None
        style.draw_label(self, label, c, role, top, shadow=shadow)

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def _mix(a, b, t):
    return tuple(int(a[k] + (b[k] - a[k]) * t + 0.5) for k in range(4))


def _gradient(cv, w, h, top, bottom):
    for y in range(h):
        c = _mix(top, bottom, y / max(1, h - 1))
        for x in range(w):
            i = (y * w + x) * 4
            cv.px[i:i + 4] = bytes(c)


def _glow(cv, w, h, fill, _border):
    cx, cy = (w - 1) / 2.0, (h - 1) / 2.0
    for y in range(h):
        for x in range(w):
            d = ((x - cx) / (w / 2.0)) ** 2 + ((y - cy) / (h / 2.0)) ** 2
            if d < 1.0:
                cv.put(x, y, fill[:3] + (int(fill[3] * (1.0 - d) ** 1.5),))


def _sun(cv, w, h, fill, border):
    import math
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0
    for k in range(12):
        a = k * math.pi / 6
        tip = (cx + math.cos(a) * r * 0.98, cy + math.sin(a) * r * 0.98)
        side = 0.13
        left = (cx + math.cos(a - side) * r * 0.42, cy + math.sin(a - side) * r * 0.42)
        right = (cx + math.cos(a + side) * r * 0.42, cy + math.sin(a + side) * r * 0.42)
        cv.polygon([left, tip, right], border)
    _glow_disc(cv, cx, cy, r * 0.55, fill)
    cv.circle(cx, cy, r * 0.38, fill)


def _glow_disc(cv, cx, cy, r, c):
    for y in range(int(cy - r), int(cy + r) + 1):
        for x in range(int(cx - r), int(cx + r) + 1):
            d = math_hypot(x - cx, y - cy) / r
            if d < 1.0:
                cv.put(x, y, c[:3] + (int(c[3] * 0.45 * (1.0 - d)),))


def math_hypot(a, b):
    return (a * a + b * b) ** 0.5


def _cloud(cv, w, h, fill, border):
    # Puffs over a flat base; the underside a shade darker.
    puffs = [(0.22, 0.62, 0.22), (0.40, 0.45, 0.30), (0.62, 0.50, 0.26), (0.80, 0.64, 0.18)]
    for px, py, pr in puffs:
        cv.circle(px * w, py * h + 3, pr * w * 0.9, border)
    for px, py, pr in puffs:
        cv.circle(px * w, py * h, pr * w * 0.9, fill)
    cv.rect(int(0.2 * w), int(0.62 * h), int(0.82 * w), int(0.78 * h), border, radius=int(0.08 * h))
    cv.rect(int(0.2 * w), int(0.58 * h), int(0.82 * w), int(0.74 * h), fill, radius=int(0.08 * h))


def _houses(cv, w, h, fill, border, seed, low):
    import random
    rnd = random.Random(seed)
    x = 0
    while x < w:
        bw = rnd.randint(w // 40, w // 14)
        bh = rnd.randint(int(h * (0.25 if low else 0.35)), int(h * (0.55 if low else 0.98)))
        top = h - bh
        cv.rect(x, top, x + bw, h, fill)
        if not low and rnd.random() < 0.3:
            cv.rect(x + bw // 2 - 1, top - h // 14, x + bw // 2 + 1, top, fill)
        for wy in range(top + 6, h - 6, 12):
            for wx in range(x + 4, x + bw - 5, 9):
                if rnd.random() < 0.45:
                    cv.rect(wx, wy, wx + 4, wy + 5, border)
        x += bw + rnd.randint(0, 3)


def _skyline(cv, w, h, fill, border):
    _houses(cv, w, h, fill, border, 7, False)


def _harbour(cv, w, h, fill, border):
    _houses(cv, w, h - h // 5, fill, border, 11, True)
    cv.rect(0, h - h // 5, w, h, _mix(fill, (0, 0, 0, 255), 0.25))
    for x in range(16, w, 64):   # promenade lamps
        cv.rect(x, h - h // 5 - 14, x + 2, h - h // 5, border)
        cv.circle(x + 1, h - h // 5 - 15, 3, border)


def _waves(cv, w, h, fill, border):
    import math
    _gradient(cv, w, h, fill, _mix(fill, (0, 0, 0, 255), 0.35))
    period = w / 8.0   # eight crests per tile: the strip scrolls without a seam
    for row, y0 in enumerate((h // 4, 2 * h // 3)):
        shift = period / 2 if row % 2 else 0
        for x in range(w):
            y = y0 + (h / 16.0) * math.sin(2 * math.pi * (x + shift) / period)
            # Only the crests catch the light.
            if math.sin(2 * math.pi * (x + shift) / period) < -0.2:
                cv.put(x, int(y), border)
                cv.put(x, int(y) + 1, border[:3] + (border[3] // 2,))


def _trunk(cv, w, h, fill, border):
    # Lying along +x, the foot on the left; it narrows toward the crown.
    for x in range(w):
        half = (h / 2.0) * (1.0 - 0.45 * x / w)
        c = border if (x // 9) % 2 else fill
        cv.rect(x, int(h / 2.0 - half), x + 1, int(h / 2.0 + half + 0.5), c)


def _crown(cv, w, h, fill, border):
    import math
    # Leaves from the centre toward +x (up once turned), drooping to both sides alike.
    cx, cy = w / 2.0, h / 2.0
    for ang, length in ((0, 0.48), (0.7, 0.5), (-0.7, 0.5), (1.5, 0.46), (-1.5, 0.46), (2.3, 0.42), (-2.3, 0.42)):
        tip = (cx + math.cos(ang) * w * length, cy + math.sin(ang) * h * length)
        mid = (cx + math.cos(ang) * w * length * 0.5, cy + math.sin(ang) * h * length * 0.5)
        nx, ny = -math.sin(ang) * h * 0.09, math.cos(ang) * w * 0.09 * h / w
        cv.polygon([(cx, cy), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)], fill)
        for t in range(0, 100, 2):
            cv.put(int(cx + (tip[0] - cx) * t / 100), int(cy + (tip[1] - cy) * t / 100), border)
    cv.circle(cx, cy, min(w, h) * 0.06, border)


def _pedestal(cv, w, h, fill, border):
    _glow(cv, w, h - h // 6, fill, border)
    ew, eh, ey = w * 0.42, h * 0.07, h - h * 0.1
    for y in range(int(ey - eh) - 1, int(ey + eh) + 2):
        for x in range(w):
            if ((x - w / 2.0) / ew) ** 2 + ((y - ey) / eh) ** 2 <= 1.0:
                cv.put(x, y, border)
            if ((x - w / 2.0) / (ew - 4)) ** 2 + ((y - ey + 3) / (eh - 2)) ** 2 <= 1.0:
                cv.put(x, y, _mix(border, (255, 255, 255, 255), 0.35))


def _hues(cv, w, h, fill, border):
    """The hue slider's track: each column in the colour the slider gives there (value 0 at the left,
    360 at the right, full saturation, middle light). The slider runs against the colour wheel:
    red, magenta, blue, cyan, green, yellow, red."""
    cv.rect(0, 0, w, h, border, radius=h // 2)
    r = max(0, h // 2 - 2)
    for x in range(2, w - 2):
        value = 360.0 * (x - 2) / max(1, w - 5)
        red, green, blue = colorsys.hls_to_rgb(((360.0 - value) / 360.0) % 1.0, 0.5, 1.0)
        c = (round(red * 255), round(green * 255), round(blue * 255), 255)
        for y in range(2, h - 2):
            if Canvas._inside_rounded(x, y, 2, 2, w - 2, h - 2, r):
                cv.put(x, y, c)


SCENE_SHAPES = {
    "gradient": lambda cv, w, h, f, b: _gradient(cv, w, h, f, b),
    "glow": _glow, "sun": _sun, "cloud": _cloud, "skyline": _skyline, "houses": _harbour, "waves": _waves,
    "trunk": _trunk, "crown": _crown, "pedestal": _pedestal, "hues": _hues,
}


def draw_texture(t):
    w, h = int(t["width"]), int(t["height"])
    cv = Canvas(w, h)
    fill = parse_color(t.get("fill", "FF406080"))
    border = parse_color(t.get("border", "FFFFFFFF"))
    shape = t.get("shape", "panel")
    if shape == "panel":
        cv.rect(0, 0, w, h, border, radius=min(w, h) // 10)
        cv.rect(3, 3, w - 3, h - 3, fill, radius=max(0, min(w, h) // 10 - 3))
    elif shape == "button":
        r = min(w, h) // 3
        cv.rect(0, 0, w, h, border, radius=r)
        cv.rect(3, 3, w - 3, h - 3, fill, radius=max(0, r - 3))
        light = tuple(min(255, v + 40) for v in fill[:3]) + (fill[3],)
        # The light band keeps a modest radius: on a tall button a large one swells into a lens.
        cv.rect(6, 5, w - 6, h // 2, light, radius=max(0, min(r - 6, (h // 2 - 5) // 2)))
    elif shape == "bar":
        cv.rect(0, 0, w, h, border, radius=h // 2)
        cv.rect(2, 2, w - 2, h - 2, fill, radius=max(0, h // 2 - 2))
    elif shape == "knob":
        cv.rect(0, 0, w, h, border, radius=min(w, h) // 3)
        cv.rect(3, 3, w - 3, h - 3, fill, radius=max(0, min(w, h) // 3 - 3))
    elif shape == "box":
        cv.rect(0, 0, w, h, border)
        if fill[3] == 0:
            cv.clear(2, 2, w - 2, h - 2)   # a frame: what lies under it shows through
        else:
            cv.rect(2, 2, w - 2, h - 2, fill)
    elif shape == "arrow":
        s = w / 32.0
        pts = [(1, 1), (1, 26), (8, 20), (13, 30), (17, 28), (12, 18), (21, 18)]
        cv.polygon([(x * s, y * s) for x, y in pts], border)
        inner = [(3, 5), (3, 21), (8.5, 16.5), (13.5, 27), (14.5, 26.5), (9.5, 16), (16.5, 16)]
        cv.polygon([(x * s, y * s) for x, y in inner], fill)
    elif shape == "tick":
        s = w / 32.0
        cv.polygon([(x * s, y * s) for x, y in [(4, 16), (9, 11), (14, 18), (26, 5), (30, 10), (14, 28)]], fill)
    elif shape in SCENE_SHAPES:
        SCENE_SHAPES[shape](cv, w, h, fill, border)
    elif shape == "picto":
        pass   # the pictogram alone
    else:
        raise ValueError("unknown shape %r" % shape)
    if t.get("label"):
        # Button and knob labels keep clear of the rounded ends.
        margin = max(4, min(w, h) // 4) if shape in ("button", "knob", "bar") else 4
        cv.text(t["label"], parse_color(t.get("label_color", "FFFFFFFF")), int(t.get("scale", 0)), t.get("label_y"),
                margin)
    if t.get("picto"):
        _picto(cv, t["picto"], int(t.get("picto_size", min(w, h))), t.get("picto_x"))
    return cv.png()


def _picto(cv, name, size, left):
    """A pictogram of tools/art/pictures.py (cairo, Noto Color Emoji) over the shape, centred on the height and
    at column left (centred when none)."""
    from PIL import Image
    import pictures
    img = Image.frombytes("RGBA", (cv.w, cv.h), bytes(cv.px))
    p = pictures.picto(name, size, size)
    x = (cv.w - size) // 2 if left is None else int(left)
    img.alpha_composite(p, (x, (cv.h - size) // 2))
    cv.px = bytearray(img.tobytes())


def quad_xml(o):
    import xml.sax.saxutils as su
    pos = o.get("position", [0, 0, 0])
    attrs = 'Name=%s Position="%g %g %g"' % (su.quoteattr(o["name"]), pos[0], pos[1], pos[2])
    if o.get("texture"):
        attrs += " Texture=%s" % su.quoteattr(o["texture"])
    if o.get("color"):
        parse_color(o["color"])
        attrs += ' Color="%s"' % o["color"]
    body = []
    if "size" in o:
        w, h = o["size"]
        if not (w > 0 and h > 0):
            raise ValueError("object %r: size must be positive" % o["name"])
        uv = o.get("uv", [0, 0, 1, 1])
        if "offset" in o:
            # The quad off the object's origin (x right, z up): parts drawn at one point stack up.
            dx, dz = o["offset"]
            x0, x1, z0, z1 = dx - w / 2.0, dx + w / 2.0, dz - h / 2.0, dz + h / 2.0
            corners = [(x0, z1, uv[0], uv[1]), (x1, z1, uv[2], uv[1]), (x0, z0, uv[0], uv[3]),
                       (x0, z0, uv[0], uv[3]), (x1, z1, uv[2], uv[1]), (x1, z0, uv[2], uv[3])]
            body += ['    <V P="%g 0 %g" T="%g %g"/>' % c for c in corners]
        else:
            body.append('    <Quad Width="%g" Height="%g" UV="%g %g %g %g"/>' % (w, h, uv[0], uv[1], uv[2], uv[3]))
    for p in o.get("points", []):
        body.append('    <Point P="%g %g %g"/>' % (p[0], p[1], p[2]))
    if not body:
        raise ValueError("object %r has neither size nor points" % o["name"])
    return "  <Object %s>\n%s\n  </Object>" % (attrs, "\n".join(body))


def model_text(model):
    root = "QELT" if model["file"].upper().endswith(".QELT") else "QELM"
    names = [o["name"] for o in model["objects"]]
    if len(set(names)) != len(names):
        raise ValueError("%s: duplicate object names" % model["file"])
    objects = "\n".join(quad_xml(o) for o in model["objects"])
    return '<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n%s\n</%s>\n' % (root, objects, root)


def generate(spec, out):
    os.makedirs(out, exist_ok=True)
    written = []
    for t in spec.get("textures", []):
        path = os.path.join(out, t["file"])
        with open(path, "wb") as f:
            f.write(draw_texture(t))
        written.append(path)
    for m in spec.get("models", []):
        if not m["file"][-5:] in (".QELM", ".QELT"):
            raise ValueError("model files end in upper-case .QELM or .QELT: %r" % m["file"])
        path = os.path.join(out, m["file"])
        with open(path, "w", encoding="utf-8") as f:
            f.write(model_text(m))
        written.append(path)
    return written


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("spec", help="JSON art set")
    ap.add_argument("--out", required=True, help="output folder")
    args = ap.parse_args(argv)
    with open(args.spec, encoding="utf-8") as f:
        spec = json.load(f)
    try:
        for path in generate(spec, args.out):
            print(path)
    except (ValueError, KeyError) as e:
        print("gen_art: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
