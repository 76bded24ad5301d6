"""Brush lettering for titles, captions and calls."""

from Art.kit.palette import GOLD, WHITE
from Art.kit.svg import group, image, linear, shadow, text


def lettering(words, x, y, size, fill=None, outline=GOLD.edge, rim=None, **style):
    """Heavy outlined characters centred on (x, y); gold unless told otherwise. A rim is a second, outer outline."""
    fill = fill or linear((0.15, WHITE), (0.45, GOLD.light), (0.85, GOLD.base))
    weight = size * 0.03
    line = max(3.5, size * 0.11)

    def layer(paint, width):
        return text(words, x, y, size, fill=paint, stroke=paint, stroke_width=width, **style)

    return group(layer(rim, weight + line * 1.7) if rim else "", layer(outline, weight + line), layer(fill, weight),
                 filter=shadow(size * 0.04, size * 0.025))


def lettering_image(words, size, **style):
    """Chinese words as an image of their own, with room for the outline."""
    width, height = round(size * (len(words) + 0.5)), round(size * 1.4)
    return image(width, height, lettering(words, width / 2, height / 2, size, **style))
