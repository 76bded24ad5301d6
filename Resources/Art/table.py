"""The table of both games, and its dice."""

from Art.kit.ornaments import cloud, fret_frame
from Art.kit.palette import GOLD, WOOD
from Art.kit.svg import around, blur, circle, grain, group, image, linear, path, place, radial, rect, shadow
from Art.tiles.faces import BLUE, RED

# The middle of the four discard areas, which the local hand pushes above the middle of the screen.
CENTRE = (640, 333)

PIPS = {
    1: [(0, 0)],
    2: [(1, -1), (-1, 1)],
    3: [(1, -1), (0, 0), (-1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(x, y) for x in (-0.85, 0.85) for y in (-1.1, 0, 1.1)],
}


def medallion(color):
    """A ring of clouds and frets woven into the cloth."""
    def ring(radius, width):
        return circle(0, 0, radius, fill="none", stroke=color, stroke_width=width)

    fret = path("M-9-172V-186H7V-177H-2V-181M-9-172H10", fill="none", stroke=color, stroke_width=2)
    return (ring(194, 3) + around(56, fret) + ring(165, 2) + ring(104, 2)
            + around(6, place(0, -133, cloud("none", color), scale=0.85)))


def felt():
    cloth = (12, 10, 1256, 740, 30)
    return image(
        1280, 720,
        rect(0, 0, 1280, 720, fill=linear(WOOD.light, (0.03, WOOD.base), WOOD.dark)),
        rect(*cloth, fill=radial("#1c8672", (0.55, "#136a5d"), "#093d39", centre=(0.5, 0.44), radius=0.72)),
        rect(*cloth, filter=grain(0.85, 0.13)),
        place(*CENTRE, medallion("#032a26"), opacity=0.17),
        group(fret_frame(30, 28, 1220, 760, GOLD.base), opacity=0.14),
        rect(*cloth, fill="none", stroke="#00000090", stroke_width=9, filter=blur(4)),
        rect(*cloth, fill="none", stroke=GOLD.dark, stroke_width=2))


def die(number):
    """The one and the four are red, as on every Chinese die."""
    color = RED if number in (1, 4) else BLUE
    radius = {1: 11, 4: 6.2}.get(number, 5.2)
    pips = (circle(32 + x * 12, 29 + y * 12, radius, fill=color) for x, y in PIPS[number])
    return image(64, 68, rect(5, 6, 54, 56, 12, fill=linear("#e2dcc6", "#b9b39b"), filter=shadow(2, 1.6)),
                 rect(5.5, 3, 53, 52, 12, fill=radial("#ffffff", "#f1ebd6", centre=(0.4, 0.3), radius=0.8)),
                 group(*pips, filter=shadow(1, 0.2, "#ffffff")))


def outputs():
    yield "Table/Felt.png", felt()
    for number in PIPS:
        yield f"Table/Die{number}.png", die(number)
