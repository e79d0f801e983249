#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sounds of buying and taking offers beside the other game sounds,
in the same 16-bit mono 22050 Hz WAV form as tools/gen_audio.py (whose helpers
it uses):

  Sovershenie_pokypki.wav  a purchase: two bright rising plucks, like a till
  Error_Pokypki.wav        a refused purchase: two low falling plucks
  Kartochka.wav            a job card taken: a short firm tick and a note

Usage: tools/gen_offer_sounds.py [output folder]   (default: DataLoc/Sounds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402


def purchase():
    return gen_audio.render(0.7, [(0.0, "E6", 0.12, 0.6, 0.9), (0.08, "B6", 0.2, 0.5, 0.9)])


def refused():
    return gen_audio.render(0.7, [(0.0, "E4", 0.15, 0.7, 0.3), (0.14, "A#3", 0.25, 0.7, 0.3)])


def card_taken():
    return gen_audio.click(0.04, 900, 500, 1.0) + gen_audio.render(0.5, [(0.0, "G5", 0.15, 0.5, 0.6)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "Sovershenie_pokypki.wav"), purchase(), peak=0.6)
    gen_audio.write_wav(os.path.join(out, "Error_Pokypki.wav"), refused(), peak=0.6)
    gen_audio.write_wav(os.path.join(out, "Kartochka.wav"), card_taken(), peak=0.5)


if __name__ == "__main__":
    main()
