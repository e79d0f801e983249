#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the place screen's three interface sounds beside the other game
sounds, in the same 16-bit mono 22050 Hz WAV form as tools/gen_audio.py
(whose helpers it uses):

  Panel_open.wav   the panels slide in: a short rising swish and a soft chime
  Panel_close.wav  the panels slide out: the same swish falling
  S_predmet.wav    a previewed appliance changes: a light double tick

Usage: tools/gen_place_sounds.py [output folder]   (default: DataLoc/Sounds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402


def panel_open():
    swish = gen_audio.click(0.18, 300, 1200, 0.6)
    chime = gen_audio.render(0.35, [(0.0, "E6", 0.25, 0.4, 0.9), (0.06, "B6", 0.25, 0.3, 0.9)])
    return swish + chime


def panel_close():
    return gen_audio.click(0.2, 1200, 250, 0.6)


def item_tick():
    tick = gen_audio.click(0.04, 1800, 900, 0.8)
    return tick + [0.0] * int(0.03 * gen_audio.RATE) + tick


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "Panel_open.wav"), panel_open(), peak=0.5)
    gen_audio.write_wav(os.path.join(out, "Panel_close.wav"), panel_close(), peak=0.5)
    gen_audio.write_wav(os.path.join(out, "S_predmet.wav"), item_tick(), peak=0.4)


if __name__ == "__main__":
    main()
