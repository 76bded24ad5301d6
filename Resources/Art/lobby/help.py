"""The pictures of the help pages: rows of tiles, and the two ways to play one."""

from Art.kit.palette import AMBER, GOLD, INK, JADE, PAPER, RED, WHITE
from Art.kit.svg import circle, group, image, linear, path, place, radial, rect, shadow, stroke
from Art.tiles.bodies import lying, standing
from Art.tiles.faces import faces

SUITS = {"d": "1", "c": "2", "b": "3", "h": "4"}
TILE_WIDTH, TILE_HEIGHT = 42, 62
GAP, SIGN_WIDTH = 10, 34

SIGNS = {"+": stroke("M-8 0H8M0-8V8", INK, 4), ">": stroke("M-11 0H10M2-8 10 0 2 8", JADE.dark, 4)}

# A word is a sign, or a suit (dots, characters, bamboo, honours) with its values. 0 is a back; "!" makes a word glow.
ROWS = {
    "Characters": "c123456789",
    "Dots": "d123456789",
    "Bamboo": "b123456789",
    "Honours": "h1234 h567",
    "Winning": "c123 d456 b789 h555 d99",
    "Chow": "c35 + !c4 > c345",
    "Pung": "d88 + !d8 > d888",
    "Kong": "b555 + !b5 > b5555",
    "RaisedKong": "h555 + !h5 > h5555",
    "TwoCardKong": "c9999 > !c00",
    "Plain": "c234 d456 d789 b222 h11",
    "OneSuitWithHonours": "b123 b456 b789 h111 h55",
    "AllPungs": "c222 d555 b888 h666 d99",
    "AllMelded": "c678 d222 b345 h777 c5 !c5",
    "OneSuit": "c123 c345 c678 c999 c55",
    "SevenPairs": "c11 c77 d33 d88 b22 b66 h55",
    "SevenPairsWithFourAlike": "c22 c88 !d5555 b33 b99 h66",
    "AllHonours": "h111 h333 h555 h666 h77",
    "OneSuitAllPungs": "d111 d333 d666 d888 d99",
    "DealtFourAlike": "c147 !d6666 b2389 h15",
    "DealtTwoTriplets": "!c333 d158 !b777 b9 h246",
    "DealtMissingSuit": "c12469 b23578 h157",
}


def tile_faces(word):
    drawn = faces()
    return [drawn.get(SUITS[word[0]] + value) for value in word[1:]]


def tile_row(words):
    parts, x = [], 6
    for word in words.split():
        if word in SIGNS:
            parts.append(place(x + (SIGN_WIDTH - GAP) / 2, TILE_HEIGHT / 2 + 2, SIGNS[word]))
            x += SIGN_WIDTH
            continue
        tiles = tile_faces(word.lstrip("!"))
        if word.startswith("!"):
            parts.append(rect(x - 3, 1, TILE_WIDTH * len(tiles) + 6, TILE_HEIGHT + 3, 8, fill=AMBER.base))
        for face in tiles:
            parts.append(place(x, 4, lying(TILE_WIDTH, TILE_HEIGHT, 9, face)))
            x += TILE_WIDTH
        x += GAP
    return image(x, TILE_HEIGHT + 6, *parts)


def finger():
    """A hand that points at the origin."""
    outline = ("M-8 6C-8-5 8-5 8 6V26C10 19 21 20 21 29C24 23 33 25 33 33C37 29 45 31 45 39V56Q45 70 37 78H2"
               "L-21 50C-28 40-16 33-8 46Z")
    return place(0, 0, group(path(outline, fill=linear("#ffe9d6", "#f6c69e"), stroke=INK, stroke_width=2,
                                  stroke_linejoin="round"), stroke("M8 26V38M21 29V39M33 33V41", INK, 1.6),
                             rect(-2, 76, 43, 14, 4, fill=RED.gradient(), stroke=RED.edge), filter=shadow(3, 3)),
                 rotate=-32, scale=0.85)


def gesture(lift, marks):
    """A hand of five on the felt. The middle tile is lifted that far; the marks are drawn about its centre."""
    width, height = 264, 220
    hand = [place(12 + index * 48, 134 - (lift if index == 2 else 0), standing(48, 72, 9, face))
            for index, face in enumerate(tile_faces("c23") + tile_faces("h4") + tile_faces("d55"))]
    return image(width, height,
                 rect(1, 1, width - 2, height - 2, 14, fill=radial(JADE.base, JADE.edge, radius=0.95),
                      stroke=GOLD.dark, stroke_width=2), *hand, place(132, 170 - lift, marks, place(10, 14, finger())))


def ripples(*radii):
    return "".join(circle(10, 14, radius, fill="none", stroke=AMBER.base, stroke_width=3, opacity=1.2 - radius / 36)
                   for radius in radii)


def arrow(top, length):
    return path(f"M0 {top}l20 22H8v{length}H-8v{-length}H-20Z", stroke_linejoin="round",
                fill=linear(WHITE, (0.3, GOLD.base), PAPER.base + "20"))


def outputs():
    for name, words in ROWS.items():
        yield f"Help/{name}.png", tile_row(words)
    yield "Help/Pick.png", gesture(26, ripples(14))
    yield "Help/TapAgain.png", gesture(26, ripples(14, 23) + arrow(-118, 46))
    yield "Help/Drag.png", gesture(112, arrow(42, 76))
