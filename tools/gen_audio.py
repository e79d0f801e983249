#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's music and interface sounds as 16-bit mono WAV files.

Each music track is a short loop: a soft plucked melody over an arpeggio and a
bass line. Note tails that run past the end wrap round to the start, so the
loop joins without a click. Output is deterministic (no randomness).

Usage: tools/gen_audio.py [output folder]   (default: DataLoc/Sounds)
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
A4 = 440.0
NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'C4', 'F#3', 'Bb4' -> Hz (equal temperament)."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semis = NOTE_INDEX[letter] + shift + 12 * (int(rest) - 4)
    return A4 * 2.0 ** (semis / 12.0)


def pluck(buf, start, f, dur, amp, bright=0.5, wrap=True):
    """Adds a decaying, slightly bright tone (a few harmonics) into buf."""
    n = len(buf)
    attack = int(0.006 * RATE)
    length = int((dur + 0.6) * RATE)          # the tail rings past the note
    decay = 2.2 / max(dur, 0.05)
    partials = [(1, 1.0), (2, 0.35 * bright), (3, 0.15 * bright), (4, 0.06 * bright)]
    for i in range(length):
        t = i / RATE
        env = min(1.0, i / attack) * math.exp(-decay * t)
        if i > attack and env < 1e-3:
            break
        s = 0.0
        for k, a in partials:
            s += a * math.exp(-1.5 * (k - 1) * t) * math.sin(2 * math.pi * f * k * t)
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += amp * env * s


def render(seconds, events):
    buf = [0.0] * int(seconds * RATE)
    for start, name, dur, amp, bright in events:
        pluck(buf, int(start * RATE), freq(name), dur, amp, bright)
    return buf


def track(bpm, bars, melody, chords, beats_per_bar=4):
    """melody: (beat, note, beats); chords: one (bass, [arpeggio notes]) per bar."""
    beat = 60.0 / bpm
    seconds = bars * beats_per_bar * beat
    events = []
    for b, name, length in melody:
        events.append((b * beat, name, length * beat, 0.30, 0.6))
    for bar, (bass, arp) in enumerate(chords):
        t0 = bar * beats_per_bar * beat
        events.append((t0, bass, beats_per_bar * beat, 0.28, 0.2))
        steps = beats_per_bar * 2
        for s in range(steps):
            events.append((t0 + s * beat / 2, arp[s % len(arp)], beat, 0.09, 0.3))
    return render(seconds, events)


def click(seconds, f0, f1, amp):
    """A short falling blip for buttons."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / 40.0) * (1.0 - t) ** 2
        out.append(amp * env * math.sin(phase))
    return out


def write_wav(path, samples, peak=0.7):
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top * 32767.0
    data = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    print(f"{path}: {len(samples) / RATE:.2f} s, {os.path.getsize(path)} bytes")


def music():
    menu = track(80, 2,
                 [(0, "E5", 1), (1, "G5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5),
                  (4, "F5", 1), (5, "E5", 1), (6, "D5", 1), (7, "C5", 1)],
                 [("C3", ["C4", "E4", "G4", "E4"]), ("F2", ["F4", "A4", "C5", "A4"])])
    game01 = track(120, 3,
                   [(0, "B4", 0.5), (0.5, "D5", 0.5), (1, "G5", 1), (2, "F#5", 0.5), (2.5, "E5", 0.5),
                    (3, "D5", 1), (4, "C5", 0.5), (4.5, "E5", 0.5), (5, "A5", 1), (6, "G5", 0.5),
                    (6.5, "E5", 0.5), (7, "D5", 1), (8, "B4", 0.5), (8.5, "C5", 0.5), (9, "D5", 1),
                    (10, "A4", 1), (11, "G4", 1)],
                   [("G2", ["G4", "B4", "D5", "B4"]), ("C3", ["C4", "E4", "A4", "E4"]),
                    ("D3", ["D4", "F#4", "A4", "F#4"])])
    game02 = track(100, 2,
                   [(0, "A4", 1), (1, "C5", 0.5), (1.5, "E5", 0.5), (2, "D5", 1), (3, "C5", 1),
                    (4, "B4", 1), (5, "G4", 0.5), (5.5, "B4", 0.5), (6, "C5", 1.5), (7.5, "B4", 0.5)],
                   [("A2", ["A3", "C4", "E4", "C4"]), ("G2", ["G3", "B3", "D4", "B3"])],
                   beats_per_bar=5)
    return {"track_menu": menu, "track_game01": game01, "track_game02": game02}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("DataLoc", "Sounds")
    os.makedirs(out, exist_ok=True)
    for name, samples in music().items():
        write_wav(os.path.join(out, name + ".wav"), samples)
    write_wav(os.path.join(out, "button_click.wav"), click(0.07, 1400, 700, 1.0), peak=0.6)
    write_wav(os.path.join(out, "button_over.wav"), click(0.04, 2200, 1800, 1.0), peak=0.3)


if __name__ == "__main__":
    main()
