"""The splash, and the backdrops behind the pages. Backdrops are dark and calm, since panels and text lie on them."""

from paint import GOLD, LACQUER, LINEAGES, Paint, Sky, glow
from props import buildings, fittings, land, living
from scene import Camera

NIGHT = Sky("080c24", "28508c", "101c44", "78b0e8", "3c4880", stars=1, nebula="4a3088", exposure=0.7)
FLAGSTONE = Paint("56648c", "tiles", 0.5)
CYAN = "40d1ff"


def school_isle(s):
    """The school on its floating rock."""
    s.put(land.islet, 0, 0, 0, "4a4468", "4c5c7c", size=(17, 11, 14))
    s.put(buildings.hall, 1, 0, 0, 12, 2, footing=0)
    s.put(buildings.hall, -9, 0, 5, 8, 5, size=0.85, footing=0)
    s.put(living.tree, 11, 0, -4, "ff8aa0", "ffb0b0", size=0.9)
    s.lamp((0, 5, -9), "ffa040", 12, 0.7)


def splash(s):
    s.camera = Camera(height=9, horizon=0.66)
    s.sky = NIGHT.but(
        skyline="e87858",
        mist="3c3068",
        sunlight="ffb080",
        shade="5058a0",
        sun=(0.5, 0.645, 0.022),
        planet=(0.83, 0.2, 0.15),
        planet_ring=0.7,
        cloud="48306c",
        cover=0,
        haze=700,
        exposure=1,
    )
    land.cloud_sea(s, "8068a8", -42, 90)
    s.put(school_isle, -70, 9, 150, size=1.7)
    for x, y, z, size in [(62, 6, 260, 12), (-62, 4, 420, 14)]:
        s.put(land.islet, x, y, z, "4a4468", "4c5c7c", size=size)
        s.put(buildings.hall, x, y, z, 8, 3, size=size / 13, footing=0)
    s.put(fittings.ship, 120, 44, 280, size=1.3, turn=160)
    s.put(land.islet, 36, -3, 66, "302c48", "38405c", size=(15, 9, 11))
    s.put(buildings.gate, 33, -3, 66, size=0.85, turn=-25)
    s.put(fittings.lantern, 25, -3, 63, size=0.8)
    s.put(living.tree, 44, -3, 66, "ff8aa0", "ff6a80", size=1.5, lean=12)
    s.scatter(land.islet, 14, (-130, 130), (-14, 30), (170, 320), (1, 3.5), "4a4468", "4c5c7c", gap=70)
    land.motes(s, "ffc080", 40)


def page(s):
    s.camera = Camera(horizon=1.25)
    s.sky = NIGHT.but(
        zenith="0a0e22",
        skyline="183870",
        nebula="34307c",
        sunlight="305c98",
        sun=(0.3, 1.1, 0),
        planet=(0.93, 1.02, 0.36),
        planet_colour="2c5090",
        stars=0.55,
        exposure=0.85,
    )
    s.scatter(land.boulder, 16, (-66, -34), (22, 44), (90, 130), (0.3, 1.6), "303858", tilt=90)


def hub(s):
    s.camera = Camera(horizon=0.5)
    s.sky = NIGHT.but(
        planet=(0.7, 0.2, 0.15), planet_ring=0.6, planet_colour="6890d8", sun=(0.25, 0.42, 0), haze=520, exposure=0.85
    )
    land.floor(s, FLAGSTONE, 36)
    land.medallion(s, Paint("445078", "rings", 0.5), glow(CYAN, 0.3), 4)
    land.cloud_sea(s, "485c98", -34)
    s.put(school_isle, -44, 6, 160, size=1.6)
    s.scatter(land.islet, 12, (-40, 170), (-4, 26), (220, 380), (2, 9), "4a4468", "4c5c7c")
    s.put(fittings.ship, 50, 10, 200, turn=170)
    s.put(buildings.railing, -27.2, 0, 35, LACQUER, 56, GOLD, size=(1, 0.8, 1))
    s.pair(fittings.lantern, 16, 0, 32)
    s.pair(living.tree, 25, 0, 33, "c8709c", "a05890", size=1.7, lean=8)
    land.motes(s, CYAN, 30)


def shrine(s):
    s.camera = Camera(horizon=0.52)
    s.sky = NIGHT.but(skyline="4c3490", mist="1c1448", sunlight="a888f0", nebula="5c2c90", sun=(0.5, 0.4, 0), haze=200)
    land.floor(s, Paint("484878", "rings", 0.6), 70)
    s.centre = (0, 34)
    land.mountains(s, "302858")
    with s.at(0, 0, 38):
        buildings.dais(s, Paint("505080", gloss=0.3), 9, 3, glow("a45cff", 0.9))
        s.put(fittings.halo, 0, 9.5, 6, 8.5, 0.4, GOLD, 20)
        s.put(fittings.halo, 0, 9.5, 6, 7.6, 0.07, glow(CYAN))
        s.lamp((0, 7, 0), "8c58ff", 10, 0.7)
    for colour, (x, y, z) in zip(LINEAGES, [(-21, 0, 38), (-15, 0, 46), (0, 18.3, 44), (15, 0, 46), (21, 0, 38)]):
        if y == 0:
            s.put(buildings.column, x, 0, z, Paint("505080"), 7, GOLD)
        s.put(living.crystals, x, y or 7.3, z, colour, size=0.6)
    s.pair(buildings.statue, 37, 0, 64, Paint("505080"), size=2, turn=-20)
    land.motes(s, "c8a0ff")


def hall(s):
    s.camera = Camera(horizon=0.47)
    s.sky = NIGHT.but(planet=(0.53, 0.33, 0.09), sun=(0.42, 0.3, 0), haze=260)
    land.floor(s, Paint("6c5460", "planks", 0.55))
    land.mountains(s, "303c68", 1.6)
    with s.at(0, 9.5, 50, tip=90):
        s.lathe([(10, 0), (70, 0)], Paint("38406c"), 56)
    s.put(fittings.halo, 0, 9.5, 49.5, 10.2, 0.45, LACQUER)
    for x in (17, 27):
        s.pair(buildings.column, x, 0, 46, Paint("782c34"), 28, GOLD)
    s.pair(fittings.banner, 21.6, 6, 45, "27408c", 15)
    s.pair(fittings.lantern, 12.5, 0, 42, size=0.9)
    s.box((0, 21, 46), (70, 1.4, 1.4), Paint("782c34"))
    land.motes(s, "a0c8ff", 25)


BACKDROPS = {backdrop.__name__: backdrop for backdrop in (page, hub, shrine, hall)}
