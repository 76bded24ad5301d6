"""The 48 emoticons of both tables' chat: forty faces put together from features, and eight things.

Everything is drawn around the origin, within 48 of it.
"""

from Art.kit.ornaments import blossom, sparkle
from Art.kit.palette import AMBER, BLUE, GOLD, GREY, JADE, PAPER, RED, WHITE, Tone
from Art.kit.svg import (PLAIN_FONT, around, circle, clip, ellipse, group, image, linear, path, place, polar, polygon,
                         radial, rect, shadow, stroke, text)

SIZE = 96
HEAD = 39

YELLOW = Tone("#fff6a8", "#ffd23c", "#f59e1b", "#b8650c")
FLUSHED = Tone("#ffb58a", "#f76a3e", "#d2321f", "#8a1a10")
QUEASY = Tone("#e6f7a6", "#a9d651", "#63a52f", "#3c6d1a")
FROZEN = Tone("#e2f6ff", "#8fd0f7", "#4a98dc", "#24609f")
PURPLE = Tone("#e3b8ff", "#ad6be6", "#7a3cc0", "#47207a")
WATER = Tone("#e4f7ff", "#7fd0fa", "#3ba2ea", "#1f73bd")
GAUZE = Tone(WHITE, WATER.light, FROZEN.base, FROZEN.dark)
ROSE = Tone("#ff9aa0", "#f4364c", "#c8142f", "#8c0c20")
IRON = Tone("#8a93a3", "#3a404d", "#191c24", "#0b0d12")

LINE = "#5b2c0c"
THROAT = "#6d1d12"
TONGUE = "#f56b72"


def painted(tone, line=1.5):
    """The style of a shaded, outlined shape."""
    return {"fill": tone.gradient(), "stroke": tone.edge, "stroke_width": line, "stroke_linejoin": "round"}


def mirrored(part):
    return place(0, 0, part, scale=(-1, 1))


def both(part):
    return part + mirrored(part)


def ball(radius, tone):
    return (circle(0, 0, radius, fill=radial(tone.light, (0.5, tone.base), tone.dark, centre=(0.42, 0.3), radius=0.75),
                   stroke=tone.edge, stroke_width=1.6)
            + ellipse(0, -0.62 * radius, 0.56 * radius, 0.3 * radius, fill=linear("#ffffff90", "#ffffff00")))


def heart(x, y, scale=1, rotate=0):
    return place(x, y, path("M0 10C-17-1-9-15 0-6C9-15 17-1 0 10Z", **painted(ROSE, 1)),
                 ellipse(-5, -4, 2.2, 1.5, fill="#ffffffb0"), scale=scale, rotate=rotate)


def drop(x, y, scale=1, rotate=0):
    return place(x, y, path("M0-11C3-5 7-1 7 4A7 7 0 0 1-7 4C-7-1-3-5 0-11Z", **painted(WATER, 1.1)),
                 ellipse(-2.6, 3, 1.4, 2.4, fill="#ffffffd0"), scale=scale, rotate=rotate)


def star(radius, tone):
    return polygon([polar(radius * (0.5 if point % 2 else 1), 36 * point) for point in range(10)], **painted(tone, 1.1))


def sign(words, x, y, size, tone, rotate=0):
    """Letters with a white edge, which show on any ground."""
    return place(x, y, text(words, 0, 0, size, PLAIN_FONT, fill=WHITE, stroke=WHITE, stroke_width=4.5),
                 text(words, 0, 0, size, PLAIN_FONT, fill=tone.dark, stroke=tone.dark, stroke_width=1.2), rotate=rotate)


# Eyes and brows, drawn as the one on the right, around its middle.

def eyeball(look_x=0, look_y=0, pupil=4):
    return (ellipse(0, 0, 9, 10, fill=WHITE, stroke=LINE, stroke_width=1.4) + circle(look_x, look_y, pupil, fill=LINE)
            + circle(look_x - pupil / 3, look_y - pupil / 3, pupil / 3, fill=WHITE))


DOT = ellipse(0, 0, 4.2, 6.2, fill=LINE) + circle(-1, -2.6, 1.5, fill=WHITE)
HAPPY = stroke("M-7 3Q0-8 7 3", LINE, 3.4)
SHUT = stroke("M-7 0Q0 7 7 0", LINE, 3.2)
SQUEEZED = stroke("M6-6L-6 0L6 5", LINE, 3.4)
SLIT = stroke("M-7 1H7", LINE, 3.2)
CROSSED = stroke("M-5-5L5 5M5-5L-5 5", LINE, 3.4)
SPIRAL = stroke("M0 0A2 2 0 0 1 4 0A4.2 4.2 0 0 1-4.4 0A6.4 6.4 0 0 1 8.4 0A8.5 8.5 0 0 1-4 7.5", LINE, 2.2)
SIDELONG = (path("M-9-2H9A9 8 0 0 1-9-2Z", fill=WHITE, stroke=LINE, stroke_width=1.2)
            + path("M0-2H8A4 5 0 0 1 0-2Z", fill=LINE) + stroke("M-9-2H9", LINE, 2.6))
PLEADING = eyeball(0, 0, 7.4) + circle(3, 3.5, 1.4, fill=WHITE)

RAISED = stroke("M-6-15Q1-20 8-14", LINE, 2.6)
WORRIED = stroke("M-6-17Q0-11 9-11", LINE, 2.6)
SCOWLING = stroke("M-9-5L8-13", LINE, 4)


def eyes(left, right=None):
    """Two eyes, by default alike. The left one is not mirrored, so that both look the same way."""
    return place(-14, -6, left) + place(14, -6, right or left)


def pair(part):
    """Eyes or brows that mirror each other."""
    return both(place(14, -6, part))


# Mouths

def open_mouth(outline, *inside):
    return (path(outline, fill=THROAT) + group(*inside, clip_path=clip(path(outline)))
            + stroke(outline, LINE, 1.8))


def teeth(outline, gaps):
    return open_mouth(outline, rect(-30, 0, 60, 36, fill=WHITE), stroke(gaps, "#b9a48e", 1.2))


SMILE = stroke("M-17 12Q0 29 17 12", LINE, 3.2)
SMALL_SMILE = stroke("M-9 17Q0 24 9 17", LINE, 3)
SMIRK = stroke("M-9 20Q7 24 17 12", LINE, 3.2)
STRAIGHT = stroke("M-12 19H12", LINE, 3.2)
SLANTED = stroke("M-10 22L11 17", LINE, 3.2)
FROWN = stroke("M-13 24Q0 12 13 24", LINE, 3.2)
WOBBLY = stroke("M-15 20q3.75-6 7.5 0t7.5 0t7.5 0t7.5 0", LINE, 2.8)
PUCKERED = stroke("M0 11q12 3 2 7q10 4-2 7", LINE, 3)
ROUND = ellipse(0, 20, 5, 6, fill=THROAT, stroke=LINE, stroke_width=1.6)
LAUGH = open_mouth("M-22 7Q0 11 22 7C21 37-21 37-22 7Z", rect(-22, 4, 44, 10.5, fill=WHITE),
                   ellipse(0, 30, 12, 8, fill=TONGUE))
GAPE = open_mouth("M0 8C13 8 13 33 0 33S-13 8 0 8Z", ellipse(0, 33, 8, 7, fill=TONGUE))
WAIL = open_mouth("M-14 28C-16 4 16 4 14 28Q0 24-14 28Z", rect(-14, 8, 28, 6.5, fill=WHITE),
                  ellipse(0, 28, 8, 6, fill=TONGUE))
GRIN = teeth("M-24 7Q0 12 24 7C21 35-21 35-24 7Z", "M-24 15Q0 22 24 15M-12 8V30M0 8V30M12 8V30")
GRIT = teeth("M-13 12H13A7 7 0 0 1 13 26H-13A7 7 0 0 1-13 12Z", "M-20 19H20M-10 12V26M0 12V26M10 12V26")
CHEEKY = (path("M-8 18V26A9 9 0 0 0 10 26V18Z", fill=TONGUE, stroke=ROSE.dark, stroke_width=1.3)
          + stroke("M1 20V28", ROSE.dark, 1.2) + stroke("M-18 12Q0 25 18 12", LINE, 3.2))

# What a face wears, or has about it.

BLUSH = both(ellipse(25, 8, 11, 8, fill=radial("#ff5d5dc0", "#ff5d5d00")))
GLOOM = circle(0, 0, HEAD - 1, fill=linear("#4f74e0d0", (0.5, "#4f74e000")))
STREAMS = both(path("M9-2Q15 1 21-2L26 31Q21 37 15 37Z", **painted(WATER, 1)))
SUNGLASSES = (both(path("M3-14H33Q33 5 18 5Q4 5 3-14Z", **painted(IRON)) + stroke("M0-12H38", IRON.edge, 3.4))
              + stroke("M-26-3L-20-10M10-3L16-10", "#ffffff90", 2.2))
SPECTACLES = both(circle(15, -6, 12, fill="#ffffff60", stroke=IRON.base, stroke_width=2.8)
                  + stroke("M0-8H3M27-8L37-11", IRON.base, 2.6))
FACE_MASK = (both(stroke("M20 8L37 0M20 26L29 25", WHITE, 2.2))
             + path("M-22 6Q0 0 22 6V26Q0 40-22 26Z", **painted(GAUZE, 1.2))
             + stroke("M-15 13H15M-15 20Q0 23 15 20", FROZEN.base, 1.4))
ZIP = (stroke("M-17 19H17", LINE, 2.4) + stroke("".join(f"M{x} 15V23" for x in range(-14, 15, 7)), GREY.dark, 2.8)
       + place(20, 19, rect(-3.5, -2, 7, 15, 3, **painted(GREY, 1.2)), rotate=-20))
HALO = "".join(ellipse(0, -36, 24, 6.5, fill="none", stroke=color, stroke_width=width)
               for color, width in ((WATER.dark, 5.5), (WATER.light, 3)))
HORNS = both(path("M17-33Q30-35 34-45Q42-30 31-21Q22-24 17-33Z", **painted(PURPLE)))
VEIN = place(27, -28, around(4, stroke("M3-10Q3-3 10-3", WHITE, 6)),
             around(4, stroke("M3-10Q3-3 10-3", ROSE.dark, 3.2)), rotate=15)
HEADBAND = (path("M-29-29Q0-35 29-29L37-16Q0-23-37-16Z", **painted(RED, 1.2))
            + path("M35-21L45-30L44-20L46-9Z", **painted(RED, 1.2))
            + text("必胜", 0, -26, 12, PLAIN_FONT, fill=WHITE))
PARTY_HAT = place(-18, -28, path("M-14 2L0-19L14 2Q0 8-14 2Z", **painted(BLUE, 1.2)),
                  stroke("M-8-4L6-8M-7 3L10-2", GOLD.light, 2.2), circle(0, -18, 3, **painted(ROSE, 1)), rotate=-32)
CONFETTI = "".join(place(x, y, rect(-3, -1.7, 6, 3.4, 1, fill=tone.base), rotate=9 * x)
                   for x, y, tone in ((16, -41, ROSE), (32, -36, JADE), (42, -22, PURPLE), (-41, 22, ROSE),
                                      (39, 31, BLUE), (-32, 37, JADE)))
COIN = (circle(0, 0, 10, **painted(AMBER)) + rect(-3.2, -3.2, 6.4, 6.4, fill=AMBER.edge)
        + circle(0, 0, 7.4, fill="none", stroke=GOLD.light, stroke_width=1))
QUAVER = path("M2-2V-21Q13-17 11-7Q9-13 5-13V2A6.5 5 0 1 1 2-2Z", **painted(BLUE, 1.2))


def face(*features, skin=YELLOW, tilt=0):
    return place(0, 0, ball(HEAD, skin), *features, rotate=tilt)


def faces():
    return (
        face(BLUSH, eyes(DOT), SMILE),
        face(eyes(HAPPY), GRIN),
        face(pair(SQUEEZED), LAUGH, tilt=-10),
        face(eyes(HAPPY), pair(WORRIED), LAUGH, both(drop(35, 6, 1.05, -40))),
        face(BLUSH, BLUSH, eyes(SHUT), SMALL_SMILE, tilt=10),
        face(eyes(DOT + RAISED, mirrored(HAPPY)), SMIRK, place(36, -24, sparkle(10, WHITE))),
        face(eyes(eyeball(1, 0), SQUEEZED), CHEEKY, tilt=8),
        face(LAUGH, both(heart(15, -9, 1.15, 10))),
        face(BLUSH, eyes(DOT, HAPPY), PUCKERED, heart(31, 19, 1.1, 15)),
        face(SUNGLASSES, SMIRK),
        face(pair(star(12, ROSE)), LAUGH),
        face(eyes(COIN), CHEEKY),
        face(BLUSH, eyes(SIDELONG, SIDELONG + RAISED), SMIRK),
        face(BLUSH, eyes(HAPPY), SMILE, HALO),
        face(HORNS, eyes(DOT), pair(SCOWLING), GRIN, skin=PURPLE),
        face(BLUSH, eyes(HAPPY), LAUGH, PARTY_HAT, CONFETTI),
        face(eyes(eyeball(3, -4), eyeball(3, -4) + RAISED), SLANTED, tilt=-8) + sign("?", 35, -29, 28, BLUE, 14),
        face(eyes(eyeball(pupil=3)), pair(RAISED), ROUND, sign("!", 37, -29, 28, RED, 14)),
        face(GLOOM, eyes(eyeball(pupil=1.8)), pair(WORRIED), GAPE),
        face(eyes(SLIT), STRAIGHT, drop(30, -19, 1.3)),
        face(eyes(eyeball(0, -5.5)), STRAIGHT),
        face(eyes(SIDELONG), FROWN),
        face(BLUSH, eyes(DOT), pair(WORRIED), GRIT, drop(33, -21)),
        face(BLUSH, eyes(PLEADING), pair(WORRIED), place(0, 8, FROWN, scale=0.65)),
        face(eyes(DOT), pair(WORRIED), FROWN, drop(-21, 12, 0.9)),
        face(STREAMS, eyes(SHUT), pair(WORRIED), place(0, 3, WAIL, scale=0.85)),
        face(GLOOM, eyes(SHUT), pair(WORRIED), WOBBLY, tilt=-10),
        face(eyes(DOT), pair(SCOWLING), FROWN),
        face(eyes(eyeball(0, 1, 3)), pair(SCOWLING), GRIT, VEIN, skin=FLUSHED),
        face(pair(SQUEEZED), WAIL, both(drop(35, -29, 0.8, -130))),
        face(pair(SPIRAL), WOBBLY, place(-33, -31, star(9, AMBER)), place(35, -29, star(7, AMBER)), tilt=8),
        face(eyes(CROSSED), GAPE),
        face(eyes(SHUT), ROUND, tilt=12) + sign("z", 22, -27, 17, BLUE) + sign("Z", 36, -34, 21, BLUE),
        face(pair(SQUEEZED), WOBBLY, skin=QUEASY),
        face(eyes(eyeball(pupil=3)), pair(WORRIED), GRIT, place(-33, -29, sparkle(11, WHITE)),
             place(35, 27, sparkle(9, WHITE)), skin=FROZEN),
        face(eyes(SHUT), pair(WORRIED), FACE_MASK),
        face(eyes(DOT), ZIP),
        face(eyes(DOT), SPECTACLES, place(0, 7, GRIN, scale=0.65)),
        face(place(0, 4, eyes(DOT), pair(SCOWLING)), SMALL_SMILE, HEADBAND),
        face(eyes(SHUT), pair(RAISED), PUCKERED, tilt=-8) + place(31, 20, QUAVER, rotate=10),
    )


def tea():
    china = Tone(WHITE, "#eef4f8", "#bccddb", BLUE.edge)
    steam = "".join(stroke(f"M{x}-18q-6-6 0-12t0-12", "#c9d6dc", 3.4) for x in (-14, 0, 14))
    return (ellipse(0, 32, 41, 9, **painted(china)) + path("M-33-6C-33 18-22 27-13 30V33H13V30C22 27 33 18 33-6Z",
                                                           **painted(china))
            + ellipse(0, -6, 33, 9, **painted(china)) + ellipse(0, -4.5, 27, 6, fill=linear("#7d9b2e", "#c3cf62"))
            + place(0, 16, blossom(BLUE.base, BLUE.edge), scale=0.8) + both(stroke("M12 17q6 2 12-7", BLUE.base, 2))
            + steam)


def rose():
    leaf = path("M0 0Q8-17 26-14Q20 3 0 0Z", **painted(JADE, 1.2)) + stroke("M2-1L18-10", JADE.edge, 1)
    bloom = (ellipse(0, -33, 16, 8, **painted(ROSE)) + stroke("M-8-33q7-6 14-1q-3 4-9 2", ROSE.edge, 1.4)
             + path("M21-33C26-10 14 2 0 2S-14-20 21-33Z", **painted(ROSE))
             + path("M-21-33C-26-10-14 2 0 2Q9 2 13-3C10-20-6-27-21-33Z", **painted(ROSE)))
    return place(0, 0, stroke("M0 0Q-3 22 1 44", JADE.dark, 4.5), place(0, 30, leaf), mirrored(place(1, 22, leaf)),
                 bloom, rotate=18)


def bomb():
    return (stroke("M16-20Q22-38 32-31", PAPER.edge, 3.6)
            + place(14, -17, rect(-9, -7, 18, 14, 2, **painted(GREY)), rotate=36) + place(-6, 10, ball(32, IRON))
            + place(34, -32, star(12, FLUSHED), star(6.5, YELLOW), rotate=15))


def red_envelope():
    return place(0, 0, rect(-28, -39, 56, 78, 6, **painted(RED)),
                 path("M-28-33Q-28-39-22-39H22Q28-39 28-33V-22Q0-4-28-22Z", **painted(RED)),
                 place(0, -14, COIN, scale=0.9),
                 text("福", 0, 16, 32, fill=GOLD.light, stroke=GOLD.base, stroke_width=0.8), rotate=10)


def ingot():
    return (ellipse(0, -3, 36, 11, fill=AMBER.dark, stroke=AMBER.edge, stroke_width=1.5)
            + place(0, -5, ball(20, YELLOW))
            + path("M-44-14Q-26 6 0 6T44-14C42 12 32 30 0 30S-42 12-44-14Z", **painted(AMBER))
            + stroke("M-33 3Q-18 13 0 13", GOLD.light, 2.6) + place(28, -27, sparkle(11)) + place(-29, -27, sparkle(7)))


def fortune_tile():
    return place(0, 0, rect(-24, -35, 56, 74, 8, **painted(JADE)), rect(-30, -39, 56, 74, 8, **painted(PAPER)),
                 text("發", -2, -2, 46, fill=JADE.dark, stroke=JADE.dark, stroke_width=1.2), rotate=-10)


def dice():
    def die(*pips):
        return (rect(-22, -20, 46, 47, 10, fill=PAPER.edge, stroke=GOLD.edge, stroke_width=1.5)
                + rect(-23, -23, 46, 46, 10, **painted(PAPER._replace(light=WHITE, edge=GOLD.edge))) + "".join(pips))

    five = die(around(4, circle(11, 11, 4.4, fill=BLUE.dark)), circle(0, 0, 4.4, fill=BLUE.dark))
    return place(16, -16, five, rotate=16) + place(-15, 13, die(circle(0, 0, 10, **painted(RED, 1))), rotate=-14)


def things():
    return (tea(), rose(), bomb(), red_envelope(), heart(0, 1, 3.7), ingot(), fortune_tile(), dice())


def outputs():
    for number, drawing in enumerate(faces() + things()):
        picture = image(SIZE, SIZE, place(SIZE / 2, SIZE / 2, drawing, filter=shadow(1.5, 1.2, "#00000060")))
        for game in ("GameBrelMJ", "GameXZDD"):
            yield f"{game}/Talk/EE{number}.png", picture
