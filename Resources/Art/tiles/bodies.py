"""Tiles as solids: a slab of ivory on a slab of jade, seen from the local player's seat.

A drawing fills (0, 0, width, height), so tiles of a row touch when they stand one width apart. A face of None
is a tile that shows its back.
"""

from Art.kit.svg import blur, clip, group, linear, path, place, polygon, rect, shadow
from Art.tiles.faces import FACE_SIZE

# The strip under a tile that its shadow takes.
SHADOW = 3

_SHADOW_COLOR = "#00140c"
_OUTLINE = "#1d3a2c"
_IVORY_TOP = linear("#fffffb", (0.55, "#fbf8ea"), "#efe9d2", start=(0.2, 0), end=(0.8, 1))
_IVORY_SIDE = linear("#bdb79f", (0.15, "#ddd7c0"), (0.85, "#d6d0b8"), "#b0aa92", end=(1, 0))
_JADE_TOP = linear("#4cc777", (0.5, "#2aa958"), "#1c9149", start=(0.2, 0), end=(0.8, 1))
_JADE_SIDE = linear("#126b35", (0.15, "#1f9a4d"), (0.85, "#1b8d46"), "#0f5f2f", end=(1, 0))


def _radius(width, height):
    return min(width, height) * 0.11


def _slab(width, top, bottom, radius, fill, **style):
    return rect(0.5, top + 0.5, width - 1, bottom - top - 1, radius, fill=fill, **style)


def _ground_shadow(width, height):
    return rect(1, height - 14, width - 2, 12.5, 4, fill=_SHADOW_COLOR, opacity=0.6, filter=blur(1))


def _surface(width, top, bottom, radius, face, turn=0):
    """The broad side that looks at the viewer, with its bevel and its carving."""
    height = bottom - top
    bevel = max(1, width / 45)
    light = linear("#ffffff", "#ffffffb0") if face else linear("#b8f5cd", "#7fe0a280")
    plate = (_slab(width, top, bottom, radius, _IVORY_TOP if face else _JADE_TOP)
             + rect(1 + bevel / 2, top + 1 + bevel / 2, width - 2 - bevel, height - 2 - bevel, radius * 0.85,
                    fill="none", stroke=light, stroke_width=bevel))
    if not face:
        sheen = place(0, top, path("M0 0H1V.15Q.4 .25 0 .6Z", fill="#ffffff18"), scale=(width, height))
        return plate + group(sheen, clip_path=clip(_slab(width, top, bottom, radius, None)))
    across, along = (height, width) if turn else (width, height)
    scale = (across * 0.89 / FACE_SIZE[0], along * 0.9 / FACE_SIZE[1])
    # The light catches the lower lip of each cut.
    return plate + group(place(width / 2, top + height / 2, face, scale=scale, rotate=turn),
                         filter=shadow(bevel * 0.6, 0.2, "#ffffff"))


def _outline(width, bottom, radius):
    return _slab(width, 0, bottom, radius, "none", stroke=_OUTLINE, stroke_opacity=0.75)


def lying(width, height, thickness, face, turn=0):
    """A tile flat on the table; `turn` turns its face clockwise by a quarter either way."""
    bottom = height - SHADOW
    radius = _radius(width, height)
    lower, upper, lower_share = (_JADE_SIDE, _IVORY_SIDE, 0.45) if face else (_IVORY_SIDE, _JADE_SIDE, 0.55)
    return group(
        _ground_shadow(width, height),
        _slab(width, thickness, bottom, radius, lower),
        _slab(width, 0, bottom - thickness * lower_share, radius, upper),
        _surface(width, 0, bottom - thickness, radius, face, turn),
        _outline(width, bottom, radius))


def standing(width, height, thickness, face):
    """A tile on its foot, with its top edge in view."""
    bottom = height - SHADOW
    radius = _radius(width, height)
    far, near, far_share = (_JADE_TOP, _IVORY_SIDE, 0.45) if face else (_IVORY_TOP, _JADE_SIDE, 0.55)
    return group(
        _ground_shadow(width, height),
        _slab(width, 0, thickness * 2, radius, far),
        _slab(width, thickness * far_share, bottom, radius, near),
        _surface(width, thickness, bottom, radius, face),
        _outline(width, bottom, radius))


def standing_sideways(width, height, step):
    """A tile of the left seat: its top edge, its near edge and, at a slant, its back. Tiles stand `step` apart."""
    top_width, seam = width * 0.62, width * 0.38
    slant_x, slant_y = width - top_width - 2, height - SHADOW - step - 1

    def wall(start, end, fill, **style):
        """The side that drops to the table from a line of the top edge."""
        return polygon([start, end, *((x + slant_x, y + slant_y) for x, y in (end, start))], fill=fill, **style)

    top = (0.5, 0.5, top_width - 0.5, step, 3)
    edge = {"stroke": _OUTLINE, "stroke_opacity": 0.75, "stroke_linejoin": "round"}
    return group(
        rect(slant_x, slant_y, top_width + 1, step + 2.5, 3, fill=_SHADOW_COLOR, opacity=0.6, filter=blur(1)),
        wall((top_width, 1.5), (top_width, step), linear("#2fae5c", "#1b8d46", end=(1, 0)), **edge),
        wall((0.5, step - 1), (top_width, step - 1), linear("#e2dcc6", "#b9b39b"), **edge),
        wall((seam, step - 1), (top_width, step - 1), linear("#1b8d46", "#0f5f2f")),
        rect(*top, fill=_IVORY_TOP),
        rect(seam, 0, top_width - seam, step + 1, fill=linear("#6fdc95", "#3dbb6a"), clip_path=clip(rect(*top))),
        rect(*top, fill="none", **edge))
