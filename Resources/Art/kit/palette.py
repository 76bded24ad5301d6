"""The game's colours: jade and red lacquer trimmed with gold, and ink on warm paper."""

from typing import NamedTuple

from Art.kit.svg import linear


class Tone(NamedTuple):
    """One material from its highlight to its outline."""

    light: str
    base: str
    dark: str
    edge: str

    def gradient(self):
        return linear(self.light, (0.5, self.base), self.dark)


JADE = Tone("#5fd6a0", "#1fa06e", "#0f7350", "#08402f")
RED = Tone("#f4785a", "#d23a2a", "#a01f1a", "#5c0f0e")
GOLD = Tone("#fff3b8", "#f3c95c", "#c98a2b", "#6b3d10")
AMBER = Tone("#ffd766", "#f7a325", "#dd7412", "#7a3a08")
BLUE = Tone("#74c4f2", "#2f8ad0", "#1b5fa6", "#0f3563")
GREY = Tone("#cfd2cf", "#a0a6a3", "#7b827f", "#454b49")
PINE = Tone("#1d6a5c", "#124d45", "#0a332f", "#041c1a")
WOOD = Tone("#8d4f2c", "#63301a", "#421d0f", "#230e07")
PAPER = Tone("#fffaea", "#f9edd0", "#ecd8ab", "#c4a26a")

INK = "#5a3418"
WHITE = "#ffffff"


def gilt():
    """Polished gold for rims and lines: it catches the light twice."""
    return linear(GOLD.light, (0.3, GOLD.base), (0.55, GOLD.dark), (0.8, GOLD.base), GOLD.dark,
                  start=(0.3, 0), end=(0.7, 1))
