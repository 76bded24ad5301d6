"""The images behind the shared widget templates of Script/LumoWidgetSkin.xml."""

from Art.kit import controls, icons
from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud
from Art.kit.palette import AMBER, BLUE, GOLD, GREY, JADE, PAPER, PINE, RED, WHITE, gilt
from Art.kit.svg import (PLAIN_FONT, around, circle, ellipse, group, image, linear, path, place, radial, rect, shadow,
                         stroke)

BUTTON_TONES = {"Green": JADE, "Amber": AMBER, "Red": RED, "Blue": BLUE, "Grey": GREY}
BUTTON_SIZES = {"Large": (280, 92), "": (200, 74), "Small": (136, 56)}

SLIDER_SIZE = (400, 24)

# An atlas holds consecutive characters; these start at code 43.
DIGITS = "+,-./0123456789"
DIGIT_CELL = (34, 52)


def check_box(checked):
    box = rect(5, 6, 34, 34, 7, fill=linear(PAPER.dark, (0.3, PAPER.light)), stroke=GOLD.dark, stroke_width=2.5)
    tick = "M12 22 20 31 39 8"
    return image(44, 44, box, stroke(tick, JADE.edge, 8) + stroke(tick, JADE.gradient(), 5.5) if checked else "")


def radio_button(checked):
    well = circle(22, 22, 17, fill=linear(PAPER.dark, (0.4, PAPER.light)), stroke=GOLD.dark, stroke_width=2.5)
    bead = circle(22, 22, 11, fill=radial(JADE.light, JADE.base, JADE.dark, centre=(0.4, 0.3), radius=0.7),
                  stroke=JADE.edge)
    return image(44, 44, well, bead if checked else "")


def slider_track():
    width, height = SLIDER_SIZE
    return image(width, height, rect(1, 1, width - 2, height - 2, 11, fill=linear("#8a6a42", "#c4a26a"),
                                     stroke=GOLD.dark, stroke_width=2))


def slider_fill():
    width, height = SLIDER_SIZE
    return image(width, height, rect(3, 3, width - 6, height - 6, 9, fill=JADE.gradient()),
                 rect(9, 5, width - 18, 5, 2.5, fill="#ffffff50"))


def edit_field():
    return image(64, 56, rect(1, 1, 62, 54, 10, fill=linear(PAPER.dark, (0.16, WHITE)), stroke=PAPER.edge,
                              stroke_width=2))


def tab(tone):
    return image(200, 64, rect(2, 2, 196, 58, 12, fill=tone.gradient(), stroke=GOLD.dark, stroke_width=2),
                 rect(7, 7, 186, 48, 8, fill="none", stroke=WHITE, stroke_opacity=0.35))


def list_row():
    return image(64, 64, rect(1, 3, 62, 60, 10, fill=PAPER.edge),
                 rect(1, 1, 62, 60, 10, fill=PAPER.light, stroke=PAPER.edge))


def banner(width, height):
    """A band that fades out at both ends."""
    def fading(color):
        clear = color[:7] + "00"
        return linear(clear, (0.12, color), (0.88, color), clear, end=(1, 0))

    return image(width, height, rect(0, 2, width, height - 4, fill=fading(PINE.edge + "ee")),
                 *(rect(0, y, width, 2, fill=fading(GOLD.base)) for y in (1, height - 3)))


def spinner():
    beads = (place(0, 0, circle(0, -24, 3 + index * 0.3, fill=GOLD.base, opacity=0.2 + index * 0.08),
                   rotate=36 * index) for index in range(10))
    return image(64, 64, place(32, 32, *beads))


def default_head():
    """A panda, for a player whose own picture has not come."""
    fur, patch = "#fffdf6", "#2b2b30"
    half = (ellipse(15, 1, 9, 11.5, fill=patch, transform="rotate(-25 15 1)") + circle(14, 0, 3.8, fill=WHITE)
            + circle(13.6, 0.3, 2.3, fill=patch) + ellipse(26, 15, 6, 4, fill="#ffb3a8", opacity=0.7)
            + stroke("M0 17Q2 24 8 20", patch, 1.8))
    return image(128, 128, rect(0, 0, 128, 128, fill=radial("#bfeed2", JADE.base, radius=0.75)), place(
        64, 62, ellipse(0, 66, 46, 38, fill=RED.base), stroke("M-18 34 0 48 18 34M0 48V66", GOLD.base, 3),
        circle(-29, -27, 13.5, fill=patch), circle(29, -27, 13.5, fill=patch),
        ellipse(0, 2, 41, 35, fill=linear(fur, (0.6, fur), "#e4ddcb")), half, place(0, 0, half, scale=(-1, 1)),
        ellipse(0, 13, 5.5, 4, fill=patch)))


def head_frame():
    return image(112, 112, group(circle(56, 56, 49, fill="none", stroke=GOLD.edge, stroke_width=8),
                                 circle(56, 56, 49, fill="none", stroke=gilt(), stroke_width=6), filter=shadow(1, 1)))


def coin():
    return image(44, 44, place(22, 22, circle(0, 0, 20, fill=gilt(), stroke=GOLD.edge),
                               circle(0, 0, 16, fill=GOLD.gradient(), stroke=GOLD.dark),
                               rect(-5, -5, 10, 10, fill=GOLD.edge), around(4, stroke("M-3-10.5H3", GOLD.dark, 2.5))))


def divider():
    line = rect(0, 15, 600, 2, fill=linear(PAPER.edge + "00", PAPER.edge, PAPER.edge + "00", end=(1, 0)))
    return image(600, 32, line, place(300, 17, cloud(PAPER.light, PAPER.edge), scale=0.45))


def digit_atlas(fill, outline):
    width, height = DIGIT_CELL
    return image(width * len(DIGITS), height,
                 *(lettering(digit, width * (index + 0.5), height / 2 - 3, 44, fill, outline, font=PLAIN_FONT)
                   for index, digit in enumerate(DIGITS)))


def outputs():
    for color, tone in BUTTON_TONES.items():
        for size_name, size in BUTTON_SIZES.items():
            yield f"Common/Button{color}{size_name}.png", image(*size, controls.button(*size, tone))
    for name in icons.NAMES:
        yield f"Common/Round/{name}.png", image(72, 72, controls.icon_button(72, name))
        yield f"Common/Icon/{name}.png", image(48, 48, place(24, 24, icons.icon(name, WHITE)))
    yield "Common/Close.png", image(68, 68, controls.icon_button(68, "Close", RED))

    yield "Common/Panel.png", image(192, 192, controls.panel(192, 192))
    yield "Common/Inset.png", image(64, 64, controls.inset(64, 64))
    yield "Common/Glass.png", image(48, 48, controls.glass(48, 48))
    yield "Common/Row.png", list_row()
    yield "Common/TitlePlate.png", image(420, 80, controls.title_plate(420, 80))
    yield "Common/Banner.png", banner(1280, 64)
    yield "Common/Divider.png", divider()

    yield "Common/CheckOff.png", check_box(False)
    yield "Common/CheckOn.png", check_box(True)
    yield "Common/RadioOff.png", radio_button(False)
    yield "Common/RadioOn.png", radio_button(True)
    yield "Common/TabOff.png", tab(PAPER)
    yield "Common/TabOn.png", tab(AMBER)
    yield "Common/SliderTrack.png", slider_track()
    yield "Common/SliderFill.png", slider_fill()
    yield "Common/SliderKnob.png", image(56, 56, controls.disc(56, RED))
    yield "Common/Edit.png", edit_field()
    yield "Common/Spinner.png", spinner()
    yield "Common/Coin.png", coin()

    yield "Head/Head0.png", default_head()
    yield "Head/Frame.png", head_frame()
    yield "Head/Mask.png", image(96, 96, circle(48, 48, 48, fill=WHITE))

    yield "Common/DigitsGold.png", digit_atlas(linear(GOLD.light, GOLD.base, AMBER.base), GOLD.edge)
    yield "Common/DigitsBlue.png", digit_atlas(linear(WHITE, BLUE.light), BLUE.edge)
    yield "Common/DigitsWhite.png", digit_atlas(WHITE, PINE.edge)
