#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The day cycle's placeholder sounds: short tone figures, 16-bit mono 22050 Hz WAV.

    python3 tools/gen_day_sounds.py [folder]      (default DataLoc/Sounds)

Konec_dnya (the day is over), Yctal1 / Ystal2 (tired, two voices), nachalo_dnya
(a new day begins), Golod (hungry). Deterministic; standard library only.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: list of (frequency Hz, seconds); 0 Hz is a rest.
FIGURES = {
    "Konec_dnya": [(523, 0.15), (392, 0.15), (262, 0.35)],
    "Yctal1": [(330, 0.25), (262, 0.4)],
    "Ystal2": [(220, 0.25), (175, 0.4)],
    "nachalo_dnya": [(262, 0.12), (330, 0.12), (392, 0.12), (523, 0.3)],
    "Golod": [(110, 0.2), (0, 0.08), (98, 0.35)],
}


def samples(figure):
    out = []
    for freq, seconds in figure:
        n = int(RATE * seconds)
        for i in range(n):
            # a short fade at both ends of every note avoids clicks
            env = min(1.0, i / 200.0, (n - i) / 400.0)
            v = math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0
            out.append(int(12000 * env * v))
    return out


def write(folder, name, figure):
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples(figure)))
    return path


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, figure in FIGURES.items():
        print(write(folder, name, figure))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
