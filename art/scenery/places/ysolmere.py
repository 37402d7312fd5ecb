"""Ysolmere: an ocean world of glowing reefs."""

import numpy as np
from paint import GOLD, Paint, Sky, glow, linear
from props import buildings, fittings, land, living, survey

DAY = Sky(
    "1c5c9c",
    "90e0d8",
    "2c90a0",
    "ffecc8",
    "5888b0",
    "50ffe0",
    (0.3, 0.09, 0.026),
    "78b0d0",
    0.45,
    haze=520,
    exposure=0.85,
)
DEEP = Sky("0c4868", "147888", "0a3450", "80e0e0", "3868a0", "50ffe0", (0.42, -0.02, 0), haze=150)
SEA = Paint("108898", "water", 0.75)
SEA_ROCK = "3c6878"
MARBLE = Paint("c0d4d4")
VERDIGRIS = Paint("28a8a0", "roof")
REEF = "ff6c98", "ff9c58", "48e8d8", "b078ff"
AQUA = "50ffe0"


def sea_stack(s):
    land.crag(s, SEA_ROCK, 0.7)
    s.ball((0, 4, 0), (1.05, 0.4, 1.05), Paint("48a878"), 8, rough=0.12)


def reef(s, gap, zs, count=10):
    for prop, sizes in [(living.coral, (0.7, 1.4)), (living.reef_cap, (0.6, 1.5))]:
        s.scatter(prop, count, (-18, 18), (-1, 0), zs, sizes, REEF, gap=gap)
    s.scatter(land.boulder, count * 2, (-18, 18), (-0.5, 0), zs, (1, 2.4), SEA_ROCK, gap=gap)


def tide_flats(s):
    s.sky = DAY.but(planet=(0.6, 0.12, 0.15), planet_colour="b0d8ff", planet_ring=0.5)
    land.floor(s, Paint("94846c", "sand", 0.9), 56)
    s.put(land.plain, 0, -0.3, 0, SEA)
    land.pebbles(s, "d8c8c0", 50)
    s.scatter(land.star, 12, (-20, 20), (0.05, 0.05), (12, 46), (0.25, 0.4), 5, 1, 0.4, Paint("f07050"))
    s.scatter(sea_stack, 14, (-150, 150), (-2, 0), (170, 420), (3, 8), gap=40)
    s.put(sea_stack, -44, 0, 74, size=4.5)
    s.put(fittings.ship, 24, 2.5, 78, size=0.95, turn=165)
    fittings.rope_bridge(s, (2, 0.5, 55), (17, 4, 74))
    reef(s, 20, (46, 56), 5)


def coral_causeway(s):
    s.sky = DAY.but(
        zenith="242c78",
        skyline="f0a0b0",
        sunlight="ffc8b0",
        cloud="7060a8",
        sun=(0.62, 0.2, 0.03),
        stars=0.4,
        exposure=1,
    )
    s.put(land.plain, 0, -0.6, 0, SEA)
    paving = Paint("88a0a8", "crazed", 0.3)
    s.put(land.disc, 0, 0, 18, 29, paving)
    s.box((0, -1, 245), (11, 0.98, 400), paving)
    land.lotus(s, Paint("3c8c98", "rings", 0.3), Paint("f0b0b0", "rings"), 8)
    for z in (58, 84, 120, 175, 260):
        s.put(buildings.arch, 0, -1, z, Paint("e88098", "rock"), 15, 6.5, glow(AQUA, 1.5))
        s.pair(living.coral, 8, 4, z, REEF, lean=-25)
    reef(s, 17, (44, 62))
    s.scatter(living.reef_cap, 16, (-70, 70), (-2, 0), (90, 200), (2, 4.5), REEF, gap=28)
    land.motes(s, AQUA, 40)


def drowned_library(s):
    s.sky = DEEP
    land.floor(s, Paint("4c7c84", "tiles", 0.75))
    s.put(land.plain, 0, -0.3, 0, SEA)
    land.medallion(s, Paint("305c70", "rings", 0.7), Paint("88c0b0", "rings"), 4)
    for x, z, lean in [
        (-29, 50, -7),
        (-21, 62, 5),
        (-17, 84, -10),
        (30, 51, 9),
        (22, 66, -4),
        (18, 90, 12),
        (48, 62, 6),
        (-48, 62, -4),
    ]:
        s.put(buildings.bookcase, x, -0.5, z, Paint("5c6858"), lean=lean, turn=-x * 0.7, size=1.1)
    for z in (100, 135, 180):
        s.put(buildings.arch, 0, -1, z, MARBLE, 22, 12, GOLD)
    s.put(fittings.orrery, 0, 8, 76, AQUA, size=0.9)
    s.pair(living.coral, 23, 0, 46, REEF)
    s.pair(fittings.lantern, 12, -0.5, 55, AQUA)
    s.scatter(fittings.loose_page, 30, (-26, 26), (3, 15), (46, 75), (0.5, 0.9), tilt=60)
    land.motes(s, "a0f0ff", 90)


def pearl_hall(s):
    s.sky = DEEP.but(sunlight="ffe8c0", shade="5880a8", sun=(0.56, 0, 0), haze=260, exposure=0.9)
    land.floor(s, Paint("90b0b8", "diamonds", 0.7), 160)
    land.lotus(s, Paint("206878", "plain", 0.7), GOLD, 14)
    for x, z in [(27, 44), (23, 58), (21, 76), (20, 100)]:
        s.pair(buildings.column, x, 0, z, MARBLE, 22, GOLD, size=1.3)
    for x in (-66, -44, 44, 66):
        s.put(buildings.arch, x, 0, 112, MARBLE, 21, 13, GOLD)
    with s.at(0, 0, 72):
        buildings.dais(s, MARBLE, 12, 3, GOLD)
        for index, lean in enumerate(range(-84, 85, 12)):
            with s.at(0, 2, 4, lean=lean):
                s.tube([(0, 0, -1.2), (0, 8, -1.1), (0, 16, 0)], [0.1, 0.22, 0], GOLD)
                s.ball(
                    (0, 7.5, 0),
                    (2.1, 7.5 - abs(lean) * 0.015, 1),
                    Paint("c098b8" if index % 2 else "e0c8d0", gloss=0.6),
                )
        s.ball((0, 5.2, -1), 3.3, Paint("ffe8f0", gloss=0.6, glow=0.25), 28)
        s.lamp((0, 6, -7), "ffd8c8", 9, 0.35)
    s.pair(fittings.brazier, 15, 0, 54, AQUA, GOLD)
    reef(s, 30, (62, 90), 8)
    land.motes(s, "ffe0a0")


def whirlpool(s, radius, depth):
    """A bowl of water whose swells wind down to the middle, foaming at their crests."""
    angle, share = np.meshgrid(np.linspace(0, 2 * np.pi, 420), np.linspace(0, 1, 110))
    r = radius * (0.55 + 0.45 * share)
    x, z = r * np.cos(angle), r * np.sin(angle)
    churn = s.noise(x / radius * 24, z / radius * 24)
    swell = 1 - abs(np.sin(angle * 5 + share * 11 + churn * 1.5))
    foam = np.clip((swell + churn - 1.15) * 5, 0, 1)[..., None]
    water = linear("083860") + swell[..., None] * linear("18a0b0")
    y = depth * (share + 0.16 * swell * share**0.3)
    s.sheet(np.stack([x, y, z], axis=-1), Paint("ffffff", "cloud"), True, water + foam * linear("d0f0f0"))


def whirlpool_temple(s):
    s.sky = DAY.but(
        zenith="0c2448", skyline="48a8b8", sunlight="b8f0f0", cloud="1c4868", cover=0.8, sun=(0.6, 0.03, 0), exposure=1
    )
    land.floor(s, Paint("587c8c", "rings", 0.55))
    land.medallion(s, Paint("28506c", "rings", 0.55), glow(AQUA, 0.45), 8)
    s.put(land.plain, 0, -3, 0, SEA)
    s.put(whirlpool, 0, -5, 50, 135, 25, lean=3)
    s.put(buildings.dais, 0, -2, 86, MARBLE, 15, 4, glow(AQUA, 1))
    s.put(buildings.dome, 0, 0.4, 86, MARBLE, GOLD, 9)
    s.ball((0, 4, 86), 2, glow(AQUA, 4))
    s.pair(buildings.dome, 24, -1, 100, MARBLE, VERDIGRIS, 5)
    s.pair(buildings.statue, 28, 0, 50, Paint("6898a0"), size=1.2, turn=-20)
    s.pair(fittings.lantern, 12, 0, 49, AQUA, size=0.8)
    land.motes(s, "c8fff8", 90)


def overview(s):
    survey.fly_over(s)
    s.sky = DAY.but(sun=(0.25, 0.03, 0.018), exposure=0.7)

    def height(x, z):
        isles = (s.noise(x / 110, z / 110, 5) - 0.6) * 110
        return np.maximum(isles * survey.wildness(x, z) - 1, 4 - 22 * survey.wildness(x, z))

    land.terrain(s, 170, 3000, height, Paint("e0d0a0"), "207858", rows=210)
    land.plain(s, SEA.but(gloss=0.35))
    s.scatter(sea_stack, 26, (-600, 600), (0, 0), (620, 1300), (6, 14))
    s.scatter(living.reef_cap, 26, (-240, 240), (0, 0), (230, 330), (1.2, 3), REEF)
    with survey.site(s, 0, 10):
        fittings.ship(s)
    with survey.site(s, 1, 4):
        s.scatter(living.coral, 14, (-18, 18), (0, 0), (-14, 14), (1, 2.2), REEF)
    with survey.site(s, 2, 4):
        s.around(buildings.arch, 13, 5, MARBLE, 10, 7, GOLD, arc=(-100, 100))
        s.put(fittings.orrery, 0, 6, 0, AQUA, size=0.7)
    with survey.site(s, 3, 4):
        buildings.dome(s, MARBLE, GOLD, 11)
        s.pair(buildings.dome, 17, 0, -4, MARBLE, GOLD, 5)
    with survey.site(s, 4, 4):
        whirlpool(s, 24, 1.5)
        buildings.dome(s, MARBLE, VERDIGRIS, 8)


PLACES = [tide_flats, coral_causeway, drowned_library, pearl_hall, whirlpool_temple]
