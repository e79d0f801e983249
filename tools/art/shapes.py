# SPDX-License-Identifier: GPL-3.0-or-later
"""The cairo drawings of the offer pictures that no emoji shows: floors, wallpapers, rugs, curtains, cabinets,
lamps, fireplaces, tables, chandeliers, poufs, frames, fridges, a whistle and earrings. Each is
f(ctx, ...) on the unit square of the picture, filled lit from above and outlined by pictures.fill_outline."""
import math

from pictures import OUTLINE, fill_outline, outline, rgb, rounded

WHITE = (250, 250, 252)
GLASS = (190, 226, 246)
DARK = (60, 52, 70)
GOLD = (232, 180, 60)


def ellipse(ctx, cx, cy, rx, ry, a0=0.0, a1=2 * math.pi):
    """An arc of the ellipse of centre (cx, cy) and radii rx, ry added to the path."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, a0, a1)
    ctx.restore()


def cased_stroke(ctx, colour, outer, inner):
    """Strokes the path in the outline's colour at width outer, then in colour at width inner over it."""
    ctx.set_line_width(outer)
    ctx.set_source_rgb(*rgb(OUTLINE))
    ctx.stroke_preserve()
    ctx.set_line_width(inner)
    ctx.set_source_rgb(*rgb(colour))
    ctx.stroke()


def _pattern(ctx, pattern, c1, c2):
    """Fills the current clip with a material pattern."""
    ctx.set_source_rgb(*rgb(c1))
    ctx.paint()
    ctx.set_source_rgb(*rgb(c2))
    ctx.set_line_width(0.012)
    if pattern == "herring":
        for row in range(-2, 12):
            for col in range(-2, 8):
                x, y = col * 0.16 + (row % 2) * 0.08, row * 0.09
                ctx.move_to(x, y)
                ctx.line_to(x + 0.08, y + 0.08)
                ctx.line_to(x + 0.16, y)
                ctx.stroke()
    elif pattern == "tiles":
        for i in range(6):
            for j in range(6):
                if (i + j) % 2:
                    ctx.rectangle(i * 0.17, j * 0.17, 0.17, 0.17)
                    ctx.fill()
        ctx.set_source_rgba(*rgb(DARK), 0.35)
        ctx.move_to(0.15, 0.3)
        ctx.curve_to(0.35, 0.2, 0.45, 0.6, 0.8, 0.5)
        ctx.stroke()
    elif pattern == "planks":
        for i in range(8):
            x = 0.12 * i
            ctx.move_to(x, 0)
            ctx.line_to(x, 1)
            ctx.stroke()
            y = 0.25 + 0.3 * (i % 3)
            ctx.move_to(x, y)
            ctx.line_to(x + 0.12, y)
            ctx.stroke()
    elif pattern == "stripes":
        for i in range(0, 10, 2):
            ctx.rectangle(i * 0.1, 0, 0.05, 1)
            ctx.fill()
    elif pattern == "sheen":
        g = __import__("cairo").LinearGradient(0.1, 0.1, 0.9, 0.9)
        for k, c in ((0, c1), (0.45, c2), (0.55, c2), (1, c1)):
            g.add_color_stop_rgb(k, *rgb(c))
        ctx.set_source(g)
        ctx.paint()
    elif pattern == "flowers":
        for i in range(4):
            for j in range(4):
                cx, cy = 0.12 + i * 0.22 + (j % 2) * 0.11, 0.12 + j * 0.22
                for k in range(5):
                    a = k * 2 * math.pi / 5
                    ctx.arc(cx + 0.035 * math.cos(a), cy + 0.035 * math.sin(a), 0.03, 0, 2 * math.pi)
                    ctx.fill()
    elif pattern == "linen":
        ctx.set_line_width(0.006)
        for i in range(30):
            ctx.move_to(i * 0.034, 0)
            ctx.line_to(i * 0.034, 1)
            ctx.move_to(0, i * 0.034)
            ctx.line_to(1, i * 0.034)
        ctx.stroke()
    elif pattern == "persian":
        ctx.set_line_width(0.03)
        ctx.rectangle(0.05, 0.05, 0.9, 0.9)
        ctx.stroke()
        for cx, cy in ((0.5, 0.5),):
            ctx.move_to(cx, cy - 0.2)
            ctx.line_to(cx + 0.25, cy)
            ctx.line_to(cx, cy + 0.2)
            ctx.line_to(cx - 0.25, cy)
            ctx.close_path()
            ctx.fill()
    elif pattern == "rings":
        ctx.set_line_width(0.04)
        for r in (0.12, 0.25, 0.38):
            ctx.arc(0.5, 0.5, r, 0, 2 * math.pi)
            ctx.stroke()


def floor(ctx, pattern, c1, c2):
    """A patch of floor seen from above at a slant."""
    def path():
        ctx.move_to(0.3, 0.22)
        ctx.line_to(0.66, 0.22)
        ctx.line_to(0.84, 0.74)
        ctx.line_to(0.12, 0.74)
        ctx.close_path()
    ctx.save()
    path()
    ctx.clip()
    _pattern(ctx, pattern, c1, c2)
    g = __import__("cairo").LinearGradient(0, 0.22, 0, 0.74)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.25)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.1)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()
    path()
    outline(ctx)


def paper(ctx, pattern, c1, c2):
    """A length of wallpaper unrolled from its roll."""
    ctx.save()
    ctx.rectangle(0.26, 0.24, 0.42, 0.52)
    ctx.clip()
    _pattern(ctx, pattern, c1, c2)
    ctx.restore()
    ctx.rectangle(0.26, 0.24, 0.42, 0.52)
    outline(ctx)
    ctx.rectangle(0.22, 0.14, 0.5, 0.12)
    fill_outline(ctx, c1, 1.1, 0.7, 0.14, 0.26)
    ctx.arc(0.22, 0.2, 0.06, 0.5 * math.pi, 1.5 * math.pi)
    ctx.arc(0.72, 0.2, 0.06, 1.5 * math.pi, 0.5 * math.pi)
    ctx.close_path()
    fill_outline(ctx, c1, 1.15, 0.75, 0.14, 0.26)


def rug(ctx, shape, pattern, c1, c2):
    ctx.save()
    if shape == "round":
        ellipse(ctx, 0.47, 0.5, 0.36, 0.26)
    else:
        ctx.rectangle(0.16, 0.26, 0.62, 0.46)
    path = ctx.copy_path()
    ctx.clip()
    ctx.translate(0.12, 0.22)
    ctx.scale(0.7, 0.54)
    _pattern(ctx, pattern, c1, c2)
    ctx.restore()
    ctx.append_path(path)
    outline(ctx)
    if shape != "round":
        ctx.set_source_rgb(*rgb(c2))
        ctx.set_line_width(0.012)
        for i in range(9):
            y = 0.28 + i * 0.053
            for x0, x1 in ((0.16, 0.11), (0.78, 0.83)):
                ctx.move_to(x0, y)
                ctx.line_to(x1, y)
        ctx.stroke()


def curtains(ctx, kind, colour):
    """A window with its curtains, or with a venetian blind."""
    rounded(ctx, 0.2, 0.18, 0.54, 0.58, 0.03)
    fill_outline(ctx, GLASS, 1.1, 0.85, 0.18, 0.76)
    ctx.move_to(0.47, 0.18)
    ctx.line_to(0.47, 0.76)
    ctx.move_to(0.2, 0.45)
    ctx.line_to(0.74, 0.45)
    outline(ctx, 0.02)
    if kind == "venetian":
        for i in range(9):
            y = 0.2 + i * 0.06
            ctx.rectangle(0.18, y, 0.58, 0.045)
            fill_outline(ctx, colour, 1.15, 0.8, y, y + 0.045)
        return
    alpha = 0.75 if kind == "lace" else 1.0
    for side in (0, 1):
        x0 = 0.14 if side == 0 else 0.8
        x1 = 0.33 if side == 0 else 0.61
        ctx.move_to(x0, 0.14)
        ctx.line_to(x1, 0.14)
        ctx.curve_to(x1 - (0.06 if side == 0 else -0.06), 0.45, x1, 0.7, x1 + (0.02 if side == 0 else -0.02), 0.82)
        ctx.line_to(x0, 0.82)
        ctx.close_path()
        ctx.set_source_rgba(*rgb(colour), alpha)
        ctx.fill_preserve()
        outline(ctx)
        ctx.set_source_rgba(*rgb(colour, 0.7), alpha)
        ctx.set_line_width(0.012)
        for k in (0.3, 0.6):
            x = x0 + (x1 - x0) * k
            ctx.move_to(x, 0.16)
            ctx.line_to(x, 0.8)
        ctx.stroke()
        if kind == "lace":
            ctx.set_source_rgba(1, 1, 1, 0.9)
            for i in range(4):
                for j in range(7):
                    ctx.arc(x0 + (x1 - x0) * (i + 0.5) / 4, 0.2 + j * 0.09, 0.012, 0, 2 * math.pi)
                    ctx.fill()
    ctx.rectangle(0.1, 0.11, 0.74, 0.04)
    fill_outline(ctx, DARK)


def cabinet(ctx, colour, pedestal, glass):
    top = 0.14
    base = 0.6 if pedestal else 0.82
    ctx.rectangle(0.22, top, 0.5, base - top)
    fill_outline(ctx, colour, 1.15, 0.85, top, base)
    for x in (0.26, 0.48):
        ctx.rectangle(x, top + 0.04, 0.2, base - top - 0.08)
        if glass:
            fill_outline(ctx, GLASS, 1.1, 0.85, top, base)
        else:
            fill_outline(ctx, colour, 1.05, 0.9, top, base)
    if glass:
        ctx.set_source_rgb(*rgb(OUTLINE_SHELF))
        ctx.set_line_width(0.01)
        for y in (0.3, 0.45):
            ctx.move_to(0.26, y)
            ctx.line_to(0.68, y)
        ctx.stroke()
    ctx.arc(0.44, (top + base) / 2, 0.018, 0, 2 * math.pi)
    ctx.arc(0.52, (top + base) / 2, 0.018, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb(GOLD))
    ctx.fill()
    if pedestal:
        ctx.rectangle(0.18, 0.6, 0.58, 0.22)
        fill_outline(ctx, colour, 1.0, 0.75, 0.6, 0.82)
        ctx.move_to(0.18, 0.71)
        ctx.line_to(0.76, 0.71)
        outline(ctx, 0.015)
        for y in (0.655, 0.765):
            ctx.arc(0.47, y, 0.015, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb(GOLD))
            ctx.fill()


OUTLINE_SHELF = (110, 140, 160)


def lamp(ctx, kind, pole, shade):
    ellipse(ctx, 0.47, 0.82, 0.14, 0.04)
    fill_outline(ctx, pole)
    ctx.set_line_width(0.035)
    if kind == "arc":
        ctx.move_to(0.36, 0.82)
        ctx.curve_to(0.3, 0.2, 0.7, 0.1, 0.68, 0.36)
    else:
        ctx.move_to(0.47, 0.82)
        ctx.line_to(0.47, 0.3)
    ctx.set_source_rgb(*rgb(OUTLINE))
    ctx.stroke_preserve()
    ctx.set_line_width(0.02)
    ctx.set_source_rgb(*rgb(pole))
    ctx.stroke()
    if kind == "reading":
        ctx.move_to(0.47, 0.3)
        ctx.line_to(0.36, 0.18)
        ctx.line_to(0.3, 0.32)
        ctx.close_path()
        fill_outline(ctx, shade)
    elif kind == "arc":
        ctx.arc(0.68, 0.38, 0.11, math.pi, 2 * math.pi)
        ctx.close_path()
        fill_outline(ctx, shade)
    elif kind == "paper":
        ctx.arc(0.47, 0.26, 0.14, 0, 2 * math.pi)
        fill_outline(ctx, shade, 1.1, 0.9, 0.12, 0.4)
        ctx.set_source_rgba(*rgb(OUTLINE), 0.3)
        ctx.set_line_width(0.01)
        for dy in (-0.07, 0, 0.07):
            ctx.move_to(0.35, 0.26 + dy)
            ctx.line_to(0.59, 0.26 + dy)
        ctx.stroke()
    else:
        ctx.move_to(0.38, 0.14)
        ctx.line_to(0.56, 0.14)
        ctx.line_to(0.64, 0.34)
        ctx.line_to(0.3, 0.34)
        ctx.close_path()
        fill_outline(ctx, shade)


def fireplace(ctx, material, joints, stove=False):
    if stove:
        ctx.rectangle(0.42, 0.1, 0.1, 0.2)
        fill_outline(ctx, material)
        rounded(ctx, 0.26, 0.28, 0.42, 0.5, 0.08)
        fill_outline(ctx, material, 1.3, 0.8, 0.28, 0.78)
        rounded(ctx, 0.33, 0.42, 0.28, 0.24, 0.04)
        ctx.set_source_rgb(0.16, 0.1, 0.08)
        ctx.fill_preserve()
        outline(ctx)
        for x in (0.3, 0.6):
            ctx.rectangle(x, 0.78, 0.05, 0.06)
            fill_outline(ctx, material)
        return
    ctx.rectangle(0.16, 0.26, 0.62, 0.56)
    fill_outline(ctx, material, 1.1, 0.85, 0.26, 0.82)
    ctx.save()
    ctx.rectangle(0.16, 0.26, 0.62, 0.56)
    ctx.clip()
    ctx.set_source_rgba(*rgb(joints), 0.9)
    ctx.set_line_width(0.012)
    step = 0.07 if joints != material else 0.1
    for i in range(9):
        y = 0.26 + i * step
        ctx.move_to(0.16, y)
        ctx.line_to(0.78, y)
        for j in range(7):
            x = 0.16 + j * 0.12 + (i % 2) * 0.06
            ctx.move_to(x, y)
            ctx.line_to(x, y + step)
    ctx.stroke()
    ctx.restore()
    ctx.rectangle(0.12, 0.2, 0.7, 0.07)
    fill_outline(ctx, (150, 110, 80))
    ctx.move_to(0.3, 0.82)
    ctx.line_to(0.3, 0.52)
    ctx.arc(0.47, 0.52, 0.17, math.pi, 2 * math.pi)
    ctx.line_to(0.64, 0.82)
    ctx.close_path()
    ctx.set_source_rgb(0.16, 0.1, 0.08)
    ctx.fill_preserve()
    outline(ctx)


def table(ctx, kind, top, legs):
    if kind == "coffee":
        y, h = 0.5, 0.26
        ctx.rectangle(0.12, y, 0.7, 0.07)
    elif kind == "glass":
        y, h = 0.34, 0.42
        ctx.rectangle(0.12, y, 0.7, 0.05)
    else:
        y, h = 0.34, 0.42
        ctx.rectangle(0.12, y, 0.7, 0.08)
    alpha_top = top
    for x in (0.18, 0.7):
        if kind == "carved":
            ctx.move_to(x + 0.03, y + 0.08)
            ctx.curve_to(x - 0.06, y + 0.2, x + 0.1, y + 0.3, x + 0.01, y + h)
            ctx.line_to(x + 0.07, y + h)
            ctx.curve_to(x + 0.14, y + 0.3, x + 0.0, y + 0.2, x + 0.06, y + 0.08)
            ctx.close_path()
        else:
            ctx.rectangle(x, y + 0.05, 0.05, h - 0.05)
    path = ctx.copy_path()
    ctx.new_path()
    ctx.append_path(path)
    fill_outline(ctx, legs)
    if kind == "glass":
        ctx.rectangle(0.12, y, 0.7, 0.05)
        ctx.set_source_rgba(*rgb(alpha_top), 0.7)
        ctx.fill_preserve()
        outline(ctx)
    else:
        ctx.rectangle(0.12, y, 0.7, 0.08 if kind != "coffee" else 0.07)
        fill_outline(ctx, top, 1.2, 0.8, y, y + 0.08)


def chandelier(ctx, metal, kind):
    ctx.move_to(0.47, 0.08)
    ctx.line_to(0.47, 0.3)
    outline(ctx, 0.02)
    ellipse(ctx, 0.47, 0.48, 0.3, 0.1, 0, math.pi)
    cased_stroke(ctx, metal, 0.03, 0.018)
    ctx.arc(0.47, 0.36, 0.07, 0, 2 * math.pi)
    fill_outline(ctx, metal)
    for x in (0.17, 0.32, 0.47, 0.62, 0.77):
        yb = 0.48 + 0.1 * math.sqrt(max(0.0, 1 - ((x - 0.47) / 0.3) ** 2)) - 0.02
        ctx.rectangle(x - 0.02, yb - 0.12, 0.04, 0.12)
        fill_outline(ctx, WHITE)
        ctx.arc(x, yb - 0.16, 0.03, 0, 2 * math.pi)
        ctx.set_source_rgb(1.0, 0.85, 0.35)
        ctx.fill()
        if kind == "crystal":
            ctx.move_to(x, yb + 0.02)
            ctx.line_to(x + 0.025, yb + 0.07)
            ctx.line_to(x, yb + 0.12)
            ctx.line_to(x - 0.025, yb + 0.07)
            ctx.close_path()
            fill_outline(ctx, GLASS, 1.2, 0.9)


def pouf(ctx, kind, colour):
    if kind == "beanbag":
        ctx.move_to(0.14, 0.8)
        ctx.curve_to(0.08, 0.5, 0.3, 0.22, 0.5, 0.3)
        ctx.curve_to(0.72, 0.2, 0.9, 0.55, 0.8, 0.8)
        ctx.close_path()
        fill_outline(ctx, colour, 1.25, 0.8, 0.2, 0.8)
        ctx.move_to(0.3, 0.55)
        ctx.curve_to(0.42, 0.62, 0.55, 0.6, 0.66, 0.5)
        outline(ctx, 0.015)
        return
    top, bottom = (0.36, 0.74) if kind == "ottoman" else (0.44, 0.66)
    if kind == "footstool":
        for x in (0.24, 0.66):
            ctx.rectangle(x, bottom - 0.04, 0.05, 0.16)
            fill_outline(ctx, (120, 80, 50))
    ellipse(ctx, 0.47, bottom, 0.3, 0.07, 0, math.pi)
    ctx.line_to(0.17, top)
    ctx.line_to(0.77, top)
    ctx.close_path()
    fill_outline(ctx, colour, 1.0, 0.75, top, bottom)
    ellipse(ctx, 0.47, top, 0.3, 0.07)
    fill_outline(ctx, colour, 1.3, 1.1, top - 0.07, top + 0.07)
    if kind == "ottoman":
        for x in (0.3, 0.47, 0.64):
            ctx.arc(x, 0.55, 0.015, 0, 2 * math.pi)
            ctx.set_source_rgb(*rgb(colour, 0.6))
            ctx.fill()


def frame(ctx, colour):
    rounded(ctx, 0.14, 0.16, 0.66, 0.6, 0.02)
    fill_outline(ctx, colour, 1.3, 0.8, 0.16, 0.76)
    ctx.rectangle(0.21, 0.23, 0.52, 0.46)
    fill_outline(ctx, (248, 244, 232), 1.0, 0.92, 0.23, 0.69)


def fridge(ctx, height, colour):
    top = 0.84 - height
    rounded(ctx, 0.3, top, 0.34, height, 0.04)
    fill_outline(ctx, colour, 1.1, 0.85, top, 0.84)
    split = top + height * 0.35
    ctx.move_to(0.3, split)
    ctx.line_to(0.64, split)
    outline(ctx, 0.02)
    for y0, y1 in ((top + 0.04, split - 0.03), (split + 0.04, split + 0.04 + height * 0.25)):
        ctx.move_to(0.36, y0)
        ctx.line_to(0.36, y1)
        outline(ctx, 0.03)


def whistle(ctx):
    ctx.arc(0.52, 0.54, 0.2, 0, 2 * math.pi)
    ctx.move_to(0.52, 0.34)
    ctx.line_to(0.14, 0.34)
    ctx.line_to(0.14, 0.5)
    ctx.line_to(0.36, 0.5)
    fill_outline(ctx, (196, 204, 216), 1.25, 0.75, 0.3, 0.76)
    ctx.arc(0.52, 0.54, 0.2, 0, 2 * math.pi)
    fill_outline(ctx, (196, 204, 216), 1.25, 0.75, 0.34, 0.74)
    ctx.rectangle(0.4, 0.36, 0.1, 0.05)
    ctx.set_source_rgb(0.2, 0.2, 0.25)
    ctx.fill()
    ctx.arc(0.74, 0.3, 0.06, 0, 2 * math.pi)
    outline(ctx, 0.025)
    ctx.move_to(0.78, 0.34)
    ctx.curve_to(0.9, 0.5, 0.86, 0.7, 0.8, 0.82)
    ctx.set_source_rgb(0.85, 0.2, 0.2)
    ctx.set_line_width(0.03)
    ctx.stroke()


def earrings(ctx):
    for cx in (0.32, 0.62):
        ctx.arc(cx, 0.3, 0.07, math.pi, 2.2 * math.pi)
        ctx.set_source_rgb(*rgb(GOLD, 0.8))
        ctx.set_line_width(0.025)
        ctx.stroke()
        ctx.move_to(cx + 0.07, 0.32)
        ctx.line_to(cx, 0.5)
        ctx.stroke()
        ctx.arc(cx, 0.6, 0.11, 0, 2 * math.pi)
        import cairo
        g = cairo.RadialGradient(cx - 0.04, 0.56, 0.01, cx, 0.6, 0.11)
        g.add_color_stop_rgb(0, 1, 1, 1)
        g.add_color_stop_rgb(1, 0.82, 0.8, 0.86)
        ctx.set_source(g)
        ctx.fill_preserve()
        outline(ctx)


def rocker(ctx):
    ctx.move_to(0.14, 0.74)
    ctx.curve_to(0.3, 0.86, 0.64, 0.86, 0.8, 0.74)
    cased_stroke(ctx, (153, 102, 56), 0.05, 0.03)


def pot(ctx, colour=(200, 110, 70)):
    ctx.move_to(0.3, 0.62)
    ctx.line_to(0.64, 0.62)
    ctx.line_to(0.6, 0.86)
    ctx.line_to(0.34, 0.86)
    ctx.close_path()
    fill_outline(ctx, colour, 1.15, 0.8, 0.62, 0.86)
    ctx.rectangle(0.27, 0.58, 0.4, 0.07)
    fill_outline(ctx, colour, 1.25, 0.95, 0.58, 0.65)


def skirt(ctx, colour, kind):
    spread = {"pencil": 0.04, "pleated": 0.2, "a-line": 0.16}[kind]
    ctx.move_to(0.32, 0.26)
    ctx.line_to(0.62, 0.26)
    ctx.line_to(0.62 + spread, 0.78)
    ctx.line_to(0.32 - spread, 0.78)
    ctx.close_path()
    fill_outline(ctx, colour, 1.2, 0.8, 0.26, 0.78)
    if kind == "pleated":
        for k in range(1, 6):
            t = k / 6.0
            ctx.move_to(0.32 + 0.3 * t, 0.3)
            ctx.line_to(0.32 - spread + (0.3 + 2 * spread) * t, 0.78)
        outline(ctx, 0.01)
    ctx.rectangle(0.31, 0.2, 0.32, 0.07)
    fill_outline(ctx, colour, 0.9, 0.7)


def beret(ctx, colour):
    ellipse(ctx, 0.47, 0.5, 0.34, 0.2, math.pi, 2 * math.pi)
    ctx.close_path()
    fill_outline(ctx, colour, 1.25, 0.85, 0.3, 0.5)
    ellipse(ctx, 0.47, 0.52, 0.3, 0.05)
    fill_outline(ctx, colour, 0.7, 0.6)
    ctx.rectangle(0.45, 0.24, 0.04, 0.07)
    fill_outline(ctx, colour, 0.8, 0.8)


def band(ctx, colour):
    ellipse(ctx, 0.47, 0.48, 0.32, 0.2)
    cased_stroke(ctx, colour, 0.12, 0.09)
