"""The Long Fleet: the nomads' ships, riding a gas giant's storm."""

import numpy as np
from paint import GOLD, IRON, WOOD, Paint, Sky, glow
from props import buildings, fittings, land, survey
from scene import curve

GALE = Sky("28485c", "e8c878", "68785c", "ffe4a0", "587498", "ffd840", (0.3, 0.13, 0.024), "4c6468", 0.7, haze=560)
STORM = GALE.but(
    zenith="101c30", skyline="788860", mist="283c44", sunlight="d8d8a0", cloud="1c2c3c", cover=0.9, sun=(0.65, 0.08, 0)
)
DECK = Paint("987858", "planks", 0.25)
HAZARD = Paint("e0b030", "plates")
YELLOW = "ffe860"


def storm(s, ships, bolts, clouds="98a080"):
    land.cloud_sea(s, clouds, -34)
    s.scatter(fittings.ship, ships, (-190, 190), (0, 34), (240, 480), (0.7, 1.4), gap=20, tilt=6)
    for x in bolts:
        s.put(land.bolt, x, -16, 260, YELLOW, size=78)


def docking_deck(s):
    s.sky = GALE
    land.floor(s, Paint("6c7880", "plates", 0.35))
    land.medallion(s, Paint("4c5860", "plates", 0.35), HAZARD, 4)
    storm(s, 7, [130])
    s.put(fittings.ship, 8, 1, 92, size=1.4, turn=-12)
    s.put(fittings.crane, 31, 0, 54, HAZARD)
    s.put(buildings.tower, -35, 0, 58, Paint("5c6c70", "windows"), False, size=1.3)
    for x, z in [(-25, 45), (-17, 49), (24, 46)]:
        s.put(fittings.cargo, x, 0, z)
    s.pair(buildings.railing, 9, 0, 49.5, IRON, cap=glow(YELLOW))


def hull_bazaar(s):
    s.sky = GALE.but(zenith="34386c", skyline="f8b068", cloud="6c546c", sun=(0.6, 0.18, 0.03), cover=0.55, exposure=0.8)
    land.floor(s, Paint("8c7460", "plates", 0.25), 62)
    land.lotus(s, Paint("703838", "diamonds"), Paint("e0b868"), 12)
    storm(s, 8, [], "c09878")
    for x, z, colour in [
        (-26, 45, "38986c"),
        (-17, 54, "d04830"),
        (-7, 60, "3878b8"),
        (17, 54, "e0a020"),
        (26, 45, "a040a0"),
    ]:
        s.put(fittings.stall, x, 0, z, colour, turn=-x)
    s.put(fittings.cargo, 9, 0, 58)
    s.put(fittings.ship, -14, 3, 135, size=1.7, turn=10)
    s.put(buildings.railing, -44, 0, 61.5, IRON, 90, GOLD)
    s.pair(fittings.sail, 33, 2, 66, "d06038", size=1.6)
    for side in (-1, 1):
        fittings.lantern_string(s, (side * 32, 14, 48), (0, 16, 60), ("ffc840", "60e090"), 4)


def sky_bridges(s):
    s.sky = GALE.but(zenith="2c6c90", skyline="e0e0b0", cloud="90a8a8", sun=(0.7, 0.08, 0.025), cover=0.5, exposure=0.9)
    land.floor(s, DECK)
    land.runner(s, 12, Paint("587060", "planks", 0.25), fittings.BRASS)
    storm(s, 9, [-120], "c0c8b0")
    for x, z, size, colour in [
        (-31, 51, 1.7, "e8c890"),
        (30, 52, 1.5, "d06038"),
        (-20, 105, 2.2, "6aa870"),
        (26, 120, 2.4, "e8c890"),
    ]:
        s.put(fittings.sail, x, -2, z, colour, size=size)
    for x, z in [(-24, 105), (24, 120)]:
        s.put(fittings.hull, x, -3, z, DECK, size=1.4, turn=90 + x * 3)
    for start, end in [
        ((-20, 12, 104), (26, 14, 119)),
        ((-4, 0, 50), (-18, 1, 102)),
        ((30, 10, 54), (26, 6, 118)),
        ((-31, 12, 53), (-20, 8, 104)),
    ]:
        fittings.rope_bridge(s, start, end)
    for x, length in [(-40, 34), (0, 40)]:
        s.put(buildings.railing, x, 0, 49.5, WOOD, length, GOLD)


def engine_hall(s):
    s.sky = STORM.but(zenith="101820", skyline="38504c", cover=0, haze=130, sun=(0.44, 0.1, 0))
    land.floor(s, Paint("586468", "hexagons", 0.5), 200)
    land.runner(s, 15, Paint("444c54", "plates", 0.5), glow(YELLOW, 0.15), 70)
    for z in (78, 96, 118, 146):
        s.put(fittings.halo, 0, 7, z, 10 + (z - 78) * 0.42, 1.1, fittings.BRASS, 20)
    s.ball((0, 7, 78), 4, glow(YELLOW, 2.4), 24)
    s.lamp((0, 7, 70), YELLOW, 15, 1.2)
    for lean in range(20, 360, 52):
        s.put(land.bolt, 0, 7, 76, YELLOW, 0, size=(10, 10, 10), lean=lean)
    s.pair(fittings.boiler, 30, 0, 52, "60e0ff")
    s.pair(fittings.gear, 31, 6, 80, size=1.8)
    s.pair(fittings.pylon, 15, 0, 58, YELLOW)
    for side in (-1, 1):
        for y in (1, 3):
            s.tube(
                curve((side * 8, y + 2, 78), (side * 20, y, 74), (side * 20, y, 62), (side * 46, y, 62)), 0.8, IRON, 8
            )
    land.motes(s, YELLOW, 60)


def rift(s):
    """A tear in the sky, 2 high."""
    y = np.linspace(-1, 1, 21)
    middle, half = s.random.normal(0, 0.035, len(y)), (1 - abs(y)) ** 1.3 * s.random.uniform(0.2, 0.32, len(y))
    edges = [np.stack([middle + side * half, y, 0 * y], axis=1) for side in (-1, 1)]
    s.sheet(edges, Paint("000000", "void"))
    for edge in edges:
        s.tube(edge, [0.004, 0.016, 0.004], glow("b060ff", 3.5), 4)
    s.lamp((0, 0, 1), "9040ff", 1.6, 1.6)


def prow(s):
    s.sky = STORM.but(skyline="685878", mist="302848", sun=(0.53, 0.12, 0), sunlight="d0b8e0")
    z = np.array([4, 34, 44, 52, 60, 66])
    half = np.array([32, 30, 25, 17, 8, 0])
    s.sheet([np.stack([side * half, 0 * z, z], axis=1) for side in (-1, 1)], DECK.but(colour="786458", gloss=0.55))
    for side in (-1, 1):
        rail = np.stack([side * half, 0 * z, z], axis=1)
        s.sheet([rail, rail + [0, 1.7, 0]], WOOD.but(pattern="planks"))
        s.tube(rail + [0, 1.8, 0], 0.28, GOLD)
        s.tube([(side * 26, 1.8, 43), (side * 21, 20, 40)], 0.1, fittings.ROPE)
    s.tube(curve((0, 0, 64), (0, 2, 72), (0, 6, 74)), [1, 0.1], GOLD)
    storm(s, 5, [-125, 95], "585870")
    s.put(rift, 0, 22, 200, size=(62, 56, 40), lean=-72)
    s.scatter(land.boulder, 40, (-60, 60), (6, 38), (150, 190), (0.3, 1.5), "282038", tilt=90)
    s.pair(fittings.lantern, 19, 0, 47, YELLOW, IRON, size=0.9)
    land.motes(s, "c090ff", 50)


def overview(s):
    survey.fly_over(s)
    s.sky = GALE.but(sun=(0.2, 0.04, 0.018), mist="485878", shade="5060a8", exposure=0.85, haze=300)
    with s.at(size=2.6):
        land.cloud_sea(s, "8c88a0", -34, 60)
    for index in range(len(survey.SITES)):
        with survey.site(s, index, 12):
            s.put(fittings.ship, 0, 0, 0, size=1.4, turn=s.between(5, 25))
    for (x0, z0), (x1, z1) in zip(survey.SITES, survey.SITES[1:]):
        s.put(fittings.rope_bridge, 0, 0, 0, (x0 / 2, 6, z0 / 2), (x1 / 2, 6, z1 / 2), size=2)
    s.scatter(fittings.ship, 30, (-700, 700), (10, 90), (700, 1500), (1.2, 2.2))
    s.put(rift, 520, 130, 950, size=110, lean=-25)
    for x in (-420, 90):
        s.put(land.bolt, x, -30, 850, YELLOW, size=260)


PLACES = [docking_deck, hull_bazaar, sky_bridges, engine_hall, prow]
