#!/usr/bin/env python3
"""Writes the demo title's sounds (8-bit mono PCM WAV, 11025 Hz): a few soft chimes and a short
opening tune, made of sine tones with a gentle attack and decay. Run once; the WAV files it writes
are kept in titles/starvale-demo/, beside the title file, where both MCI and sndPlaySound find them.

    tools/demo_sounds/make_demo_sounds.py titles/starvale-demo
"""
import math
import struct
import sys
from pathlib import Path

RATE = 11025


def tone(freq, seconds, volume=0.5):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.01)
        decay = math.exp(-3.0 * t / seconds)
        s = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
        out.append(volume * attack * decay * s / 1.3)
    return out


def sequence(notes):
    out = []
    for freq, seconds in notes:
        out.extend(tone(freq, seconds) if freq else [0.0] * int(RATE * seconds))
    return out


def write_wav(path, samples):
    data = bytes(max(0, min(255, int(128 + 127 * s))) for s in samples)
    pad = b"\x80" if len(data) % 2 else b""  # RIFF chunks keep an even length
    header = b"RIFF" + struct.pack("<I", 36 + len(data) + len(pad)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    path.write_bytes(header + fmt + b"data" + struct.pack("<I", len(data)) + data + pad)


SOUNDS = {
    "CHIME.WAV": sequence([(880, 0.25), (1320, 0.35)]),
    "CLICK.WAV": sequence([(1760, 0.08)]),
    "OPENING.WAV": sequence([(523, 0.3), (659, 0.3), (784, 0.3), (1047, 0.6)]),
    "STARS.WAV": sequence([(1175, 0.2), (1568, 0.2), (1319, 0.2), (1760, 0.9)]),
    "TOUR.WAV": sequence([(392, 0.4), (494, 0.4), (587, 0.7)]),
}


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder.mkdir(parents=True, exist_ok=True)
    for name, samples in SOUNDS.items():
        write_wav(folder / name, samples)
        print(f"{folder / name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
