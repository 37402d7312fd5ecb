"""Colours. A paint is a hex string, or a `Paint` that fades from a shape's bottom to its top and may glow."""

from dataclasses import dataclass

import numpy as np

LINEAGE_COLOURS = {"Ember": "ff5a26", "Stone": "e8a23c", "Tide": "2ee0d0", "Storm": "ffe03a", "Void": "a95cff"}
WHITE, INK, GOLD, STEEL, IRON = "f4f1ea", "1d1a28", "f0b63c", "c3cedc", "586172"
LEATHER, WOOD, BONE = "7a4a2c", "8f6238", "e6dcc0"


def rgb(colour):
    return np.array(list(bytes.fromhex(colour))) / 255


def mix(colour, other, amount):
    return bytes(np.rint((rgb(colour) * (1 - amount) + rgb(other) * amount) * 255).astype(np.uint8)).hex()


def darker(colour, amount=0.3):
    return mix(colour, "1a1030", amount)


def lighter(colour, amount=0.3):
    return mix(colour, "fffaf0", amount)


@dataclass(frozen=True)
class Paint:
    low: str
    high: str
    glows: bool = False

    def at(self, heights):
        share = ((heights - heights.min()) / max(np.ptp(heights), 1e-9))[:, None]
        return rgb(self.low) * (1 - share) + rgb(self.high) * share


def flat(colour):
    return Paint(colour, colour)


def glow(colour, high=None):
    return Paint(colour, high or lighter(colour, 0.35), glows=True)


def as_paint(paint):
    """A plain colour darkens a little downwards, which separates the layers of a costume under any light."""
    return paint if isinstance(paint, Paint) else Paint(darker(paint, 0.16), paint)


FIRE = glow("ff4a14", "ffe066")
