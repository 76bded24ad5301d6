"""What only the XZDD table shows: the swap of three, the missing suit, its calls, its settlement and the master panel."""

from Art.kit import controls
from Art.kit.lettering import lettering
from Art.kit.ornaments import sparkle
from Art.kit.palette import AMBER, BLUE, GOLD, GREY, JADE, PAPER, PINE, RED, WHITE, gilt
from Art.kit.svg import blur, circle, group, image, linear, path, place, radial, rect, shadow, stroke
from Art.table_play import IVORY, call

# By the colour that numbers a missing suit: 1 dots, 2 characters, 3 bamboo.
SUITS = {1: ("筒", BLUE), 2: ("万", RED), 3: ("条", JADE)}
CALLS = {"DianPao": ("点炮", BLUE), "AnGang": ("暗杠", AMBER)}


def suit_button(word, tone):
    """One of the three suits to give up, 132 across."""
    return image(132, 132, circle(66, 68, 58, fill="#000000a0", filter=blur(4)), place(6, 6, controls.disc(120, tone)),
                 lettering(word, 66, 62, 64, outline=tone.edge))


def suggestion():
    """A halo behind the suit that the server proposes, with a tag that says so."""
    tag = place(66, 142, rect(-34, -15, 68, 28, 14, fill=AMBER.gradient(), stroke=gilt(), stroke_width=2,
                              filter=shadow(1.5, 1.2)),
                lettering("推荐", 0, -2, 19, IVORY, AMBER.edge, letter_spacing=1))
    glow = circle(66, 66, 66, fill=radial(GOLD.light, (0.62, GOLD.base + "c0"), GOLD.base + "00"))
    return image(132, 162, glow, circle(66, 66, 61, fill="none", stroke=GOLD.light, stroke_width=3), tag)


def missing_mark(word, tone):
    """Beside a head for the rest of the hand: the suit that player may not keep."""
    return image(52, 52, place(26, 26, circle(0, 0, 23, fill=tone.gradient(), stroke=gilt(), stroke_width=2.5,
                                              filter=shadow(1.5, 1.2)),
                               circle(0, 0, 18, fill="none", stroke=WHITE, stroke_opacity=0.4),
                               lettering(word, 0, -1, 26, IVORY, tone.edge)))


def ribbon(words, tone, width):
    """A plate under a head, for what a player is busy with."""
    body = rect(4, 4, width - 8, 30, 15, fill=tone.gradient(), stroke=gilt(), stroke_width=2, filter=shadow(1.5, 1.2))
    return image(width, 40, body, lettering(words, width / 2, 18, 19, IVORY, tone.edge, letter_spacing=1))


def swap_arrows():
    """Over the swap's hint: three cards go round the table."""
    def arrow(turn):
        return place(0, 0, stroke("M-30-8A32 32 0 0 1 22-22", GOLD.light, 6),
                     path("M16-34 34-20 14-10Z", fill=GOLD.light), rotate=turn)

    return image(96, 96, place(48, 48, circle(0, 0, 44, fill=JADE.gradient(), stroke=gilt(), stroke_width=3,
                                              filter=shadow(2, 1.5)),
                               group(arrow(0), arrow(180), filter=shadow(1, 0.8)),
                               lettering("3", 0, 2, 30, IVORY, JADE.edge)))


def wild_mark():
    """In the top corner of a wild card of the hand, which may stand for any card."""
    return image(38, 38, place(19, 19, circle(0, 0, 16, fill=RED.gradient(), stroke=gilt(), stroke_width=2.5,
                                              filter=shadow(1.2, 1)),
                               lettering("赖", 0, -1, 20, IVORY, RED.edge)))


def scroll_track():
    """Beside a list whose lines run beyond it; the thumb on it says how far."""
    return image(10, 40, rect(1, 1, 8, 38, 4, fill="#00000070", stroke=GOLD.dark, stroke_width=1))


def scroll_thumb():
    return image(10, 40, rect(1, 1, 8, 38, 4, fill=linear(GOLD.light, GOLD.base), stroke=GOLD.edge, stroke_width=1))


def chosen_tab():
    """Round the tab of the player whose lines the settlement shows."""
    return image(216, 80, rect(6, 6, 204, 68, 16, fill="none", stroke=AMBER.light, stroke_width=6, filter=blur(2.5)),
                 rect(7, 7, 202, 66, 15, fill="none", stroke=gilt(), stroke_width=4))


def result_banner():
    """Under the title and the amount of a hand that has just ended."""
    width, height = 620, 150
    return image(width, height, rect(10, 20, width - 20, height - 30, 24, fill=PINE.edge, fill_opacity=0.82,
                                     stroke=GOLD.base, stroke_width=2, filter=shadow(2, 3)),
                 *(place(x, 34, sparkle(radius)) for x, radius in ((52, 12), (width - 52, 12), (98, 7),
                                                                    (width - 98, 7))))


def gender(sign, tone):
    strokes = ("M-4 4a10 10 0 1 1 .01 0ZM3-3 14-14M6-14H14V-6" if sign == "male"
               else "M0-4a10 10 0 1 1 .01 0ZM0 6V18M-6 12H6")
    return image(40, 40, place(20, 20, circle(0, 0, 18, fill=tone.gradient(), stroke=gilt(), stroke_width=2),
                               stroke(strokes.replace("Z", ""), WHITE, 3)))


def master_cell():
    """Behind each kind of card in the master panel, with room for its count below."""
    return image(60, 104, rect(2, 2, 56, 100, 8, fill=PAPER.light, fill_opacity=0.12, stroke=GOLD.base,
                               stroke_opacity=0.5), rect(8, 76, 44, 22, 11, fill=PINE.edge, fill_opacity=0.8))


def master_eye():
    lid = "M-20 0Q0-18 20 0Q0 18-20 0Z"
    return image(72, 72, controls.disc(72, GREY), place(36, 35, path(lid, fill=WHITE, stroke=PINE.edge, stroke_width=2),
                                                         circle(0, 0, 7, fill=PINE.base), circle(2, -2, 2.2, fill=WHITE)))


def outputs():
    for colour, (word, tone) in SUITS.items():
        yield f"GameXZDD/Que/Choice{colour}.png", suit_button(word, tone)
        yield f"GameXZDD/Que/Mark{colour}.png", missing_mark(word, tone)
    yield "GameXZDD/Que/Suggest.png", suggestion()
    yield "GameXZDD/Que/Choosing.png", ribbon("定缺中", PINE, 108)
    yield "GameXZDD/Swap/Choosing.png", ribbon("换牌中", PINE, 108)
    yield "GameXZDD/Swap/Arrows.png", swap_arrows()
    yield "GameXZDD/WildMark.png", wild_mark()
    for name, (words, tone) in CALLS.items():
        yield f"GameXZDD/Call/{name}.png", call(words, tone)
    yield "GameXZDD/Result/Banner.png", result_banner()
    yield "GameXZDD/Result/Chosen.png", chosen_tab()
    yield "GameXZDD/Result/ScrollTrack.png", scroll_track()
    yield "GameXZDD/Result/ScrollThumb.png", scroll_thumb()
    yield "GameXZDD/Seat/Male.png", gender("male", BLUE)
    yield "GameXZDD/Seat/Female.png", gender("female", RED)
    yield "GameXZDD/Master/Cell.png", master_cell()
    yield "GameXZDD/Master/Eye.png", master_eye()
