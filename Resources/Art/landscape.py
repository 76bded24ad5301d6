"""The river at dusk behind the login screen. Its middle stays calm, for the title and the buttons."""

import math
import random

from Art.kit.ornaments import blossom, cloud, lantern, sparkle
from Art.kit.palette import GOLD
from Art.kit.svg import circle, ellipse, group, image, linear, path, place, polygon, radial, rect, shadow, stroke
from Art.tiles.bodies import standing
from Art.tiles.faces import faces

WIDTH, HEIGHT = 1280, 720
HORIZON = 486
MOON = (930, 215)
SILHOUETTE = "#08222b"

# From far to near: (colour of the peaks, colour of the mist at their feet, [(x, height, half width)])
RANGES = (
    ("#6f949b", "#f1c9a0", [(90, 190, 70), (270, 170, 60), (400, 130, 55), (520, 80, 60), (650, 52, 70),
                            (770, 96, 50), (880, 150, 52), (1010, 180, 60), (1190, 200, 80)]),
    ("#356f7c", "#c9b79c", [(30, 230, 60), (190, 240, 58), (330, 140, 48), (440, 62, 50), (850, 56, 50),
                            (960, 118, 44), (1100, 235, 56), (1250, 190, 60)]),
    ("#123f4e", "#5d8888", [(-10, 200, 60), (105, 290, 56), (240, 120, 50), (340, 36, 50), (1030, 60, 50),
                            (1190, 180, 50), (1290, 300, 62)]),
)


def sky(chance):
    stars = (circle(chance.uniform(0, WIDTH), chance.uniform(0, 230), chance.uniform(0.5, 1.4), fill="#fff",
                    opacity=chance.uniform(0.2, 0.8)) for _ in range(90))
    clouds = (place(x, y, cloud(linear("#fff0cf", "#e9b98c"), "#c9925c"), scale=scale, opacity=opacity)
              for x, y, scale, opacity in ((1010, 272, 1.15, 0.92), (846, 176, (-0.7, 0.7), 0.7),
                                           (330, 262, (-0.9, 0.9), 0.4)))
    return group(
        rect(0, 0, WIDTH, HORIZON, fill=linear("#0a2540", (0.35, "#19536b"), (0.65, "#5f8f93"), (0.86, "#eab98a"),
                                               "#ffd9a0")),
        *stars,
        circle(*MOON, 260, fill=radial("#ffefc080", (0.4, "#ffe2a830"), "#ffe2a800")),
        circle(*MOON, 82, fill=radial("#fffdf0", (0.8, "#fff1c4"), "#ffe3a0", centre=(0.42, 0.4), radius=0.62)),
        *clouds)


def mountains(chance, color, mist, peaks):
    """Limestone towers: steep flanks, round crowns and a wooded, uneven edge."""
    phases = [chance.uniform(0, math.tau) for _ in range(4)]

    def ridge(x):
        height = max(tall * math.exp(-abs((x - centre) / spread) ** 2.5) + tall * 0.12 * math.exp(
            -((x - centre) / spread / 2.2) ** 2) for centre, tall, spread in peaks)
        roughness = sum(math.sin(x / period + phase) * period / 3.5 for period, phase in zip((17, 8, 3.7, 1.9), phases))
        return HORIZON - max(0, height * 0.9 + roughness * min(1, height / 60))

    outline = [(-4, HORIZON), *((x, ridge(x)) for x in range(-4, WIDTH + 6, 2)), (WIDTH + 4, HORIZON)]
    return polygon(outline, fill=linear(color, (0.45, color), mist))


def river(chance, scenery):
    def glint(x, spread):
        depth = chance.random() ** 1.4
        return ellipse(x + chance.gauss(0, spread * (0.5 + depth)), HORIZON + 6 + depth * 220,
                       chance.uniform(8, 34) * (0.6 + depth), 0.7 + depth, fill="#ffe9b8",
                       opacity=chance.uniform(0.1, 0.6) * (1 - depth * 0.6) * min(1, 60 / spread))

    water = (0, HORIZON, WIDTH, HEIGHT - HORIZON)
    return group(
        rect(*water, fill=linear("#f3cd9c", (0.25, "#6f9a98"), "#0d3746")),
        group(place(0, HORIZON * 1.7, scenery, scale=(1, -0.7)), opacity=0.7),
        rect(*water, fill=linear("#0a2c3a00", "#0a2c3ab0")),
        *(glint(MOON[0], 34) for _ in range(70)), *(glint(WIDTH / 2, 300) for _ in range(110)),
        ellipse(WIDTH / 2, HORIZON, 760, 26, fill=radial("#ffe6bfb0", "#ffe6bf00")))


def pavilion():
    """Two roofs over a lit room, standing on the origin."""
    roof = path("M-78-12Q-62 4-44 2H44Q62 4 78-12Q40-8 16-36H-16Q-40-8-78-12Z", fill=SILHOUETTE)
    return group(
        circle(0, -40, 110, fill=radial("#ffb45a70", "#ffb45a00")),
        rect(-42, -68, 84, 62, fill=radial("#ffe7a8", "#f08a3c", radius=0.7)), rect(-20, -112, 40, 16, fill="#ffc470"),
        *(rect(x - 3, -70, 6, 66, fill=SILHOUETTE) for x in (-44, -17, 17, 44)),
        stroke("M-54-24H54M-54-15H54M-44-59H44M-7-112V-96M7-112V-96M-20-112V-96M20-112V-96", SILHOUETTE, 3),
        *(rect(x - 1, -24, 2, 18, fill=SILHOUETTE) for x in range(-54, 55, 9)),
        place(0, -68, roof), place(0, -112, roof, scale=(0.68, 0.7)),
        path("M-12-136Q-2-142 0-162Q2-142 12-136Z", fill=SILHOUETTE), rect(-62, -7, 124, 12, fill=SILHOUETTE),
        path("M-230 10Q-150-10-70 2H70Q100 4 116 22Q150 24 176 44Q60 58-230 56Z", fill=SILHOUETTE))


def boat():
    return group(
        circle(-34, -20, 26, fill=radial("#ffc470c0", "#ffc47000")), circle(-34, -20, 3.5, fill="#ffe7a8"),
        path("M-58-12Q-20 0 60-10Q44 6 0 6T-58-12ZM-24-4Q-22-24 0-24T22-4ZM33-6 35-26H41L44-6ZM27-27 38-36 49-27Z",
             fill=SILHOUETTE),
        stroke("M30-40 58 14", SILHOUETTE, 1.5), ellipse(0, 11, 52, 3, fill=SILHOUETTE, opacity=0.35))


def plum_branch(chance):
    """A bough that reaches in from the top left corner."""
    boughs = (
        (15, [(-20, 40), (60, 66), (130, 58), (200, 88), (280, 78), (350, 98), (410, 88)]),
        (8, [(60, 66), (92, 118), (150, 146), (176, 190)]),
        (7, [(130, 58), (186, 26), (258, 22), (300, 4)]),
        (5, [(200, 88), (238, 124), (292, 140)]),
        (6, [(10, 50), (20, 120), (48, 168)]),
    )
    wood, flowers = [], []
    for thickness, joints in boughs:
        for index, ((x0, y0), (x1, y1)) in enumerate(zip(joints, joints[1:])):
            wood.append(stroke(f"M{x0} {y0}L{x1} {y1}", "#1d1416", thickness * (1 - index / len(joints))))
            for share in (0.3, 0.65, 1):
                x, y = x0 + (x1 - x0) * share + chance.uniform(-8, 8), y0 + (y1 - y0) * share + chance.uniform(-13, 13)
                flower = blossom(chance.choice(("#ffd9dc", "#ffb9c4", "#fff0ee"))) if chance.random() < 0.75 else \
                    circle(0, 0, 4.5, fill="#ef6a82")
                flowers.append(place(x, y, flower, scale=chance.uniform(0.65, 1.15), rotate=chance.uniform(0, 72)))
    petals = (place(chance.uniform(60, 460), chance.uniform(160, 420), ellipse(0, 0, 4.5, 2.6, fill="#ffc9d0"),
                    rotate=chance.uniform(0, 180), opacity=chance.uniform(0.4, 0.9)) for _ in range(14))
    return group(*wood, *flowers, filter=shadow(2, 2, "#00000060")) + "".join(petals)


def lucky_tiles():
    """A fan of three tiles among golden clouds, about the origin."""
    face = faces()
    fan = (group(place(x, y, place(-61, -91, standing(122, 182, 20, face[name])), rotate=angle), filter=shadow(5, 7))
           for name, x, y, angle in (("31", -104, 20, -20), ("45", 104, 20, 20), ("46", 0, -8, 0)))
    clouds = (place(x, y, cloud(GOLD.gradient(), "#a86a1e"), scale=scale)
              for x, y, scale in ((-122, 100, (-1.35, 1.35)), (120, 104, 1.35), (0, 108, 1.5)))
    return group(circle(0, 10, 250, fill=radial("#ffd98a70", "#ffd98a00")), *fan, group(*clouds, filter=shadow(3, 4)),
                 place(-66, -92, sparkle(20)), place(176, -44, sparkle(14)), place(-196, 10, sparkle(10)))


def landscape():
    """The scenery alone, which other screens may draw on too."""
    chance = random.Random(8)
    heavens = sky(chance)
    scenery = "".join(mountains(chance, *layer) for layer in RANGES)
    geese = (place(x, y, path("M-11-3Q-4-6 0 0Q4-7 12-5Q4-3 0 3Q-4-2-11-3Z", fill=SILHOUETTE), scale=scale, opacity=0.7)
             for x, y, scale in ((770, 318, 1), (800, 304, 0.85), (806, 330, 0.75), (832, 296, 0.65)))
    return group(heavens, scenery, river(chance, scenery), *geese, place(170, 530, pavilion()),
                 place(842, 524, boat(), scale=0.85), plum_branch(chance),
                 place(1106, 84, lantern(80), scale=0.72), place(1204, 128, lantern(100), scale=0.95),
                 rect(0, 0, WIDTH, HEIGHT, fill=radial((0.6, "#02101800"), "#02101880", radius=0.8)))


def outputs():
    yield "loginBg.png", image(WIDTH, HEIGHT, landscape(), place(1100, 606, lucky_tiles(), scale=0.78))
