#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The city map's art, drawn from the way graph of tools/gen_city_map.py so
that the streets lie under the links and each building stands behind its door
(standard library only):

    python3 tools/gen_city_art.py --root .

Writes under --root:
  Data/Models/Vm_city_*.png               the ground, the upper layers, sky tints, sun, moon, clouds,
                                          buildings (own, greyed, rim), icons, scenery, figures
  Data/Models/Vm_main_map.QELM/.QELT      sky and scenery objects, buildings and their click triggers
  Data/Models/Vm_main_frame.QELM/.QELT    the map screen's layout objects
  Data/Models/Vm_map_ico_01.QELM          home, work and player icons with their halos
  Data/Models/Vm_map_figures.QELM         the walking figure's frames and the car figures
  Data/Models/minigame_ogorod.QELM        the way editor's point marker and link bar
  Data/Velmo/XMLs/MainFrame.xml, Editor.xml, Console.xml, OptionsWin.xml, OnMapCharacters.xml
  Data/Velmo/XMLs/FrameAnimations/CharacterLegs.xml
  Data/Velmo/XMLs/CurvesXMLs/WayCar0..5.xml, WayBus.xml, WayBus2.xml   the traffic's rounds on the streets
The map is seen from above: x to the right, z up the screen, 1024 x 768 units.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_art  # noqa: E402
import style  # noqa: E402  (tools/art, on the path through gen_art)
import gen_city_map  # noqa: E402
import gen_ufo  # noqa: E402
import buildings  # noqa: E402  (tools/art: pycairo)

W, H = 1024, 768
SEA_X = 420.0          # the sea from here to the east edge
BEACH_X = 356.0        # the sand from here
RIVER_HALF = gen_city_map.RIVER_HALF
STREET_HALF = 9.0

GRASS = "FF8CC46A"
PARK = "FF6FAF57"
STREET = "FFB9BCC2"
KERB = "FF9A9EA6"
WATER = "FF3E8FD0"
DEEP = "FF2F78B8"
SAND = "FFEBD9A0"
HOUSE_ROOFS = ["FFD98C6A", "FFC9B38A", "FFB0897A", "FFD0A878"]

TEXTURE_SCALE = 2      # texture pixels per map unit for buildings (tools/art/buildings.py draws at it too)


def rgba(text):
    return gen_art.parse_color(text)


def shade(color, k):
    r, g, b, a = color
    return (min(255, int(r * k)), min(255, int(g * k)), min(255, int(b * k)), a)


def to_px(x, z):
    """Map units to picture pixels (origin top-left)."""
    return x + W / 2, H / 2 - z


class Picture(gen_art.Canvas):
    def map_rect(self, x0, z0, x1, z1, c, radius=0):
        px0, py0 = to_px(x0, z1)
        px1, py1 = to_px(x1, z0)
        self.rect(int(round(px0)), int(round(py0)), int(round(px1)), int(round(py1)), c, radius)

    def label(self, text, cx, cy, c, scale=1):
        """Text centred on pixel (cx, cy), its capitals about 7 x scale pixels high (on the type scale)."""
        style.draw_text_at(self, text, c, style.step_for_cap(7 * scale), cx, cy)


# ---------------------------------------------------------------- the ground


def street_rects(points, links, doors=()):
    """Axis-aligned street pieces under the links; the park path is drawn apart. A door's
    links run along its street's pavement and need no ground of their own."""
    rects, paths = [], []
    for a, b in sorted(links):
        if a in doors or b in doors:
            continue
        (ax, az), (bx, bz) = points[a], points[b]
        if ax == bx:
            rects.append((ax - STREET_HALF, min(az, bz) - STREET_HALF, ax + STREET_HALF, max(az, bz) + STREET_HALF))
        elif az == bz:
            rects.append((min(ax, bx) - STREET_HALF, az - STREET_HALF, max(ax, bx) + STREET_HALF, az + STREET_HALF))
        else:
            paths.append(((ax, az), (bx, bz)))
    return rects, paths


def station_sign(station_z):
    """The station's sign at the west edge, beside its street (x0, z0, x1, z1)."""
    return (-512, station_z + 14, -466, station_z + 60)


def free_lots(buildings, streets, station_z):
    """Small houses for the blocks' empty corners: a grid of spots that touch nothing (the station's sign
    neither)."""
    blocked = buildings + streets + gen_city_map.PANEL + [station_sign(station_z)] + [
        (gen_city_map.RIVER_X - RIVER_HALF - 6, -400, gen_city_map.RIVER_X + RIVER_HALF + 6, 400),
        (-400, 120, -280, 250)]  # the park
    blocked += [(px - 8, pz - 8, px + 8, pz + 8) for px, pz in gen_city_map.truck_road(40)]
    grown = [(b[0] - 4, b[1] - 4, b[2] + 4, b[3] + 4) for b in blocked]
    lots = []
    for x in range(-480, 340, 30):
        for z in range(-350, 350, 30):
            r = (x, z, x + 20, z + 16)
            if not any(gen_city_map.overlaps(r, b) for b in grown):
                lots.append(r)
    return lots


def ground(layout):
    points, links, doors, station, buildings = layout
    pic = Picture(W, H)
    pic.rect(0, 0, W, H, rgba(GRASS))
    # The park between the first two columns' upper blocks.
    pic.map_rect(-420, 108, -268, 236, rgba(PARK))
    # Beach and sea along the east edge.
    pic.map_rect(BEACH_X, -400, SEA_X + 10, 400, rgba(SAND))
    pic.map_rect(SEA_X, -400, 520, 400, rgba(WATER))
    pic.map_rect(SEA_X + 40, -400, 520, 400, rgba(DEEP))
    # Two sand islets off the beach, where the UFOs' pepper statues stand.
    for x, z in (gen_ufo.RED_SPOT, gen_ufo.GREEN_SPOT):
        pic.circle(*to_px(x, z - 8), 15, rgba(SAND))
    # The river from the north edge into a bay of the sea at the south.
    rx = gen_city_map.RIVER_X
    pic.map_rect(rx - RIVER_HALF, -360, rx + RIVER_HALF, 400, rgba(WATER))
    pic.map_rect(rx - RIVER_HALF, -400, 520, -352, rgba(WATER))
    rects, paths = street_rects(points, links, set(doors) | {station})
    for r in rects:
        pic.map_rect(r[0] - 2, r[1] - 2, r[2] + 2, r[3] + 2, rgba(KERB))
    for r in rects:
        pic.map_rect(*r, rgba(STREET))
    for (ax, az), (bx, bz) in paths:
        for t in range(0, 41):
            x, z = ax + (bx - ax) * t / 40, az + (bz - az) * t / 40
            pic.circle(*to_px(x, z), 5, rgba("FFD8C9A0"))
    # The truck's own road, a loop through the port's yards across the river.
    for x, z in gen_city_map.truck_road():
        pic.circle(*to_px(x, z), gen_city_map.TRUCK_ROAD_HALF + 1, rgba(KERB))
    for x, z in gen_city_map.truck_road():
        pic.circle(*to_px(x, z), gen_city_map.TRUCK_ROAD_HALF - 1, rgba(STREET))
    # The station at the west edge where a new character arrives.
    sx, sz = points[station]
    pic.map_rect(-512, sz - STREET_HALF, gen_city_map.COLUMNS[0], sz + STREET_HALF, rgba(STREET))
    pic.map_rect(*station_sign(sz), rgba("FF6D6875"), 4)
    pic.label("RAIL", *to_px(-489, sz + 37), rgba("FFFFFFFF"))
    for i, lot in enumerate(free_lots(buildings, rects, sz)):
        roof = rgba(HOUSE_ROOFS[i % len(HOUSE_ROOFS)])
        pic.map_rect(*lot, shade(roof, 0.8))
        pic.map_rect(lot[0] + 2, lot[1] + 2, lot[2] - 2, lot[3] - 2, roof)
    return pic


def upper_layer(layout):
    """Over the clouds: the park's tree crowns."""
    pic = Picture(W, H)
    for i in range(14):
        x = -410 + (i * 37) % 130
        z = 118 + (i * 53) % 110
        if abs((x + 344) - (z - 172)) < 14:   # keep the footpath clear
            continue
        pic.circle(*to_px(x, z), 9, rgba("FF3F7F3A"))
        pic.circle(*to_px(x - 2, z + 2), 6, rgba("FF5A9E4B"))
    return pic


def night_layer(layout):
    """The small houses' lit windows (the buildings stand over this layer and light their own)."""
    points, links, doors, station, buildings_rects = layout
    rects, _ = street_rects(points, links)
    pic = Picture(W, H)
    for i, lot in enumerate(free_lots(buildings_rects, rects, points[station][1])):
        if i % 3 == 2:
            continue
        pic.map_rect(lot[0] + 5, lot[1] + 5, lot[0] + 9, lot[1] + 10, rgba("FFFFE08A"))
        pic.map_rect(lot[2] - 9, lot[1] + 5, lot[2] - 5, lot[1] + 10, rgba("FFFFE08A"))
    return pic


def tint(color):
    pic = Picture(8, 8)
    pic.rect(0, 0, 8, 8, rgba(color))
    return pic


def stars():
    pic = Picture(512, 384)
    for i in range(90):
        x, y = (i * 197) % 512, (i * 131 + i * i) % 384
        pic.circle(x, y, 1.2 if i % 4 else 2.0, rgba("FFFFFFF0"))
    return pic


def glow(size, color, edge=0.0):
    pic = Picture(size, size)
    r, g, b, a = rgba(color)
    c = size / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            if d <= 1.0:
                k = 1.0 if d < edge else max(0.0, 1.0 - (d - edge) / (1.0 - edge)) if edge < 1 else 1.0
                pic.put(x, y, (r, g, b, int(a * k)))
    return pic


def cloud(w, h, color):
    pic = Picture(w, h)
    c = rgba(color)
    for i, (fx, fy, fr) in enumerate([(0.3, 0.55, 0.3), (0.5, 0.45, 0.38), (0.72, 0.58, 0.28), (0.5, 0.65, 0.3)]):
        pic.circle(fx * w, fy * h, fr * h, c)
    return pic


def waves(w, h, base, crest):
    pic = Picture(w, h)
    pic.rect(0, 0, w, h, rgba(base))
    for y in range(0, h, 16):
        for x in range(w):
            yy = y + int(3 * math.sin(x / w * 2 * math.pi * 2))
            pic.put(x, yy, rgba(crest))
    return pic


# ---------------------------------------------------------------- buildings


class Drawn:
    """A picture drawn by tools/art/buildings.py, written as PNG like the others."""

    def __init__(self, painter, greyed=False):
        self.painter, self.greyed = painter, greyed

    def png(self):
        return self.painter.png(self.greyed, colours=BUILDING_COLOURS)


BUILDING_COLOURS = 160    # a palette PNG: the buildings' flat colours and their outlines fit in it


def building_picture(name, rect, greyed=False):
    """The building as what it is, its name on a sign; greyed where the place is shut."""
    painter, _ = buildings.draw(name, rect[2] - rect[0], rect[3] - rect[1])
    return Drawn(painter, greyed)


PICTURE_GROW = (6.0, 10.0)   # a building's picture: wider than its footprint each side, and taller


def picture_rect(rect):
    """The rectangle a building's picture covers (x0, z0, x1, z1): the footprint, widened and raised."""
    return (rect[0] - PICTURE_GROW[0], rect[1], rect[2] + PICTURE_GROW[0], rect[3] + PICTURE_GROW[1])


def lit_windows_picture(name, rect):
    """The building's lit panes on a clear picture of its size: drawn over it after dusk."""
    return Drawn(buildings.lit_windows(name, rect[2] - rect[0], rect[3] - rect[1]))


def rim_picture(rect):
    w = int((rect[2] - rect[0] + 12) * TEXTURE_SCALE)
    h = int((rect[3] - rect[1] + 12) * TEXTURE_SCALE)
    pic = Picture(w, h)
    pic.rect(0, 0, w, h, rgba("FFFFE45C"), radius=10)
    pic.rect(6, 6, w - 6, h - 6, (0, 0, 0, 0), radius=6)
    inner = Picture(w, h)   # the rim only: clear the middle
    for y in range(8, h - 8):
        for x in range(8, w - 8):
            i = (y * w + x) * 4
            pic.px[i:i + 4] = inner.px[i:i + 4]
    return pic


def pin(label, color):
    pic = Picture(48, 56)
    pic.polygon([(12, 30), (36, 30), (24, 54)], rgba("FF303040"))
    pic.circle(24, 22, 21, rgba("FF303040"))
    pic.circle(24, 22, 18, rgba(color))
    pic.label(label, 24, 22, rgba("FFFFFFFF"), 2)
    return pic


def figure_frame(k):
    """The walking figure from above and the side: legs swing over four frames."""
    pic = Picture(40, 56)
    body, skin, dark = rgba("FF3D5A80"), rgba("FFF2C6A0"), rgba("FF22223B")
    swing = [-6, 0, 6, 0][k]
    pic.polygon([(18, 34), (22, 34), (20 + swing, 54), (16 + swing, 54)], dark)
    pic.polygon([(18, 34), (22, 34), (24 - swing, 54), (20 - swing, 54)], dark)
    pic.rect(13, 16, 27, 36, body, radius=4)
    pic.circle(20, 10, 8, skin)
    pic.rect(12, 2, 28, 7, dark, radius=3)
    return pic


def car_picture(length, detail):
    pic = Picture(length, 28)
    if detail:
        for cx in (8, length - 9):
            pic.rect(cx - 5, 0, cx + 5, 5, rgba("FF202020"))
            pic.rect(cx - 5, 23, cx + 5, 28, rgba("FF202020"))
        pic.rect(length // 2 - 2, 7, length - 12, 21, rgba("C0CFE8F5"), radius=3)
    else:
        pic.rect(2, 4, length - 2, 24, rgba("FFFFFFFF"), radius=6)
    return pic


def palm_crown():
    pic = Picture(64, 64)
    leaf = rgba("FF2D8A3E")
    for a in range(0, 360, 60):
        r = math.radians(a)
        tip = (32 + 30 * math.cos(r), 32 + 30 * math.sin(r))
        side = (32 + 8 * math.cos(r + 1.2), 32 + 8 * math.sin(r + 1.2))
        side2 = (32 + 8 * math.cos(r - 1.2), 32 + 8 * math.sin(r - 1.2))
        pic.polygon([side, tip, side2], leaf)
    pic.circle(32, 32, 6, rgba("FF7A5230"))
    return pic


def umbrella(color):
    pic = Picture(32, 32)
    pic.circle(16, 16, 15, rgba(color))
    for a in range(0, 360, 90):
        r = math.radians(a + 45)
        pic.polygon([(16, 16), (16 + 15 * math.cos(r), 16 + 15 * math.sin(r)),
                     (16 + 15 * math.cos(r + 0.5), 16 + 15 * math.sin(r + 0.5))], rgba("FFFFFFFF"))
    return pic


def simple(w, h, color, form="box", edge=None):
    pic = Picture(w, h)
    if form == "circle":
        if edge:
            pic.circle(w / 2, h / 2, min(w, h) / 2, rgba(edge))
            pic.circle(w / 2, h / 2, min(w, h) / 2 - 2, rgba(color))
        else:
            pic.circle(w / 2, h / 2, min(w, h) / 2, rgba(color))
    else:
        pic.rect(0, 0, w, h, rgba(edge or color), radius=min(w, h) // 4)
        pic.rect(2, 2, w - 2, h - 2, rgba(color), radius=max(0, min(w, h) // 4 - 2))
    return pic


def button(w, h, text, scale=2):
    pic = Picture(w, h)
    pic.rect(0, 0, w, h, rgba("FF203040"), radius=h // 3)
    pic.rect(3, 3, w - 3, h - 3, rgba("FF4A90C8"), radius=h // 3 - 3)
    pic.rect(6, 5, w - 6, h // 2, rgba("FF6AAEE0"), radius=h // 3 - 5)
    pic.label(text, w / 2, h / 2, rgba("FFFFFFFF"), scale)
    return pic


# ---------------------------------------------------------------- placing


def crossings(layout):
    points = layout[0]
    return points[:len(gen_city_map.COLUMNS) * len(gen_city_map.ROWS)]


def clear_of_panel(x, z, margin=20):
    return not any(p[0] - margin < x < p[2] + margin and p[1] - margin < z < p[3] + margin
                   for p in gen_city_map.PANEL)


def lamp_spots(layout):
    spots = [(x + 13, z + 13) for x, z in sorted(crossings(layout), key=lambda p: (-p[1], p[0]))
             if clear_of_panel(x + 13, z + 13)]
    return spots[:25]


def beach_spots(count, x, z0, step):
    return [(x, z0 + i * step) for i in range(count)]


def palm_spots():
    beach = beach_spots(14, 436.0, -150.0, 34.0)
    town = [(-300.0, -5.0), (-240.0, -122.0), (-88.0, 50.0), (-90.0, -190.0), (10.0, 20.0), (10.0, 200.0),
            (160.0, -40.0), (160.0, 140.0), (220.0, -120.0), (310.0, 100.0), (-450.0, 60.0), (-450.0, -200.0),
            (-300.0, -310.0), (-150.0, -320.0)]
    return beach + town


CLOUDS = [(-460, 300, 150, 70), (-200, 200, 120, 56), (60, 320, 170, 76), (300, 160, 130, 60),
          (-360, -60, 110, 50), (160, -220, 150, 66), (-80, -300, 120, 54)]
BUSHES = [(-400, 130), (-300, 126), (-360, 226), (-20, -130), (150, 90), (150, -250), (-470, -120),
          (0, 340), (-240, 300)]
FOUNTAIN = (-396.0, 214.0)


def obj(name, pos, size, texture=None, uv=None, color=None):
    o = {"name": name, "position": [pos[0], 200, pos[1]], "size": list(size)}
    if texture:
        o["texture"] = texture
    if uv:
        o["uv"] = uv
    if color:
        o["color"] = color
    return o


def main_map_objects(layout):
    """Vm_main_map.QELM and .QELT objects, with the pictures they use."""
    pictures, objects, triggers = {}, [], []

    def add(name, pos, size, picture_name, picture, **kw):
        if picture is not None:
            pictures[picture_name] = picture
        objects.append(obj(name, pos, size, picture_name, **kw))

    full = (W, H)
    add("tycha", (820, 250), (260, 120), "Vm_city_storm.png", cloud(260, 120, "E0505868"))
    add("pogoda_vecher", (0, 0), full, "Vm_city_tint_evening.png", tint("FF6A3D9A"))
    add("pogoda_ytro", (0, 0), full, "Vm_city_tint_morning.png", tint("FFFFD27F"))
    add("star_01", (0, 0), full, "Vm_city_stars.png", stars())
    add("star_02", (0, 0), full, "Vm_city_stars.png", None, uv=[1, 1, 0, 0])
    for i, (x, z, w, h) in enumerate(CLOUDS, 1):
        add("oblako_%02d" % i, (x, z), (w, h), "Vm_city_cloud.png", cloud(200, 96, "C8FFFFFF"))
    lamps = lamp_spots(layout)
    pictures["Vm_city_lamp_glow.png"] = glow(64, "C0FFE8A0", 0.2)
    pictures["Vm_city_lamp.png"] = simple(12, 12, "FF3A3A48", "circle", "FFFFF2C0")
    for i, (x, z) in enumerate(lamps[:18], 1):
        add("fonar_svet_%02d" % i, (x, z), (44, 44), "Vm_city_lamp_glow.png", None)
    for i, (x, z) in enumerate(lamps, 1):
        add("fonari_%02d" % i, (x, z), (8, 8), "Vm_city_lamp.png", None)
    colours = ["FFE63946", "FFF4A261", "FF2A9D8F", "FFE9C46A", "FF8338EC"]
    for i, (x, z) in enumerate(beach_spots(17, 408.0, -176.0, 30.0), 1):
        texture = "Vm_city_umbrella_%d.png" % (i % len(colours))
        add("zontik_%02d" % i, (x, z), (18, 18), texture, umbrella(colours[i % len(colours)]))
    for i, (x, z) in enumerate(BUSHES, 1):
        add("kyst_%02d" % i, (x, z), (18, 14), "Vm_city_bush.png", cloud(36, 28, "FF4E8F3A"))
    pictures["Vm_city_palm_crown.png"] = palm_crown()
    pictures["Vm_city_palm_trunk.png"] = simple(32, 6, "FF8B5E34", "box", "FF5C3D22")
    for i, (x, z) in enumerate(palm_spots(), 1):
        # The palm turns its parts' +x up the screen: the trunk lies along +x from its foot at
        # the object's origin, and the crown stands straight above the foot at the trunk's top.
        objects.append({"name": "stolb_%02d" % i, "position": [x, 200, z], "size": [22, 4],
                        "texture": "Vm_city_palm_trunk.png", "offset": [11, 0]})
        objects.append({"name": "List_%02d" % i, "position": [x, 200, z + 22], "size": [26, 26],
                        "texture": "Vm_city_palm_crown.png"})
    add("Vm_mebel_fontan", FOUNTAIN, (34, 34), "Vm_city_fountain.png", simple(68, 68, "FFBFC8D0", "circle", "FF7A8794"))
    add("fontan_01", FOUNTAIN, (24, 24), "Vm_city_fountain_water.png", waves(32, 32, "FF6EC3F0", "FFE0F4FF"))
    add("fontan_02", (FOUNTAIN[0], FOUNTAIN[1] + 1), (10, 10), "Vm_city_fountain_water.png", None)

    pictures.update(gen_ufo.pictures(Picture, rgba))
    objects.extend(gen_ufo.objects(obj))

    names = [b[0] for b in gen_city_map.BUILDINGS]
    for name, rect in zip(names, layout[4]):
        cx, cz = (rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2
        size = (rect[2] - rect[0], rect[3] - rect[1])
        # The picture stands on the footprint's front edge and rises over it (roofs, signs); the
        # object keeps the footprint's middle as its position and the trigger the footprint.
        shown = picture_rect(rect)
        shown_size = (shown[2] - shown[0], shown[3] - shown[1])
        lift = [0, (shown[1] + shown[3]) / 2 - cz]
        for suffix, picture in (("", building_picture(name, shown)), ("_dis", building_picture(name, shown, True))):
            pictures["Vm_city_b_%s%s.png" % (name, suffix)] = picture
            objects.append(dict(obj(name + suffix, (cx, cz), shown_size, "Vm_city_b_%s%s.png" % (name, suffix)),
                                offset=lift))
        pictures["Vm_city_b_%s_night.png" % name] = lit_windows_picture(name, shown)
        objects.append(dict(obj(name + "_night", (cx, cz), shown_size, "Vm_city_b_%s_night.png" % name),
                            offset=lift))
        pictures["Vm_city_b_%s_sel.png" % name] = rim_picture(shown)
        objects.append(dict(obj(name + "_sel", (cx, cz), (shown_size[0] + 12, shown_size[1] + 12),
                                "Vm_city_b_%s_sel.png" % name), offset=lift))
        triggers.append(obj(name + "_T", (cx, cz), size))
    return pictures, objects, triggers


def icon_objects():
    pictures = {
        "Vm_city_ico_work.png": pin("W", "FF2A6FDB"), "Vm_city_ico_home.png": pin("H", "FFE07A2F"),
        "Vm_city_ico_me.png": simple(40, 40, "00000000", "circle", "FFFFE45C"),
        "Vm_city_ico_fx.png": glow(64, "C0FFF3B0", 0.5),
    }
    objects = [
        obj("map_ico_work_01", (0, 0), (24, 28), "Vm_city_ico_work.png"),
        obj("map_ico_home_01", (0, 0), (24, 28), "Vm_city_ico_home.png"),
        obj("map_ico_igrok_01", (0, 0), (26, 26), "Vm_city_ico_me.png"),
        obj("map_ico_work_fx", (0, 0), (40, 40), "Vm_city_ico_fx.png"),
        obj("map_ico_home_fx", (0, 0), (40, 40), "Vm_city_ico_fx.png"),
        obj("map_ico_igrok_fx", (0, 0), (34, 34), "Vm_city_ico_fx.png"),
    ]
    return pictures, objects


CARS = [(10, 30), (11, 34), (12, 38), (13, 32), (14, 40), (15, 44)]   # item id, length in pixels


def figure_objects():
    pictures, objects = {}, []
    for k in range(4):
        pictures["Vm_city_legs_%d.png" % k] = figure_frame(k)
        objects.append(obj("legs_%02d" % (k + 1), (0, 0), (20, 28), "Vm_city_legs_%d.png" % k))
    for item, length in CARS:
        pictures["Vm_city_car_%d.png" % item] = car_picture(length, True)
        pictures["Vm_city_car_%d_c.png" % item] = car_picture(length, False)
        objects.append(obj("car_%d_c" % item, (0, 0), (length * 0.8, 22), "Vm_city_car_%d_c.png" % item))
        objects.append(obj("car_%d" % item, (0, 0), (length * 0.8, 22), "Vm_city_car_%d.png" % item))
    return pictures, objects


def frame_objects():
    """The map screen's own layout objects (Vm_main_frame.QELM)."""
    rx = gen_city_map.RIVER_X
    pictures = {
        "Vm_city_sky_morning.png": tint("30FF9E5E"), "Vm_city_sky_evening.png": tint("701E2A6E"),
        "Vm_city_sun.png": glow(96, "FFFFE27A", 0.55), "Vm_city_red_sun.png": glow(128, "E0FF6A3D", 0.4),
        "Vm_city_moon.png": glow(64, "FFF4F1DE", 0.8),
        "Vm_city_waves.png": waves(32, 64, "00000000", "90FFFFFF"),
        "Vm_city_panel.png": simple(64, 32, "A0203040", "box", "C0506070"),
        "Vm_city_disk.png": simple(96, 40, "C0304560", "circle", "FFB0C4DE"),
        "Vm_city_btn_menu.png": button(96, 40, "MENU", 2), "Vm_city_btn_friends.png": button(96, 40, "PACEBOOK", 1),
        "Vm_city_edit.png": simple(64, 16, "F0FFFFFF", "box", "FF203040"),
        "Vm_city_btn_save.png": button(96, 32, "SAVE"), "Vm_city_btn_clear.png": button(96, 32, "CLEAR"),
        "Vm_city_btn_close.png": button(96, 32, "CLOSE"), "Vm_city_btn_ok.png": button(96, 32, "OK"),
        "Vm_city_btn_cancel.png": button(96, 32, "CANCEL"), "Vm_city_window.png": simple(64, 64, "E0203040", "box",
                                                                                          "FF8090A0"),
    }
    objects = [
        obj("map_ground", (0, 0), (W, H), "Vm_city_ground.png"),
        obj("map_up", (0, 0), (W, H), "Vm_city_up.png"),
        obj("map_up_night", (0, 0), (W, H), "Vm_city_up_night.png"),
        obj("sky_morning", (0, 0), (W, H), "Vm_city_sky_morning.png"),
        obj("sky_evening", (0, 0), (W, H), "Vm_city_sky_evening.png"),
        obj("waves_sea", ((SEA_X + 512) / 2, 0), (512 - SEA_X, H), "Vm_city_waves.png", uv=[0, 0, 3, 12]),
        obj("waves_river", (rx, 16), (2 * RIVER_HALF, 736), "Vm_city_waves.png", uv=[0, 0, 1, 12]),
        obj("sun", (562, 350), (60, 60), "Vm_city_sun.png"),
        obj("red_sun", (562, 350), (84, 84), "Vm_city_red_sun.png"),
        # The moon stands where the sun set, off the screen's edge: its picture is drawn in from there.
        {"name": "moon", "position": [562, 200, 350], "size": [44, 44], "texture": "Vm_city_moon.png",
         "offset": [-120, -70]},
        obj("game_panel", (-366, 300), (288, 116), "Vm_city_panel.png"),
        obj("game_panel2", (402, 345), (204, 48), "Vm_city_panel.png"),
        obj("game_panel3", (440, -296), (150, 178), "Vm_city_panel.png"),
        obj("disk_below_pers", (440, -318), (110, 36), "Vm_city_disk.png"),
        obj("gp_menu", (296, -368), (60, 24), "Vm_city_btn_menu.png"),
        obj("gp_pacebook", (230, -368), (60, 24), "Vm_city_btn_friends.png"),
        obj("cheat_box", (0, 0), (320, 36), "Vm_city_edit.png"),
        obj("ed_save", (0, 0), (110, 34), "Vm_city_btn_save.png"),
        obj("ed_clear", (0, 0), (110, 34), "Vm_city_btn_clear.png"),
        obj("ed_close", (0, 0), (110, 34), "Vm_city_btn_close.png"),
        obj("console_back", (-180, 60), (320, 660), "Vm_city_window.png"),
        obj("options_back", (0, 0), (360, 220), "Vm_city_window.png"),
        obj("options_ok", (-80, -60), (110, 34), "Vm_city_btn_ok.png"),
        obj("options_cancel", (80, -60), (110, 34), "Vm_city_btn_cancel.png"),
    ]
    triggers = [obj(o["name"] + "_T", (o["position"][0], o["position"][2]), o["size"]) for o in objects
                if o["name"].startswith(("gp_", "ed_", "options_ok", "options_cancel", "cheat_"))]
    return pictures, objects, triggers


def message_icon_objects():
    """The social network's message icons beside its button (added to Vm_gp_01.QELM)."""
    return {"Vm_city_msg_ico.png": simple(24, 24, "FFE63946", "circle", "FFFFFFFF"),
            "Vm_city_msg.png": simple(48, 24, "FFFFFFFF", "box", "FF303040")}


# ---------------------------------------------------------------- traffic routes

# Closed rounds of crossings (column, row); every piece is a street of the graph (the
# river is crossed only on rows 0, 2 and 4). The first car comes in from the station's side
# and leaves past the top edge.
ROUNDS = {
    "WayCar1.xml": [(1, 1), (1, 4), (3, 4), (3, 1)],
    "WayCar2.xml": [(4, 0), (4, 4), (5, 4), (5, 0)],
    "WayCar3.xml": [(0, 4), (0, 2), (2, 2), (2, 4)],
    "WayCar4.xml": [(2, 0), (2, 2), (4, 2), (4, 0)],
    "WayCar5.xml": [(3, 2), (3, 4), (5, 4), (5, 2)],
    "WayBus.xml": [(0, 0), (0, 4), (5, 4), (5, 0)],
    "WayBus2.xml": [(1, 0), (1, 2), (5, 2), (5, 0)],
}
LANE = 4.0   # vehicles keep to the right of the street's middle


def crossing(cell):
    return gen_city_map.COLUMNS[cell[0]], gen_city_map.ROWS[cell[1]]


def routes():
    """Each route as its corner points; a leg between two corners runs along one street."""
    out = {name: [crossing(c) for c in corners + corners[:1]] for name, corners in ROUNDS.items()}
    row = gen_city_map.ROWS[2]
    out["WayCar0.xml"] = [(-560.0, row), crossing((2, 2)), crossing((5, 2)), (gen_city_map.COLUMNS[5], 420.0)]
    return out


def route_xml(name, corners):
    """One straight three-point segment a leg, on the right-hand lane."""
    segments = []
    for (ax, az), (bx, bz) in zip(corners, corners[1:]):
        dx, dz = bx - ax, bz - az
        length = math.hypot(dx, dz)
        ox, oz = dz / length * LANE, -dx / length * LANE   # to the right of the way
        pts = [(ax + ox, az + oz), ((ax + bx) / 2 + ox, (az + bz) / 2 + oz), (bx + ox, bz + oz)]
        segments.append("  <Segment>%s</Segment>\n" % "".join('<Point x="%s" z="%s"/>' % (fmt(x), fmt(z))
                                                            for x, z in pts))
    return (LAYOUT_HEAD + "<!-- %s: along the town's streets, one segment a leg (tools/gen_city_art.py). -->\n"
            "<Way>\n%s</Way>\n" % (name, "".join(segments)))


# ---------------------------------------------------------------- files


def fmt(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def object_xml(o):
    x, y, z = o["position"]
    attrs = 'Name="%s" Position="%s %s %s"' % (o["name"], fmt(x), fmt(y), fmt(z))
    if o.get("texture"):
        attrs += ' Texture="%s"' % o["texture"]
    if o.get("color"):
        attrs += ' Color="%s"' % o["color"]
    w, h = o["size"]
    u0, v0, u1, v1 = o.get("uv", [0, 0, 1, 1])
    if "offset" not in o:
        return '  <Object %s><Quad Width="%s" Height="%s" UV="%s %s %s %s"/></Object>\n' % (
            attrs, fmt(w), fmt(h), fmt(u0), fmt(v0), fmt(u1), fmt(v1))
    # A quad whose middle lies off the object's origin (the palm's trunk stands on its foot).
    ox, oz = o["offset"]
    x0, x1, z0, z1 = ox - w / 2, ox + w / 2, oz - h / 2, oz + h / 2
    tl, tr, bl, br = (x0, z1, u0, v0), (x1, z1, u1, v0), (x0, z0, u0, v1), (x1, z0, u1, v1)
    verts = "".join('<V P="%s 0 %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in (tl, tr, bl, bl, tr, br))
    return "  <Object %s>%s</Object>\n" % (attrs, verts)


def container(root, objects):
    names = [o["name"] for o in objects]
    assert len(set(names)) == len(names), "duplicate object names in %s" % root
    return '<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n%s</%s>\n' % (root, "".join(map(object_xml, objects)), root)


LAYOUT_HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n'


def main_frame_layout():
    def background(name, obj_name, visible=True):
        state = "" if visible else '<State Visible="0"/>'
        return '  <Background Name="%s" LoadName="%s">%s</Background>\n' % (name, obj_name, state)

    def button(name, obj_name):
        return ('  <Button Name="%s" LoadName="%s"><BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty>'
                '</Button>\n' % (name, obj_name, obj_name))

    body = "".join([
        background("Map", "map_ground"), background("UpPartMap", "map_up"),
        background("UpPartMapNight", "map_up_night"), background("EveningSky", "sky_evening"),
        background("MorningSky", "sky_morning"), background("Waves_01", "waves_sea"),
        background("Waves_02", "waves_river"), background("Sun", "sun"), background("RedSun", "red_sun"),
        background("Moon", "moon", False), background("GamePanel", "game_panel"),
        background("GamePanel2", "game_panel2"), background("GamePanel3", "game_panel3"),
        background("DiskBelowPers", "disk_below_pers"), button("BMenu", "gp_menu"),
        button("BPacebook", "gp_pacebook"),
        '  <EditBox Name="CheatBox" LoadName="cheat_box"><State Visible="0"/><Edit MaxLength="64"/>'
        '<Font Height="20"/><Text Color="FF202030"/></EditBox>\n',
    ])
    return (LAYOUT_HEAD + "<!-- The city map: the ground, sky and water layers, the game panel and the keyword box.\n"
            "     The map draws its layers itself, in its own order. -->\n"
            '<Form Name="MainFrame">\n  <BaseProperty Default_FileName_Model="Vm_main_frame.QELM" '
            'Default_FileName_Trigger="Vm_main_frame.QELT"/>\n' + body + "</Form>\n")


def small_form(name, comment, children):
    return (LAYOUT_HEAD + "<!-- %s -->\n" % comment + '<Form Name="%s">\n  <BaseProperty '
            'Default_FileName_Model="Vm_main_frame.QELM" Default_FileName_Trigger="Vm_main_frame.QELT"/>\n' % name
            + "".join(children) + "</Form>\n")


def button_xml(name, obj_name):
    return ('  <Button Name="%s" LoadName="%s"><BaseProperty><TriggerMouse3D Name="%s_T"/></BaseProperty>'
            '</Button>\n' % (name, obj_name, obj_name))


def editor_layout():
    return small_form("Editor", "The way editor's buttons; the editor places them itself.",
                      [button_xml("BSave", "ed_save"), button_xml("BClear", "ed_clear"),
                       button_xml("BClose", "ed_close")])


CONSOLE_LABELS = ["TrulyVer", "LivedDays", "PlayedTime", "Deposit", "Loan", "RateDeposit", "RateLoan",
                  "IncomeFromDeposit", "LossesOnLoan", "TotEarnMoney", "DaysSpentOnLevel"]


def console_layout():
    labels = ['  <Label Name="%s"><BaseProperty><Transform Position="-300 200 0" Size="300 16"/></BaseProperty>'
              '<Font Height="14"/><Text Value="" HOrientation="LEFT" VOrientation="CENTER" Color="FFE8F0FF"/>'
              '</Label>\n' % name for name in CONSOLE_LABELS]
    return small_form("Console", "The statistics console; it places its labels in a column itself.",
                      ['  <Background Name="Back" LoadName="console_back"/>\n'] + labels)


def options_layout():
    return small_form("OptionsWin", "A small dialog; either button closes it.",
                      ['  <Background Name="Back" LoadName="options_back"/>\n', button_xml("BOk", "options_ok"),
                       button_xml("BCancel", "options_cancel")])


def characters_xml():
    lines = ['  <Char/>\n'] * 5
    for item, _ in CARS:
        lines.append('  <Char Name="car_%d" ItemID="%d" FileName="Vm_map_figures.QELM" ModelName="car_%d" '
                     'ColorModelName="car_%d_c"/>\n' % (item, item, item, item))
    return (LAYOUT_HEAD + "<!-- The character's figures on the map, ids 5, 6, ... in this order: ids 5 to 9 have no\n"
            "     vehicle, 10 to 15 are the cars of VehicleStore.xml (body tinted in the car's colour). -->\n"
            "<CharsOnMap>\n" + "".join(lines) + "</CharsOnMap>\n")


def legs_xml():
    frames = "".join('    <Frame ModelName="legs_%02d"/>\n' % k for k in range(1, 5))
    return (LAYOUT_HEAD + "<!-- The walking figure: four steps; it faces the way it walks. -->\n<Animation>\n"
            '  <Frames FileName="Vm_map_figures.QELM">\n' + frames + "  </Frames>\n</Animation>\n")


def editor_models():
    return [obj("Dvigalka", (0, 0), (12, 12), "Vm_city_marker.png"),
            obj("kanat", (0, 0), (4, 20), "Vm_city_bar.png")]


def write(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = ap.parse_args()
    layout = gen_city_map.layout()
    models = os.path.join("Data", "Models")
    xmls = os.path.join("Data", "Velmo", "XMLs")

    pictures = {"Vm_city_ground.png": ground(layout), "Vm_city_up.png": upper_layer(layout),
                "Vm_city_up_night.png": night_layer(layout),
                "Vm_city_marker.png": simple(24, 24, "FFFFFFFF", "circle", "FF202030"),
                "Vm_city_bar.png": simple(8, 32, "FFE07A2F", "box", "FF803010")}
    map_pictures, map_objects, map_triggers = main_map_objects(layout)
    icon_pictures, icons = icon_objects()
    figure_pictures, figures = figure_objects()
    frame_pictures, frame, frame_triggers = frame_objects()
    for more in (map_pictures, icon_pictures, figure_pictures, frame_pictures, message_icon_objects()):
        pictures.update(more)
    for name, picture in sorted(pictures.items()):
        write(args.root, os.path.join(models, name), picture.png())
    write(args.root, os.path.join(models, "Vm_main_map.QELM"), container("QELM", map_objects))
    write(args.root, os.path.join(models, "Vm_main_map.QELT"), container("QELT", map_triggers))
    write(args.root, os.path.join(models, "Vm_main_frame.QELM"), container("QELM", frame))
    write(args.root, os.path.join(models, "Vm_main_frame.QELT"), container("QELT", frame_triggers))
    write(args.root, os.path.join(models, "Vm_map_ico_01.QELM"), container("QELM", icons))
    write(args.root, os.path.join(models, "Vm_map_figures.QELM"), container("QELM", figures))
    write(args.root, os.path.join(models, "minigame_ogorod.QELM"), container("QELM", editor_models()))
    write(args.root, os.path.join(xmls, "MainFrame.xml"), main_frame_layout())
    write(args.root, os.path.join(xmls, "Editor.xml"), editor_layout())
    write(args.root, os.path.join(xmls, "Console.xml"), console_layout())
    write(args.root, os.path.join(xmls, "OptionsWin.xml"), options_layout())
    write(args.root, os.path.join(xmls, "OnMapCharacters.xml"), characters_xml())
    write(args.root, os.path.join(xmls, "FrameAnimations", "CharacterLegs.xml"), legs_xml())
    for name, text in sorted(gen_ufo.flights().items()):
        write(args.root, os.path.join("Data", "Velmo", "Animations", "Map", name), text)
    for name, corners in sorted(routes().items()):
        write(args.root, os.path.join(xmls, "CurvesXMLs", name), route_xml(name, corners))
    print("city art: %d pictures, %d map objects, %d triggers" % (len(pictures), len(map_objects), len(map_triggers)))


if __name__ == "__main__":
    main()
