"""The home screen: a veranda over the river, the two cards that lead to a room, and the bars along its edges."""

import random

from Art import landscape
from Art.kit import controls
from Art.kit.lettering import lettering
from Art.kit.ornaments import fret_frame, lantern, sparkle, waves
from Art.kit.palette import AMBER, BLUE, GOLD, JADE, PAPER, PINE, RED, WHITE, WOOD, gilt
from Art.kit.svg import circle, clip, ellipse, group, image, linear, path, place, radial, rect, shadow, stroke, text
from Art.lobby.login import logo
from Art.lobby.treasures import cloud_bank, die, ingot, rays, room_card, tile

WIDTH, HEIGHT = landscape.WIDTH, landscape.HEIGHT
RAIL_TOP, FLOOR_TOP = 500, 590
CARD_SIZE = (330, 420)

# name: (caption, pictogram, tone)
MENU = {
    "Shop": ("商城", "Plus", RED),
    "Records": ("战绩", "Records", AMBER),
    "Help": ("玩法", "Help", JADE),
    "Settings": ("设置", "Settings", BLUE),
    "Exit": ("退出", "Exit", WOOD),
}


def view():
    """The login screen's river from its other bank."""
    chance = random.Random(3)
    scenery = "".join(landscape.mountains(chance, *layer) for layer in landscape.RANGES)
    return place(WIDTH, 0, landscape.sky(chance), scenery, landscape.river(chance, scenery), scale=(-1, 1))


def balustrade():
    lacquer = linear(RED.base, RED.dark, RED.edge)
    bays = range(0, WIDTH, 160)
    lattice = (place(x + 80, RAIL_TOP + 46, stroke("M-80 0H-50M50 0H80M-50-16H50V16H-50ZM-24-34V-16M24-34V-16"
                                                   "M-24 16V34M24 16V34M-24-16V16M24-16V16", RED.edge, 6))
               for x in bays)
    posts = (rect(x - 9, RAIL_TOP - 14, 18, 104, 2, fill=linear(RED.edge, RED.base, RED.edge, end=(1, 0)))
             + circle(x, RAIL_TOP - 20, 10, fill=gilt()) for x in bays)
    return group(*lattice, rect(0, RAIL_TOP, WIDTH, 14, fill=lacquer), rect(0, FLOOR_TOP - 12, WIDTH, 12, fill=lacquer),
                 *posts)


def floor():
    seams = "".join(f"M{WIDTH / 2 + index * 70} {FLOOR_TOP}L{WIDTH / 2 + index * 120} {HEIGHT}"
                    for index in range(-9, 10))
    return group(rect(0, FLOOR_TOP, WIDTH, HEIGHT - FLOOR_TOP, fill=linear(WOOD.dark, (0.3, WOOD.light), WOOD.base)),
                 stroke(seams, WOOD.edge, 1.5, opacity=0.5))


def pillar():
    """With the carved bracket that joins it to the beam; it stands at the left edge."""
    bracket = stroke("M30 110H150V84M30 140H110V84M30 176H72V84M130 110V128H92V158H54V200H30", RED.edge, 7)
    return group(bracket, rect(-10, 0, 44, HEIGHT, fill=linear(RED.edge, (0.6, RED.base), RED.dark, end=(1, 0))),
                 *(rect(-10, y, 47, 12, 2, fill=gilt()) for y in (212, 596)))


def veranda():
    return group(view(), balustrade(), floor(), pillar(), place(WIDTH, 0, pillar(), scale=(-1, 1)),
                 place(98, 232, lantern(90), scale=0.66),
                 rect(0, 0, WIDTH, HEIGHT, fill=radial((0.55, "#02101800"), "#02101880", radius=0.8)))


def bar(height):
    """A band of jade across the screen, trimmed with gold along its lower edge."""
    return group(rect(0, 0, WIDTH, height, fill=linear(PINE.edge, PINE.dark, PINE.base), filter=shadow(3, 3)),
                 rect(0, 0, WIDTH, height, fill=waves(PINE.light), opacity=0.4),
                 rect(0, height - 5, WIDTH, 5, fill=linear(GOLD.light, GOLD.base, GOLD.dark)),
                 rect(0, height - 9, WIDTH, 1, fill=GOLD.base, opacity=0.5))


def laid_table():
    fan = (place(x, y, tile(name), scale=0.78, rotate=angle)
           for name, x, y, angle in (("41", -80, 8, -19), ("11", 80, 8, 19), ("45", 0, -16, 0)))
    return group(*fan, place(0, 82, cloud_bank(), scale=0.74), place(-62, 86, die(5), scale=0.85, rotate=-16),
                 place(70, 84, ingot(), scale=0.7, rotate=10))


def gate():
    """A teahouse's open door, with the light of the room behind it."""
    def roof(half, rise):
        ribs = "".join(f"M{x * 0.62} {-rise}L{x * 0.86} 0" for x in range(-half + 10, half, 15))
        return group(path(f"M{-half - 12}-16Q{-half + 6} 6 {-half + 24} 4H{half - 24}Q{half - 6} 6 {half + 12}-16"
                          f"Q{half * 0.72}-10 {half * 0.6} {-rise}H{-half * 0.6}Q{-half * 0.72}-10 {-half - 12}-16Z",
                          fill=GOLD.gradient(), stroke=GOLD.edge, stroke_width=1.5, stroke_linejoin="round"),
                     stroke(ribs, GOLD.dark, 2),
                     rect(-half * 0.66, -rise - 6, half * 1.32, 8, 4, fill=gilt(), stroke=GOLD.edge))

    studs = (circle(x, y + (x - 38) * (y - 30) / 300, 2.2, fill=GOLD.base) for x in (45, 55) for y in range(-8, 76, 18))
    half = group(path("M36-18 64-30V92L36 80Z", fill=linear(RED.light, RED.dark, end=(1, 0)), stroke=RED.edge), *studs,
                 rect(63, -56, 17, 150, fill=linear(RED.dark, RED.light, RED.dark, end=(1, 0)), stroke=RED.edge),
                 place(108, -12, lantern(70), scale=0.36))
    return group(
        rect(-64, -32, 128, 124, fill=radial(WHITE, (0.4, GOLD.light), AMBER.base, radius=0.7)),
        place(0, 32, tile("46"), scale=0.44), half, place(0, 0, half, scale=(-1, 1)),
        rect(-88, -60, 176, 30, 2, fill=linear(RED.base, RED.dark), stroke=RED.edge), place(0, -60, roof(118, 34)),
        rect(-36, -55, 72, 28, 3, fill=PINE.dark, stroke=GOLD.base, stroke_width=2),
        text("雀馆", 0, -41, 21, fill=GOLD.light, letter_spacing=3), place(0, 92, cloud_bank(), scale=(0.74, 0.62)),
        filter=shadow(3, 4, "#00000060"))


def card(tone, picture, title, hint):
    width, height = CARD_SIZE

    def layer(inset, **style):
        return rect(10 + inset, 6 + inset, width - 20 - 2 * inset, height - 22 - 2 * inset, 30 - inset, **style)

    plinth = f"M0 286Q{width / 2} 262 {width} 286V{height}H0Z"
    ground = group(
        layer(7, fill=radial(tone.light, (0.5, tone.base), tone.dark, centre=(0.5, 0.36), radius=0.7)),
        place(width / 2, 160, rays(240, GOLD.light), opacity=0.4),
        circle(width / 2, 156, 140, fill=radial(GOLD.light + "c0", GOLD.light + "00")),
        path(plinth, fill=linear(tone.dark, tone.edge)), path(plinth, fill=waves(tone.base, 40), opacity=0.45),
        path(plinth, fill="none", stroke=GOLD.base, stroke_width=3), clip_path=clip(layer(7)))
    return image(
        width, height, layer(0, fill=GOLD.edge, filter=shadow(5, 4, "#000000a0")), layer(1.2, fill=gilt()), ground,
        layer(7, fill="none", stroke=tone.edge, stroke_width=1.5),
        group(fret_frame(30, 26, width - 60, height - 62, GOLD.base, 1.5), opacity=0.55),
        place(width / 2, 168, picture), place(70, 78, sparkle(13)), place(268, 62, sparkle(9)),
        lettering(title, width / 2, 320, 56, outline=tone.edge, letter_spacing=2),
        text(hint, width / 2, 366, 20, fill=PAPER.base, letter_spacing=2))


def menu_button(caption, pictogram, tone):
    return image(170, 76, place(2, 3, controls.icon_button(72, pictogram, tone)),
                 lettering(caption, 118, 38, 36, outline=PINE.edge, letter_spacing=2))


def shop_window():
    fan = (place(x, y, room_card(), rotate=angle) for x, y, angle in ((-34, -22, -20), (30, -18, 14), (0, 14, -4)))
    return image(300, 260, place(150, 122, ellipse(0, 0, 150, 122, fill=radial(AMBER.light, AMBER.light + "00")),
                                 rays(125, WHITE), *fan, place(0, 86, cloud_bank(), scale=0.68),
                                 place(-84, 62, ingot(), scale=0.6, rotate=-12), place(84, -72, sparkle(16, WHITE))))


def outputs():
    yield "Home/Veranda.png", image(WIDTH, HEIGHT, veranda(), bar(84), place(0, HEIGHT, bar(92), scale=(1, -1)),
                                    place(1130, 40, logo(), scale=0.33))
    yield "Home/Create.png", card(RED, laid_table(), "创建房间", "自定玩法 邀友同乐")
    yield "Home/Join.png", card(JADE, gate(), "加入房间", "输入房号 即刻入座")
    for name, looks in MENU.items():
        yield f"Home/{name}.png", menu_button(*looks)
    yield "Home/RoomCard.png", image(76, 60, place(38, 29, room_card(), scale=0.42, rotate=-10))
    yield "Home/AddCards.png", image(56, 56, controls.icon_button(56, "Plus", AMBER))
    yield "Home/ShopWindow.png", shop_window()
