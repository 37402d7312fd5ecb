"""Floors, their inlays, and the land and air around them."""

import numpy as np
from paint import Paint, glow, linear
from scene import curve

FLOOR_END = 50  # the arena camera sees this distance 40 % down the picture


def floor(s, paint, end=FLOOR_END):
    s.box((0, -40, end / 2 + 2), (240, 40, end - 4), paint)


def plain(s, paint):
    """Level ground or water out to the horizon."""
    s.sheet([[(-z, 0, z), (z, 0, z)] for z in np.geomspace(4, 9000, 12)], paint)


def disc(s, radius, paint, inner=0, sides=72):
    s.lathe([(radius, 0), (inner, 0)], paint, sides)


def star(s, points, outer, inner, paint):
    angles = np.linspace(0, 2 * np.pi, 2 * points + 1)
    radii = np.resize([outer, inner], len(angles))
    tips = np.stack([radii * np.sin(angles), 0 * angles, radii * np.cos(angles)], axis=1)
    s.sheet([tips, 0 * tips], paint)


def medallion(s, field, line, points=8, radius=8.75):
    """The inlay under the fighters: a bordered field with a star, faint enough not to compete with them."""
    line = line.over(field)
    with s.at(s.centre[0], 0.02, s.centre[1], size=(radius, 1, radius)):
        disc(s, 1, field)
        for outer, inner in [(1.02, 0.98), (0.81, 0.795)]:
            s.put(disc, 0, 0.02, 0, outer, line, inner)
        with s.at(y=0.02):
            s.around(star, 0.895, 24, 2, 0.045, 0.025, line)
        if points:
            s.put(star, 0, 0.02, 0, points, 0.68, 0.24, line)
            s.put(star, 0, 0.04, 0, points, 0.6, 0.205, field)
            s.put(disc, 0, 0.06, 0, 0.12, line, 0.095)


def lotus(s, field, line, petals=10):
    """A medallion with a flower in place of the star."""
    medallion(s, field, line, 0)
    line = line.over(field)
    half_width = np.sin(np.linspace(0, 1, 12) ** 1.4 * np.pi) * 11 / petals

    def petal(s, paint):
        s.sheet([[(-half, 0, z), (half, 0, z)] for half, z in zip(half_width, np.linspace(-2.4, 2.4, 12))], paint)

    with s.at(s.centre[0], 0.05, s.centre[1]):
        s.around(petal, 3.9, petals, line)
        with s.at(y=0.02):
            s.around(petal, 3.9, petals, field, size=0.78)
        disc(s, 1.2, line)


def runner(s, width, paint, edge, end=FLOOR_END):
    """A carpet or road that leads to the landmark."""
    s.box((0, 0, end / 2 + 2), (width, 0.01, end - 4), paint)
    for side in (-1, 1):
        s.box((side * width / 2, 0, end / 2 + 2), (0.3, 0.015, end - 4), edge)


def terrain(s, near, far, height, paint, peaks=None, smooth=False, rows=70):
    """Land from a function of x and z, meshed evenly as the camera sees it. It turns to `peaks` with height."""
    slope, z = np.meshgrid(np.linspace(-0.95, 0.95, rows * 3), np.geomspace(near, far, rows))
    x = slope * z
    y = height(x, z)
    share = np.clip((y - y.min()) / (np.ptp(y) + 1e-6) * 2 - 0.5, 0, 1)[..., None]
    colours = linear(paint.colour) * (1 - share) + linear(peaks or paint.colour) * share
    s.sheet(np.stack([x, y, z], axis=-1), paint, smooth, colours)


def ridged(value):
    return 1 - abs(2 * value - 1)


def mountains(s, colour, height=1, base=-14, peaks=None, ranges=(190, 340, 620)):
    """Ranges one behind another, lowest in the middle so that the landmark stands free."""
    for distance in ranges:

        def ridge(x, z):
            hump = np.sin(np.pi * (z / distance - 1) / 0.45).clip(0)
            crest = s.noise(x / distance * 6 + distance, z / distance * 6, shape=ridged) ** 2
            return base + hump * crest * height * (14 + distance * (0.05 + 0.2 * abs(x / z)))

        terrain(s, distance, distance * 1.45, ridge, Paint(colour, "rock"), peaks, rows=32)


def dunes(s, colour, near=52):
    def height(x, z):
        return s.noise(x / 60, z / 45, 2, ridged) ** 2 * np.minimum((z - near) * 0.075, 17) - 0.3

    terrain(s, near, 1100, height, Paint(colour, "sand"), smooth=True, rows=110)


def cloud_sea(s, colour, level=-22, near=70, far=1800):
    def height(x, z):
        return level + s.noise(x / 52, z / 52, 4, lambda value: abs(2 * value - 1) ** 0.7) * (15 + z * 0.012)

    terrain(s, near, far, height, Paint(colour, "cloud"), smooth=True, rows=170)


def volcano(s, colour):
    profile = [(1.9, 0), (1.3, 0.16), (0.85, 0.38), (0.52, 0.66), (0.27, 1), (0.2, 0.93), (0, 0.9)]
    s.lathe(profile, Paint(colour, "rock"), 26, rough=0.022)
    flank = np.array(profile[4::-1])
    for start in np.linspace(-1.2, 1.2, 7):
        y = np.linspace(1, s.between(0.15, 0.65), 22)
        angle = start + np.cumsum(s.random.normal(0, 0.035, len(y)))
        radius = np.interp(-y, -flank[:, 1], flank[:, 0]) * 1.025
        s.tube(
            np.stack([radius * np.sin(angle), y, -radius * np.cos(angle)], axis=1),
            [0.028, 0.012, 0.002],
            glow("ff5010", 2),
        )
    s.ball((0, 0.96, 0), (0.23, 0.07, 0.23), glow("ff8a24", 5))
    s.lamp((0, 1.05, -0.3), "ff6420", 0.9, 1.5)


def boulder(s, colour):
    s.ball((0, 0.3, 0), (1.2, 0.85, 1), Paint(colour, "rock"), 7, rough=0.14)


def crag(s, colour, top=0.12):
    """A spire, or with a broad top a butte."""
    profile = [(1.7, -1), (1.15, 0.4), (0.9, 1.3), (0.5 + top / 2, 2.3), (0.3 + top * 0.7, 3.2), (top, 4), (0, 4.1)]
    s.lathe(profile, Paint(colour, "rock"), 7, rough=0.13)


def islet(s, colour, turf):
    """A floating rock with its flat top at y = 0."""
    rock = Paint(colour, "rock")
    s.lathe([(0, -1.7), (0.3, -1.2), (0.45, -0.75), (0.85, -0.45), (1, -0.15)], rock, 11, rough=0.07)
    for angle in np.arange(0, 6.2, 0.7):
        with s.at(0.66 * np.cos(angle), -0.15, 0.66 * np.sin(angle), size=(1, s.between(0.6, 1.2), 1)):
            s.lathe([(0, -1), (0.2, -0.6), (0.33, -0.25), (0.33, 0)], rock, 6, rough=0.14)
    s.lathe([(1.05, -0.2), (1.08, -0.02), (0, 0)], Paint(turf), 9, rough=0.03)


def pebbles(s, colour, count=70):
    s.scatter(boulder, count, (-26, 26), (0, 0), (11, 49), (0.04, 0.17), colour)


def motes(s, colour, count=70):
    """Sparks in the air."""
    for _ in range(count):
        z = s.between(30, 70)
        s.ball((s.between(-0.7, 0.7) * z, s.between(1.5, 16), z), s.between(0.03, 0.085), glow(colour, 4), 5)


def bolt(s, colour, forks=2):
    """Lightning from y = 1 down to y = 0."""
    path = curve((0, 1, 0), (0, 0, 0), steps=13) + np.cumsum(s.random.normal(0, 0.04, (13, 3)), axis=0) * [1, 0.2, 0]
    s.tube(path, [0.006, 0.002], glow(colour, 9), 4)
    for fork in range(forks):
        with s.at(*path[4 + 3 * fork], lean=s.pick([-40, 40]), size=0.45):
            s.put(bolt, 0, -1, 0, colour, 0)
    if forks:
        s.lamp(path[5], colour, 0.6, 0.8)


def beam(s, colour, radius, height=90):
    s.lathe([(radius, 0), (radius * 0.8, height)], Paint(colour, "falls", glow=1.6))
    s.lamp((0, radius * 2, -radius * 1.5), colour, radius * 7, 1.3)
