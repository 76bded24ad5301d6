"""The sounds of tiles and dice, the flourishes that go with calls, and the jingles that end a hand."""

import random

from recipes import Call
from Sound.instruments import bell, clack, drum, gong, lute, woodblock, zither
from Sound.score import D, play
from Sound.studio import fade_out, mix, process, room, write_mp3


def tile(start=0.0, gain=1.0, pitch=2100):
    """A tile put down on the cloth: a knock, the table's thud, and the far edge landing."""
    return [(start, gain, clack(pitch)), (start, 0.45 * gain, woodblock(pitch / 9)),
            (start + 0.022, 0.3 * gain, clack(pitch * 1.2))]


def meld(count):
    """Tiles laid open one after another."""
    return [event for index in range(count) for event in tile(0.055 * index, 0.8, 1900 + 170 * index)]


def deal():
    """Four rounds of tiles taken from the wall, four at a time."""
    chance = random.Random(4)
    return [event for turn in range(4) for index in range(4)
            for event in tile(0.26 * turn + 0.036 * index + chance.uniform(0, 0.012), chance.uniform(0.5, 1),
                              chance.uniform(1700, 2600))]


def dice():
    """Two dice are shaken, then thrown, and bounce ever faster until they lie still."""
    chance = random.Random(6)
    events = [(0.13 * shake + chance.uniform(0, 0.07), chance.uniform(0.25, 0.6), clack(chance.uniform(2600, 3600)))
              for shake in range(4) for _ in range(5)]
    for time, pitch in ((0.62, 2500), (0.67, 3000)):
        for bounce in range(8):
            events.append((time, 0.78 ** bounce, clack(pitch * chance.uniform(0.93, 1.07))))
            time += 0.14 * 0.72 ** bounce
    return events


def click():
    return [(0, 1, woodblock(1150)), (0, 0.2, clack(2800))]


def warning():
    return play(bell, "5' 5'", D, 0.16) + play(woodblock, "5' 5'", D, 0.16, 0.6)


def chow():
    return meld(3) + play(lute, "1 2 3", 2 * D, 0.055, 0.4)


def pung():
    return meld(3) + play(lute, "5 5 1'", D, 0.055, 0.4) + [(0.11, 0.7, drum(130))]


def kong():
    return meld(4) + play(lute, "1 5 1' 5'", D, 0.055, 0.4) + [(0, 0.6, drum(130)), (0.165, 0.9, drum(98))]


def win_on_discard():
    return [(0, 1, drum(87)), (0.01, 0.7, gong(D * 3 / 4))] + play(lute, "6' 5' 3' 2' 6", D, 0.05, 0.3)


def self_drawn_win():
    return play(zither, "1 2 3 5 6 1' 2' 3' 5'", D, 0.04, 0.4) + play(bell, "1'' 5''", D, 0.1, 0.45, start=0.36)


def great_win():
    return self_drawn_win() + play(drum, "1 1 1 - 5,", D / 2, 0.09, 0.7) + [(0.36, 0.8, gong(D / 2))]


def drawn_hand():
    return play(zither, "6 5 3 - 2", D, 0.16) + [(0.64, 0.4, gong(D / 2))]


def win():
    step = 0.11
    return (play(lute, "5 6 1' 2' 3' - 2' 3' 5' - 6' - 1''", D, step)
            + play(zither, "1, - 5, - 1 - 3 - 5, - 2 - 1", D, step, 0.7)
            + play(drum, "1 - - - 1 - - - 1 - 1 - 5,", D / 2, step, 0.6)
            + play(bell, "1'' 3'' 5''", D, step / 2, 0.4, start=12 * step))


def lose():
    return play(zither, "3' 2' 1' - 6 5 3 - 6,", D, 0.17) + play(zither, "6, - - - 2, - - - 6,,", D, 0.17, 0.6)


# The events and the loudness of each file. Those that sound together with a voice stay below it.
EFFECTS = {
    "Audio_Button_Click.mp3": (click, -26),
    "EX_chi.mp3": (chow, -23),
    "EX_peng.mp3": (pung, -23),
    "EX_gang.mp3": (kong, -22),
    "EX_fangpao.mp3": (win_on_discard, -21),
    "EX_zimo.mp3": (self_drawn_win, -22),
    "EX_dahu.mp3": (great_win, -20),
    "EX_liuju.mp3": (drawn_hand, -21),
    "GameBrelMJ/sound/warning.mp3": (warning, -20),
    "public/sound/tile.mp3": (tile, -25),
    "public/sound/dice.mp3": (dice, -23),
    "public/sound/deal.mp3": (deal, -24),
    "public/sound/win.mp3": (win, -18),
    "public/sound/lose.mp3": (lose, -21),
}


def record(target, path):
    events, decibels = EFFECTS[path]
    write_mp3(target, fade_out(process(mix(events()), "highpass 50 " + room(0.2, 30, -6)), 0.15), decibels)


def outputs():
    for path in EFFECTS:
        yield path, Call(record, path)
