"""The speakers, and how a line of pinyin with tone numbers becomes a recording."""

import io
import re
import wave
from array import array
from typing import NamedTuple

from recipes import Call, run
from Sound.studio import fade_out, process, room, write_mp3

LOUDNESS = -16


class Speaker(NamedTuple):
    variant: str  # of espeak-ng's voice
    pitch: int  # 0 to 99
    chest: int  # the frequency that gives the voice its body
    regional: bool = False


STANDARD = {"man": Speaker("m3", 58, 160), "woman": Speaker("f5", 58, 280)}
REGIONAL = {"man": Speaker("m2", 50, 170, regional=True), "woman": Speaker("f4", 68, 280, regional=True)}

# Words a minute.
CALLING = 135
TALKING = 170

# The changes of pitch and pace that tell the recordings of one call apart.
TAKES = ((0, 0), (8, 14), (-6, -10), (13, -4), (-3, 20))

# Changsha speech has no retroflex consonants, says "fu" for "hu", and ends "-eng" and "-ing" in "n".
CHANGSHA_SOUNDS = ((r"\b([zcs])h", r"\1"), (r"\bhu(?=\d)", "fu"), (r"([ei])ng", r"\1n"), (r"\bn(?=[aeiou])", "l"))
# Its third tone falls and its fourth is high.
CHANGSHA_TONES = str.maketrans("34", "41")

# Takes the buzz and the hiss off the synthesiser, and evens out the syllables.
POLISH = ("highpass 80 equalizer 3200 1.2q -3 treble -4 6000 lowpass 8000 "
          "compand 0.004,0.08 6:-70,-70,-30,-26,-10,-16 0 -30 0.004")
TRIM = "silence 1 0.002 0.1% reverse silence 1 0.002 0.1% reverse"


def in_changsha_accent(pinyin):
    for sound, replacement in CHANGSHA_SOUNDS:
        pinyin = re.sub(sound, replacement, pinyin)
    return pinyin.translate(CHANGSHA_TONES)


def synthesise(pinyin, variant, pitch, pace):
    # Half the usual amplitude, since some variants clip at the full one.
    spoken = run("espeak-ng", "--stdout", "-v", f"cmn-latn-pinyin+{variant}", "-a", 50, "-p", pitch, "-s", pace, pinyin)
    with wave.open(io.BytesIO(spoken)) as file:
        return array("h", file.readframes(file.getnframes()))


def record(target, speaker, pinyin, pace, take):
    higher, faster = TAKES[take]
    words = in_changsha_accent(pinyin) if speaker.regional else pinyin
    dry = synthesise(words, speaker.variant, speaker.pitch + higher, pace + faster)
    voice = process(dry, f"{TRIM} equalizer {speaker.chest} 1q 2 {POLISH} {room(0.16, 22, -7)}")
    write_mp3(target, fade_out(voice, 0.1), LOUDNESS)


def call(speaker, pinyin, take=0):
    """The recipe of a word or two called across the table."""
    return Call(record, speaker, pinyin, CALLING, take)


def sentence(speaker, pinyin):
    return Call(record, speaker, pinyin, TALKING, 0)
