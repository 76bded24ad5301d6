"""The host of the home screen: a panda in a red jacket, who holds up a winning tile."""

from Art.kit.ornaments import sparkle, waves
from Art.kit.palette import GOLD, JADE, RED, WHITE, gilt
from Art.kit.svg import circle, ellipse, group, image, linear, path, place, radial, rect, shadow, stroke
from Art.lobby.treasures import cloud_bank, die, ingot, tile

DARK_FUR = radial("#4b4b57", (0.6, "#2b2b33"), "#1b1b21", centre=(0.4, 0.3), radius=0.75)
LIGHT_FUR = radial(WHITE, (0.62, "#fffaf0"), "#ddd0b8", centre=(0.46, 0.38), radius=0.64)
SILK = radial(RED.light, (0.5, RED.base), RED.dark, centre=(0.42, 0.3), radius=0.8)
LINE = "#2b2326"


def mirrored(*parts):
    return group(*parts) + place(0, 0, *parts, scale=(-1, 1))


def eye(x):
    return place(x, 6, ellipse(0, 0, 13, 14.5, fill=WHITE), circle(-x / 26, 1, 10.5, fill=linear("#1b1210", "#7a4420")),
                 circle(-x / 26, 1, 6, fill="#120c0c"), circle(-4, -4, 4, fill=WHITE), circle(3.5, 5, 1.8, fill=WHITE))


def cap():
    return group(
        circle(0, -50, 10, fill=gilt(), stroke=GOLD.edge),
        path("M-58 0C-56-58 56-58 58 0Z", fill=SILK, stroke=RED.edge, stroke_width=2),
        stroke("M0-43V-4M-4-43Q-30-32-32-4M4-43Q30-32 32-4", GOLD.base, 1.5),
        path("M-62 8-60-8Q0-22 60-8L62 8Q0-6-62 8Z", fill=gilt(), stroke=GOLD.edge, stroke_linejoin="round"),
        ellipse(0, -8, 11, 9, fill=JADE.gradient(), stroke=GOLD.edge, stroke_width=2), filter=shadow(2, 2, "#00000050"))


def head():
    return group(
        mirrored(circle(80, -66, 34, fill=DARK_FUR), circle(79, -64, 17, fill="#5c5560")),
        path("M0-88C62-88 100-46 110 14C118 66 62 92 0 92S-118 66-110 14C-100-46-62-88 0-88Z", fill=LIGHT_FUR,
             stroke="#8d7f6c", stroke_width=1.5),
        mirrored(place(47, 8, ellipse(0, 0, 26, 33, fill=DARK_FUR), rotate=-28),
                 ellipse(76, 50, 22, 15, fill=radial("#ff8f88c0", "#ff8f8800")),
                 stroke("M30-36Q42-44 54-38", LINE, 4)),
        eye(-43), eye(43),
        path("M-21 53Q-9 58 0 50Q9 58 21 53Q16 80 0 80T-21 53Z", fill="#8c1f24", stroke=LINE, stroke_width=2),
        path("M-12 73Q0 61 12 73Q0 85-12 73Z", fill="#ff8c8c"),
        mirrored(stroke("M0 40V49Q12 61 27 49", LINE, 3)),
        path("M-14 30Q0 23 14 30Q13 41 0 44Q-13 41-14 30Z", fill=DARK_FUR), ellipse(-3, 30, 5, 2, fill="#ffffff90"),
        place(6, -76, cap(), rotate=4))


def jacket():
    outline = "M-66 62C-104 100-120 170-112 232Q0 270 112 232C120 170 104 100 66 62Z"
    knots = (place(0, y, stroke("M-22 0H22", GOLD.base, 4.5), mirrored(circle(25, 0, 5, fill=gilt())),
                   circle(0, 0, 6, fill=gilt(), stroke=GOLD.edge)) for y in (128, 158, 188))
    return group(path(outline, fill=SILK, stroke=RED.edge, stroke_width=2),
                 path(outline, fill=waves(GOLD.base, 36), opacity=0.3), stroke("M0 100V250", RED.edge, 2.5), *knots,
                 mirrored(path("M2 96Q40 96 66 70L72 86Q46 116 8 112Z", fill=gilt(), stroke=GOLD.edge)))


def arm():
    """From the shoulder at the origin straight down to the paw."""
    return group(ellipse(0, 96, 27, 30, fill=DARK_FUR),
                 path("M-28 0C-28-34 28-34 28 0L35 74H-35Z", fill=SILK, stroke=RED.edge, stroke_width=2),
                 rect(-38, 64, 76, 18, 8, fill=gilt(), stroke=GOLD.edge), filter=shadow(2, 3, "#00000050"))


def foot():
    toes = (circle(x, y, 6.5, fill="#e9b9a6") for x, y in ((-19, -15), (0, -25), (19, -15)))
    return group(ellipse(0, 0, 40, 45, fill=DARK_FUR), ellipse(0, 12, 20, 18, fill="#e9b9a6"), *toes)


def panda():
    """The middle of its head is the origin."""
    return group(
        place(82, 118, arm(), rotate=-122), jacket(),
        place(176, 2, tile("46"), scale=0.66, rotate=12), ellipse(160, 58, 21, 17, fill=DARK_FUR),
        place(-86, 112, arm(), rotate=-6), place(-60, 178, ingot(), scale=0.95, rotate=-8),
        place(-96, 246, foot(), rotate=-22), place(96, 246, foot(), rotate=22),
        place(0, 0, group(head(), filter=shadow(5, 5, "#00000060")), rotate=-5))


def outputs():
    yield "Home/Panda.png", image(500, 490, place(
        240, 146, panda(), place(-176, 250, tile("45"), scale=0.52, rotate=-16), place(178, 256, ingot(), rotate=10),
        place(0, 296, cloud_bank(), scale=(1.12, 1)), place(-128, 296, die(5), scale=0.8, rotate=-14),
        place(128, 304, die(1), scale=0.8, rotate=18), place(218, -50, sparkle(20)), place(-150, 120, sparkle(12))))
