#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The showroom's cars as the colour window paints them, seen from the side:

    /usr/bin/python3 tools/gen_showroom_cars.py --root .

Writes under --root:
  Data/Models/Vm_showroom_car_<id>.png     wheels, windows, lamps and the outline; the body left clear
  Data/Models/Vm_showroom_car_<id>_c.png   the body's shape, which the window fills with the first colour
  Data/Models/Vm_showroom_car_<id>_c2.png  the roof and the stripe, filled with the second colour
  Data/Models/Vm_showroom_cars_01.QELM     per car `showroom_car_<id>`, `c_showroom_car_<id>` and
                                           `c2_showroom_car_<id>`, the catalogue's PreviewModel and its parts
The colour parts are drawn flat first and the car over them, so the clear body of the first picture shows the
colours (docs/art.md: one outline weight in ink, light from the top left).
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import cairo  # noqa: E402
from PIL import Image  # noqa: E402

import pictures  # noqa: E402

W, H = 320, 128                 # picture pixels
QUAD_W, QUAD_H = 224, 90        # units: the car fits the colour window's preview box
MODEL_FILE = "Vm_showroom_cars_01.QELM"

# item id: (body length, body height, cabin start, cabin end, roof height, nose drop), in shares of the picture.
CARS = {
    10: (0.66, 0.30, 0.30, 0.74, 0.28, 0.05),   # the small hatchback
    11: (0.78, 0.28, 0.28, 0.68, 0.26, 0.06),   # the saloon
    12: (0.82, 0.28, 0.24, 0.88, 0.26, 0.05),   # the estate
    13: (0.82, 0.26, 0.32, 0.68, 0.22, 0.08),   # the coupe
    14: (0.88, 0.24, 0.36, 0.68, 0.19, 0.10),   # the sports car
    15: (0.92, 0.22, 0.38, 0.66, 0.16, 0.12),   # the supercar
}

WHEEL_Y = 0.78


def body_path(ctx, car):
    length, height, _, _, _, drop = car
    x0, x1 = (1 - length) / 2, (1 + length) / 2
    top, bottom = WHEEL_Y - height, WHEEL_Y + 0.02
    ctx.new_path()
    ctx.move_to(x0 + 0.02, bottom)
    ctx.line_to(x0, top + drop + 0.04)
    ctx.curve_to(x0, top + drop, x0 + 0.02, top, x0 + 0.08, top)
    ctx.line_to(x1 - 0.06, top + drop)
    ctx.curve_to(x1 - 0.01, top + drop + 0.01, x1, top + drop + 0.04, x1, top + drop + 0.08)
    ctx.line_to(x1 - 0.01, bottom)
    ctx.close_path()


def cabin_path(ctx, car, inset=0.0):
    length, height, start, end, roof, _ = car
    x0 = (1 - length) / 2
    base = WHEEL_Y - height + inset
    a, b = x0 + length * start, x0 + length * end
    ctx.new_path()
    ctx.move_to(a + inset, base)
    ctx.line_to(a + (b - a) * 0.25 + inset, base - roof + 2 * inset)
    ctx.line_to(b - (b - a) * 0.12 - inset, base - roof + 2 * inset)
    ctx.line_to(b - inset, base)
    ctx.close_path()


def wheel_xs(car):
    length = car[0]
    x0 = (1 - length) / 2
    return x0 + length * 0.2, x0 + length * 0.8


def surface():
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surf)
    ctx.scale(W, H)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def image(surf):
    surf.flush()
    return Image.frombuffer("RGBA", (W, H), bytes(surf.get_data()), "raw", "BGRa", surf.get_stride(), 1)


def line(ctx, px):
    """The one outline weight, in ink, in pixels of the picture."""
    ctx.set_source_rgb(*pictures.rgb(pictures.OUTLINE))
    ctx.set_line_width(px / W)
    ctx.stroke()


def detail(car):
    """Everything but the body's paint: the shadow under the car, the outline, windows, wheels and lamps."""
    surf, ctx = surface()
    length = car[0]
    ctx.save()
    ctx.translate(0.5, WHEEL_Y + 0.1)
    ctx.scale(length * 0.55, 0.05)
    ctx.arc(0, 0, 1, 0, 6.2832)
    ctx.restore()
    ctx.set_source_rgba(*[v / 255 for v in pictures.SHADOW[:3]], 0.35)
    ctx.fill()
    cabin_path(ctx, car)
    line(ctx, 3)
    cabin_path(ctx, car, 0.02)
    g = cairo.LinearGradient(0, 0.2, 0, WHEEL_Y - car[1])
    g.add_color_stop_rgb(0, *pictures.rgb((200, 232, 250), 1.1))
    g.add_color_stop_rgb(1, *pictures.rgb((120, 170, 210), 0.9))
    ctx.set_source(g)
    ctx.fill_preserve()
    line(ctx, 2)
    body_path(ctx, car)
    line(ctx, 3)
    # The light from the top left on the body's upper edge.
    x0 = (1 - length) / 2
    ctx.move_to(x0 + 0.1, WHEEL_Y - car[1] + 0.03)
    ctx.line_to(x0 + length * 0.45, WHEEL_Y - car[1] + 0.03)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.set_line_width(3.0 / W)
    ctx.stroke()
    for wx in wheel_xs(car):
        ctx.arc(wx, WHEEL_Y, 0.16 * 0.5, 0, 6.2832)
        ctx.set_source_rgb(*pictures.rgb((44, 44, 52)))
        ctx.fill_preserve()
        line(ctx, 2)
        ctx.arc(wx, WHEEL_Y, 0.07 * 0.5, 0, 6.2832)
        ctx.set_source_rgb(*pictures.rgb((206, 210, 220)))
        ctx.fill_preserve()
        line(ctx, 1.5)
    # Head lamp at the front (right), tail lamp at the back.
    top = WHEEL_Y - car[1]
    ctx.rectangle((1 + length) / 2 - 0.035, top + car[5] + 0.07, 0.025, 0.05)
    ctx.set_source_rgb(*pictures.rgb((255, 236, 150)))
    ctx.fill_preserve()
    line(ctx, 1.5)
    ctx.rectangle(x0 + 0.008, top + 0.07, 0.02, 0.05)
    ctx.set_source_rgb(*pictures.rgb((220, 60, 60)))
    ctx.fill_preserve()
    line(ctx, 1.5)
    return image(surf)


def body_mask(car):
    surf, ctx = surface()
    body_path(ctx, car)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    return image(surf)


def roof_mask(car):
    """The cabin's frame and a stripe along the body: the second colour."""
    surf, ctx = surface()
    cabin_path(ctx, car)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    body_path(ctx, car)
    ctx.clip()
    ctx.rectangle(0, WHEEL_Y - car[1] * 0.45, 1, 0.035)
    ctx.fill()
    return image(surf)


def quad(name, texture):
    return ('  <Object Name="%s" Position="0 0 0" Texture="%s">\n'
            '    <Quad Width="%d" Height="%d" UV="0 0 1 1"/>\n  </Object>' % (name, texture, QUAD_W, QUAD_H))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args(argv)
    out = os.path.join(args.root, "Data", "Models")
    os.makedirs(out, exist_ok=True)
    objects = []
    for item, car in sorted(CARS.items()):
        parts = [("showroom_car_%d" % item, "Vm_showroom_car_%d.png" % item, detail(car)),
                 ("c_showroom_car_%d" % item, "Vm_showroom_car_%d_c.png" % item, body_mask(car)),
                 ("c2_showroom_car_%d" % item, "Vm_showroom_car_%d_c2.png" % item, roof_mask(car))]
        for name, texture, picture in parts:
            with open(os.path.join(out, texture), "wb") as f:
                f.write(pictures.png_bytes(picture))
            objects.append(quad(name, texture))
    with open(os.path.join(out, MODEL_FILE), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<QELM>\n%s\n</QELM>\n' % "\n".join(objects))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
