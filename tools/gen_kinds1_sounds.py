#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the sounds of eating, courses and the bank beside the other game
sounds, in the same 16-bit mono 22050 Hz WAV form as tools/gen_audio.py (whose
helpers it uses):

  Vm_eat.wav        a dish eaten: three soft low plucks, like bites
  Vm_kursi_end.wav  the last class of a course: a rising major arpeggio
  Okon_obych.wav    a course completed: a short bright fanfare of two notes
  Pol_deneg.wav     money received: quick high plucks, like coins

Usage: tools/gen_kinds1_sounds.py [output folder]   (default: DataLoc/Sounds)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_audio  # noqa: E402


def eat():
    return gen_audio.render(0.8, [(0.0, "C4", 0.08, 0.6, 0.2), (0.16, "D4", 0.08, 0.6, 0.2),
                                  (0.32, "C4", 0.1, 0.6, 0.2)])


def course_end():
    return gen_audio.render(1.0, [(0.0, "C5", 0.12, 0.5, 0.6), (0.1, "E5", 0.12, 0.5, 0.6),
                                  (0.2, "G5", 0.12, 0.5, 0.6), (0.3, "C6", 0.3, 0.5, 0.6)])


def course_done():
    return gen_audio.render(0.9, [(0.0, "G5", 0.15, 0.6, 0.8), (0.15, "C6", 0.35, 0.6, 0.8)])


def money():
    return gen_audio.render(0.7, [(0.0, "E7", 0.05, 0.4, 0.9), (0.06, "G7", 0.05, 0.4, 0.9),
                                  (0.12, "E7", 0.05, 0.4, 0.9), (0.18, "B7", 0.1, 0.4, 0.9)])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    gen_audio.write_wav(os.path.join(out, "Vm_eat.wav"), eat(), peak=0.6)
    gen_audio.write_wav(os.path.join(out, "Vm_kursi_end.wav"), course_end(), peak=0.6)
    gen_audio.write_wav(os.path.join(out, "Okon_obych.wav"), course_done(), peak=0.6)
    gen_audio.write_wav(os.path.join(out, "Pol_deneg.wav"), money(), peak=0.5)


if __name__ == "__main__":
    main()
