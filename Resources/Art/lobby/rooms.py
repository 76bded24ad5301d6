"""The choices of the panel that creates a room, and the keys of the one that joins one."""

from Art.kit.palette import AMBER, BLUE, GOLD, JADE, PAPER, RED, WHITE
from Art.kit.svg import circle, group, image, linear, place, rect, shadow, stroke

CHOICE_SIZE = (300, 116)
KEY_SIZE = (196, 78)


def plate(width, height, face, edge):
    """Raised from the paper by its darker lower edge."""
    return group(rect(3, 6, width - 6, height - 10, 14, fill=edge, filter=shadow(1.5, 1, "#5a341850")),
                 rect(3, 2, width - 6, height - 11, 14, fill=face, stroke=edge, stroke_width=1.5),
                 rect(6, 5, width - 12, height - 17, 11, fill="none", stroke=WHITE, stroke_opacity=0.55))


def choice(chosen):
    width, height = CHOICE_SIZE
    if chosen:
        ground = plate(width, height, linear("#fff6cf", AMBER.light), AMBER.dark)
        mark = circle(0, 0, 17, fill=JADE.gradient(), stroke=JADE.edge) + stroke("M-8 0-2 7 9-7", WHITE, 4)
    else:
        ground = plate(width, height, linear(WHITE, PAPER.base), PAPER.edge)
        mark = circle(0, 0, 16, fill=linear(PAPER.dark, (0.4, PAPER.light)), stroke=GOLD.dark, stroke_width=2)
    return image(width, height, ground, place(40, height / 2 - 3, mark))


def outputs():
    yield "Room/ChoiceOff.png", choice(False)
    yield "Room/ChoiceOn.png", choice(True)
    yield "Room/Key.png", image(*KEY_SIZE, plate(*KEY_SIZE, linear(WHITE, PAPER.base), PAPER.edge))
    for name, tone in (("Reset", BLUE), ("Delete", RED)):
        yield f"Room/Key{name}.png", image(*KEY_SIZE, plate(*KEY_SIZE, tone.gradient(), tone.dark))
