"""What stands on the login screen's landscape: the game's name and the way in."""

from Art.kit import controls
from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud, sparkle
from Art.kit.palette import AMBER, GOLD, JADE, PAPER, RED, WHITE
from Art.kit.svg import circle, group, image, linear, path, place, rect, shadow, text

# Each character of the name: (character, x, y, size, tilt)
NAME = (("月", -212, -6, 168, -5), ("满", -72, 8, 142, 2), ("麻", 72, -8, 156, -3), ("将", 216, 8, 148, 3))


def seal(words):
    """Two characters cut into a red stamp."""
    return group(rect(-19, -36, 38, 72, 7, fill=linear(RED.base, RED.dark), stroke=GOLD.base, stroke_width=1.5),
                 *(text(word, 0, y, 28, fill=PAPER.light) for word, y in zip(words, (-16, 16))), filter=shadow(2, 2))


def logo():
    """About 680 by 220, around the origin."""
    gold = linear((0.1, WHITE), (0.36, GOLD.light), (0.6, GOLD.base), (0.9, AMBER.dark))
    characters = (place(x, y, lettering(character, 0, 0, size, gold, RED.edge, rim=GOLD.base), rotate=tilt)
                  for character, x, y, size, tilt in NAME)
    clouds = (place(x, y, cloud(GOLD.gradient(), "#a86a1e"), scale=scale)
              for x, y, scale in ((-262, 72, (-1.1, 1.1)), (262, 78, 1.05)))
    return group(group(*clouds, filter=shadow(3, 3)), *characters, place(322, -42, seal("约局"), rotate=4),
                 place(-172, -76, sparkle(22)), place(118, -58, sparkle(15)))


def motto(words, width, height):
    band = linear(RED.dark + "00", (0.2, RED.dark + "f0"), (0.8, RED.dark + "f0"), RED.dark + "00", end=(1, 0))
    rule = linear(GOLD.base + "00", (0.25, GOLD.base), (0.75, GOLD.base), GOLD.base + "00", end=(1, 0))
    return group(rect(0, 2, width, height - 4, fill=band), *(rect(0, y, width, 2, fill=rule) for y in (1, height - 3)),
                 text(words, width / 2, height / 2 - 1, 27, fill=GOLD.light, letter_spacing=6))


def speech_bubbles():
    def bubble(eyes):
        return (path("M0-17C-27-17-26 10-11 14L-14 22-3 16C27 17 27-17 0-17Z", fill=WHITE, stroke=JADE.dark,
                     stroke_width=2, stroke_linejoin="round")
                + "".join(circle(x, -4, 2.7, fill=JADE.dark) for x in (-eyes, eyes)))

    return place(-8, -6, bubble(7), scale=1.15) + place(14, 8, bubble(7), scale=(-0.9, 0.9))


def outputs():
    yield "Login/Logo.png", image(740, 270, place(365, 130, logo()))
    yield "Login/Motto.png", image(560, 46, motto("好友相聚 · 随时开局", 560, 46))
    yield "Login/WeChat.png", image(360, 104, controls.button(360, 104, JADE), place(80, 48, speech_bubbles()),
                                    lettering("微信登录", 218, 48, 44, linear(WHITE, PAPER.light), JADE.edge,
                                              letter_spacing=2))
