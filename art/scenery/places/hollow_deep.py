"""The Hollow Deep: a dead world, lit only by what it has stolen."""

import numpy as np
from paint import LINEAGES, Paint, Sky, glow
from props import buildings, fittings, land, living, survey
from scene import curve

GLOOM = Sky(
    "0c081c", "6c4898", "281844", "c0b8e8", "4c5078", "a050ff", (0.68, 0.1, 0), "1c142c", 0.4, 0.7, "301850", haze=300
)
ECLIPSE = GLOOM.but(sun=(0.5, 0.115, 0), planet=(0.5, 0.115, 0.075), planet_colour="000000", cover=0.15)
OBSIDIAN = Paint("3c3650")
ASH = "686874"
VIOLET = "a858ff"


def wreck_field(s):
    s.sky = GLOOM.but(
        planet=(0.3, 0.1, 0.13), planet_colour="9888c0", skyline="e098b0", mist="504870", cover=0.2, haze=200
    )
    land.plain(s, Paint("585864", "sand", 0.9))
    land.dunes(s, "484058")
    land.pebbles(s, "383048", 50)
    s.put(land.beam, -22, 0, 300, "40e0c0", 2)
    for x, z, size in [(-29, 54, 1.2), (30, 60, 1.4), (6, 115, 1.9), (-38, 150, 1.8), (66, 170, 2.2)]:
        s.put(fittings.wreck, x, 2, z, "485468", size=size)
        s.lamp((x * 0.8, 2, z - 7), s.pick([VIOLET, "40e0c0"]), 8, 1.4)
    s.scatter(fittings.wreck, 12, (-220, 220), (4, 8), (230, 420), (1.2, 2.4), "485468")
    s.put(fittings.gear, -13, 0, 56, OBSIDIAN, size=0.6, tip=25, turn=30)
    s.put(fittings.sail, 16, 0, 58, "585068", lean=24, size=0.8)
    s.scatter(living.crystals, 9, (-16, 16), (0, 0), (48, 62), (0.3, 0.6), VIOLET, gap=12)
    land.motes(s, "c0a0ff", 50)


def ash_city(s):
    s.sky = GLOOM.but(
        skyline="d8c0c8", mist="484060", sunlight="e8d8d8", accent="000000", sun=(0.5, 0.17, 0.05), cover=0.35, haze=170
    )
    land.floor(s, Paint("444454", "bricks", 0.5), 400)
    land.runner(s, 15, Paint("585468", "crazed", 0.5), OBSIDIAN, 400)
    land.pebbles(s, "484058")
    walls = Paint("4c465c", "windows")
    for z in (56, 70, 88, 112, 145, 190, 250):
        s.scatter(
            buildings.tower, 8, (-z * 0.5, z * 0.5), (-2, 0), (z, z + 12), (0.7, 0.8 + z * 0.007), walls, gap=18, tilt=5
        )
    s.put(buildings.arch, 0, 0, 92, OBSIDIAN, 20, 9)
    s.put(living.tree, -25, 0, 46, size=1.3, lean=-10)
    s.put(buildings.statue, 22, -1, 50, Paint(ASH), size=0.9, lean=12)
    s.pair(fittings.banner, 13, 0, 66, "582848", 11, lean=5)
    land.motes(s, "807890", 160)


def dark_hall(s):
    s.sky = ECLIPSE.but(skyline="9868b8", haze=190, exposure=1.2)
    land.floor(s, Paint("504c68", "diamonds", 0.7), 130)
    land.medallion(s, Paint("28203c", "rings", 0.7), glow(VIOLET, 0.8), 8)
    land.mountains(s, "282038", 1.3)
    for x, z in [(29, 47), (24, 62), (21, 82), (20, 108)]:
        s.pair(buildings.arch, x + 6, 0, z, OBSIDIAN, 12, 11, glow(VIOLET, 0.8), turn=-25)
    s.pair(buildings.statue, 33, 0, 46, Paint(ASH), size=1.3, turn=-25)
    s.put(buildings.stairs, 0, 0, 100, OBSIDIAN, 30, 9, glow(VIOLET, 0.4))
    for side in (-1, 1):
        s.tube(curve((side * 8, 3, 112), (side * 20, 12, 112), (side * 11, 26, 112)), [2.4, 1.6, 0], OBSIDIAN, 5)
    s.pair(fittings.brazier, 13, 0, 52, VIOLET)
    s.pair(fittings.brazier, 10, 0, 80, VIOLET)
    s.pair(fittings.banner, 19, 0, 54, "481c70", 13)
    land.motes(s, "c090ff")


def well_of_light(s):
    s.sky = GLOOM.but(sun=(0.5, 0.16, 0), skyline="483078", cover=0.7)
    land.floor(s, Paint("484060", "veined", 0.12), 120)
    land.medallion(s, Paint("383050", "rings", 0.12), Paint("8878a8", "rings"), 0)
    land.mountains(s, "282038", 1.5, ranges=(150, 300))
    with s.at(0, 0, 72):
        buildings.dais(s, OBSIDIAN, 15, 4, glow(VIOLET, 0.5))
        s.put(land.beam, 0, 2, 0, "d8c0ff", 3)
        s.around(land.crag, 12, 6, "302840", arc=(-125, 125), size=(1.5, 2.8, 1.5), tip=-14)
        for index, colour in enumerate(LINEAGES):
            t = np.linspace(0, 1, 50)
            angle, radius = t * 8 + index * 1.257, 4.5 + 15 * t**2
            s.tube(
                np.stack([radius * np.cos(angle), 3 + 20 * t, radius * np.sin(angle)], axis=1),
                [0.05, 0.24, 0.05],
                glow(colour),
            )
    s.pair(land.crag, 32, 0, 52, "302840", size=(3.4, 4.5, 3.4), lean=10)
    for side in (-1, 1):
        fittings.chain(s, (side * 11, 9, 66), (side * 30, 13, 52))
    for colour in LINEAGES:
        land.motes(s, colour, 22)


def empty_throne(s):
    s.sky = GLOOM.but(skyline="903878", mist="381438", sunlight="e8a0d8", accent="ff50b0", sun=(0.5, 0.13, 0), haze=240)
    land.floor(s, Paint("403850", "hexagons", 0.65), 110)
    land.runner(s, 11, Paint("481c44", "diamonds"), Paint("988878"), 62)
    s.put(buildings.stairs, 0, 0, 60, OBSIDIAN, 22, 7, Paint("786888"))
    s.put(buildings.throne, 0, 3.5, 67, Paint("282238"), glow("ff50b0", 1), size=1.15)
    s.put(fittings.halo, 0, 9, 76, 10.5, 0.2, glow("ff80d0", 3))
    for z in (52, 72, 96):
        s.put(living.ribs, 0, 0, z, size=(33, 31, 26))
    s.pair(buildings.statue, 21, 0, 62, OBSIDIAN, size=1.15, turn=-20)
    s.pair(fittings.brazier, 12, 0, 55, "ff50b0", size=0.9)
    s.scatter(land.islet, 22, (-110, 110), (8, 34), (130, 220), (1.5, 5), "282038", "383050", gap=20, tilt=30)
    land.motes(s, "ff90d0", 50)


def overview(s):
    survey.fly_over(s)
    s.sky = ECLIPSE.but(sun=(0.6, 0.045, 0), planet=(0.6, 0.045, 0.035), exposure=1.3)

    def height(x, z):
        chasm = (abs(s.noise(x / 150, z / 150, 4) - 0.5) * 16).clip(0, 1)
        return 4 + survey.wildness(x, z) * (chasm * (12 + 30 * s.noise(x / 120, z / 120, 4, land.ridged) ** 4) - 12)

    land.terrain(s, 170, 4000, height, Paint("403c54", "rock"), "686c80", rows=210)
    land.plain(s, glow("8038f0", 0.9))
    s.scatter(land.crag, 70, (-700, 700), (0, 0), (620, 1400), (5, 15), "383050", tilt=18)
    with survey.site(s, 0, 4):
        s.scatter(fittings.wreck, 5, (-15, 15), (0, 2), (-14, 14), (0.6, 1), "787498")
    with survey.site(s, 1, 4):
        s.scatter(buildings.tower, 22, (-18, 18), (0, 0), (-16, 16), (0.6, 1.3), Paint(ASH), tilt=6)
    with survey.site(s, 2, 4):
        s.around(buildings.arch, 13, 6, Paint(ASH), 10, 8, glow(VIOLET), arc=(-125, 125))
        s.lamp((0, 4, 0), VIOLET, 14)
    with survey.site(s, 3, 4):
        buildings.dais(s, OBSIDIAN, 13, 4, glow(VIOLET))
        land.beam(s, "d8c0ff", 2)
    with survey.site(s, 4, 4):
        buildings.dais(s, OBSIDIAN, 15, 5, glow("ff50b0", 1))
        s.put(buildings.throne, 0, 3, 0, Paint(ASH), glow("ff50b0"), size=2)


PLACES = [wreck_field, ash_city, dark_hall, well_of_light, empty_throne]
