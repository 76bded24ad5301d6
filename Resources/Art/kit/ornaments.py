"""Traditional ornaments, each drawn about the origin for `place` to position."""

from Art.kit.palette import GOLD, RED, gilt
from Art.kit.svg import around, blur, circle, ellipse, group, linear, path, pattern, place, radial, rect, stroke


def fret_corner(color, width=2):
    """A key-fret corner, 30 long, that opens to the right and downwards."""
    return path("M0 30V14H20V0H30M0 0H8V20H0M0 0V8H14V0", fill="none", stroke=color, stroke_width=width)


def fret_frame(x, y, width, height, color, line=2):
    """A thin frame with a fret in each corner."""
    right, bottom = x + width, y + height
    corners = ((x, y, (1, 1)), (right, y, (-1, 1)), (x, bottom, (1, -1)), (right, bottom, (-1, -1)))
    sides = (f"M{x + 30} {y}H{right - 30}M{x + 30} {bottom}H{right - 30}"
             f"M{x} {y + 30}V{bottom - 30}M{right} {y + 30}V{bottom - 30}")
    return (path(sides, stroke=color, stroke_width=line)
            + "".join(place(at_x, at_y, fret_corner(color, line), scale=flip) for at_x, at_y, flip in corners))


def cloud(fill, line):
    """An auspicious cloud, about 130 by 50, with its tail to the right."""
    outline = ("M-44 20C-66 20-68-8-46-9C-48-28-20-34-11-18C-2-30 22-24 21-6C34-10 42 0 40 6"
               "C50 10 60 8 68 2C62 20 42 24 24 19C14 28-4 27-12 20C-22 27-36 26-44 20Z")
    curls = ("M-46-9C-32-9-29 8-41 9C-47 9-48 2-43 1M-11-18C-3-6-14 3-22-3C-26-7-22-13-18-10"
             "M21-6C20 8 4 12 2 3C1-2 7-4 9 0M-12 20C-6 14 8 20 24 13")
    return path(outline, fill=fill, stroke=line, stroke_width=2, stroke_linejoin="round") + stroke(curls, line, 2)


def waves(color, size=48):
    """A paint of overlapping wave crests."""
    def crest(x, y):
        return "".join(stroke(f"M{x - r * 0.85} {y - r * 0.53}A{r} {r} 0 0 1 {x + r * 0.85} {y - r * 0.53}", color, 1.2)
                       for r in (size * 0.5, size * 0.37, size * 0.24))

    return pattern(size, size / 2, crest(size / 2, size / 2),
                   *(crest(x, y) for x in (0, size) for y in (size / 4, size * 3 / 4)))


def blossom(petal="#ffd3d6", heart="#e2506a"):
    """A plum flower of radius 12."""
    return (around(5, circle(0, -6.5, 5.6, fill=petal)) + circle(0, 0, 7, fill=radial(heart, heart + "00"))
            + around(7, circle(0, -4, 0.8, fill=GOLD.light)))


def lantern(cord=60):
    """A lit red lantern, 100 wide, hanging by a cord of that length."""
    ribs = (ellipse(0, 0, radius, 40, fill="none", stroke=RED.edge, stroke_opacity=0.35, stroke_width=1.3)
            for radius in (12, 29, 42))
    return group(
        circle(0, 0, 120, fill=radial("#ff9a4a80", (0.5, "#ff7a3a26"), "#ff7a3a00")),
        stroke(f"M0 {-44 - cord}V62", GOLD.dark, 2),
        ellipse(0, 0, 50, 41, fill=radial("#ffd98a", (0.35, "#ff7a3c"), (0.8, RED.base), RED.dark, radius=0.55)),
        *ribs,
        rect(-19, -46, 38, 10, 2, fill=gilt()), rect(-19, 36, 38, 10, 2, fill=gilt()),
        path("M-4 62H4L9 112H-9Z", fill=linear(RED.base, RED.base, RED.dark + "40")),
        circle(0, 60, 5, fill=gilt()))


def sparkle(radius, color=GOLD.light):
    """A four-pointed glint."""
    star = path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", fill=color)
    return place(0, 0, circle(0, 0, 3.5, fill=color, filter=blur(1)), star, scale=radius / 10)
