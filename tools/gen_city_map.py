#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes DataLoc/Maps/city.map: the way points the character walks between.

The city is a street grid of 6 x 5 crossings with a river that only three
bridges cross, a park with a footpath, one door point per building on the
street in front of it, and the railway station at the west edge where a new
character arrives. The sea lies along the east edge; the waterfront
buildings stand on its beach. Every point lies on the 1024 x 768 screen
(|x| <= 500, |z| <= 370) and no building under the game panel; each building's
footprint (used by tools/gen_city_art.py) stands behind its door, slid along
its street where it would touch another one or the panel.

Indices (fixed: the game and Buildings.xml rely on them):
  0        the central square crossing (the reset point)
  1..29    the other street crossings
  30..32   the park footpath
  33..60   the doors of building types 1..28 (door of type t = 32 + t)
  61       the railway station (the start point)

File: int32 N; N x (f32 x, f32 z); N*N f32 link lengths row by row
(9999999.0 = no link, diagonal unlinked); int32 M; M x int32 way-point index
of each place, in building-type order 1..28.

Usage: gen_city_map.py [--table] [output path]   (default: DataLoc/Maps/city.map)
"""
import math
import os
import struct
import sys

NO_LINK = 9999999.0

COLUMNS = [-420.0, -268.0, -116.0, 36.0, 188.0, 340.0]
ROWS = [-276.0, -148.0, -20.0, 108.0, 236.0]
CENTRE = (2, 2)  # column, row of the central square

# Street stretches closed by the river, which runs north-south between
# columns 3 and 4: only rows 0, 2 and 4 have bridges.
RIVER_GAPS = {((3, 1), (4, 1)), ((3, 3), (4, 3))}

# The park fills the block between columns 0..1 and rows 3..4; a footpath
# crosses it diagonally from crossing (0, 3) to crossing (1, 4).
PARK_PATH = [(-382.0, 140.0), (-344.0, 172.0), (-306.0, 204.0)]

# Building types 1..28 with the street stretch their door faces: the two
# crossings (column, row) and the side of the street the building stands on.
BUILDINGS = [
    ("dom_1", (0, 0), (1, 0), +1), ("dom_2", (1, 0), (2, 0), +1), ("dom_3", (0, 1), (1, 1), +1),
    ("meria", (2, 2), (3, 2), +1), ("kafe", (1, 2), (2, 2), -1), ("restoran", (2, 1), (3, 1), -1),
    ("mag_odejda", (2, 3), (3, 3), +1), ("mag_juvelir", (1, 3), (1, 4), +1),
    ("ptu", (0, 2), (1, 2), -1), ("universitet", (0, 3), (0, 4), -1),
    ("stadion", (4, 0), (5, 0), -1), ("kinostudia", (4, 4), (5, 4), -1),
    ("disko", (3, 3), (3, 4), -1), ("mag_melochi", (1, 1), (2, 1), -1),
    ("mag_elektron", (1, 3), (2, 3), -1), ("mag_eda", (2, 0), (3, 0), +1),
    ("mag_zveri", (1, 2), (1, 3), +1), ("mag_mebel", (3, 0), (3, 1), +1),
    ("mag_tachki", (4, 1), (5, 1), -1), ("ofis", (3, 1), (3, 2), +1),
    ("akvapark", (5, 2), (5, 3), +1), ("jahtklub", (5, 0), (5, 1), -1),
    ("delfinari", (5, 3), (5, 4), +1), ("cirk", (0, 4), (1, 4), -1),
    ("galereya", (2, 4), (3, 4), +1), ("bank", (2, 1), (2, 2), +1),
    ("aeroklub", (4, 2), (4, 3), +1), ("layner", (5, 1), (5, 2), +1),
]

DOOR_SETBACK = 14.0       # the door on the pavement, from the street's middle
BUILDING_GAP = 18.0       # the building's front, from the street's middle
BUILDING_SIZE = (52.0, 40.0)   # along the street, deep
STATION = (-490.0, -20.0)
# The game panel: need bars top left, money top right, portrait and buttons bottom right
# and the map's menu and social-network buttons (x0, z0, x1, z1); no building may touch them, nor the river.
PANEL = [(-512.0, 240.0, -224.0, 384.0), (320.0, 320.0, 512.0, 384.0), (370.0, -384.0, 512.0, -190.0),
         (196.0, -384.0, 370.0, -352.0)]
# The truck's loop through the port (the game's built-in curves: a Bezier curve of twelve
# control points, then one of six): it gets a road of its own, and no building stands on it.
TRUCK_LOOP = [
    [(-136, 140), (-223, 154), (-154, 176), (-112, 194), (-56, 238), (-9, 348), (48, 257), (69, 214), (100, 192),
     (172, 153), (202, 140), (151, 129)],
    [(151, 129), (97, 119), (44, 86), (34, 53), (-73, 121), (-135, 139)],
]
TRUCK_ROAD_HALF = 7.0
RIVER_X = 112.0
RIVER_HALF = 14.0
SLIDE_STEP = 4.0


def crossing_order():
    """Crossings as (column, row), the central square first."""
    cells = [(c, r) for r in range(len(ROWS)) for c in range(len(COLUMNS))]
    cells.remove(CENTRE)
    return [CENTRE] + cells


def bezier(points, t):
    n = len(points) - 1
    x = z = 0.0
    for i, (px, pz) in enumerate(points):
        w = math.comb(n, i) * t ** i * (1 - t) ** (n - i)
        x += w * px
        z += w * pz
    return x, z


def truck_road(steps=120):
    """Points along the truck's loop, close enough to draw its road from."""
    return [bezier(piece, i / steps) for piece in TRUCK_LOOP for i in range(steps + 1)]


def overlaps(r, s):
    return r[0] < s[2] and s[0] < r[2] and r[1] < s[3] and s[1] < r[3]


def footprint(a, b, side, along):
    """The building's rectangle (x0, z0, x1, z1) on street a-b at `along` (its middle's
    coordinate along the street), on the given side."""
    w, d = BUILDING_SIZE
    if a[1] == b[1]:  # east-west street
        z0 = a[1] + side * BUILDING_GAP
        z1 = z0 + side * d
        return (along - w / 2, min(z0, z1), along + w / 2, max(z0, z1))
    x0 = a[0] + side * BUILDING_GAP
    x1 = x0 + side * d
    return (min(x0, x1), along - w / 2, max(x0, x1), along + w / 2)


def place_buildings(points, index_of):
    """Each building's footprint, from its street's middle slid by the least that frees it."""
    placed = []
    blocked = PANEL + [(RIVER_X - RIVER_HALF, -384.0, RIVER_X + RIVER_HALF, 384.0)]
    blocked += [(x - TRUCK_ROAD_HALF, z - TRUCK_ROAD_HALF, x + TRUCK_ROAD_HALF, z + TRUCK_ROAD_HALF)
                for x, z in truck_road(40)]
    for name, a, b, side in BUILDINGS:
        pa, pb = points[index_of[a]], points[index_of[b]]
        k = 0 if pa[1] == pb[1] else 1
        lo, hi = sorted((pa[k], pb[k]))
        middle = (lo + hi) / 2
        margin = BUILDING_GAP + BUILDING_SIZE[0] / 2 - 8.0
        for step in range(200):
            along = middle + (step + 1) // 2 * SLIDE_STEP * (1 if step % 2 else -1)
            if not lo + margin <= along <= hi - margin:
                continue
            rect = footprint(pa, pb, side, along)
            if not any(overlaps(rect, r) for r in blocked + placed):
                break
        else:
            raise SystemExit("no room for %s" % name)
        placed.append(rect)
    return placed


def door_points(points, index_of):
    """The door in front of each building's middle, on the pavement of its street."""
    doors = []
    for (name, a, b, side), rect in zip(BUILDINGS, place_buildings(points, index_of)):
        pa, pb = points[index_of[a]], points[index_of[b]]
        if pa[1] == pb[1]:
            doors.append(((rect[0] + rect[2]) / 2, pa[1] + side * DOOR_SETBACK))
        else:
            doors.append((pa[0] + side * DOOR_SETBACK, (rect[1] + rect[3]) / 2))
    return doors


def build():
    crossings = crossing_order()
    index_of = {cell: i for i, cell in enumerate(crossings)}
    points = [(COLUMNS[c], ROWS[r]) for c, r in crossings]
    links = set()

    def link(a, b):
        links.add((min(a, b), max(a, b)))

    for c in range(len(COLUMNS)):
        for r in range(len(ROWS)):
            for nc, nr in ((c + 1, r), (c, r + 1)):
                if nc < len(COLUMNS) and nr < len(ROWS) and ((c, r), (nc, nr)) not in RIVER_GAPS:
                    link(index_of[(c, r)], index_of[(nc, nr)])

    park = []
    for x, z in PARK_PATH:
        park.append(len(points))
        points.append((x, z))
    chain = [index_of[(0, 3)]] + park + [index_of[(1, 4)]]
    for a, b in zip(chain, chain[1:]):
        link(a, b)

    doors = []
    for (name, a, b, side), (mx, mz) in zip(BUILDINGS, door_points(points, index_of)):
        door = len(points)
        points.append((mx, mz))
        link(door, index_of[a])
        link(door, index_of[b])
        doors.append(door)

    station = len(points)
    points.append(STATION)
    link(station, index_of[(0, 2)])
    return points, links, doors, station


def layout():
    """What the art generator draws: the points, the links, the doors, the station and the
    buildings' footprints in type order."""
    points, links, doors, station = build()
    crossings = crossing_order()
    index_of = {cell: i for i, cell in enumerate(crossings)}
    return points, links, doors, station, place_buildings(points[:len(crossings)], index_of)


def encode(points, links, place_indices):
    n = len(points)
    matrix = [[NO_LINK] * n for _ in range(n)]
    for a, b in links:
        # The length as the game measures it: y is the same for every point.
        (ax, az), (bx, bz) = points[a], points[b]
        d = math.hypot(ax - bx, az - bz)
        matrix[a][b] = matrix[b][a] = d
    out = bytearray(struct.pack("<i", n))
    for x, z in points:
        out += struct.pack("<ff", x, z)
    for row in matrix:
        out += struct.pack("<%df" % n, *row)
    out += struct.pack("<i", len(place_indices))
    out += struct.pack("<%di" % len(place_indices), *place_indices)
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    target = args[0] if args else os.path.join(here, "..", "DataLoc", "Maps", "city.map")
    points, links, doors, station = build()
    assert len(doors) == 28 and doors == list(range(33, 61)) and station == 61
    assert len(set(points)) == len(points), "two way points share a place"
    assert all(abs(x) <= 500 and abs(z) <= 370 for x, z in points), "a way point lies off the screen"
    data = encode(points, links, doors)
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)
    print("%s: %d way points, %d links, %d places, %d bytes" % (target, len(points), len(links), len(doors), len(data)))
    if "--table" in sys.argv:
        for t, (name, _, _, _) in enumerate(BUILDINGS, 1):
            x, z = points[doors[t - 1]]
            print("| %d | %s | %d | (%.0f, %.0f) |" % (t, name, doors[t - 1], x, z))


if __name__ == "__main__":
    main()
