"""The two pieces of background music, for flute, pipa, zither and a little percussion."""

import random
from typing import NamedTuple

from recipes import Call
from Sound.instruments import bell, drum, flute, lute, woodblock, zither
from Sound.score import D, F, notes, play
from Sound.studio import loop, mix, process, room, write_mp3

LOUDNESS = -23
STEPS_IN_BAR = 8
BARS_IN_PHRASE = 4


class Piece(NamedTuple):
    """The steps are quavers. The flute and the pipa have a line for each phrase, which may be empty."""

    key: float
    beats_a_minute: int
    flute: tuple
    pipa: tuple
    roots: str  # the harmony of each bar
    figures: dict  # the bar that the zither plays on each root
    woodblock: str  # two bars, repeated

    @property
    def step(self):
        return 30 / self.beats_a_minute

    @property
    def phrase_seconds(self):
        return BARS_IN_PHRASE * STEPS_IN_BAR * self.step


# Open and bright, ending on the first degree.
HOME = Piece(
    key=D,
    beats_a_minute=78,
    flute=("3 - - 5 6 - 1' 6 | 5 - - - 3 - 5 - | 2 - - 3 5 6 3 2 | 1 - - - - - 0 0",
           "3 - - 5 6 - 1' 2' | 1' - 6 - 5 - 3 - | 6 - 5 3 2 - 1 3 | 2 - - - - - 0 0",
           "0 - - - - - - - | 0 - - - 3 - - - | 1 - - - - - - - | 2 - - - - - 3 5",
           "6 - - 1' 5 - 3 - | 2 3 5 - 3 - 1 - | 6, - 1 2 3 - 2 - | 1 - - - - - 0 0"),
    pipa=("0 - - - - - - - | 0 - - - - - - - | 0 - - - - - - - | 0 - - 5, 6, 1 2 0",
          "0 - - - - - - - | 0 - - - - - - - | 0 - - - - - - - | 0 - - - 2 3 5 0",
          "6 - 1' - 2' - 3' 2' | 1' - 2' 1' 6 - - - | 5 - 6 1' 6 5 3 - | 5 - - - - - 0 0",
          "0 - - - - - - - | 0 - - - - - - - | 0 - - - - - - - | 0 - 1' 6 5 3 2 0"),
    roots="1121 1625 6615 6121",
    figures={"1": "1, 5, 1 2 3 - 1 5,", "2": "2, 6, 2 3 6 - 2 6,", "5": "5,, 2, 5, 6, 2 - 5, 2,",
             "6": "6,, 3, 6, 1 3 - 6, 3,"},
    woodblock="0 - 1 - 0 - 1 - | 0 - 1 - 0 5, 1 -",
)

# Slower and sparser, ending on the sixth degree, to think to.
TABLE = Piece(
    key=F,
    beats_a_minute=68,
    flute=("",
           "0 - - - - - - - | 0 - - - - - - - | 0 - - - - - - - | 0 - - - - - 1 2",
           "3 - - 5 6 - - - | 5 - 6 5 3 - - - | 2 - - 3 5 - 3 2 | 3 - - - - - 0 0",
           "0 - - - 6, - 1 - | 2 - - - 3 - - - | 2 - 1 - 5, - - - | 6, - - - - - 0 0"),
    pipa=("6, - 1 2 3 - - - | 2 3 2 1 6, - - - | 5, - 6, 1 2 - 5 - | 3 - - - - - 0 0",
          "6, - 1 2 3 - 5 - | 6 - 5 3 2 - - - | 1 - 2 3 2 1 5, - | 6, - - - - - 0 0",
          "0 - - - - - - - | 0 - - - 0 1 6, 0 | 0 - - - - - - - | 0 - - - 6 5 3 2",
          "1 - 2 3 6, - - - | 0 - 6, 1 0 - 6, 0 | 0 - - - 0 - 2 1 | 6, - - - 0 - - -"),
    roots="6651 6256 6126 6256",
    figures={"1": "1, - 5, 1 - - 5, -", "2": "2, - 6, 2 - - 6, -", "5": "5,, - 2, 5, - - 2, -",
             "6": "6,, - 3, 6, - - 3, -"},
    woodblock="0 - - - 1 - - - | 0 - - - 1 - - 5,",
)


def melody(piece, lines):
    """The notes of all the phrases, an octave above the zither."""
    for phrase, line in enumerate(lines):
        for note in notes(line, 2 * piece.key, piece.step):
            yield note._replace(start=note.start + phrase * piece.phrase_seconds)


def flute_part(piece):
    for note in melody(piece, piece.flute):
        yield note.start, 0.33, flute(note.pitch, note.seconds)


def pipa_part(piece):
    """The pipa holds a long note by a roll of the fingers, which dies away."""
    strokes_a_step = 5
    for note in melody(piece, piece.pipa):
        yield note.start, 0.75, lute(note.pitch)
        held = round(note.seconds / piece.step) - 1
        if held >= 3:
            strokes = held * strokes_a_step
            for stroke in range(2, strokes):
                gain = 0.24 * (1 - 0.7 * stroke / strokes)
                yield note.start + stroke * piece.step / strokes_a_step, gain, lute(note.pitch)


def accompaniment(piece):
    for bar, root in enumerate(piece.roots.replace(" ", "")):
        start = bar * STEPS_IN_BAR * piece.step
        bass, *rest = notes(piece.figures[root], piece.key, piece.step)
        yield start, 0.55, zither(bass.pitch)
        yield from ((start + note.start, 0.34, zither(note.pitch)) for note in rest)
        if bar % 2 == 0:
            yield start, 0.22, drum(piece.key / 4)
            yield from play(woodblock, piece.woodblock, 3 * piece.key, piece.step, 0.12, start)
        if bar % BARS_IN_PHRASE == 0:
            yield start, 0.07, bell(6 * piece.key)


def by_hand(events):
    """No player is exactly on time or equally strong twice."""
    chance = random.Random(8)
    for start, gain, sound in events:
        yield start + chance.uniform(0.02, 0.035), gain * chance.uniform(0.85, 1.1), sound


def record(target, piece):
    band = mix(by_hand([*flute_part(piece), *pipa_part(piece), *accompaniment(piece)]))
    # The dip in the middle of the spectrum is where the voices are understood.
    hall = process(band, "highpass 55 equalizer 2500 0.8q -3 " + room(2.5, 70, -5))
    write_mp3(target, loop(hall, len(piece.flute) * piece.phrase_seconds), LOUDNESS)


def outputs():
    yield "GameXZDD/sound/homeMusic.mp3", Call(record, HOME)
    for game in ("GameBrelMJ", "GameXZDD"):
        yield f"{game}/sound/csmj.mp3", Call(record, TABLE)
