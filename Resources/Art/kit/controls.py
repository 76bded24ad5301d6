"""Buttons and panels. The functions return drawings that fill (0, 0, width, height), shadow included."""

from Art.kit.icons import icon
from Art.kit.lettering import lettering
from Art.kit.ornaments import cloud, fret_frame
from Art.kit.palette import GOLD, PAPER, PINE, RED, WHITE, gilt
from Art.kit.svg import circle, clip, ellipse, group, linear, path, place, radial, rect, shadow


def button(width, height, tone, caption=""):
    """A glossy pill with a gold rim."""
    outer_width, outer_height = width - 8, height - 10

    def pill(inset, **style):
        return rect(4 + inset, 3 + inset, outer_width - 2 * inset, outer_height - 2 * inset,
                    outer_height / 2 - inset, **style)

    gloss = rect(12, 8, width - 24, outer_height * 0.42, outer_height * 0.21, fill=linear("#ffffff70", "#ffffff0c"))
    clouds = (place(x, height * 0.64, cloud("none", WHITE), scale=(flip * height / 150, height / 150), opacity=0.2)
              for x, flip in ((height * 0.45, 1), (width - height * 0.45, -1)))
    return group(
        pill(0, fill=GOLD.edge, filter=shadow(2.5, 1.6)),
        pill(0.8, fill=linear(GOLD.light, GOLD.base, GOLD.dark)),
        pill(3.5, fill=tone.gradient(), stroke=tone.edge, stroke_opacity=0.7),
        group(gloss, *clouds, clip_path=clip(pill(5))),
        lettering(caption, width / 2, height / 2 - 3, height * 0.44, linear(WHITE, PAPER.light), tone.edge,
                  letter_spacing=2) if caption else "")


def disc(size, tone):
    """A round button's body; its centre is (size / 2, size / 2 - 1)."""
    radius = size / 2 - 4
    return place(
        size / 2, size / 2 - 1,
        circle(0, 0, radius, fill=GOLD.edge, filter=shadow(2, 1.4)),
        circle(0, 0, radius - 0.7, fill=gilt()),
        circle(0, 0, radius * 0.88, fill=radial(tone.light, (0.6, tone.base), tone.dark, centre=(0.5, 0.2), radius=0.8),
               stroke=tone.edge),
        ellipse(0, -radius * 0.42, radius * 0.6, radius * 0.38, fill=linear("#ffffff40", "#ffffff00")))


def icon_button(size, name, tone=PINE):
    return disc(size, tone) + place(size / 2, size / 2 - 1, group(icon(name, GOLD.light), filter=shadow(1.5, 0.8)),
                                    scale=size / 82)


def panel(width, height):
    """Paper in a jade frame. Only the 64 pixels at each corner are ornamented, so the rest stretches."""
    def layer(inset, radius, **style):
        return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius, **style)

    return group(
        layer(8, 22, fill=GOLD.edge, filter=shadow(2, 3, "#000000a0")),
        layer(9, 21, fill=linear(GOLD.light, (0.1, GOLD.base), GOLD.dark)),
        layer(12, 18, fill=linear(PINE.light, PINE.base)),
        layer(21, 12, fill=GOLD.base, stroke=PINE.edge),
        layer(23, 10, fill=linear(PAPER.light, PAPER.base)),
        fret_frame(32, 32, width - 64, height - 64, "#dfc48e"))


def inset(width, height):
    """A field sunk into the paper."""
    return (rect(0, 1, width, height - 1, 12, fill=WHITE) + rect(0, 0, width, height - 1, 12, fill=PAPER.edge)
            + rect(1, 2, width - 2, height - 4, 11, fill=PAPER.dark))


def glass(width, height, radius=14):
    """A dark see-through plate for text over a scene or the table."""
    return rect(1, 1, width - 2, height - 2, radius, fill=PINE.edge, fill_opacity=0.78, stroke=GOLD.base,
                stroke_opacity=0.55, stroke_width=1.5)


def title_plate(width, height, tone=RED):
    """A lacquer plaque between two gold clouds."""
    def plaque(margin, **style):
        x, y = width / 2 - 46 - margin, height / 2 - 7 - margin
        halves = (f"H{sign * (x - 22)}q{sign * 10} 0 {sign * 11} {sign * y * 0.35}"
                  f"Q{sign * x} {-sign * y * 0.55} {sign * (x + 3)} 0"
                  f"Q{sign * x} {sign * y * 0.55} {sign * (x - 11)} {sign * y * 0.65}"
                  f"Q{sign * (x - 12)} {sign * y} {sign * (x - 22)} {sign * y}" for sign in (1, -1))
        return path(f"M0 {-y}{''.join(halves)}Z", **style)

    clouds = (place(side * (width / 2 - 46), 5, cloud(GOLD.gradient(), GOLD.edge), scale=(side * 0.62, 0.62))
              for side in (-1, 1))
    return place(width / 2, height / 2 - 2, group(
        *clouds, plaque(0, fill=linear(GOLD.light, GOLD.base, GOLD.dark), stroke=GOLD.edge),
        plaque(4, fill=linear(tone.base, tone.dark), stroke=tone.edge),
        plaque(8, fill="none", stroke=GOLD.base, stroke_opacity=0.5), filter=shadow(2.5, 2)))
