"""The arena's ten grounds, from the humblest to the grandest, and the place for a battle that names none."""

import numpy as np
from paint import GOLD, IRON, LACQUER, LINEAGES, WOOD, Paint, Sky, crystal, glow
from props import buildings, fittings, land, living

MORNING = Sky(
    "3878b8",
    "d8e8d0",
    "88b0a8",
    "ffe8b8",
    "6888b0",
    sun=(0.27, 0.1, 0.026),
    cloud="b0c8e0",
    cover=0.4,
    haze=420,
    exposure=0.85,
)
NIGHT = Sky("080c28", "384c90", "182048", "98b8f0", "404c88", sun=(0.68, 0.1, 0.04), cloud="202850", cover=0.3, stars=1)
SPACE = NIGHT.but(zenith="04061a", skyline="1c3070", cover=0, nebula="6030a0", accent="40d1ff", haze=900)
LEAVES = "58a040", "78b848", "388850"
CROWD = "c83830", "e0a830", "3868b0", "e8e0d0", "48885c", "70409c"
CYAN = "40d1ff"


def sparring_ring(s):
    s.sky = MORNING
    land.floor(s, Paint("a87c50", "planks", 0.15))
    land.medallion(s, Paint("98683c", "planks", 0.15), Paint("e8d8b0", "planks"), 0)
    s.put(land.plain, 0, -1.5, 0, Paint("5c9048"))
    land.mountains(s, "487870", base=-3, peaks="c0d8d8")
    fittings.ring_ropes(s, WOOD, fittings.ROPE)
    s.put(buildings.hall, 12, -1, 92, 16, 1, Paint("a88848", "roof"), WOOD, Paint("f0e0c0"), size=1.3)
    s.pair(living.tree, 35, -1, 56, *LEAVES, size=1.7, lean=8)
    s.scatter(living.tree, 14, (-70, 70), (-2, -1), (95, 160), (0.9, 1.5), *LEAVES, gap=20)
    s.put(fittings.banner, -14, 0, 56, "27408c", 10)
    s.put(fittings.cargo, -20, -0.5, 54)


def alley_pit(s):
    s.sky = NIGHT.but(skyline="584878", sun=(0.52, 0.06, 0), haze=150)
    land.floor(s, Paint("605860", "bricks", 0.65), 200)
    land.medallion(s, Paint("685048", "crazed", 0.3), Paint("a09888", "bricks"), 0)
    for x, z, size in [(31, 52, 2.6), (21, 64, 2.2), (15, 84, 2.2), (11, 112, 2), (5, 170, 2.4)]:
        for side in (-1, 1):
            with s.at(side * x, 0, z + side * 2):
                s.box((0, 0, 0), (4.6 * size, 6, 4.6 * size), Paint("784c44", "bricks"))
                s.box((0, 6, 0), (4.4 * size, 22, 4.4 * size), Paint("58444c", "windows"))
                s.put(buildings.roof, 0, 5.6, 0, 5.6 * size, 5.6 * size, 2.5)
    for x, y, z, colour in [(-15, 10.5, 52, "ff4890"), (13, 11, 58, "40e8d0")]:
        s.put(fittings.halo, x, y, z, 1.9, 0.13, glow(colour, 4))
        s.put(land.star, x, y, z, 4, 1.4, 0.4, glow(colour, 4), tip=90)
        s.lamp((x, y - 3, z - 3), colour, 10)
    s.pair(fittings.cargo, 22, 0, 44)
    s.pair(fittings.brazier, 11, 0, 52, size=0.7)
    fittings.lantern_string(s, (-17, 16, 66), (17, 15, 66))


def dockside_cage(s):
    s.sky = MORNING.but(
        zenith="384878", skyline="ffb070", sunlight="ffc080", cloud="806078", sun=(0.6, 0.19, 0.035), exposure=1
    )
    land.floor(s, Paint("707078", "plates", 0.45))
    land.medallion(s, Paint("585860", "plates", 0.45), Paint("c84830", "plates"), 4)
    s.put(land.plain, 0, -1.5, 0, Paint("285878", "water", 0.8))
    land.mountains(s, "485070", base=-3, ranges=(500,))
    with s.at(0, 0, 14):
        s.around(lambda s: s.tube([(0, 0, 0), (0, 11, 0), (0, 15, -4)], 0.11, IRON), 35, 45, arc=(-60, 60))
        s.around(fittings.lantern, 34, 4, "ffc060", IRON, arc=(-42, 42), size=0.7)
        for low, high in [(0, 1.2), (5.5, 5.8), (11, 11.4)]:
            s.lathe([(35, low), (35, high)], IRON, 40, (0, 180))
    s.put(fittings.ship, -24, 0.5, 100, size=1.4, turn=15)
    s.put(fittings.crane, 40, 0, 72, Paint("d07830"), size=1.15)
    s.pair(fittings.cargo, 29, 0, 49, size=1.3)


def rooftop_ring(s):
    s.sky = NIGHT.but(skyline="6858a8", mist="483878", haze=260)
    land.floor(s, Paint("586080", "tiles", 0.5))
    land.lotus(s, Paint("383c60", "rings", 0.5), Paint("d05068", "rings"), 8)
    fittings.ring_ropes(s, IRON, glow("ff5080", 1.6))
    for z in (95, 130, 180, 250, 340):
        s.scatter(
            buildings.tower,
            16,
            (-z * 0.7, z * 0.7),
            (-16, -8),
            (z, z * 1.2),
            (1.1, 1 + z * 0.008),
            Paint("384068", "windows"),
            False,
        )
    s.put(land.plain, 0, -30, 0, Paint("202040"))
    s.put(buildings.hall, -26, -12, 130, 8, 7, size=1.6)
    s.pair(fittings.lantern, 28, 0, 46)


def sealed_library(s):
    s.sky = Sky("181020", "604030", "281820", "ffd098", "585078", sun=(0.38, -0.02, 0), haze=200)
    land.floor(s, Paint("887060", "diamonds", 0.5), 100)
    land.medallion(s, Paint("682830", "plain", 0.2), GOLD, 12)
    with s.at(0, 0, 28):
        for arc in [(16, 64), (-64, -16)]:
            s.around(buildings.bookcase, 39, 5, WOOD, 10, arc=arc)
    s.box((0, 0, 72), (26, 26, 1), Paint("484050", "bricks"))
    s.put(buildings.arch, 0, 0, 68, Paint("c8b898"), 15, 9, GOLD)
    with s.at(0, 7.5, 69):
        s.put(land.disc, 0, 0, 0, 5.4, Paint("801c24"), tip=90)
        fittings.halo(s, 5.4, 0.3, GOLD, 24)
        s.put(land.star, 0, 0, -0.3, 8, 4.4, 1.6, glow("ff6040", 2), tip=90)
        s.lamp((0, 0, -4), "ff5030", 9, 0.8)
    s.pair(fittings.brazier, 12, 0, 55, "ffb050", GOLD, size=0.8)
    s.pair(fittings.lantern, 24, 0, 45, size=0.8)
    s.scatter(fittings.loose_page, 26, (-26, 26), (4, 15), (46, 58), (0.5, 0.8), gap=5, tilt=60)
    land.motes(s, "ffd090")


def ice_ring(s):
    s.sky = NIGHT.but(
        skyline="58a0c0",
        mist="4878a8",
        sunlight="b8e0ff",
        shade="5878b8",
        nebula="20c088",
        cover=0,
        sun=(0.25, 0.1, 0.022),
        exposure=0.62,
    )
    land.floor(s, Paint("6890b0", "crazed", 0.8), 66)
    land.medallion(s, Paint("4880b8", "plain", 0.8), Paint("e0f4ff"), 12)
    land.mountains(s, "5078a8", 1.15, -6, "ffffff", (130, 260, 520))
    s.scatter(land.boulder, 40, (-40, 40), (-0.5, 0), (54, 66), (1, 2.6), "e0f0ff")
    for x, z, size in [(28, 47, 2.4), (20, 56, 1.3), (38, 66, 3)]:
        s.pair(living.crystals, x, 0, z, "78c8ff", size=size, lean=8)
    s.put(buildings.gate, 0, 0, 64, Paint("a8d8f8", glow=0.2), size=1.2)
    s.pair(fittings.brazier, 11, 0, 53, CYAN, size=0.8)
    land.motes(s, "e0f0ff", 170)


def storm_platform(s):
    s.sky = Sky("101428", "586898", "283050", "c0d0ff", "485488", "ffe860", (0.4, 0.05, 0), "181c34", 0.9, haze=450)
    s.put(land.disc, 0, 0, 16, 34, Paint("505870", "hexagons", 0.6))
    s.put(fittings.halo, 0, 0, 16, 34, 0.35, fittings.BRASS, tip=90)
    land.medallion(s, Paint("343c54", "rings", 0.6), glow("ffe860", 0.5), 4)
    land.cloud_sea(s, "58608c", -28)
    for x, z in [(24, 43), (11, 50)]:
        s.pair(fittings.pylon, x, 0, z, "ffe860", size=0.95)
    s.put(land.islet, 0, -1, 130, "383c58", "505870", size=15)
    s.put(fittings.pylon, 0, 0, 130, "ffe860", size=2.1)
    s.put(fittings.halo, 0, 14, 132, 12, 0.6, fittings.BRASS, 12)
    for x, z in [(-62, 180), (50, 150), (150, 280)]:
        s.put(land.bolt, x, -14, z, "ffe860", size=z * 0.33)
    s.scatter(land.islet, 12, (-120, 120), (0, 22), (140, 260), (2, 6), "383c58", "505870", gap=25, tilt=20)


def crucible(s):
    s.sky = MORNING.but(
        zenith="3860a8", skyline="ffd8a0", mist="c89868", sun=(0.66, 0.03, 0.02), haze=480, exposure=0.72
    )
    land.plain(s, Paint("c09860", "sand"))
    land.medallion(s, Paint("80382c", "rings"), Paint("e8b858", "rings"), 12)
    stone = Paint("d0b088")
    with s.at(0, 0, 22):
        buildings.stands(s, stone, 46, 8, CROWD)
        s.around(buildings.arch, 60, 19, stone, 8, 14, LACQUER, arc=(-72, 72))
        s.around(fittings.banner, 45, 8, "b82828", 11, arc=(-56, 56))
    s.box((0, 0, 67), (9, 9, 1), Paint("20141c"))
    s.put(buildings.gate, 0, 0, 65, GOLD)
    s.pair(fittings.brazier, 10, 0, 60, metal=GOLD)
    s.pair(buildings.statue, 28, 0, 49, GOLD, size=1.15, turn=-25)
    for colour in ("ffd040", "ff5040"):
        land.motes(s, colour, 40)


def orbital_ring(s):
    s.sky = SPACE.but(
        planet=(0.6, 0.36, 0.33),
        planet_colour="58a8f0",
        sun=(0.3, 0.08, 0.016),
        sunlight="d0e4ff",
        skyline="102458",
        mist="0c1840",
    )
    s.put(land.disc, 0, 0, 16, 34, Paint("284070", "grid", 0.6))
    land.medallion(s, Paint("182848", "plain", 0.9), glow(CYAN, 0.7), 4)
    hull = Paint("c0cce0", "plates")
    with s.at(0, 0, 16):
        s.put(fittings.halo, 0, 0, 0, 34.5, 0.6, hull, tip=90)
        s.put(fittings.halo, 0, 2.2, 0, 34.5, 0.08, glow(CYAN), tip=90)
        s.around(
            lambda s: s.tube([(0, 0, 0), (0, 6, 2), (0, 13, 0), (0, 19, -8)], [0.8, 0.4], hull, 4), 35, 4, arc=(-48, 48)
        )
    with s.at(-75, 18, 200, tip=62, lean=-18):
        fittings.halo(s, 26, 1.5, hull.but(pattern="windows"), 18)
        s.tube([(0, 0, -14), (0, 0, 0), (0, 0, 14)], [0.3, 4, 0.3], hull)
        for lean in (0, 60, 120):
            s.put(lambda s: s.tube([(-26, 0, 0), (26, 0, 0)], 0.5, hull), 0, 0, 0, lean=lean)
    s.put(fittings.ship, 90, 22, 190, size=0.8, turn=150)


def champions_dais(s):
    s.sky = SPACE.but(
        skyline="684098", mist="281858", sunlight="ffd8a0", shade="585098", nebula="9040a0", sun=(0.5, 0.14, 0.03)
    )
    marble = Paint("a8a0b8", gloss=0.5)
    s.put(land.disc, 0, 0, 16, 35, Paint("383460", "rings", 0.75))
    s.put(fittings.halo, 0, 0, 16, 35, 0.35, GOLD, tip=90)
    land.lotus(s, Paint("201c48", "plain", 0.75), GOLD.but(glow=0.3), 16)
    s.put(buildings.dais, 0, 0, 72, marble, 14, 5, GOLD)
    for radius, thickness, teeth in [(8, 0.35, 16), (11.5, 0.12, 0)]:
        s.put(fittings.halo, 0, 12.4, 76, radius, thickness, GOLD.but(glow=0.6), teeth)
    for lean in np.linspace(38, 92, 7):
        s.pair(
            lambda s: s.ball((0, 17, 0), (1.1, 8, 0.4), GOLD.but(glow=0.3), 6, rough=0.01),
            0,
            5,
            78,
            lean=-lean,
            size=1.35 - lean / 200,
        )
    s.pair(buildings.statue, 27, 0, 46, marble, size=1.1, turn=-25)
    s.pair(fittings.brazier, 15, 0, 49, "ffc050", GOLD, size=0.8)
    for colour, x in zip(LINEAGES, (-8, -4, 0, 4, 8)):
        s.ball((x, 5.2, 68), (0.8, 1.6, 0.8), crystal(colour, 2.5), 5, rough=0.02)
    s.scatter(land.islet, 14, (-110, 110), (0, 24), (150, 260), (2, 6), "484070", "a8a0b8", gap=50)
    land.motes(s, "ffd890", 90)


def mountain_terrace(s):
    s.sky = MORNING.but(
        zenith="284080", skyline="f0c0b0", mist="8890b8", cloud="8888b8", planet=(0.7, 0.1, 0.1), planet_ring=0.6
    )
    land.floor(s, Paint("808898", "rings", 0.3))
    land.medallion(s, Paint("485880", "rings", 0.3), Paint("d8c088", "rings"))
    land.cloud_sea(s, "b0b0d0", -28)
    s.scatter(land.crag, 18, (-170, 170), (-22, -14), (140, 380), (6, 12), "586080", 0.4, gap=20)
    s.put(buildings.gate, 0, 0, 50, size=1.05)
    s.pair(buildings.railing, 7, 0, 49.5, Paint("a0a0b0"))
    s.pair(fittings.lantern, 18, 0, 47)
    s.put(living.tree, -30, 0, 47, "ff8aa0", "ffb0b0", size=1.6, lean=-10)


PLACES = [
    sparring_ring,
    alley_pit,
    dockside_cage,
    rooftop_ring,
    sealed_library,
    ice_ring,
    storm_platform,
    crucible,
    orbital_ring,
    champions_dais,
]
