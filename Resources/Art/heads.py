"""Portraits that the stand-in serves as WeChat head images. The client never reads them from here."""

from Art.kit.svg import circle, ellipse, image, linear, path, rect, stroke

SIDE = 132
INK = "#3a2a26"
GOLD = "#f2c75c"
FAIR, WARM, TANNED = "#ffe3cc", "#f9d0ac", "#e9b48a"
BLACK, BROWN, GREY = "#2b2630", "#69412c", "#d9d9de"

# Hair: what lies behind the head, and what covers the forehead.


def long_hair(color):
    return (path("M29 62Q28 20 66 20T103 62L107 112Q66 124 25 112Z", fill=color),
            path("M33 66Q30 25 66 25T99 66Q84 58 74 39Q60 58 33 66Z", fill=color))


def bob(color):
    return (path("M28 62Q28 20 66 20T104 62Q108 96 88 97H44Q24 96 28 62Z", fill=color),
            path("M33 57Q33 25 66 25T99 57Q66 50 33 57Z", fill=color))


def parted(color):
    return path("M33 68Q29 25 66 25T99 68Q78 58 66 40Q54 58 33 68Z", fill=color)


def buns(color):
    return ("".join(circle(x, 31, 14, fill=color) + circle(x + (66 - x) / 7, 36, 12, fill="#d8412f")
                    for x in (34, 98)), parted(color))


def topknot(color):
    return stroke("M44 22 92 12", GOLD, 3) + circle(93, 12, 4, fill="#d8412f") + circle(66, 21, 14, fill=color), \
        parted(color)


def crop(color):
    return "", path("M33 66Q26 24 66 23T99 66Q95 56 92 46Q66 52 40 46Q37 56 33 66Z", fill=color)


def quiff(color):
    return "", path("M33 66Q25 34 44 27Q62 12 96 21Q93 26 92 29Q105 40 99 66Q95 54 88 44Q64 56 42 47Q37 55 33 66Z",
                    fill=color)


def skullcap(color):
    return (ellipse(66, 56, 35, 18, fill=color),
            circle(66, 18, 5, fill="#d8412f") + path("M34 47Q36 21 66 21T98 47Z", fill=BLACK) +
            path("M33 43Q66 35 99 43V51Q66 43 33 51Z", fill="#a32c24") + circle(66, 43, 3.5, fill="#5fd0a0"))


# What sets a face apart.

GLASSES = ("".join(circle(x, 68, 9.5, fill="#ffffff30", stroke=INK, stroke_width=1.8) for x in (53, 79)) +
           stroke("M62.5 67Q66 65 69.5 67", INK, 1.8))
FLOWER = "".join(circle(x, y, 4.6, fill="#ffd9e2")
                 for x, y in ((92, 33), (98, 37), (96, 44), (88, 44), (86, 37))) + circle(92, 39, 3, fill=GOLD)
EARRINGS = circle(34, 78, 3, fill="#5fd0a0") + circle(98, 78, 3, fill="#5fd0a0")


def moustache(color):
    return path("M66 77Q56 73 49 83Q59 84 66 80Q73 84 83 83Q76 73 66 77Z", fill=color)


def eyes(laughing):
    if laughing:
        return stroke("M48 69Q53 63 58 69M74 69Q79 63 84 69", INK, 2.4)
    return "".join(ellipse(x, 68, 3.4, 4.2, fill=INK) + circle(x + 1.1, 66.4, 1.2, fill="#fff") for x in (53, 79))


def portrait(backdrop, coat, skin, hair, extra="", laughing=False):
    behind, in_front = hair
    return image(
        SIDE, SIDE,
        rect(0, 0, SIDE, SIDE, fill=linear(*backdrop)), circle(66, 66, 56, fill="#ffffff38"), behind,
        path("M16 132Q18 104 52 100H80Q114 104 116 132Z", fill=coat),
        rect(56, 88, 20, 18, 8, fill=skin), rect(56, 88, 20, 18, 8, fill="#00000014"),
        stroke("M53 100Q56 109 66 109T79 100M66 109V132M60 118H72M60 126H72", GOLD, 2),
        circle(35, 70, 6, fill=skin), circle(97, 70, 6, fill=skin), ellipse(66, 65, 31, 32, fill=skin),
        ellipse(45, 78, 6, 3.6, fill="#ff7d7050"), ellipse(87, 78, 6, 3.6, fill="#ff7d7050"),
        eyes(laughing), stroke("M48 59Q53 56.5 58 58.5M74 58.5Q79 56.5 84 59", INK, 1.6),
        stroke("M64 75Q66 77 68 75", "#c98866", 1.6), path("M59 82Q66 84 73 82Q71 89 66 89T59 82Z", fill="#c2453c"),
        in_front, extra)


def outputs():
    rose, sky, mint = ("#ffd7d2", "#f59c9c"), ("#cfe9ff", "#7fb6e8"), ("#d6f3dc", "#7cc9a0")
    sand, lilac, peach = ("#fff0c2", "#f0c068"), ("#e8dcff", "#ad97e0"), ("#ffe2c4", "#f5a572")
    women = [portrait(rose, "#c8372d", FAIR, long_hair(BLACK), FLOWER),
             portrait(mint, "#e0607e", FAIR, buns(BLACK), laughing=True),
             portrait(sky, "#2f6fb0", WARM, bob(BROWN)),
             portrait(sand, "#1f8d6b", FAIR, topknot(BLACK), EARRINGS),
             portrait(lilac, "#7a4aa0", WARM, topknot(GREY), GLASSES, laughing=True),
             portrait(peach, "#2c8c99", FAIR, long_hair(BROWN), EARRINGS, laughing=True)]
    men = [portrait(sky, "#27476e", WARM, quiff(BLACK)),
           portrait(sand, "#a32c24", WARM, skullcap(BLACK), moustache(BLACK), laughing=True),
           portrait(mint, "#44525e", FAIR, crop(BLACK), GLASSES),
           portrait(peach, "#6b4a2f", TANNED, crop(GREY), moustache("#f4f4f6"), laughing=True),
           portrait(lilac, "#1f7d5b", FAIR, quiff(BROWN), laughing=True),
           portrait(rose, "#33343f", TANNED, crop(BLACK), moustache(BLACK))]
    for sex, portraits in (("woman", women), ("man", men)):
        for number, recipe in enumerate(portraits, 1):
            yield f"StandIn/heads/{sex}{number}.png", recipe
