"""What surfaces and skies look like. Colours are written as hexadecimal sRGB."""

from dataclasses import dataclass, replace

import numpy as np

PATTERNS = """plain tiles diamonds rings planks plates hexagons grid bricks crazed veined sand rock water lava windows
roof crystal falls cloud void""".split()


def linear(colour):
    return (np.array(list(bytes.fromhex(colour))) / 255) ** 2.2


@dataclass(frozen=True)
class Paint:
    colour: str
    pattern: str = "plain"
    gloss: float = 0
    glow: float = 0

    but = replace

    def over(self, ground):
        """As a worn coat on another paint, whose pattern shows through."""
        colour = bytes(
            round(0.6 * a + 0.4 * b) for a, b in zip(bytes.fromhex(self.colour), bytes.fromhex(ground.colour))
        )
        return ground.but(colour=colour.hex(), glow=self.glow * 0.8)


def glow(colour, strength=2.5):
    return Paint(colour, glow=strength)


def crystal(colour, strength=1.2):
    return Paint(colour, "crystal", glow=strength)


@dataclass(frozen=True)
class Sky:
    """Sun and planet are (x, y, radius): from the picture's top left in shares of its size, the radius of its height."""

    zenith: str
    skyline: str
    mist: str  # the air below the horizon
    sunlight: str
    shade: str  # the light that reaches shadows
    accent: str = "ffb347"  # windows and glowing seams
    sun: tuple = (0.7, 0.12, 0)
    cloud: str = "000000"
    cover: float = 0
    stars: float = 0
    nebula: str = "000000"
    planet: tuple = (0, 0, 0)
    planet_colour: str = "9db8ff"
    planet_ring: float = 0
    haze: float = 330  # how far one sees
    exposure: float = 1

    but = replace


GOLD = Paint("e8b040", gloss=0.3, glow=0.08)
IRON = Paint("4a5062")
WOOD = Paint("7a4c30")
LACQUER = Paint("c2342a")
BONE = Paint("efdfbb")
LINEAGES = ["ff5a28", "e0a040", "25d8c8", "ffe84d", "a45cff"]
