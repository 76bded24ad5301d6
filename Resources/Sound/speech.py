"""The speakers, and how a line of pinyin with tone numbers becomes a recording."""

import functools
import io
import re
import wave
from array import array
from pathlib import Path
from typing import NamedTuple

from recipes import Call, run
from Sound.studio import fade_out, process, room, write_mp3

LOUDNESS = -16
LEVEL_TONE_HEIGHT = 0.57  # in the range of an espeak-ng voice


class Speaker(NamedTuple):
    low: int  # where a falling tone ends, in hertz
    high: int  # the level tone
    formants: int  # in percent of a man's
    breath: int
    regional: bool = False


STANDARD = {"man": Speaker(95, 152, 98, 0), "woman": Speaker(180, 285, 115, 2)}
REGIONAL = {"man": Speaker(86, 134, 94, 1, regional=True), "woman": Speaker(195, 305, 120, 1, regional=True)}

# Words a minute.
CALLING = 150
TALKING = 170

# The factors on pitch and pace that tell the recordings of one call apart.
TAKES = ((1, 1), (1.07, 1.1), (0.95, 0.94), (1.12, 1), (0.98, 1.15))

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


def voice_file(speaker, pitch):
    """An espeak-ng voice. The stock ones span three or four semitones, which makes a drone of Mandarin's tones."""
    ceiling = speaker.low + (speaker.high - speaker.low) / LEVEL_TONE_HEIGHT
    return "\n".join((
        "name speaker", "language cmn-latn-pinyin", "phonemes cmn", "dictionary cmn", "roughness 0", "flutter 3",
        f"pitch {round(speaker.low * pitch)} {round(ceiling * pitch)}",
        *(f"formant {number} {speaker.formants} 90 {speaker.formants + 15}" for number in range(1, 9)),
        "breath 0" + f" {speaker.breath}" * 6, ""))


@functools.cache
def installed_data():
    return Path(run("espeak-ng", "--version").decode().partition("Data at:")[2].strip())


def synthesise(folder, voice, pinyin, pace):
    """espeak-ng takes voices only from its data folder, so it is given one of its own inside `folder`."""
    data = folder / "espeak-ng-data"
    (data / "voices").mkdir(parents=True)
    (data / "voices" / "speaker").write_text(voice)
    for name in ("phondata", "phonindex", "phontab", "intonations", "cmn_dict"):
        (data / name).symlink_to(installed_data() / name)
    # At half the usual amplitude nothing clips.
    spoken = run("espeak-ng", f"--path={folder}", "--stdout", "-v", "speaker", "-a", 50, "-s", round(pace), pinyin)
    with wave.open(io.BytesIO(spoken)) as file:
        return array("h", file.readframes(file.getnframes()))


def record(target, speaker, pinyin, pace, take):
    higher, faster = TAKES[take]
    words = in_changsha_accent(pinyin) if speaker.regional else pinyin
    dry = synthesise(target.parent, voice_file(speaker, higher), words, pace * faster)
    voice = process(dry, f"{TRIM} equalizer {speaker.high} 1q 2 {POLISH} {room(0.16, 22, -7)}")
    write_mp3(target, fade_out(voice, 0.1), LOUDNESS)


def call(speaker, pinyin, take=0):
    """The recipe of a word or two called across the table."""
    return Call(record, speaker, pinyin, CALLING, take)


def sentence(speaker, pinyin):
    return Call(record, speaker, pinyin, TALKING, 0)
