#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main menu's art: the textures and Vm_mainmenu.QELM from MainMenuLoader.json (gen_art.py),
the loading screen's pictures (gen_loader.py, Pillow), and the menu's entrance, Data/Velmo/Animations/MainMenu/Vm_main_menu.xaf: one node per animated
object, played once and held at its last key. The loading screen's backdrop, status bar and play
sign fade out over the menu, the title and the city rise into place, and a glint runs across
each menu button in turn.

    /usr/bin/python3 tools/art/gen_mainmenu.py [--root .]   (needs python3-pil)
"""
import argparse
import os
import subprocess
import sys

FRAMES = 45          # 1.5 s at 30 frames per second
TPF = 160            # ticks per frame


def fmt(v):
    return ("%.4f" % v).rstrip("0").rstrip(".")


def sample(x, depth, z):
    """An XAF "S" matrix at rest: direction +x in 3 5 4, up +z in 6 8 7, the position in 9 11 10."""
    n = [1, 0, 0, 1, 0, 0, 0, 1, 0, x, z, depth]
    return '<S v="%s"/>' % " ".join(fmt(c) for c in n)


def ease_out(t):
    return 1 - (1 - t) ** 3


def node(name, path, alpha_keys):
    """path(t) -> (x, depth, z) for t in 0..1; alpha_keys: (frame, alpha) pairs."""
    samples = "".join(sample(*path(i / (FRAMES - 1))) for i in range(FRAMES))
    keys = "".join('<Key t="%d" v="%s"/>' % (f * TPF, fmt(a)) for f, a in alpha_keys)
    return ('  <Node name="%s" parentNode="Scene Root">\n    <Samples count="%d">%s</Samples>\n'
            '    <Controller name="Visibility" outOfRangeBefore="constant" outOfRangeAfter="constant">\n'
            '      <Keys count="%d">%s</Keys></Controller>\n  </Node>\n'
            % (name, FRAMES, samples, len(alpha_keys), keys))


def still(x, depth, z):
    return lambda t: (x, depth, z)


def glint(z, start):
    """Runs across the button at height z from frame start, 14 frames long."""
    def path(t):
        f = min(max((t * (FRAMES - 1) - start) / 14.0, 0.0), 1.0)
        return (-470 + 240 * f, 205, z)
    return path, [(0, 0), (start, 0), (start + 3, 0.9), (start + 11, 0.6), (start + 14, 0)]


def xaf():
    nodes = [
        node("back_loader", still(0, 150, 0), [(0, 1), (24, 0)]),
        node("status_bar", still(0, 170, -250), [(0, 1), (10, 0)]),
        node("play", still(0, 180, -320), [(0, 1), (12, 0)]),
        node("gorod", lambda t: (0, 60, -110 + 70 * ease_out(t)), [(0, 0.4), (30, 1)]),
        node("title_name", lambda t: (0, 180, 220 + 85 * ease_out(min(1.0, t * 1.5))), [(0, 0), (16, 1)]),
    ]
    for name, z, start in (("B_play_def", 150, 10), ("B_CUser_def", 75, 15), ("B_options_def", 15, 20),
                           ("B_options_02_def", -45, 25), ("B_exit_def", -165, 30)):
        path, alpha = glint(z, start)
        nodes.append(node(name, path, alpha))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<MaxAnimation>\n  <SceneInfo frameRate="30" ticksPerFrame="%d"/>\n'
            '%s</MaxAnimation>\n' % (TPF, "".join(nodes)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    subprocess.run([sys.executable, os.path.join(here, "..", "gen_art.py"), os.path.join(here, "MainMenuLoader.json"),
                    "--out", os.path.join(args.root, "Data", "Models")], check=True, stdout=subprocess.DEVNULL)
    sys.path.insert(0, here)
    import gen_loader
    gen_loader.draw_all(os.path.join(args.root, "Data", "Models"))
    path = os.path.join(args.root, "Data", "Velmo", "Animations", "MainMenu", "Vm_main_menu.xaf")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(xaf())


if __name__ == "__main__":
    main()
