"""The font of every text that the client lays out while it runs."""

from recipes import Font


def outputs():
    yield "Fonts/default.ttc", Font("WenQuanYi Micro Hei")
