"""What is carved into the 34 tiles. A face is drawn about the origin and fits FACE_SIZE."""

from Art.kit.svg import around, circle, ellipse, path, place, rect, stroke, text

FACE_SIZE = (100, 132)

RED = "#c51d1d"
GREEN = "#0b7a3c"
BLUE = "#16398c"
BLACK = "#1a1f33"
IVORY = "#fffdf3"

_PAINTS = {"r": RED, "g": GREEN, "b": BLUE}


def _grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


def _character(character, y, size, color, stretch=(1, 1)):
    # The renderer misplaces centred text that is stretched, so the character is set from its left edge.
    glyph = text(character, -size / 2, 0, size, text_anchor="start", fill=color, stroke=color,
                 stroke_width=size * 0.018)
    return place(0, y, glyph, scale=stretch)


def _characters(value):
    return (_character("一二三四伍六七八九"[value - 1], -34, 58, BLACK, (1.25, 0.98))
            + _character("萬", 27, 72, RED, (1.22, 0.98)))


# Dots

# value: (radius, centres, their paints)
_DOTS = {
    2: (25, _grid([0], [-29, 29]), "gb"),
    3: (20, [(-24, -39), (0, 0), (24, 39)], "brg"),
    4: (20, _grid([-22, 22], [-28, 28]), "bggb"),
    5: (18.5, [*_grid([-25, 25], [-36, 36]), (0, 0)], "bggbr"),
    6: (17, _grid([-20, 20], [-42, 7, 42]), "ggrrrr"),
    7: (14.5, [(-29, -47), (0, -35), (29, -23), *_grid([-18, 18], [15, 46])], "gggrrrr"),
    8: (15, _grid([-19, 19], [-46.5, -15.5, 15.5, 46.5]), "b" * 8),
    9: (14.8, _grid([-30.5, 0, 30.5], [-40, 0, 40]), "bbbrrrggg"),
}


def _dot(radius, color):
    """A coin with a flower in it."""
    return place(0, 0, circle(0, 0, 20, fill=color), circle(0, 0, 14, fill=IVORY),
                 around(6, circle(0, -7.2, 4.4, fill=color)), circle(0, 0, 7, fill=color), circle(0, 0, 3, fill=IVORY),
                 scale=radius / 20)


def _great_dot():
    return (around(18, circle(0, -38, 7, fill=GREEN)) + circle(0, 0, 39, fill=GREEN)
            + around(18, circle(0, -38, 2.4, fill=IVORY)) + circle(0, 0, 32, fill=IVORY)
            + around(12, path("M0-30.5Q9-24 3-16H-3Q-9-24 0-30.5Z", fill=BLUE))
            + circle(0, 0, 18, fill=IVORY) + _dot(16, RED))


def _dots(value):
    if value == 1:
        return _great_dot()
    radius, centres, paints = _DOTS[value]
    return "".join(place(x, y, _dot(radius, _PAINTS[paint])) for (x, y), paint in zip(centres, paints))


# Bamboo

# value: (length, centres, their paints)
_BAMBOO = {
    2: (55, _grid([0], [-31, 31]), "gg"),
    3: (55, [(0, -31), (-25, 31), (25, 31)], "ggg"),
    4: (55, _grid([-22, 22], [-31, 31]), "gggg"),
    5: (55, [*_grid([-30, 30], [-31, 31]), (0, 0)], "ggggr"),
    6: (55, _grid([-30, 0, 30], [-31, 31]), "g" * 6),
    7: (38, [(0, -42), *_grid([-30, 0, 30], [0, 42])], "rgggggg"),
    9: (38, _grid([-30, 0, 30], [-42, 0, 42]), "grg" * 3),
}


def _cane(length, color):
    """Two joints of bamboo, swelling at the knots."""
    end = length / 2 - 3.5
    joint = (path(f"M-9 0Q-3.5 {end / 2}-9 {end}H9Q3.5 {end / 2} 9 0Z", fill=color)
             + rect(-10, end - 3, 20, 6.5, 3.2, fill=color) + stroke(f"M0 5.5V{end - 4}", IVORY, 2.6))
    return around(2, joint) + rect(-10, -3, 20, 6, 3, fill=color)


def _eight_canes():
    """A W above an M."""
    upright, leaning = (place(0, 0, _cane(length, GREEN), scale=(0.75, 1)) for length in (55, 46))
    quarter = place(39, 32, upright) + place(15, 32, leaning, rotate=30)
    return "".join(place(0, 0, quarter, scale=flip) for flip in _grid([1, -1], [1, -1]))


def _plume(length):
    """A tail feather that hangs from the origin and ends in an eye."""
    return (path(f"M0 0C2 {length * 0.4} 9 {length - 24} 9 {length - 11}Q8 {length - 2} 0 {length + 2}"
                 f"Q-8 {length - 2}-9 {length - 11}C-9 {length - 24}-2 {length * 0.4} 0 0Z",
                 fill=GREEN, stroke=IVORY, stroke_width=1.3)
            + stroke(f"M0 12V{length - 18}", IVORY, 1) + ellipse(0, length - 11, 5.4, 6.6, fill=IVORY)
            + ellipse(0, length - 11, 3.5, 4.6, fill=RED))


def _bird():
    """The peacock of the one of bamboo, perched on a cane."""
    tail = (place(8, -6, _plume(length), rotate=angle)
            for angle, length in ((-40, 52), (28, 62), (-22, 64), (11, 69), (-6, 70)))
    perch = place(-27, 17, _cane(40, GREEN), rotate=80, scale=(0.45, 1))
    legs = stroke("M-13 0-19 14M-23 15-19 14-15 14M-20-4-29 15M-33 17-29 15-26 15", RED, 2.2)
    body = path("M-29-47C-26-56-12-55-11-45C-10-39-15-34-12-30C4-33 18-18 22 2C6 8-18 6-27-8C-35-21-24-32-24-39"
                "C-25-42-28-42-29-43Z", fill=GREEN, stroke=IVORY, stroke_width=1.3)
    wing = (path("M-15-22C-4-36 20-38 42-46C42-38 37-33 32-31L39-30C37-23 31-20 26-19L31-16C22-4-10 2-15-22Z",
                 fill=BLUE, stroke=IVORY, stroke_width=1.6)
            + stroke("M32-31Q16-26 4-25M26-19Q14-16 3-18M-3-26Q3-18-2-11", IVORY, 1.4))
    head = (path("M-28-49-41-43-28-42Z", fill=RED) + circle(-21, -47, 2.9, fill=IVORY)
            + circle(-21.4, -47, 1.5, fill=BLACK)
            + "".join(stroke(f"M-17-53L{x} {y}", RED, 1.5) + circle(x, y, 2.7, fill=RED)
                      for x, y in ((-16, -62), (-8, -61), (-3, -55))))
    breast = stroke("M-26-22q3 4 6 0M-26-15q3 4 6 0M-22-8q3 4 6 0", IVORY, 1.3)
    return "".join((*tail, perch, legs, body, breast, wing, head))


def _bamboo(value):
    if value == 1:
        return _bird()
    if value == 8:
        return _eight_canes()
    length, centres, paints = _BAMBOO[value]
    return "".join(place(x, y, _cane(length, _PAINTS[paint])) for (x, y), paint in zip(centres, paints))


# Winds and dragons

_HONOURS = (("東", BLACK), ("南", BLACK), ("西", BLACK), ("北", BLACK), ("中", RED), ("發", GREEN))


def _white_dragon():
    return (rect(-35, -50, 70, 100, 5, fill="none", stroke=BLUE, stroke_width=7)
            + path("M-14-39H14L25-28V28L14 39H-14L-25 28V-28Z", fill="none", stroke=BLUE, stroke_width=3.5))


def _honours(value):
    if value > len(_HONOURS):
        return _white_dragon()
    character, color = _HONOURS[value - 1]
    return _character(character, -1, 94, color, (1, 1.14))


def faces():
    """Every face by the two digits that name its image: the suit from 1, then the value."""
    suits = ((_dots, 9), (_characters, 9), (_bamboo, 9), (_honours, 7))
    return {f"{suit}{value}": draw(value)
            for suit, (draw, count) in enumerate(suits, 1) for value in range(1, count + 1)}
