"""The images that the widget toolkit and the layout test ask for by name."""

from Art.kit.svg import circle, image, pattern, rect, stroke


def missing_image():
    """Loud on purpose: it stands in for an image that did not load."""
    return image(48, 48, rect(0, 0, 48, 48, fill="#ff00c8"), stroke("M10 10 38 38M38 10 10 38", "#fff", 6))


def layout_test_button(color):
    return image(64, 64, circle(32, 32, 29, fill=color, stroke="#fff", stroke_width=3),
                 circle(32, 32, 10, fill="#fff"))


def layout_grid():
    """Lines every 40 points, to lay over a screen while placing its widgets."""
    return image(1280, 720, rect(0, 0, 1280, 720, fill=pattern(40, 40, stroke("M0 40V0H40", "#fff", 1))),
                 stroke("M640 0V720M0 360H1280", "#ff00c8", 2))


def outputs():
    yield "public/Error.png", missing_image()
    yield "public/FullEmpty.png", image(16, 16)
    yield "Point.png", layout_grid()
    yield "progress_y.png", layout_test_button("#1f9d6b")
    yield "progress_n.png", layout_test_button("#c8372d")
