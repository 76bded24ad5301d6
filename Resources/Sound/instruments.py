"""Synthesised instruments. Each function returns the sound of one note or stroke; pitches are in hertz."""

import functools
import math
import random

from Sound.studio import RATE, fade_out, length, mix, times, with_peak

TAU = 2 * math.pi


def _string(pitch, seconds, plucked_at, softness):
    """A plucked string (Karplus and Strong): one period of its shape circles through a filter that dulls it.

    `plucked_at` is a fraction of the string's length, and `softness` is how fast the overtones die, up to 0.5.
    """
    # A high note passes the filter more often in a second, and would be gone at once.
    softness *= min(1, (260 / pitch) ** 1.5)
    # The loop's delay is whole samples, plus that of the dulling filter, plus an all-pass filter's for the rest.
    period = RATE / pitch - softness
    whole = int(period - 0.5)
    tuning = (1 - (period - whole)) / (1 + (period - whole))
    sustain = 0.01 ** (1 / (seconds * pitch))

    overtones = [(number, math.sin(math.pi * number * plucked_at) / number ** 1.3) for number in range(1, whole // 3)]
    sound = [sum(level * math.sin(TAU * number * index / whole) for number, level in overtones)
             for index in range(whole)]
    earlier = dulled = tuned = 0.0
    for index in range(length(seconds) - whole):
        last_dulled, dulled = dulled, sustain * ((1 - softness) * sound[index] + softness * earlier)
        earlier = sound[index]
        tuned = tuning * (dulled - tuned) + last_dulled
        sound.append(tuned)
    return fade_out(with_peak(sound, 1), seconds / 4)


@functools.cache
def zither(pitch):
    """The guzheng, whose low strings ring longest."""
    return _string(pitch, 2.4 * (220 / pitch) ** 0.35, 0.14, 0.22)


@functools.cache
def lute(pitch):
    """The pipa: brighter than the zither, and soon over."""
    return _string(pitch, 1.4, 0.11, 0.25)


@functools.cache
def flute(pitch, seconds):
    """The dizi: it slides up into the note, and its vibrato grows as the note is held."""
    noise = random.Random(1)
    sound, phase, breath = [], 0.0, 0.0
    for time in times(seconds + 0.06):
        vibrato = min(max(time - 0.25, 0), 0.6) * math.sin(TAU * 5.2 * time)
        phase += TAU * pitch / RATE * (1 + 0.011 * vibrato - 0.025 * math.exp(-35 * time))
        breath += 0.12 * (noise.uniform(-1, 1) - breath)
        tone = math.sin(phase) * (1 + 0.3 * breath) + 0.26 * math.sin(2 * phase) + 0.11 * math.sin(3 * phase)
        swell = (1 - math.exp(-24 * time)) * (1 - 0.35 * time / seconds) * (1 + 0.15 * vibrato)
        sound.append(0.7 * swell * tone)
    return fade_out(sound, 0.12)


def _struck(pitch, seconds, modes, sag=0.0):
    """A struck body. Each mode is (its frequency over the pitch, its level, its part of the sound's length).

    With `sag`, the pitch starts that much higher and settles, as that of a skin or a gong does.
    """
    def ring(frequency, lasting):
        return [math.exp(-6 * time / lasting) * min(time * 3000, 1)
                * math.sin(TAU * frequency * (time + sag * lasting / 8 * (1 - math.exp(-8 * time / lasting))))
                for time in times(lasting)]

    audible = [(0, level, ring(pitch * ratio, seconds * part)) for ratio, level, part in modes
               if pitch * ratio * (1 + sag) < RATE / 2]
    return with_peak(mix(audible), 1)


@functools.cache
def bell(pitch):
    return _struck(pitch, 1.3, ((1, 1, 1), (2, 0.25, 0.6), (2.76, 0.22, 0.4), (5.4, 0.08, 0.15)))


@functools.cache
def woodblock(pitch):
    return _struck(pitch, 0.11, ((1, 1, 1), (1.58, 0.35, 0.5), (2.9, 0.2, 0.25)))


@functools.cache
def drum(pitch):
    return _struck(pitch, 0.55, ((1, 1, 1), (1.59, 0.5, 0.5), (2.14, 0.35, 0.35), (3.6, 0.2, 0.12)), sag=0.3)


@functools.cache
def gong(pitch):
    modes = ((1, 1, 1), (1.012, 0.5, 1), (1.52, 0.5, 0.8), (2.03, 0.45, 0.7), (2.71, 0.35, 0.6), (3.43, 0.3, 0.45),
             (4.37, 0.2, 0.35), (5.9, 0.15, 0.25), (8.2, 0.1, 0.2))
    return _struck(pitch, 2.0, modes, sag=0.05)


def clack(pitch):
    """Two small hard things meeting: tiles, or dice."""
    noise = random.Random(round(pitch))
    snap = [noise.uniform(-1, 1) * math.exp(-700 * time) for time in times(0.01)]
    body = _struck(pitch, 0.05, ((1, 1, 1), (1.47, 0.8, 0.7), (2.09, 0.6, 0.5), (2.9, 0.35, 0.35)))
    return mix([(0, 0.5, snap), (0, 0.8, body)])
