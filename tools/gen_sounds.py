#!/usr/bin/env python3
"""Generates Orvane's three sounds: the reminder chime, the soft click and the pop.

Run from anywhere: python3 tools/gen_sounds.py
Writes resources/sounds/alarm.wav, click.wav and pop.wav and a copy of click.wav in resources/share/
(the click played for links, which lives beside the program). Standard library only; the output is
deterministic, so re-running it changes nothing unless this script changes.

All sounds are 16-bit PCM, mono, 44100 Hz, and start and end with a short fade so that they never
begin or stop with an audible click of their own.
"""

import math
import os
import random
import shutil
import struct
import wave

RATE = 44100
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buffer, samples, start_seconds, gain=1.0):
    """Adds samples into buffer from start_seconds on, growing the buffer when needed."""
    start = int(round(start_seconds * RATE))
    end = start + len(samples)
    if end > len(buffer):
        buffer.extend([0.0] * (end - len(buffer)))
    for i, value in enumerate(samples):
        buffer[start + i] += value * gain


def fade(samples, fade_in_seconds, fade_out_seconds):
    """Raised-cosine fade in and out."""
    n = len(samples)
    fade_in = min(n, int(fade_in_seconds * RATE))
    fade_out = min(n, int(fade_out_seconds * RATE))
    for i in range(fade_in):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(fade_out):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    return samples


def normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    return [v * peak / top for v in samples]


def bell(frequency, seconds, decay):
    """A soft bell tone: a few partials, the higher ones dying away faster than the fundamental."""
    partials = ((1.0, 1.00, 1.0), (2.0, 0.35, 1.8), (3.0, 0.12, 2.6), (4.2, 0.05, 3.5))
    out = []
    attack = 0.004
    for i in range(int(seconds * RATE)):
        t = i / RATE
        onset = min(1.0, t / attack)
        value = 0.0
        for ratio, level, speed in partials:
            value += level * math.exp(-t * speed / decay) * math.sin(2 * math.pi * frequency * ratio * t)
        out.append(value * onset)
    return fade(out, 0.0, 0.2)  # the tail dies out instead of stopping short


def alarm():
    """Two rising three-note chimes (G5, C6, E6), then a closing C6: about 2.6 seconds."""
    g5, c6, e6 = 783.99, 1046.50, 1318.51
    out = silence(2.6)
    for phrase_start in (0.0, 1.0):
        for k, note in enumerate((g5, c6, e6)):
            mix_into(out, bell(note, 0.9, 0.45), phrase_start + 0.16 * k, 0.8)
    mix_into(out, bell(c6, 0.6, 0.35), 2.0, 0.6)
    out = out[: int(2.6 * RATE)]
    return fade(normalise(out, 0.7), 0.003, 0.25)


def click():
    """A soft, short tick: a quickly damped 1.9 kHz tone with a breath of noise, 40 ms."""
    rng = random.Random(7)
    out = []
    for i in range(int(0.040 * RATE)):
        t = i / RATE
        body = math.sin(2 * math.pi * 1900 * t) + 0.3 * math.sin(2 * math.pi * 3100 * t)
        noise = rng.uniform(-1.0, 1.0) * 0.25
        out.append((body + noise) * math.exp(-t / 0.006))
    return fade(normalise(out, 0.45), 0.0015, 0.010)


def pop():
    """A bubble pop: a tone sweeping quickly upwards under a short swell and decay, 120 ms."""
    out = []
    phase = 0.0
    seconds = 0.120
    for i in range(int(seconds * RATE)):
        t = i / RATE
        frequency = 380.0 * math.pow(1100.0 / 380.0, min(1.0, t / 0.045))
        phase += 2 * math.pi * frequency / RATE
        envelope = math.sin(math.pi * min(1.0, t / 0.010) / 2) * math.exp(-t / 0.030)
        out.append((math.sin(phase) + 0.15 * math.sin(2 * phase)) * envelope)
    return fade(normalise(out, 0.6), 0.002, 0.020)


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    sounds_dir = os.path.join(ROOT, "resources", "sounds")
    share_dir = os.path.join(ROOT, "resources", "share")
    os.makedirs(sounds_dir, exist_ok=True)
    os.makedirs(share_dir, exist_ok=True)
    for name, make in (("alarm.wav", alarm), ("click.wav", click), ("pop.wav", pop)):
        path = os.path.join(sounds_dir, name)
        write_wav(path, make())
        print("wrote", os.path.relpath(path, ROOT))
    shutil.copyfile(os.path.join(sounds_dir, "click.wav"), os.path.join(share_dir, "click.wav"))
    print("wrote resources/share/click.wav")


if __name__ == "__main__":
    main()
