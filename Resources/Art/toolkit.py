"""The images that the widget toolkit and the layout test ask for by name."""

from Art.kit.svg import circle, image, rect, stroke


def missing_image():
    """Loud on purpose: it stands in for an image that did not load."""
    return image(48, 48, rect(0, 0, 48, 48, fill="#ff00c8"), stroke("M10 10 38 38M38 10 10 38", "#fff", 6))


def layout_test_button(color):
    return image(64, 64, circle(32, 32, 29, fill=color, stroke="#fff", stroke_width=3),
                 circle(32, 32, 10, fill="#fff"))


def outputs():
    yield "public/Error.png", missing_image()
    yield "public/FullEmpty.png", image(16, 16)
    yield "Point.png", image(16, 16, circle(8, 8, 7, fill="#fff"))
    yield "progress_y.png", layout_test_button("#1f9d6b")
    yield "progress_n.png", layout_test_button("#c8372d")
