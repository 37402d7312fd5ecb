"""Velkor's Rest: an ochre desert around the skeleton of a star dragon."""

import numpy as np
from paint import BONE, GOLD, LINEAGES, Paint, Sky, glow
from props import buildings, fittings, land, living, survey

NOON = Sky(
    "2868a8",
    "f8d098",
    "d09858",
    "f0d8b0",
    "6878b0",
    "ffc050",
    (0.75, 0.09, 0.028),
    "d8b8a8",
    0.25,
    haze=620,
    exposure=0.75,
)
EVENING = NOON.but(
    zenith="282868", skyline="ff9858", mist="985040", sunlight="ffb878", cloud="784868", cover=0.45, exposure=1
)
SAND = "c89450"
SANDSTONE = "b0683c"
SCALES = "28a8a8", "3880c0", "48b890"


def fallen_scales(s):
    s.sky = NOON.but(planet=(0.3, 0.1, 0.12), planet_colour="f0e0d8")
    land.plain(s, Paint(SAND, "sand"))
    land.dunes(s, SAND)
    land.pebbles(s, SANDSTONE, 40)
    for x, z, size, lean in [(-27, 47, 3, -14), (-19, 55, 1.7, 18), (28, 50, 3.4, 16), (18, 60, 1.5, -22)]:
        s.put(living.dragon_scale, x, -0.5, z, SCALES, size=size, lean=lean, turn=-x)
    s.scatter(living.dragon_scale, 26, (-110, 110), (0, 2), (80, 240), (1.2, 3.2), SCALES, gap=8, tilt=35)
    for index in range(8):
        s.put(living.ribs, -10 + index * 17, 4, 400 + index * 6, size=(40, 50 - abs(index - 2) * 5, 40), turn=55)
    land.motes(s, "ffe0a0", 25)


def canyon_of_ribs(s):
    s.sky = NOON.but(sun=(0.42, 0.07, 0.022), haze=330, exposure=0.95)
    land.plain(s, Paint("b87c4c", "crazed"))
    land.pebbles(s, SANDSTONE)
    for z in (54, 66, 82, 104, 134, 175, 230, 300):
        for side in (-1, 1):
            s.put(
                land.crag,
                side * (36 + z * 0.09 + s.between(0, 4)),
                0,
                z,
                SANDSTONE,
                0.9,
                size=(7, s.between(4, 5) + z * 0.02, 7),
            )
        s.put(living.ribs, 0, 0, z, size=(24, 17.5, 20))
    s.tube([(0, 17.5, 54), (0, 17.5, 300)], 1.1, BONE)
    s.scatter(land.boulder, 20, (-12, 12), (0, 0), (48, 90), (0.7, 2), SANDSTONE, gap=14)
    s.pair(living.crystals, 24, 0, 46, "40d8e0", size=0.7)
    land.motes(s, "ffe0a0", 40)


def crystal_circle(s):
    s.sky = EVENING.but(
        zenith="101848", skyline="b86878", sunlight="d8a8a8", stars=1, nebula="483080", cover=0.1, sun=(0.3, 0.22, 0)
    )
    land.plain(s, Paint("a87c54", "sand"))
    land.dunes(s, "a87c54", 75)
    land.medallion(s, Paint("806858", "rings", 0.3), glow("ffd080", 0.45), 12)
    for colour, (x, z) in zip(LINEAGES, [(-26, 46), (-16, 60), (0, 68), (16, 60), (26, 46)]):
        s.put(living.crystals, x, 0, z, colour, size=2.4)
        s.scatter(land.boulder, 5, (x - 4, x + 4), (0, 0), (z - 2, z), (0.6, 1.4), SANDSTONE)
        s.lamp((x * 0.95, 4, z - 5), colour, 9, 0.9)
        land.motes(s, colour, 14)
    s.scatter(land.crag, 12, (-220, 220), (4, 6), (260, 420), (6, 10), SANDSTONE, 0.9, gap=30)
    for x, z, size in [(-13, 84, 13), (34, 100, 15), (-52, 110, 17)]:
        s.put(living.ribs, x, 0, z, size=size, turn=x * 2, lean=x * 0.2)


def skull_stair(s):
    s.sky = EVENING.but(sun=(0.22, 0.15, 0.032))
    paving = Paint("b89064", "tiles", 0.1)
    land.floor(s, paving, 90)
    land.runner(s, 12, Paint("906048", "diamonds"), BONE, 62)
    land.mountains(s, SANDSTONE, base=-4)
    s.put(buildings.stairs, 0, 0, 60, paving, 15, 6, BONE)
    s.put(living.skull, 0, 1.5, 82, size=(2, 1.65, 1.8), turn=-22)
    s.scatter(land.boulder, 16, (-18, 18), (0, 0), (70, 90), (2, 4.5), SANDSTONE, gap=12)
    s.pair(fittings.brazier, 10, 0, 56, "40e0ff", BONE, size=0.9)
    s.pair(living.dragon_scale, 28, 0, 48, SCALES, size=2.4, lean=-10, turn=-20)
    s.pair(fittings.banner, 21, 0, 53, "b03828", 10)
    land.motes(s, "ffc080", 40)


def heart_chamber(s):
    s.sky = Sky("201018", "805030", "382020", "ffd8a0", "605080", "ffc050", (0.5, 0.02, 0), haze=170)
    land.floor(s, Paint("886c54", "hexagons", 0.55), 220)
    land.lotus(s, Paint("48343c", "rings", 0.55), glow("ffc050", 0.45), 10)
    for z in (50, 64, 82, 104, 132, 170):
        s.put(living.ribs, 0, 0, z, size=(34 - z * 0.06, 27, 26))
    s.put(buildings.dais, 0, 0, 66, BONE, 11, 3, GOLD)
    s.put(living.egg, 0, 2.2, 66, size=5.2)
    s.put(fittings.halo, 0, 9, 74, 10, 0.14, glow("ffd890"))
    for colour, (x, z) in zip(LINEAGES, [(-25, 47), (-15, 58), (-24, 76), (15, 58), (25, 47)]):
        s.put(living.crystals, x, 0, z, colour, size=1.15)
        s.lamp((x, 3, z - 3), colour, 7, 0.8)
        land.motes(s, colour, 20)


def overview(s):
    survey.fly_over(s)
    s.sky = EVENING.but(sun=(0.12, 0.04, 0.02), zenith="484888", skyline="ffb870", sunlight="ffd098", exposure=0.8)

    def height(x, z):
        return survey.wildness(x, z) * 34 * s.noise(x / 130, z / 100, 2, land.ridged) ** 2

    land.terrain(s, 170, 4000, height, Paint("b88448"), "d8a860", smooth=True, rows=210)
    s.scatter(land.crag, 36, (-900, 900), (0, 5), (700, 1600), (10, 20), SANDSTONE, 0.9)
    with survey.site(s, 0):
        s.scatter(living.dragon_scale, 14, (-20, 20), (0, 0), (-26, 16), (1, 2.6), SCALES, tilt=30)
    spine = [
        (x, 12 + 48 * np.sin((x + 230) / 400 * np.pi) ** 2, 500 - 0.0022 * (x + 40) ** 2) for x in range(-215, 160, 22)
    ]
    s.tube(spine, [1, 5, 6], BONE)
    for x, y, z in spine:
        s.put(living.ribs, x, 0, z, size=y, turn=70 - x * 0.1)
    with survey.site(s, 2):
        for index, colour in enumerate(LINEAGES):
            s.around(living.crystals, 12, 1, colour, arc=(index * 72, index * 72), size=1.7)
    s.put(living.egg, 20, 0, 485, size=13)
    with survey.site(s, 4):
        s.put(living.skull, -4, 0, 10, size=2, turn=28)


PLACES = [fallen_scales, canyon_of_ribs, crystal_circle, skull_stair, heart_chamber]
