#!/usr/bin/env python3
"""Writes the store cart's sound beside the other game sounds, in the same
16-bit mono 22050 Hz WAV form as tools/gen_audio.py (whose helpers it uses):

  V_Korziny.wav    a piece goes into the cart: a soft drop and a two-note chime

Usage: tools/gen_home_sounds.py [output folder]   (default: DataLoc/Sounds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402


def into_cart():
    drop = gen_audio.click(0.08, 900, 300, 0.7)
    chime = gen_audio.render(0.3, [(0.0, "C6", 0.2, 0.4, 0.9), (0.07, "G6", 0.2, 0.35, 0.9)])
    return drop + chime


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "V_Korziny.wav"), into_cart(), peak=0.5)


if __name__ == "__main__":
    main()
