"""Things that grow, and the bones of those that did."""

import numpy as np
from paint import BONE, LINEAGES, Paint, crystal, glow
from scene import curve


def branch(s, paint, depth, tip_with=None):
    end = (s.between(-0.2, 0.2), 1, 0)
    s.tube(curve((0, -0.05, 0), (s.between(-0.3, 0.3), 0.5, 0), end, steps=5), [0.13, 0.085], paint, 5)
    if depth == 0:
        if tip_with:
            s.put(tip_with, *end)
        return
    for lean in (-38, 32, 4)[: 2 + depth % 2]:
        s.put(
            branch, *end, paint, depth - 1, tip_with, size=0.7, lean=lean + s.between(-14, 14), turn=s.between(-60, 60)
        )


def tree(s, *leaves):
    """In leaf in the given colours, or bare."""

    def foliage(s):
        for _ in range(24):
            s.ball(s.random.normal(0, 0.52, 3), s.between(0.14, 0.36), Paint(s.pick(leaves), glow=0.14), 6, rough=0.2)

    with s.at(size=(4.2, 3.4, 4.2)):
        branch(s, Paint("3c2628"), 3, foliage if leaves else None)


def coral(s, colours):
    colour = s.pick(colours)
    with s.at(size=(2.6, 1.9, 2.6)):
        for lean in (-28, 22):
            s.put(
                branch,
                0,
                0,
                0,
                Paint(colour, glow=0.15),
                3,
                lambda s: s.ball((0, 0, 0), 0.17, glow(colour), 5),
                lean=lean,
            )


def reef_cap(s, colours):
    """A coral like a mushroom, glowing underneath."""
    colour, top = s.pick(colours), (s.between(-1, 1), 4, 0)
    s.tube(curve((0, -2, 0), (-top[0], 2, 0), top, steps=7), [0.7, 0.3, 0.4], Paint("7fb0b8"))
    with s.at(*top, lean=s.between(-12, 12), tip=8):
        s.lathe([(2.6, 0), (2.2, 0.5), (1.2, 0.95), (0, 1.1)], Paint(colour, glow=0.1), 14, rough=0.025)
        s.lathe([(0.3, -0.6), (2.5, -0.04)], glow(colour, 1.2), 14)


def crystals(s, colour):
    for index in range(7):
        spread = 38 if index else 6
        with s.at(
            size=s.between(0.35, 0.65) if index else 1, lean=s.between(-spread, spread) * 1.4, turn=s.between(-70, 70)
        ):
            s.lathe([(0.55, -0.5), (0.85, 3.6), (0, 5)], crystal(colour), 5)


def dragon_scale(s, colours):
    outline = [(0.7, -0.5), (1.3, 1), (1.25, 2), (0.7, 3.2), (0, 4)]
    paint = Paint(s.pick(colours), "hexagons", glow=0.07)
    s.sheet([[(-half, y, 0.3), (0, y, -0.25 * half), (half, y, 0.3)] for half, y in outline], paint)
    for side in (-1, 1):
        s.tube([(side * half, y, 0.3) for half, y in outline], 0.08, BONE)


def ribs(s):
    """One pair, 2 wide and about 1 high, with the backbone over them."""
    for side in (-1, 1):
        s.tube(
            curve((side * 0.9, -0.1, 0), (side * 1.25, 0.6, 0), (side * 0.6, 1.05, 0), (0, 1, 0), steps=16),
            [0.03, 0.065, 0.04],
            BONE,
            7,
        )
    s.ball((0, 1, 0), (0.11, 0.09, 0.2), BONE, 7, rough=0.1)
    s.tube([(0, 1, 0), (0, 1.3, 0.12)], [0.06, 0], BONE)


def skull(s, eyes="40e0ff"):
    """A star dragon's, with its jaws open towards the camera."""
    s.ball((0, 6.2, 2), (4.3, 3, 4.5), BONE, 9, rough=0.04)
    s.tube([(0, 6.6, 0), (0, 5.6, -3), (0, 5.2, -6), (0, 4.6, -8), (0, 3.6, -8.8)], [2.7, 2.1, 1.6, 0.9, 0], BONE, 6)
    s.ball((0, 2.2, 1), (3.2, 3.2, 2.6), Paint("140c14"))
    for y, z in [(6.3, -6), (7.2, -3.5), (8.6, -0.5)]:
        s.tube([(0, y - 0.5, z), (0, y + 1.6, z + 0.8)], [0.6, 0], BONE)
    s.lamp((0, 2, -3.5), eyes, 3.5, 1.2)
    for side in (-1, 1):
        with s.at(size=(side, 1, 1)):
            with s.at(2.7, 6.9, -1.25, lean=24):
                s.ball((0, 0, 0), (1.35, 0.8, 0.9), Paint("140c14"))
                s.ball((0, 0, -0.7), (0.5, 0.3, 0.3), glow(eyes, 5))
            s.tube([(0.9, 7, -2.6), (2.8, 8, -1.7), (5.2, 9, 0.5)], [0.5, 0.65, 0], BONE)
            for lean, length in [(-12, 6.5), (-36, 10), (-60, 8), (-82, 8.5), (-104, 6.5)]:
                with s.at(0.8, 5.8, 2.5, lean=lean):
                    s.tube(curve((0, 1.5, 0), (0.7, length * 0.6, 1), (-0.9, length, 4)), [1.4, 0.8, 0], BONE)
            s.tube(curve((3.8, 5, 1), (4.6, 0, 0), (2.8, 0, -4), (2, 0.2, -7)), [1, 0.8, 0.5], BONE)
            for z in np.linspace(-6.4, -1.5, 5):
                x = 2.75 + z * 0.25
                s.tube([(x, 4.6, z), (x + 0.1, 3.3, z), (x - 0.1, 1.9 if z < -6 else 2.7, z)], [0.42, 0.27, 0], BONE)
                s.tube([(x + 1.1, 0.3, z), (x + 0.9, 2, z)], [0.36, 0], BONE)


def egg(s):
    """Of five colours, about 2.5 high."""
    angles = np.linspace(0.01, np.pi, 11)
    profile = np.stack([np.sin(angles) * (0.92 + 0.16 * np.cos(angles)), 1.25 * (1 - np.cos(angles))], axis=1)
    edges = [90, 227, 256, 284, 313, 450]
    for colour, arc in zip(LINEAGES, zip(edges, edges[1:])):
        s.lathe(profile, crystal(colour, 1.7), int(arc[1] - arc[0]) // 13 | 1, arc)
    s.lamp((0, 1.2, -1.2), "ffe9c8", 2.6, 0.8)
