"""Pictograms in one colour, about 40 across and centred on the origin."""

from Art.kit.svg import around, circle, path, rect, stroke

# Each is (filled outline, stroked outline); a hole in a filled outline is a second, inner outline.
_OUTLINES = {
    "Back": ("M-19-4-3-18V-9C12-9 20 1 18 17C14 6 7 2-3 2V10Z", ""),
    "Chat": ("M0-16C-26-16-25 9-10 11L-13 19-1 13C26 13 26-16 0-16Z"
             + "".join(f"M{x}-4a2.8 2.8 0 1 0 .01 0Z" for x in (-9, 0, 9)), ""),
    "Check": ("", "M-13 1-4 10 14-10"),
    "Close": ("", "M-11-11 11 11M11-11-11 11"),
    "Exit": ("M8-10 20 0 8 10V3H-5V-3H8Z", "M2-15H-14V15H2"),
    "Fast": ("M-16-13 1 0-16 13ZM2-13 19 0 2 13Z", ""),
    "Help": ("M0 11a3.6 3.6 0 1 0 .01 0Z", "M-9-8C-9-19 10-19 10-8C10-2 0-2 0 5"),
    "Home": ("M0-19 20 0H14V17H4V5H-4V17H-14V0H-20Z", ""),
    "Menu": ("", "M-13-11H13M-13 0H13M-13 11H13"),
    "Music": ("M-8-13 16-18V9A6.5 6 0 1 1 12 3.5V-9L-4-6V13A6.5 6 0 1 1-8 7.5Z", ""),
    "Notice": ("M-18-6H-7L12-17V15L-7 5H-8L-5 17H-11L-14 5H-18Z", "M18-4V2"),
    "Pause": ("M-12-14H-3V14H-12ZM3-14H12V14H3Z", ""),
    "Play": ("M-9-15 16 0-9 15Z", ""),
    "Plus": ("", "M-13 0H13M0-13V13"),
    "Records": ("M-15-18H7L15-10V18H-15ZM-9-9H4V-6H-9ZM-9-1H9V2H-9ZM-9 7H9V10H-9Z", ""),
    "Rewind": ("M16-13-1 0 16 13ZM-2-13-19 0-2 13Z", ""),
    "Share": ("".join(f"M{x} {y}a6.5 6.5 0 1 0 .01 0Z" for x, y in ((9, -19), (9, 6), (-12, -6.5))),
              "M9-12-12 0 9 12"),
    "Smile": ("M0-19a19 19 0 1 0 .01 0ZM-7-9a3 3.5 0 1 0 .01 0ZM7-9a3 3.5 0 1 0 .01 0ZM-10 4Q0 20 10 4Z", ""),
    "Sound": ("M-19-6H-11L-1-15V15L-11 6H-19Z", "M6-6Q10 0 6 6M12-13Q21 0 12 13"),
    "Trustee": ("M-16-9H16V16H-16ZM-7-3a3.5 3.5 0 1 0 .01 0ZM7-3a3.5 3.5 0 1 0 .01 0ZM-7 9H7V12H-7Z",
                "M0-10V-17M-19 1V7M19 1V7"),
    "User": ("M0-18a9 9 0 1 0 .01 0ZM-16 17C-16-2 16-2 16 17Z", ""),
    "Voice": ("M-6-13A6 6 0 0 1 6-13V-2A6 6 0 0 1-6-2Z", "M-12-2C-12 14 12 14 12-2M0 11V17"),
}

NAMES = (*_OUTLINES, "Settings")


def _gear(color):
    return (circle(0, 0, 10, fill="none", stroke=color, stroke_width=8)
            + around(8, rect(-4, -19, 8, 8, 1.8, fill=color)))


def icon(name, color):
    if name == "Settings":
        return _gear(color)
    filled, stroked = _OUTLINES[name]
    return (path(filled, fill=color, fill_rule="evenodd", stroke=color, stroke_width=1, stroke_linejoin="round")
            + stroke(stroked, color, 4 if filled and name != "Help" else 6))
