#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The city map's traffic: the vehicles' heading frames, their sprites, the
liner's route, the debugging arrow that follows a vehicle and the two
airplane propeller loops.

    python3 tools/gen_traffic.py [--root FOLDER]      (default: the tree's root)

Writes
  Data/Models/Vm_traffic_<vehicle>.QELM     the heading frames, one object per frame
  Data/Models/Vm_map_<vehicle>.tga          the sprites (the car uses the shared
                                            Vm_map_car_x64.tga of gen_shared_textures.py)
  Data/Velmo/XMLs/FrameAnimations/*.xml     FlyingAirPlane, Car_01, Bus, Kamaz, Liner
  Data/Velmo/XMLs/CurvesXMLs/WayLiner.xml
  Data/Models/Vm_test_strelka.QELM          object "Vm_test_strelka", an arrow along +x
  DataLoc/Sounds/Samalet_propeller.wav, Samalet_propeller2.wav

Heading frames: frame i of an N-frame animation shows the vehicle turned i/N
of a full turn counter-clockwise from +x (screen right; z is up). Every sprite
is drawn facing +x (its front at the right edge of the image). The map is seen
at a slant, so each turned frame is flattened along z by the vehicle's squash
(1.7; the liner 1.3), the factor the game uses to turn a screen movement back
into a ground heading. Deterministic; standard library only.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_ambient_sounds import RATE, noise, write  # noqa: E402
from gen_shared_textures import tga  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name: (frame animation, model prefix, texture, texture size, quad size in map units, frames, squash)
VEHICLES = {
    "airplane": ("FlyingAirPlane.xml", "airplane", "Vm_map_airplane.tga", (128, 128), (72, 72), 64, 1.7),
    "car": ("Car_01.xml", "car", "Vm_map_car_x64.tga", (64, 64), (32, 32), 64, 1.7),
    "bus": ("Bus.xml", "bus", "Vm_map_bus.tga", (128, 64), (56, 28), 64, 1.7),
    "kamaz": ("Kamaz.xml", "kamaz", "Vm_map_kamaz.tga", (128, 64), (52, 26), 64, 1.7),
    "liner": ("Liner.xml", "liner", "Vm_map_liner.tga", (256, 64), (168, 42), 164, 1.3),
}

# From off the right edge past the harbour and off the left edge, in one piece:
# the liner's curve is not given a shared speed, so a second segment would run
# at another pace.
LINER_WAY = [(760, 372), (300, 326), (-300, 384), (-760, 360)]

OUTLINE = (40, 36, 48, 230)


# --- sprites ---------------------------------------------------------------

def canvas(w, h, paint):
    """Pixels (r, g, b, a) row by row, top row first; paint(x, y) gives a colour or None."""
    return [[paint(x + 0.5, y + 0.5) for x in range(w)] for y in range(h)]


def outlined(rows):
    """A dark rim on the transparent pixels that touch the drawing, so the
    sprite reads on any ground."""
    h, w = len(rows), len(rows[0])
    out = []
    for y in range(h):
        line = []
        for x in range(w):
            px = rows[y][x]
            if px is None:
                near = any(0 <= x + dx < w and 0 <= y + dy < h and rows[y + dy][x + dx] is not None
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                px = OUTLINE if near else (0, 0, 0, 0)
            line.append(px)
        out.append(line)
    return [px for line in out for px in line]


def box(x, y, x0, y0, x1, y1, r=0.0):
    """Inside a rectangle with corners rounded by r."""
    cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r if r else x0 <= x <= x1 and y0 <= y <= y1


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def polygon(x, y, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def shade(rgb, k):
    return tuple(max(0, min(255, int(c * k))) for c in rgb) + (255,)


def bus(x, y):
    body = (46, 140, 90)
    if not box(x, y, 6, 20, 122, 44, 4):
        return None
    if box(x, y, 112, 22, 120, 42, 2):
        return (60, 80, 110, 255)                          # windscreen
    if 14 <= x <= 106 and (21 <= y <= 24 or 40 <= y <= 43) and int(x) % 12 < 9:
        return (150, 190, 220, 255)                        # side windows
    if box(x, y, 20, 28, 100, 36, 2):
        return shade(body, 1.25)                           # roof hatch strip
    return shade(body, 1.0)


def kamaz(x, y):
    if box(x, y, 96, 20, 122, 44, 4):                      # cab
        return (60, 80, 110, 255) if x > 112 else shade((200, 60, 40), 1.0)
    if box(x, y, 6, 18, 92, 46, 2):                        # load bed with its planks
        return shade((150, 120, 70), 0.85 if int(y) % 7 == 0 else 1.0)
    if box(x, y, 90, 28, 98, 36):
        return (70, 70, 70, 255)                           # coupling
    return None


def liner(x, y):
    hull = [(6, 18), (16, 12), (210, 12), (252, 32), (210, 52), (16, 52), (6, 46)]   # square stern, bow right
    if not polygon(x, y, hull):
        return None
    if box(x, y, 52, 22, 196, 42, 6):
        if ellipse(x, y, 150, 32, 9, 9) or ellipse(x, y, 174, 32, 9, 9):
            return (220, 70, 50, 255)                      # funnels
        return (235, 235, 240, 255) if int(x) % 16 < 13 else (170, 190, 215, 255)   # decks
    return (40, 60, 110, 255)                              # hull


def airplane(x, y):
    wing = [(58, 10), (72, 10), (80, 60), (80, 68), (72, 118), (58, 118), (62, 68), (62, 60)]
    tail = [(12, 44), (20, 44), (28, 60), (28, 68), (20, 84), (12, 84), (16, 68), (16, 60)]
    if ellipse(x, y, 118, 64, 3, 16):
        return (90, 90, 100, 255)                          # propeller disc
    if ellipse(x, y, 66, 64, 50, 9):
        return (150, 190, 230, 255) if ellipse(x, y, 100, 64, 8, 5) else (240, 240, 235, 255)
    if polygon(x, y, wing) or polygon(x, y, tail):
        return (220, 70, 50, 255)
    return None


PAINTERS = {"bus": bus, "kamaz": kamaz, "liner": liner, "airplane": airplane}


# --- models and files ------------------------------------------------------

def frame_object(name, texture, quad, angle, squash):
    """Two triangles of the sprite's quad turned by angle, flattened along z."""
    w, h = quad
    corners = [((-w / 2, h / 2), (0, 0)), ((w / 2, h / 2), (1, 0)), ((w / 2, -h / 2), (1, 1)), ((-w / 2, -h / 2), (0, 1))]
    c, s = math.cos(angle), math.sin(angle)
    verts = [("%.3f 0 %.3f" % (x * c - z * s, (x * s + z * c) / squash), "%g %g" % uv) for (x, z), uv in corners]
    tris = [verts[0], verts[1], verts[2], verts[0], verts[2], verts[3]]
    body = "".join('    <V P="%s" T="%s"/>\n' % v for v in tris)
    return '  <Object Name="%s" Position="0 200 0" Texture="%s">\n%s  </Object>\n' % (name, texture, body)


def frame_names(prefix, count):
    width = len(str(count - 1))
    return ["%s_%0*d" % (prefix, width, i) for i in range(count)]


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(path)


def vehicle_files(root, key):
    anim, prefix, texture, _, quad, count, squash = VEHICLES[key]
    model = "Vm_traffic_%s.QELM" % key
    names = frame_names(prefix, count)
    objects = "".join(frame_object(n, texture, quad, 2 * math.pi * i / count, squash) for i, n in enumerate(names))
    write_text(os.path.join(root, "Data", "Models", model),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- %d heading frames: frame i is turned i/%d of a "
               "full turn from +x; made by tools/gen_traffic.py -->\n<QELM>\n%s</QELM>\n" % (count, count, objects))
    frames = "".join('    <Frame ModelName="%s"/>\n' % n for n in names)
    write_text(os.path.join(root, "Data", "Velmo", "XMLs", "FrameAnimations", anim),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Heading frames of the map's %s "
               "(tools/gen_traffic.py). -->\n<Animation>\n  <Frames FileName=\"%s\">\n%s  </Frames>\n</Animation>\n"
               % (key, model, frames))


def sprite(root, key):
    _, _, texture, (w, h), _, _, _ = VEHICLES[key]
    path = os.path.join(root, "Data", "Models", texture)
    with open(path, "wb") as f:
        f.write(tga(outlined(canvas(w, h, PAINTERS[key])), w, h))
    print(path)


def liner_way(root):
    points = "".join('    <Point x="%g" z="%g"/>\n' % p for p in LINER_WAY)
    write_text(os.path.join(root, "Data", "Velmo", "XMLs", "CurvesXMLs", "WayLiner.xml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- The liner past the harbour, one segment "
               "(tools/gen_traffic.py). -->\n<Way>\n  <Segment>\n%s  </Segment>\n</Way>\n" % points)


def test_arrow(root):
    # Tip at +x: it shows where a vehicle is heading while its frames are checked.
    tris = [(30, 0), (14, 10), (14, -10), (14, 3), (-20, 3), (-20, -3), (14, 3), (-20, -3), (14, -3)]
    body = "".join('    <V P="%g 0 %g" T="0 0"/>\n' % p for p in tris)
    write_text(os.path.join(root, "Data", "Models", "Vm_test_strelka.QELM"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- tools/gen_traffic.py -->\n<QELM>\n"
               "  <Object Name=\"Vm_test_strelka\" Position=\"0 200 0\" Color=\"FFFF2080\">\n%s  </Object>\n"
               "</QELM>\n" % body)


def propeller(hz, blade_hz, seed, seconds=3.0):
    """An engine buzz chopped by the blades over a breath of wind. Whole cycles
    of both rates and a wrapped noise bed make the loop seamless."""
    n = int(RATE * seconds)
    fade = RATE // 10
    grain = noise(n + fade, 0.85, seed)
    for i in range(fade):   # the tail of the noise blends into its head
        k = i / fade
        grain[i] = grain[i] * k + grain[n + i] * (1 - k)
    out = []
    for i in range(n):
        t = i / RATE
        buzz = sum(math.sin(2 * math.pi * hz * k * t) / k for k in (1, 2, 3, 4))
        chop = 0.6 + 0.4 * math.sin(2 * math.pi * blade_hz * t)
        out.append(0.22 * buzz * chop + 0.25 * grain[i])
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=ROOT)
    root = parser.parse_args(argv[1:]).root
    for key in VEHICLES:
        vehicle_files(root, key)
        if key in PAINTERS:
            sprite(root, key)
    liner_way(root)
    test_arrow(root)
    sounds = os.path.join(root, "DataLoc", "Sounds")
    print(write(sounds, "Samalet_propeller", propeller(90, 25, 41)))
    print(write(sounds, "Samalet_propeller2", propeller(80, 22, 42)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
