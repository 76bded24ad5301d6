"""SVG as text: shapes, paints and effects that compose by adding strings.

Keyword arguments become attributes (`stroke_width=2` is `stroke-width="2"`). Paints and effects return a
reference, and `image` adds the definitions that its drawing refers to. As in all SVG, y grows downwards.
"""

import math
import re
from xml.sax.saxutils import escape

from recipes import Image, digest, font_file

BRUSH_FONT = "LXGW WenKai"
PLAIN_FONT = "WenQuanYi Micro Hei"

_definitions = {}


def _value(value):
    return f"{value:.5g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    """Any element. Attributes that are None are left out; a trailing underscore is dropped (`in_`)."""
    written = "".join(f' {name.rstrip("_").replace("_", "-")}="{_value(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{''.join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, filter, pattern, mask or clip path and returns the reference to it."""
    name = "d" + digest(element(tag, *children, **attributes))[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _used_definitions(drawing):
    used, waiting = {}, [drawing]
    while waiting:
        for name in re.findall(r"url\(#(\w+)\)", waiting.pop()):
            if name not in used:
                used[name] = _definitions[name]
                waiting.append(used[name])
    return used.values()


def image(width, height, *parts):
    """The recipe of a PNG of that size in pixels."""
    drawing = "".join(parts)
    return Image(element("svg", element("defs", *_used_definitions(drawing)), drawing,
                         xmlns="http://www.w3.org/2000/svg", width=width, height=height))


# Shapes

def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(outline, **style):
    return element("path", d=outline, **style)


def polygon(points, **style):
    return element("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), **style)


def stroke(outline, color, width, **style):
    """An open path drawn with a round pen."""
    return path(outline, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **style)


def text(words, x, y, size, font=BRUSH_FONT, **style):
    """One bold line whose Chinese characters are centred on (x, y)."""
    font_file(font)
    return element("text", escape(words), x=x, y=y + size * 0.36, font_family=font, font_size=size,
                   **{"font_weight": "bold", "text_anchor": "middle", "stroke_linejoin": "round", **style})


# Placing

def group(*parts, **style):
    return element("g", *parts, **style)


def place(x, y, *parts, scale=1, rotate=0, **style):
    """Parts drawn around the origin, scaled (by a number or a pair), turned clockwise and moved to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*parts, transform=f"translate({x:.5g} {y:.5g}) rotate({rotate:.5g}) "
                                   f"scale({scale_x:.5g} {scale_y:.5g})", **style)


def around(count, *parts):
    """Copies of the parts, turned evenly about the origin."""
    return "".join(place(0, 0, *parts, rotate=360 * index / count) for index in range(count))


def polar(radius, degrees):
    """The point at an angle, measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


# Paints

def _stops(colors):
    """Each entry is a colour, spread evenly, or (offset, colour). "#rrggbbaa" has an opacity."""
    for index, entry in enumerate(colors):
        offset, color = entry if isinstance(entry, tuple) else (index / (len(colors) - 1), entry)
        yield element("stop", offset=offset, stop_color=color)


def linear(*colors, start=(0, 0), end=(0, 1)):
    """A gradient over a shape's box, from top to bottom unless told otherwise."""
    return define("linearGradient", *_stops(colors), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*colors, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(colors), cx=centre[0], cy=centre[1], r=radius)


def pattern(width, height, *parts):
    return define("pattern", *parts, width=width, height=height, patternUnits="userSpaceOnUse")


# Effects, for the attributes `clip_path`, `mask` and `filter`

def clip(*shapes):
    return define("clipPath", *shapes)


def mask(*shapes):
    return define("mask", *shapes)


def _filter(*steps, margin=100):
    return define("filter", *steps, x=f"-{margin}%", y=f"-{margin}%", width=f"{100 + 2 * margin}%",
                  height=f"{100 + 2 * margin}%", color_interpolation_filters="sRGB")


def blur(radius):
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(down, softness, color="#00000080"):
    """A drop shadow; with `down` 0 and a light colour, a glow."""
    return _filter(element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
                   element("feOffset", dy=down, result="shape"),
                   element("feFlood", flood_color=color),
                   element("feComposite", in2="shape", operator="in", result="shadow"),
                   element("feComposite", in_="SourceGraphic", operator="over", in2="shadow"))


def grain(frequency, strength, octaves=2):
    """Turns a shape into dark specks, to lay over cloth or paper."""
    return _filter(element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves),
                   element("feColorMatrix", values=f"{'0 ' * 15}{2 * strength} 0 0 0 {-strength / 2}"),
                   element("feComposite", in2="SourceAlpha", operator="in"), margin=0)
