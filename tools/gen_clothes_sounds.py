#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the clothes store's sounds beside the other game sounds, in the same
16-bit mono 22050 Hz WAV form as tools/gen_audio.py (whose helpers it uses):

  V_Korziny.wav            a piece drops into the cart: a soft pop and a low tap
  odegda.wav               a clothes card is picked: a short fabric swish
  Panel_open0..3.wav       a row of cards slides in (each row a step higher)
  Panel_close0..3.wav      a row slides out (each row a step higher, falling)

Usage: tools/gen_clothes_sounds.py [output folder]   (default: DataLoc/Sounds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402


def cart_pop():
    pop = gen_audio.click(0.06, 900, 500, 0.8)
    tap = gen_audio.render(0.25, [(0.0, "G4", 0.12, 0.5, 0.3)])
    return pop + tap


def swish():
    # Alternating falling sweeps read as cloth moving.
    return gen_audio.click(0.05, 2600, 1400, 0.5) + gen_audio.click(0.07, 2000, 900, 0.4)


def row_open(row):
    base = 320 + 90 * row
    return gen_audio.click(0.16, base, base * 3.5, 0.6)


def row_close(row):
    base = 320 + 90 * row
    return gen_audio.click(0.18, base * 3.5, base, 0.6)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "V_Korziny.wav"), cart_pop(), peak=0.5)
    gen_audio.write_wav(os.path.join(out, "odegda.wav"), swish(), peak=0.4)
    for row in range(4):
        gen_audio.write_wav(os.path.join(out, "Panel_open%d.wav" % row), row_open(row), peak=0.45)
        gen_audio.write_wav(os.path.join(out, "Panel_close%d.wav" % row), row_close(row), peak=0.45)


if __name__ == "__main__":
    main()
