"""What both tables show during a hand: the seats' marks, the turn dial, the action buttons and the calls."""

from Art.kit import controls
from Art.kit.icons import icon
from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud, sparkle
from Art.kit.palette import AMBER, BLUE, GOLD, GREY, JADE, PAPER, PINE, RED, WHITE, gilt
from Art.kit.svg import (PLAIN_FONT, around, blur, circle, group, image, linear, mask, path, place, polar, polygon,
                         radial, rect, shadow, stroke, text)

# name: (words, colour)
ACTIONS = {
    "Guo": ("过", PINE), "Chi": ("吃", JADE), "Peng": ("碰", BLUE), "Gang": ("杠", AMBER), "Bu": ("补", AMBER),
    "KaiGang": ("开杠", AMBER), "Hu": ("胡", RED), "XiaoHu": ("小胡", RED),
}
CALLS = {"Chi": ("吃", JADE), "Peng": ("碰", BLUE), "Gang": ("杠", AMBER), "Hu": ("胡", RED), "ZiMo": ("自摸", RED)}
STATES = {"Ready": ("准备", JADE), "Hu": ("胡牌", RED), "ZiMo": ("自摸", RED)}
BADGES = {"Banker": ("庄", RED), "Owner": ("主", BLUE), "Ting": ("听", AMBER)}

# Clockwise from the bottom, which is against the order of play.
WINDS = "东北西南"
DIAL = 140
DIAL_WEDGE = "M-24 24A34 34 0 0 0 24 24L55 55Q52 59 46 59H-46Q-52 59-55 55Z"

IVORY = linear(WHITE, PAPER.light)


def badge(word, tone):
    return image(40, 40, controls.disc(40, tone), lettering(word, 20, 18.5, 20, IVORY, tone.edge))


def state_ribbon(words, tone):
    tail = path("M26-8H47L41 3 47 14H26Z", fill=tone.dark, stroke=GOLD.dark, stroke_width=1.2)
    return image(100, 40, place(50, 18, group(
        tail, place(0, 0, tail, scale=(-1, 1)),
        rect(-33, -14, 66, 27, 5, fill=tone.gradient(), stroke=gilt(), stroke_width=2), filter=shadow(1.5, 1.2)),
        lettering(words, 0, -1, 20, IVORY, tone.edge, letter_spacing=2)))


def head_cover(*parts):
    """Dims a head, with something to say why."""
    return image(68, 68, place(34, 34, circle(0, 0, 32, fill=PINE.edge, fill_opacity=0.68), *parts))


def empty_head():
    return image(76, 76, place(38, 38, circle(0, 0, 33, fill=PINE.dark),
                               place(0, 0, icon("User", PINE.light), scale=1.05)))


def score_plate():
    return image(88, 22, rect(1, 1, 86, 20, 10, fill=PINE.edge, fill_opacity=0.7),
                 circle(11, 11, 8, fill=gilt(), stroke=GOLD.edge), rect(8.5, 8.5, 5, 5, fill=GOLD.edge))


def bubble():
    """Its tail points left."""
    return image(372, 60, path("M30 5H350Q366 5 366 21V35Q366 51 350 51H30Q16 51 15 37L3 28 15 20Q16 5 30 5Z",
                               fill=linear(WHITE, PAPER.base), stroke=GOLD.dark, stroke_width=2,
                               stroke_linejoin="round", filter=shadow(2.5, 2)))


def dial():
    def wedge(turn, wind):
        return place(0, 0, path(DIAL_WEDGE, fill=linear(PINE.dark, PINE.light), stroke=PINE.edge, stroke_width=2),
                     text(wind, 0, 46, 20, fill="#9fd0bf"), rotate=90 * turn)

    return image(DIAL, DIAL, place(
        DIAL / 2, DIAL / 2, rect(-64, -64, 128, 128, 18, fill=GOLD.edge, filter=shadow(0, 2.5, "#000000c0")),
        rect(-63, -63, 126, 126, 17, fill=gilt()), rect(-60, -60, 120, 120, 14, fill=PINE.edge),
        *(wedge(turn, wind) for turn, wind in enumerate(WINDS)),
        circle(0, 0, 32, fill=radial("#0b2b28", "#020d0c"), stroke=gilt(), stroke_width=2.5)))


def dial_light(wind):
    """The bottom wedge, lit; the layout turns it to its chair."""
    return image(DIAL, DIAL, place(
        DIAL / 2, DIAL / 2,
        path(DIAL_WEDGE, fill=linear(AMBER.dark, AMBER.base, GOLD.light), filter=shadow(0, 3, AMBER.light)),
        text(wind, 0, 46, 21, fill=RED.edge, stroke=RED.edge, stroke_width=0.6)))


def discard_pointer():
    facets = (polygon([(-12, -6), (0, -1), (0, 15)], fill=AMBER.base), polygon([(12, -6), (0, -1), (0, 15)],
                                                                               fill=AMBER.dark),
              polygon([(-12, -6), (0, -12), (12, -6), (0, -1)], fill=GOLD.light))
    return image(36, 40, place(18, 17, group(path("M-12-6 0-12 12-6 0 15Z", stroke=AMBER.edge, stroke_width=3,
                                                  stroke_linejoin="round"), *facets, filter=shadow(2, 1.4))))


def tile_frame():
    """Sets a standing tile off from the tiles under it."""
    return image(126, 166, rect(12, 12, 102, 142, 16, fill=AMBER.light, filter=blur(5)),
                 rect(13, 13, 100, 140, 14, fill=PINE.edge, stroke=gilt(), stroke_width=4))


def action_button(words, tone):
    size = 62 if len(words) == 1 else 38
    clouds = (place(60 + side * 20, 92, cloud("none", WHITE), scale=(side * 0.3, 0.3), opacity=0.3) for side in (-1, 1))
    return image(120, 120, circle(60, 61, 53, fill="#000000b0", filter=blur(3)), place(4, 4, controls.disc(112, tone)),
                 *clouds, lettering(words, 60, 56, size, outline=tone.edge))


def rays(size, color):
    radius = size / 2
    beams = (polygon([(0, 0), polar(radius * reach, turn - 4.5), polar(radius * reach, turn + 4.5)])
             for turn, reach in ((0, 1), (15, 0.75)))
    fade = radial(color, (0.45, color + "90"), color + "00")
    from_centre = group(around(12, *beams), fill=WHITE, filter=blur(0.8))
    return image(size, size, place(radius, radius, circle(0, 0, radius * 0.6, fill=fade),
                                   circle(0, 0, radius, fill=fade, mask=mask(from_centre))))


def call(words, tone):
    """A word that is shouted over the table, on a splash of its colour."""
    size = 124 if len(words) == 1 else 96
    clouds = (place(side * 66, 52, cloud(GOLD.gradient(), GOLD.edge), scale=(side * 0.72, 0.72)) for side in (-1, 1))
    glints = (place(x, y, sparkle(radius)) for x, y, radius in ((-84, -52, 14), (78, -66, 18), (100, -8, 9)))
    return image(280, 240, place(
        140, 120, circle(0, 0, 116, fill=radial(tone.base, (0.55, tone.dark + "d0"), tone.dark + "00")),
        circle(0, 0, 78, fill="none", stroke=gilt(), stroke_width=3), *clouds,
        lettering(words, 0, -6, size, outline=tone.edge, rim=GOLD.base), *glints))


def recording():
    arcs = (stroke(f"M{side * x}-{y}Q{side * (x + y * 0.7)} 0 {side * x} {y}", JADE.light, 5, opacity=opacity)
            for side in (-1, 1) for x, y, opacity in ((42, 16, 1), (58, 28, 0.55)))
    return image(220, 200, controls.glass(220, 200, 24),
                 place(110, 80, place(0, 0, icon("Voice", GOLD.light), scale=2.5), *arcs),
                 text("松开发送", 110, 162, 24, PLAIN_FONT, fill=PAPER.light, font_weight="normal"))


def outputs():
    for name, (words, tone) in ACTIONS.items():
        yield f"Table/Action/{name}.png", action_button(words, tone)
    for name, (words, tone) in CALLS.items():
        yield f"Table/Call/{name}.png", call(words, tone)
    for name, (words, tone) in STATES.items():
        yield f"Table/Seat/{name}.png", state_ribbon(words, tone)
    for name, (word, tone) in BADGES.items():
        yield f"Table/Seat/{name}.png", badge(word, tone)

    yield "Table/Seat/Empty.png", empty_head()
    yield "Table/Seat/Offline.png", head_cover(lettering("离线", 0, 0, 22, GREY.light, PINE.edge))
    yield "Table/Seat/Trustee.png", head_cover(place(0, 0, icon("Trustee", GOLD.light), scale=0.9))
    yield "Table/Seat/Speaking.png", head_cover(icon("Sound", JADE.light))
    yield "Table/Seat/Score.png", score_plate()
    yield "Table/Seat/Bubble.png", bubble()

    yield "Table/Dial.png", dial()
    for turn, wind in enumerate(WINDS):
        yield f"Table/DialLight{turn}.png", dial_light(wind)
    yield "Table/Pointer.png", discard_pointer()
    yield "Table/TileFrame.png", tile_frame()
    yield "Table/Rays.png", rays(360, GOLD.light)
    yield "Table/Recording.png", recording()
    yield "Table/Dismiss.png", image(72, 72, controls.disc(72, PINE), lettering("解散", 36, 34, 23, outline=PINE.edge))
