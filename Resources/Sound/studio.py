"""Mixing and mastering. A sound is a sequence of mono samples between -1 and 1."""

from array import array
from itertools import accumulate

from recipes import run

RATE = 22050
PEAK = 0.84  # leaves the encoder room to overshoot

_RAW = ("-t", "f32", "-r", RATE, "-c", 1)


def length(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The time of every sample of a sound that long."""
    return (index / RATE for index in range(length(seconds)))


def mix(events):
    """The sum of sounds, each given as (start in seconds, gain, sound)."""
    track = []
    for start, gain, sound in events:
        first = length(start)
        end = first + len(sound)
        track += [0.0] * (end - len(track))
        track[first:end] = [old + gain * new for old, new in zip(track[first:end], sound)]
    return track


def fade_out(sound, seconds):
    count = min(length(seconds), len(sound))
    kept = len(sound) - count
    return [*sound[:kept], *(sample * (1 - index / count) for index, sample in enumerate(sound[kept:]))]


def with_peak(sound, peak):
    gain = peak / max(map(abs, sound))
    return [gain * sample for sample in sound]


def process(sound, effects):
    """Runs a chain of sox effects, which start from a level low enough for none of them to clip."""
    samples = array("f", with_peak(sound, 0.25)).tobytes()
    return array("f", run("sox", "-R", *_RAW, "-", *_RAW, "-", *effects.split(), stdin=samples))


def room(tail, size, wet):
    """The sox effects of a room: the seconds it rings for, its size in percent, and its level in decibels."""
    return f"pad 0 {tail} reverb {size} 60 {size} 0 8 {wet}"


def loop(sound, seconds):
    """Lays what rings on after the end over the beginning, so that the sound repeats without a seam."""
    end = length(seconds)
    return mix([(0, 1, sound[:end]), (0, 1, sound[end:])])


def loudness(sound):
    """The RMS of the loudest fifth of a second, which is about how loud the ear takes a short sound to be."""
    window = length(0.2)
    energy = [0.0] * window + list(accumulate(sample * sample for sample in sound))
    return (max(late - early for early, late in zip(energy, energy[window:])) / window) ** 0.5


def write_mp3(target, sound, decibels):
    """Encodes at that loudness, or as near to it as the peaks allow."""
    gain = min(10 ** (decibels / 20) / loudness(sound), PEAK / max(map(abs, sound)))
    samples = array("h", (round(32767 * gain * sample) for sample in sound))
    # With a variable bit rate the header tells the decoder the exact length, which a loop depends on.
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "-V", 5, "-", target, stdin=samples.tobytes())
