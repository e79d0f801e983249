#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Placeholder jingles, two short effects and the ambiences of the levels, places
and the city.

    python3 tools/gen_ambient_sounds.py [folder]      (default DataLoc/Sounds)

16-bit mono 22050 Hz WAV. The jingles (chapter_end, level_win, level_lose) are
tone figures; the ambiences are a soft filtered noise bed under a slow tone
figure, short and seamless enough to loop. Deterministic; standard library only.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

JINGLES = {
    "chapter_end": [(392, 0.15), (523, 0.15), (659, 0.15), (784, 0.4)],
    "level_win": [(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.45)],
    "level_lose": [(392, 0.2), (370, 0.2), (349, 0.2), (262, 0.5)],
    # short effects: a colour swatch taken, a firework rising and bursting
    "Obraz": [(880, 0.06), (1320, 0.1)],
    "Feierverk": [(523, 0.05), (659, 0.05), (784, 0.05), (988, 0.05), (0, 0.05), (196, 0.3)],
}

# name: (noise level 0..1, noise smoothing 0..1, tone figure of (Hz, seconds))
AMBIENCES = {
    "Aero_clube": (0.25, 0.9, [(110, 1.0), (123, 1.0)]),
    "Avto_proezd": (0.45, 0.8, [(82, 2.0)]),
    "avtosalon": (0.15, 0.95, [(220, 1.0), (277, 1.0)]),
    "Boing747": (0.5, 0.7, [(98, 2.0)]),
    "Boing747_2": (0.5, 0.6, [(87, 2.0)]),
    "Byksir": (0.35, 0.85, [(147, 1.0), (165, 1.0)]),
    "Byksir2": (0.35, 0.8, [(131, 1.0), (147, 1.0)]),
    "CirkLoc": (0.1, 0.95, [(392, 0.5), (494, 0.5), (587, 0.5), (494, 0.5)]),
    "Delfin": (0.2, 0.9, [(880, 0.25), (988, 0.25), (0, 1.5)]),
    "Dogd": (0.6, 0.3, [(0, 2.0)]),
    "Gorod_den": (0.3, 0.9, [(196, 1.0), (220, 1.0)]),
    "Kloyn": (0.05, 0.9, [(523, 0.25), (392, 0.25), (523, 0.25), (659, 0.25), (0, 1.0)]),
    "Noch": (0.1, 0.97, [(2093, 0.05), (0, 0.45), (2093, 0.05), (0, 1.45)]),
    "Office": (0.15, 0.95, [(440, 0.1), (0, 0.9), (523, 0.1), (0, 0.9)]),
    "Port": (0.4, 0.93, [(73, 2.0)]),
    "Samalet": (0.45, 0.75, [(117, 2.0)]),
    "Samalet2": (0.45, 0.7, [(104, 2.0)]),
    "Samalet_office": (0.3, 0.85, [(330, 0.2), (0, 1.8)]),
    "Yaht_Clube": (0.35, 0.94, [(98, 1.0), (110, 1.0)]),
}


def tone(figure, level):
    out = []
    for freq, seconds in figure:
        n = int(RATE * seconds)
        for i in range(n):
            # short fades at both ends of every note avoid clicks
            env = min(1.0, i / 200.0, (n - i) / 400.0)
            out.append(level * env * (math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0))
    return out


def noise(count, smooth, seed):
    # 15-bit linear congruential noise, low-passed; the same every run
    state, last, out = seed, 0.0, []
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        white = ((state >> 16) & 0x7FFF) / 16383.5 - 1.0
        last = smooth * last + (1.0 - smooth) * white
        out.append(last)
    return out


def ambience(spec, seed):
    level, smooth, figure = spec
    bed = tone(figure, 0.25)
    grain = noise(len(bed), smooth, seed)
    scale = 1.0 / (1.0 - smooth) ** 0.5 if smooth < 1.0 else 1.0
    n = len(bed)
    fade = int(RATE * 0.05)
    out = []
    for i in range(n):
        env = min(1.0, i / fade, (n - 1 - i) / fade)
        out.append(env * (bed[i] + level * 0.5 * grain[i] * scale / 3.0))
    return out


def write(folder, name, values):
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32000)))) for v in values))
    return path


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, figure in JINGLES.items():
        print(write(folder, name, tone(figure, 0.37)))
    for seed, (name, spec) in enumerate(sorted(AMBIENCES.items()), start=1):
        print(write(folder, name, ambience(spec, seed)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
