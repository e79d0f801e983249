#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the carousel's two sounds beside the other game sounds, in the same
16-bit mono 22050 Hz WAV form as tools/gen_audio.py (whose helpers it uses):

  Vm_Salyut.wav       a firework: a rising whistle, then a burst of bright plucks
  Prok_Kartochki.wav  a card sliding past: a short soft tick

Usage: tools/gen_carousel_audio.py [output folder]   (default: DataLoc/Sounds)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402

RATE = gen_audio.RATE


def firework():
    whistle = gen_audio.click(0.35, 900, 2600, 0.5)
    burst = gen_audio.render(0.9, [(0.0, "C6", 0.2, 0.5, 0.9), (0.03, "G6", 0.2, 0.4, 0.9),
                                   (0.07, "E6", 0.25, 0.4, 0.9), (0.12, "C7", 0.3, 0.3, 0.9)])
    # A deterministic crackle (no random numbers): a fast-decaying square-ish buzz.
    crackle = [0.25 * math.exp(-6.0 * i / RATE) * (1.0 if (i * 7919) % 97 < 48 else -1.0)
               for i in range(len(burst))]
    return whistle + [b + c for b, c in zip(burst, crackle)]


def card_tick():
    return gen_audio.click(0.05, 600, 300, 1.0)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "Vm_Salyut.wav"), firework(), peak=0.7)
    gen_audio.write_wav(os.path.join(out, "Prok_Kartochki.wav"), card_tick(), peak=0.4)


if __name__ == "__main__":
    main()
