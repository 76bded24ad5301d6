"""What both tables show after a hand and after a room: titles, stamps and the panda who shares the player's mood."""

from Art.kit import controls
from Art.kit.lettering import lettering
from Art.kit.ornaments import blossom, sparkle
from Art.kit.palette import BLUE, GOLD, JADE, PAPER, PINE, RED, WHITE, gilt
from Art.kit.svg import circle, ellipse, group, image, linear, path, place, radial, rect, shadow, stroke, text

TITLES = {"Win": ("胜利", RED), "Lose": ("惜败", BLUE), "Drawn": ("流局", PINE), "Even": ("平局", JADE)}

FUR, PATCH, TEAR = "#fffdf6", "#2b2b30", "#7fd0f7"


def title(words, tone):
    blossoms = (place(240 + side * x, y, blossom(), scale=size)
                for side in (-1, 1) for x, y, size in ((132, 54, 1.1), (110, 66, 0.7)))
    return image(480, 116, place(0, 12, controls.title_plate(480, 96, tone)), *blossoms,
                 lettering(words, 243, 52, 74, outline=tone.edge, rim=GOLD.base, letter_spacing=10))


def win_stamp():
    return image(84, 84, place(42, 42, circle(0, 0, 37, fill=RED.gradient(), stroke=gilt(), stroke_width=3,
                                              filter=shadow(2, 1.5)),
                               circle(0, 0, 31, fill="none", stroke=GOLD.light, stroke_opacity=0.6),
                               lettering("胡", 0, -2, 46, outline=RED.edge), rotate=-12))


def honour(words, tone, emblem):
    """A sash for a column of the room's totals."""
    sash = path("M-84-17H84L74 0 84 17H-84L-74 0Z", fill=tone.gradient(), stroke=gilt(), stroke_width=2,
                filter=shadow(2, 1.4))
    return image(180, 44, place(90, 20, sash, place(-len(words) * 11 - 4, 0, emblem),
                                lettering(words, 15, -1, 22, outline=tone.edge)))


def crown():
    return (path("M-12 9-14-7-6 0 0-11 6 0 14-7 12 9Z", fill=GOLD.gradient(), stroke=GOLD.edge, stroke_linejoin="round")
            + circle(0, 4, 2.2, fill=RED.base))


def cannon():
    return (place(0, -2, rect(-12, -5, 25, 10, 4, fill=GOLD.gradient(), stroke=GOLD.edge), rotate=-25)
            + circle(-3, 6, 6, fill=GOLD.dark, stroke=GOLD.edge) + circle(-3, 6, 2, fill=GOLD.edge))


def mirrored(*parts):
    return group(*parts) + place(0, 0, *parts, scale=(-1, 1))


def panda(face, arms, around_it):
    """A panda in a red jacket, drawn about the middle of its head."""
    body = (mirrored(ellipse(30, 152, 25, 17, fill=PATCH))
            + path("M-44 40Q-72 100-58 140Q0 158 58 140Q72 100 44 40Z", fill=RED.gradient(), stroke=RED.edge,
                   stroke_width=2)
            + stroke("M0 60V148M-57 134Q0 152 57 134", GOLD.base, 3)
            + "".join(stroke(f"M-10 {y}H10", GOLD.base, 4) for y in (76, 94, 112)))
    head = (mirrored(circle(50, -46, 23, fill=PATCH))
            + ellipse(0, 2, 70, 59, fill=linear(FUR, (0.6, FUR), "#e4ddcb"), stroke="#cfc5ab", stroke_width=1.5)
            + mirrored(place(27, 0, ellipse(0, 0, 15, 19, fill=PATCH), rotate=-25),
                       ellipse(46, 25, 10, 6.5, fill="#ffb3a8", opacity=0.75))
            + ellipse(0, 19, 9, 6.5, fill=PATCH))
    return image(220, 300, place(110, 118, ellipse(0, 166, 78, 10, fill=radial("#00000050", "#00000000")), body, head,
                                 face, arms, around_it))


def happy_panda():
    face = (mirrored(stroke("M19 2Q26-9 33 2", WHITE, 3.5))
            + path("M-14 31Q0 35 14 31Q12 50 0 50T-14 31Z", fill=RED.edge) + ellipse(0, 45, 7, 4.5, fill="#ff8d86"))
    ingot = place(0, 104, ellipse(0, -12, 20, 17, fill=GOLD.gradient(), stroke=GOLD.edge),
                  path("M-46-20Q0 6 46-20Q38 22 0 22T-46-20Z", fill=gilt(), stroke=GOLD.edge, stroke_width=1.5))
    arms = mirrored(stroke("M52 72Q68 100 50 110", RED.dark, 24)) + ingot + mirrored(circle(40, 113, 13, fill=PATCH))
    glints = "".join(place(x, y, sparkle(radius, GOLD.base))
                     for x, y, radius in ((-88, -74, 15), (86, -84, 11), (92, 48, 13), (-92, 56, 9), (6, -92, 9)))
    return panda(face, arms, glints)


def sad_panda():
    face = (mirrored(stroke("M19-1Q26 7 34 1", WHITE, 3.5), stroke("M14-30Q24-22 38-24", PATCH, 3),
                     stroke("M28 10Q33 30 30 50", TEAR, 8, opacity=0.9))
            + stroke("M-11 42Q0 30 11 42", PATCH, 3.5))
    arms = mirrored(stroke("M52 74Q60 104 28 112", RED.dark, 24), circle(15, 114, 13, fill=PATCH))
    drop = path("M0-9Q10 6 0 7T0-9Z", fill=TEAR, stroke=BLUE.base)
    return panda(face, arms, "".join(place(x, y, drop, rotate=turn)
                                     for x, y, turn in ((-84, 30, 50), (86, 24, -50), (-92, 58, 20), (90, 54, -20))))


def totals_column():
    width, height = 250, 440
    return image(width, height, rect(1, 4, width - 2, height - 5, 14, fill=PAPER.edge),
                 rect(1, 1, width - 2, height - 5, 14, fill=PAPER.light, stroke=PAPER.edge),
                 path(f"M1 104V15Q1 1 15 1H{width - 15}Q{width - 1} 1 {width - 1} 15V104Z",
                      fill=linear(PINE.light, PINE.base)), rect(1, 103, width - 2, 3, fill=GOLD.base),
                 *(rect(14, 118 + 72 * row, width - 28, 36, 8, fill=PAPER.base) for row in range(3)),
                 text("总成绩", 58, 394, 24, fill=PAPER.edge, stroke=PAPER.edge, stroke_width=0.6))


def outputs():
    for name, (words, tone) in TITLES.items():
        yield f"Table/Result/{name}.png", title(words, tone)
    yield "Table/Result/Stamp.png", win_stamp()
    yield "Table/Result/Happy.png", happy_panda()
    yield "Table/Result/Sad.png", sad_panda()
    yield "Table/Result/Column.png", totals_column()
    yield "Table/Result/BigWinner.png", honour("大赢家", RED, crown())
    yield "Table/Result/BestShooter.png", honour("最佳炮手", BLUE, cannon())
