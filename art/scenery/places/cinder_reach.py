"""Cinder Reach: a volcanic moon at dusk, and the home of the school."""

from paint import GOLD, IRON, LACQUER, Paint, Sky, glow
from props import buildings, fittings, land, living, survey

DUSK = Sky("3a2a6c", "ff9a5c", "8a4468", "ffc088", "6c66a8", sun=(0.72, 0.15, 0.03), cloud="7a3c68", cover=0.5)
SMOKE = Sky("22101e", "c8482a", "70242a", "ffa878", "6064a0", "ff5a14", cloud="301420", cover=0.75)
BASALT = "4a3c4c"
BLOSSOM = "ff8aa0", "ff6a80", "ffb0b0"
LAVA = Paint("ff5410", "lava")


def school_courtyard(s):
    s.sky = DUSK.but(planet=(0.27, 0.07, 0.11), planet_colour="ffb890", sun=(0.75, 0.13, 0.03))
    land.floor(s, Paint("948488", "tiles", 0.25), 70)
    land.lotus(s, Paint("6a6484", "rings", 0.25), Paint("d8a860", "rings"))
    land.mountains(s, BASALT)
    s.put(buildings.stairs, 0, 0, 62, Paint("948488"), 18, 4)
    s.put(buildings.hall, 0, 1.6, 76, 20, 2, size=1.35)
    s.put(buildings.hall, -46, -2, 125, 8, 5, size=1.3)
    s.put(buildings.hall, 58, -3, 120, 14, 1, size=1.4)
    s.pair(buildings.railing, 12, 0, 56, LACQUER, cap=GOLD)
    s.pair(fittings.lantern, 11, 0, 52)
    s.pair(fittings.lantern, 24, 0, 44)
    s.pair(fittings.banner, 17, 0, 58, "27408c")
    s.pair(living.tree, 31, 0, 50, *BLOSSOM, size=1.7, lean=10)
    s.scatter(land.disc, 260, (-24, 24), (0.1, 0.12), (11, 49), (0.05, 0.11), 1, Paint("ff9aaa"), 0, 5)
    land.motes(s, "ff9aaa", 40)


def ash_terraces(s):
    s.sky = DUSK.but(zenith="50467c", skyline="f0a884", mist="8c6c84", sun=(0.24, 0.12, 0.026), haze=800)
    land.floor(s, Paint("6c606c", "sand"))
    land.medallion(s, Paint("6c626c", "crazed"), Paint("a89890", "crazed"), 0)
    land.pebbles(s, BASALT)
    land.mountains(s, BASALT, ranges=(400, 650))
    s.put(land.volcano, 50, -14, 330, BASALT, size=(74, 60, 74))
    for x, z, radius in [(-52, 105, 34), (66, 120, 38), (-20, 175, 30)]:
        for step in range(7):
            with s.at(x, step * 2.4 - 10, z):
                r = radius * (1 - step * 0.125)
                s.lathe([(r + 0.6, -4), (r, 0)], Paint(BASALT, "bricks"), 20, rough=0.012)
                s.lathe([(r, -0.2), (0, 0)], Paint(s.pick(["c8683c", "d89440", "a8483c"])), 20)
        s.put(buildings.hall, x, 4.4, z, 8, 2, size=0.8)
    s.put(buildings.gate, -5, 0, 54, size=0.8, turn=12)
    s.put(living.tree, 28, 0, 46, "e8502c", "ff8438", size=1.5, lean=14)
    s.scatter(land.boulder, 22, (-26, 26), (0, 0), (48, 52), (0.7, 2), BASALT, gap=9)
    s.put(fittings.lantern, -24, 0, 45)
    land.motes(s, "ff9040", 40)


def market_town(s):
    s.sky = DUSK.but(zenith="1c2058", skyline="e07068", sunlight="e0b090", sun=(0.45, 0.2, 0), stars=0.6, cover=0.35)
    land.floor(s, Paint("585c6c", "bricks", 0.45), 200)
    land.runner(s, 13, Paint("747468", "diamonds", 0.45), Paint("504450"), 200)
    land.mountains(s, BASALT, ranges=(340, 600))
    s.put(buildings.hall, 0, 0, 190, 8, 5, size=1.8)
    for x, z, storeys in [(51, 52, 2), (37, 58, 3), (30, 76, 2), (27, 96, 3), (24, 120, 2), (22, 146, 2)]:
        s.pair(buildings.hall, x, 0, z, 12, storeys, turn=-18)
    for x, z, colour in [(-25, 47, "d03830"), (-15, 57, "2c88a0"), (15, 59, "e09820"), (25, 48, "7848a8")]:
        s.put(fittings.stall, x, 0, z, colour, turn=-x)
    s.pair(fittings.cargo, 9, 0, 68)
    s.pair(fittings.cargo, 34, 0, 44)
    for z, y in [(52, 14.5), (72, 14), (98, 14)]:
        fittings.lantern_string(s, (-32, y, z), (0, y - 1, z))
        fittings.lantern_string(s, (0, y - 1, z), (32, y, z))


def foundry(s):
    s.sky = SMOKE.but(haze=170, sun=(0.6, 0.1, 0))
    land.floor(s, Paint("68606c", "plates", 0.3))
    land.medallion(s, Paint("544c58", "plates", 0.3), Paint("d88428", "plates"), 4)
    s.put(land.plain, 0, -1, 0, LAVA)
    for side in (-1, 1):
        s.box((side * 20, 0, 27), (2.6, 0.03, 46), LAVA)
        s.box((side * 18.5, 0, 27), (0.5, 0.2, 46), IRON)
        s.lamp((side * 19, 1, 34), "ff5410", 8, 0.7)
    s.pair(fittings.boiler, 29, 0, 56, "ff7a20", size=1.1)
    s.pair(fittings.boiler, 42, 0, 105, "ff7a20", size=1.6)
    s.pair(fittings.gear, 17, 5, 92, size=1.6)
    with s.at(0, 0, 84):
        s.lathe([(0, 11), (5, 11.5), (7.5, 15), (8, 21), (8.8, 22)], IRON.but(pattern="plates"))
        s.put(land.beam, 0, -1, -3, "ff7418", 1.7, 13)
        buildings.dais(s, IRON, 9, 2, glow("ff7418"))
    s.scatter(buildings.tower, 24, (-110, 110), (0, 4), (140, 220), (1.5, 2.6), Paint(BASALT, "windows"))
    for side in (-1, 1):
        fittings.chain(s, (side * 7, 19, 80), (side * 36, 16, 50))
    s.pair(buildings.railing, 8, 0, 50, IRON)
    land.motes(s, "ff8a30", 130)


def caldera_ring(s):
    s.sky = SMOKE.but(sun=(0.36, 0.06, 0), skyline="e86030", haze=600)
    s.put(land.plain, 0, -3, 0, LAVA)
    with s.at(0, 0, 18):
        s.lathe([(35, -5), (32, 0), (0, 0)], Paint("544858", "veined", 0.15), 30)
        s.around(land.crag, 34, 4, "382c3c", arc=(26, 52), size=2.6, lean=-12)
        s.around(land.crag, 34, 4, "382c3c", arc=(-52, -26), size=2.6, lean=12)
    land.medallion(s, Paint("484050", "rings", 0.2), glow("ff6a1c", 0.5), 12)
    land.mountains(s, "382c3c", 0.8, -5, ranges=(130, 260))
    s.put(land.volcano, 0, -4, 230, "382c3c", size=(62, 42, 62))
    s.scatter(land.crag, 14, (-50, 50), (-4, -3), (75, 130), (1, 3), "382c3c", gap=14, tilt=14)
    s.pair(fittings.brazier, 10, 0, 49)
    land.motes(s, "ff8a30", 170)


def overview(s):
    survey.fly_over(s)
    s.sky = DUSK.but(sun=(0.82, 0.04, 0.02), haze=420, exposure=1.15)

    def height(x, z):
        river = (abs(s.noise(x / 130, z / 130, 3) - 0.5) * 9).clip(0, 1)
        wild = survey.wildness(x, z)
        return 4 + wild * (river * (12 + 44 * s.noise(x / 150, z / 150, 4, land.ridged) ** 4) - 13)

    land.terrain(s, 170, 4000, height, Paint("5c4450", "rock"), "b88070", rows=210)
    land.plain(s, LAVA)
    with survey.site(s, 0, 4):
        buildings.hall(s, 20, 2)
        s.put(buildings.hall, -16, 0, 10, 8, 4)
        s.scatter(living.tree, 9, (-12, 12), (0, 0), (-16, 14), (0.5, 0.8), *BLOSSOM, gap=11)
    with survey.site(s, 1, 4):
        buildings.dais(s, Paint("c8683c"), 17, 9, IRON)
        s.put(buildings.gate, 0, 5, 0)
    with survey.site(s, 2, 4):
        s.scatter(buildings.hall, 16, (-20, 20), (0, 0), (-18, 18), (0.45, 0.7), 10, 2)
        s.lamp((0, 12, -8), "ffa040", 20)
    with survey.site(s, 3, 4):
        s.scatter(fittings.boiler, 5, (-18, 18), (0, 0), (-12, 12), (0.7, 1.1), "ff7a20")
    with survey.site(s, 4):
        s.put(land.volcano, 0, 0, 8, BASALT, size=30)


PLACES = [school_courtyard, ash_terraces, market_town, foundry, caldera_ring]
