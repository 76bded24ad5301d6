"""Lucky things that the lobby's pictures share, each drawn about the origin."""

from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud, fret_frame
from Art.kit.palette import GOLD, RED, WHITE, gilt
from Art.kit.svg import around, circle, ellipse, group, linear, path, place, radial, rect, shadow, stroke
from Art.tiles.bodies import standing
from Art.tiles.faces import faces

_PIPS = {1: [(0, 0)], 5: [(0, 0), (-11, -11), (11, -11), (-11, 11), (11, 11)]}


def tile(name):
    """122 by 182."""
    return group(place(-61, -91, standing(122, 182, 20, faces()[name])), filter=shadow(5, 6))


def die(pips):
    """46 across; it shows 1 or 5."""
    radius, color = (9, RED.base) if pips == 1 else (4.4, "#1c3f8f")
    return group(rect(-23, -19, 46, 47, 10, fill="#c9c1a6"),
                 rect(-23, -23, 46, 46, 10, fill=linear(WHITE, "#efe9d2"), stroke="#b0aa92"),
                 *(circle(x, y, radius, fill=color) for x, y in _PIPS[pips]), filter=shadow(3, 3))


def ingot():
    """A boat of gold, 110 by 64."""
    edge = {"stroke": "#9a5a14", "stroke_width": 1.5, "stroke_linejoin": "round"}
    return group(
        ellipse(0, -10, 50, 13, fill=GOLD.dark, **edge),
        ellipse(0, -12, 25, 22, fill=radial(WHITE, (0.3, GOLD.light), (0.7, GOLD.base), GOLD.dark, centre=(0.38, 0.25),
                                            radius=0.8), **edge),
        path("M-56-20Q-30 4 0 4T56-20Q52 8 34 24Q0 36-34 24Q-52 8-56-20Z", fill=gilt(), **edge),
        stroke("M-46-6Q-24 11 0 11", "#fffbe0", 2.5, opacity=0.8), filter=shadow(2, 2))


def room_card():
    """The token that a room is paid with, 150 by 100."""
    return group(
        rect(-75, -50, 150, 100, 12, fill=gilt(), stroke=GOLD.edge, stroke_width=1.5),
        rect(-69, -44, 138, 88, 8, fill=radial(RED.light, (0.6, RED.base), RED.dark, radius=0.7), stroke=RED.edge),
        place(0, 0, fret_frame(-104, -62, 208, 124, GOLD.base), scale=0.6, opacity=0.8),
        lettering("房卡", 0, -1, 46, outline=RED.edge), filter=shadow(3, 3))


def cloud_bank():
    """Golden clouds for something to rest on, 400 wide."""
    return group(*(place(x, y, cloud(GOLD.gradient(), "#a86a1e"), scale=scale)
                   for x, y, scale in ((-112, -6, (-1.35, 1.35)), (112, -2, 1.35), (0, 4, 1.5))), filter=shadow(3, 4))


def rays(radius, color):
    beam = path(f"M0 0L{-radius * 0.09} {-radius}H{radius * 0.09}Z", fill=linear(color + "00", color))
    return around(18, beam)
