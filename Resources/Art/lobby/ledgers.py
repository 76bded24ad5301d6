"""The battle records, and the agents' buttons and lists."""

from Art.kit import controls
from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud, waves
from Art.kit.palette import BLUE, GOLD, JADE, PAPER, PINE, RED, WHITE, WOOD, gilt
from Art.kit.svg import around, circle, ellipse, group, image, linear, path, place, radial, rect, shadow, stroke
from Art.lobby.treasures import room_card


def medal(word, tone):
    tails = (place(0, 0, path("M-11 0H11V50L0 42-11 50Z", fill=linear(tone.base, tone.dark), stroke=tone.edge),
                   rotate=angle) for angle in (-28, 28))
    return image(96, 96, place(48, 43, group(
        *tails, around(16, circle(0, -33, 7, fill=GOLD.base, stroke=GOLD.dark)), circle(0, 0, 35, fill=gilt()),
        circle(0, 0, 30, fill=radial(tone.light, (0.6, tone.base), tone.dark, centre=(0.5, 0.25), radius=0.8),
               stroke=tone.edge),
        lettering(word, 0, -1, 40, outline=tone.edge), filter=shadow(1.5, 1, "#5a341870"))))


def scroll(writing):
    """Unrolled, 200 by 132."""
    rollers = (place(x, 0, rect(-5, -66, 10, 132, 5, fill=gilt(), stroke=GOLD.edge),
                     rect(-10, -56, 20, 112, 6, fill=linear(WOOD.light, RED.base, RED.edge, end=(1, 0)),
                          stroke=RED.edge)) for x in (-90, 90))
    return group(rect(-86, -52, 172, 104, fill=JADE.gradient(), stroke=JADE.edge),
                 rect(-72, -43, 144, 86, fill=linear(WHITE, PAPER.base), stroke=GOLD.dark), writing, *rollers,
                 filter=shadow(3, 3, "#5a341870"))


def header(width, height):
    def band(**style):
        return rect(1, 1, width - 2, height - 2, 11, **style)

    return image(width, height, band(fill=linear(PINE.light, PINE.base)), band(fill=waves(JADE.dark, 32), opacity=0.5),
                 band(fill="none", stroke=GOLD.dark, stroke_width=2))


def agent_button(picture, caption):
    return image(120, 88, ellipse(60, 36, 54, 36, fill=radial(GOLD.light + "90", GOLD.light + "00")),
                 place(60, 34, picture), lettering(caption, 60, 68, 25, outline=PINE.edge))


def outputs():
    yield "Records/Header.png", header(1050, 46)
    yield "Records/Win.png", medal("胜", RED)
    yield "Records/Lose.png", medal("负", BLUE)
    yield "Records/Empty.png", image(260, 180, place(130, 86, scroll(place(0, 4, cloud("none", PAPER.edge), scale=0.8)),
                                                     scale=1.2))

    columns = stroke("M48-26V26M16-26V12M-16-26V26M-48-26V2", WOOD.light, 9)
    yield "Agent/Transfer.png", agent_button(place(0, 0, room_card(), scale=0.48, rotate=-8), "转让房卡")
    yield "Agent/Transfers.png", agent_button(place(0, 0, scroll(columns), scale=0.42), "转让记录")
    yield "Agent/Appoint.png", agent_button(place(-32, -31, controls.icon_button(64, "User", BLUE)), "代理管理")
