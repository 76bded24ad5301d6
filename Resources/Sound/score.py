"""Numbered notation, in which Chinese music is usually written.

A line is a row of equal steps. A digit starts that note of the major scale, an octave higher for each ' and lower
for each comma; "-" holds the note, and "0" is a rest. Bar lines are only for the reader.
"""

import re
from typing import NamedTuple

SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}

# Key notes, in hertz.
D = 293.66
F = 349.23


class Note(NamedTuple):
    start: float
    seconds: float
    pitch: float


def notes(line, key, step):
    """The notes of a line whose steps last that many seconds."""
    position = 0
    for degree, octaves, held in re.findall(r"(\d)([',]*)([-|\s]*)", line):
        steps = 1 + held.count("-")
        if degree != "0":
            octave = octaves.count("'") - octaves.count(",")
            yield Note(position * step, steps * step, key * 2 ** (octave + SEMITONES[degree] / 12))
        position += steps


def play(instrument, line, key, step, gain=1.0, start=0.0):
    """The events, for `mix`, of a line on an instrument that is left to ring."""
    return [(start + note.start, gain, instrument(note.pitch)) for note in notes(line, key, step)]
