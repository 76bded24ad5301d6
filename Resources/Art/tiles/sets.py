"""The tile images of both games. A set is a folder: two digits name a face, and "00" is the back."""

from Art.kit.svg import image, place
from Art.tiles.bodies import lying, standing, standing_sideways
from Art.tiles.faces import faces

# folder: (pose, width, height, thickness, the pose's further arguments)
SETS = {
    "Hand": (standing, 82, 122, 15),
    "Meld": (lying, 72, 106, 16),
    "Discard": (lying, 42, 65, 11),
    "Top": (lying, 36, 56, 9),
    "Right": (lying, 50, 47, 11, -90),
    "Left": (lying, 50, 47, 11, 90),
}

SIDE_STEP = 32


def outputs():
    for folder, (pose, width, height, thickness, *rest) in SETS.items():
        for name, face in {"00": None, **faces()}.items():
            yield f"Tile/{folder}/{name}.png", image(width, height, pose(width, height, thickness, face, *rest))

    sideways = standing_sideways(36, 62, SIDE_STEP)
    yield "Tile/StandingTop.png", image(36, 56, standing(36, 56, 9, None))
    yield "Tile/StandingLeft.png", image(36, 62, sideways)
    yield "Tile/StandingRight.png", image(36, 62, place(36, 0, sideways, scale=(-1, 1)))
