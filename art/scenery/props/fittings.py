"""Lights, cloth, cargo and machines."""

import numpy as np
from paint import GOLD, IRON, WOOD, Paint, glow
from props.buildings import roof
from scene import Scene, curve

ROPE = Paint("b89868")
BRASS = Paint("b07c3c")


def lantern(s, colour="ffa640", stone=Paint("7c7480")):
    s.lathe([(1.1, 0), (1, 0.5), (0.45, 0.7), (0.4, 2.4), (1, 2.8), (0, 2.8)], stone, 4)
    s.box((0, 2.8, 0), (0.95, 1.1, 0.95), glow(colour, 3.5))
    s.put(roof, 0, 3.85, 0, 2.3, 2.3, 1)
    s.lamp((0, 3.3, -0.9), colour, 5.5)


def lantern_string(s, start, end, colours=("ff5a30", "ffb040"), sag=3):
    path = curve(start, (np.add(start, end) / 2) - [0, sag, 0], end, steps=11)
    s.tube(path, 0.04, IRON, 4)
    for point in path[1:-1]:
        s.ball(point - [0, 0.55, 0], (0.42, 0.52, 0.42), glow(s.pick(colours), 2.4), 8)
        s.box(point - [0, 1.5, 0], (0.08, 1.5, 0.08), GOLD)
    s.lamp(path[5] - [0, 1, 1], colours[0], 8, 0.5)


def brazier(s, colour="ff7a24", metal=IRON):
    s.lathe([(1, 0), (0.4, 0.5), (0.3, 2), (1.2, 2.7), (1.35, 3.2), (0, 3)], metal, 8)
    for x in (-0.75, 0.7, -0.35, 0.35, 0):
        top = s.between(5.8, 6.6) - abs(x) * 2.2
        tongue = curve((x, 3, 0), (x * 2, 4, 0), (x * 0.3 - 0.5, top - 0.8, 0), (x * 0.8 + 0.2, top, 0), steps=8)
        s.tube(tongue, [0.3, 0.4, 0.2, 0], glow(colour, 1.5), 5)
    s.ball((0, 3.5, -0.4), (0.4, 0.7, 0.3), glow(colour, 8))
    s.lamp((0, 4.4, -1.8), colour, 6.5, 0.9)


def banner(s, colour, height=12):
    s.tube([(0, -3, 0), (0, height + 1, 0)], 0.13, IRON)
    s.tube([(-1.5, height, -0.2), (1.5, height, -0.2)], 0.11, GOLD)
    x, down = np.meshgrid(np.linspace(-1.2, 1.2, 7), np.linspace(0, 1, 9))
    y = height - down * (height * 0.5 + abs(x))
    s.sheet(
        np.stack([x + 0.5 * down**2, y, 0.25 * down * np.sin(x * 3 + down * 5) - 0.4], axis=-1),
        Paint(colour, glow=0.14),
    )
    s.put(halo, 0, height - 2, -0.7, 0.65, 0.09, GOLD)


def halo(s, radius, thickness, paint, teeth=0):
    """An upright ring."""
    with s.at(tip=90):
        inner, outer = radius - thickness, radius + thickness
        s.lathe(
            [(inner, -thickness), (outer, -thickness), (outer, thickness), (inner, thickness), (inner, -thickness)],
            paint,
            56,
        )
    for tooth in range(teeth):
        with s.at(lean=360 * tooth / teeth):
            s.box((0, radius, 0), (thickness * 1.8, thickness * 2.6, thickness * 1.8), paint, 0.55)


def gear(s, paint=BRASS):
    halo(s, 5, 0.6, paint, 16)
    halo(s, 0.9, 0.6, paint)
    for spoke in range(6):
        with s.at(lean=60 * spoke):
            s.box((0, 1, 0), (0.7, 4, 0.6), paint)


def cargo(s):
    """Crates and a barrel."""
    for x, y, size in [(0, 0, 2.4), (2.5, 0, 1.9), (0.6, 2.4, 1.7)]:
        with s.at(x, y, 0, size=size, turn=s.between(-25, 25)):
            s.box((0, 0, 0), (0.94, 0.98, 0.94), Paint(s.pick(["a87848", "8a5c38", "5c7c70"]), "planks"))
            for level in (0, 0.88):
                s.box((0, level, 0), (1, 0.12, 1), WOOD)
            s.tube([(-0.45, 0.1, -0.48), (0.45, 0.9, -0.48)], 0.07, WOOD, 4)
    with s.at(-2.4, 0, -0.6):
        s.lathe([(0.75, 0), (0.95, 0.7), (0.95, 1.4), (0.75, 2.1), (0, 2.1)], WOOD, 10)
        for y in (0.5, 1.45):
            s.lathe([(0.98, y), (0.98, y + 0.16)], IRON, 10)


def stall(s, colour):
    for index, x in enumerate(np.arange(-4, 4)):
        cloth = Paint("f0e0c0" if index % 2 else colour, glow=0.16)
        s.sheet([[(x, y, z), (x + 1, y, z)] for y, z in [(4.3, -2.6), (4.9, -2.6), (5.6, -0.8), (7, 1.2)]], cloth)
        s.ball(
            (x * 0.85 + 0.4, 2.1, -1.6),
            s.between(0.3, 0.5),
            Paint(s.pick(["ff9030", "80c840", "e04040", "40c0e0"]), glow=0.3),
            7,
        )
    for x in (-3.8, 3.8):
        s.box((x, 0, -2.3), (0.25, 4.9, 0.25), WOOD)
    s.box((0, 0, -1.4), (7.4, 1.8, 1.8), WOOD.but(pattern="planks"))
    s.box((0, 0, 1.2), (7.6, 6.8, 0.2), Paint("50342c", "planks"))
    s.ball((0, 3.8, -1.5), 0.36, glow("ffc060", 5), 8)
    s.lamp((0, 3.6, -2.2), "ffa850", 4.5)


def sail(s, colour):
    """A battened sail on its mast, 12 high."""
    s.tube([(0, -2, 0), (0, 13, 0)], [0.2, 0.08], WOOD)
    across, up = np.meshgrid(np.linspace(0, 1, 6), np.linspace(0, 1, 6))
    width = 6.5 * np.cos(up * 1.5 - 0.45)
    points = np.stack([(across - 0.22) * width, 2.5 + up * (8 + 3 * across), -0.2 - np.sin(across * np.pi)], axis=-1)
    s.sheet(points, Paint(colour, glow=0.2))
    for batten in points:
        s.tube(batten, 0.07, WOOD, 4)


def hull(s, paint):
    with s.at(lean=90, size=(0.85, 1, 1)):
        s.lathe([(0, -15), (1.5, -11), (2.9, -5), (3.2, 3), (2.6, 9), (1.6, 11), (0, 11)], paint, 8)
    s.box((-6, 1, 0), (7, 3.6, 4), paint.but(pattern="windows"), 0.85)
    s.tube(curve((-10, -1, 0), (-12, -5, 0), (-16, -6, 0), steps=4), [1, 0], paint, 4)


def ship(s):
    """A sky ship of the nomad fleet, 30 long."""
    hull(s, Paint(s.pick(["8a6a48", "56705c", "6a5a58"]), "plates"))
    s.tube([(-11, 0, 0), (-13, 0, 0), (-19, 0, 0)], [1.2, 0.9, 0], glow("50d8ff", 3))
    s.tube([(-9, 0.5, -2.7), (0, 0.5, -3.1), (6, 0.5, -2.7), (15, 0.2, 0)], 0.2, GOLD)
    colour = s.pick(["e8c890", "d06038", "6aa870"])
    for x, size in [(-4, 0.75), (1, 1), (7, 0.65)]:
        s.put(sail, x, 2, 0, colour, size=(-size, size, size))
    s.tube([(15, 0, 0), (1, 15, 0), (-10, 4, 0)], 0.05, ROPE, 4)


def wreck(s, colour):
    paint = Paint(colour, "plates")
    with s.at(lean=s.between(20, 55) * s.pick([-1, 1]) + s.pick([0, 180])):
        hull(s, paint)
        for x in range(-3, 9, 2):
            s.tube(curve((x, 1, -2.5), (x, 5, -4), (x + 1, s.between(5, 8), 0), steps=5), [0.3, 0.1], paint, 4)


def crane(s, paint):
    for start, end in [((0, -4, 0), (0, 12, 0)), ((3, 11, 0), (-12, 14, 0))]:
        chord = curve(start, end, steps=10)
        offset = np.array([1.2, 0, 0] if start[0] == 0 else [0, 1.2, 0])
        for rail in (chord, chord + offset):
            s.tube(rail, 0.22, paint, 4)
        for index in range(9):
            s.tube([chord[index] + offset * (index % 2), chord[index + 1] + offset * (1 - index % 2)], 0.13, paint, 4)
    s.tube([(-11, 14, 0), (-11, 9, 0)], 0.06, IRON)
    s.put(cargo, -11.4, 6, 0, size=0.75)


def boiler(s, fire, paint=IRON):
    """With a glowing grate and a chimney."""
    s.lathe([(4.4, -6), (4.4, 1), (4, 1.2), (4, 7), (1.6, 10), (1.4, 26)], paint.but(pattern="plates"), 14)
    for radius, y in [(4.15, 6.4), (4.15, 1.3), (1.75, 11), (1.7, 15)]:
        s.lathe([(radius, y), (radius, y + 0.6), (0, y + 0.6)], BRASS, 14)
    s.ball((0, 3.9, -3.7), (1.7, 1.7, 0.6), glow(fire, 3))
    s.put(halo, 0, 3.9, -4.1, 1.8, 0.25, BRASS)
    for x in (-0.9, 0, 0.9):
        s.box((x, 2.3, -4.4), (0.25, 3.2, 0.2), IRON)
    s.tube(curve((3, 5, 0), (8, 5, 0), (7, 6, 0), (7, 24, 0)), 0.7, BRASS, 8)
    s.lamp((0, 3.9, -6), fire, 8, 1.1)


def chain(s, start, end, sag=5, paint=IRON):
    links = curve(start, np.add(start, end) / 2 - [0, sag, 0], end, steps=28)
    for index, (a, b) in enumerate(zip(links, links[1:])):
        s.tube([a, (a + b) / 2, b], [0.15, 0.5 if index % 2 else 0.22, 0.15], paint, 4)


def rope_bridge(s, start, end):
    path = curve(start, np.add(start, end) / 2 - [0, 4, 0], end, steps=24)
    s.tube(path, 0.45, WOOD, 4)
    s.tube(path + [0, 2, 0], 0.12, ROPE, 4)
    for point in path:
        s.box(point, (0.14, 2, 0.14), ROPE)


def ring_ropes(s, post, rope, half=25, back=48):
    """The far side and the flanks of a fighting ring."""
    corners = [
        (-half - 2, 24),
        (-half, back),
        (-half / 3, back + 1),
        (half / 3, back + 1),
        (half, back),
        (half + 2, 24),
    ]
    for x, z in corners:
        s.put(Scene.lathe, x, 0, z, [(0.75, 0), (0.55, 0.5), (0.55, 4), (0.75, 4.2), (0, 4.9)], post, 8)
    for (x0, z0), (x1, z1) in zip(corners, corners[1:]):
        for y in (1.3, 2.4, 3.5):
            s.tube(curve((x0, y, z0), ((x0 + x1) / 2, y - 0.5, (z0 + z1) / 2), (x1, y, z1)), 0.1, rope)


def pylon(s, light, paint=IRON):
    s.box((0, -4, 0), (2.6, 13, 2.6), paint.but(pattern="plates"), 0.35)
    for y in (3.5, 5, 6.5):
        s.lathe([(1.2, y), (1.5, y + 0.15), (1.2, y + 0.3)], glow(light))
    s.put(Scene.lathe, 0, 9.3, 0, [(0, 0), (0.75, 1.1), (0, 2.8)], glow(light, 4), 4)
    s.lamp((0, 8, -2), light, 7, 0.9)


def orrery(s, light):
    s.ball((0, 0, 0), 1.7, glow(light, 2.2), 20)
    for radius, turn, tip in [(3.4, 55, 20), (4.6, -40, 50), (5.8, 10, -65), (6.6, 0, 0)]:
        s.put(halo, 0, 0, 0, radius, 0.16, GOLD, turn=turn, tip=tip)
    s.lamp((0, 0, -2.5), light, 11)


def loose_page(s):
    s.sheet([[(x, -0.6, abs(x)), (x, 0.6, abs(x) + 0.3)] for x in (-0.5, 0, 0.5)], Paint("f0e4c0", glow=0.35))
