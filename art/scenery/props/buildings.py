"""Architecture. Each piece stands on its origin and faces the camera."""

import numpy as np
from paint import GOLD, IRON, LACQUER, WOOD, Paint, glow
from scene import Scene, curve

SLATE = Paint("35486a", "roof")
PAPER = glow("ffa850", 1.1)


def roof(s, width, depth, rise, paint=SLATE):
    """Hipped and hollow, with its corners swept up."""
    along, up = np.meshgrid(np.linspace(-1, 1, 9), np.linspace(0, 1, 6))
    ridge = (width - depth) / 2
    y = rise * (up**1.8 + 0.3 * along**4 * (1 - up) ** 2)
    for turn, long, deep in [(0, ridge, 0), (90, 0, ridge), (180, ridge, 0), (270, 0, ridge)]:
        out = depth / 2 * (1 - up)
        points = np.stack([along * (long + out), y, -deep - out], axis=-1)
        with s.at(turn=turn):
            s.sheet(points, paint)
            s.tube(points[0], rise * 0.04, GOLD, 4)
            s.tube(points[:, 0], rise * 0.05, paint.but(pattern="plain"), 4)


def hall(s, width=12, storeys=1, tiles=SLATE, posts=LACQUER, walls=PAPER, footing=14):
    """A timber house; with many storeys, a pagoda."""
    depth = min(width, 8)
    s.box((0, -footing, 0), (width + 2, footing + 0.6, depth + 2), Paint("6c6470", "bricks"))
    for storey in range(storeys):
        shrink = 0.86**storey
        with s.at(y=0.6 + 4.6 * (1 - shrink) / 0.14, size=shrink):
            s.box((0, 0, 0), (width - 0.5, 4.6, depth - 0.5), Paint("3a2626"))
            s.box((0, 1, 0), (width - 0.4, 1.7, depth - 0.4), walls)
            s.box((0, 1.9, 0), (width - 0.3, 0.1, depth - 0.3), WOOD)
            for index, x in enumerate(np.linspace(-width / 2, width / 2, int(width / 2) * 3 + 1)):
                s.box((x, 0, 0), (0.1 if index % 3 else 0.5, 3.6, depth), posts)
            s.put(roof, 0, 3.2, 0, width + 4, depth + 4, 3.4, tiles)
            if storey == storeys - 1 and width <= 8:
                s.tube([(0, 6, 0), (0, 10.5, 0)], [0.3, 0], GOLD)


def gate(s, paint=LACQUER):
    for side in (-1, 1):
        s.tube([(side * 5.2, -3, 0), (side * 4.8, 9, 0)], 0.5, paint, 8)
        s.box((side * 5.1, 0, 0), (1.5, 1, 1.5), IRON, 0.85)
    s.box((0, 7, 0), (12.5, 0.6, 0.6), paint)
    s.box((0, 7.2, -0.3), (1.5, 1.7, 0.4), GOLD)
    s.put(roof, 0, 8.8, 0, 15, 3.6, 1.6)


def column(s, paint, height=16, trim=None):
    s.lathe([(1, 0), (0.85, height)], paint, 10)
    for y, taper in [(0, 0.8), (height - 1, 1.25)]:
        s.box((0, y, 0), (2.7 if y == 0 else 2, 1.1, 2.7 if y == 0 else 2), paint, taper)
    for y in (1.3, height * 0.45, height - 1.6):
        s.lathe([(1.08, y), (1.08, y + 0.3), (0, y + 0.3)], trim or paint, 10)


def arch(s, paint, span=10, height=9, trim=None):
    """Pointed, on two columns."""
    s.pair(column, span / 2, 0, 0, paint, height, trim)
    for side in (-1, 1):
        sweep = curve(
            (side * span / 2, height, 0),
            (side * span / 2, height + span * 0.4, 0),
            (-side * 0.2, height + span * 0.55, 0),
        )
        s.tube(sweep, 0.95, paint, 4)
        s.tube(sweep + [0, -0.3, -0.75], 0.13, trim or paint, 4)


def stairs(s, paint, width, steps, nosing=None):
    for step in range(steps):
        s.box((0, step * 0.5, step * 0.5 + steps / 2 + 4), (width, 0.5, steps - step + 8), paint)
        s.box((0, step * 0.5 + 0.38, step), (width, 0.14, 0.3), nosing or paint)


def dais(s, paint, radius, steps, nosing=None):
    for step in range(steps):
        r, y = radius - step * 1.2, step * 0.6
        s.lathe([(r, y - 9), (r, y + 0.6), (0, y + 0.6)], paint, 40)
        s.lathe([(r + 0.05, y + 0.45), (r + 0.05, y + 0.62)], nosing or paint, 40)


def railing(s, paint, length=34, cap=None):
    """Runs to the right."""
    for x in np.arange(0, length, 3.4):
        s.box((x, 0, 0), (0.55, 2.1, 0.55), paint)
        s.ball((x, 2.35, 0), 0.3, cap or paint, 6)
    for y in (0.6, 1.5):
        s.box((length / 2, y, 0), (length, 0.25, 0.25), paint)


def tower(s, paint, spike=True):
    height = s.between(7, 13)
    s.box((0, -12, 0), (4.4, 12 + height * 0.6, 4.4), paint)
    s.box((0, height * 0.6, 0), (5, 0.4, 5), paint.but(pattern="plain"))
    s.box((0, height * 0.6, 0), (3.2, height * 0.4, 3.2), paint, 0.9)
    if spike:
        s.box((0, height, 0), (2.6, 6, 2.6), paint.but(pattern="plain"), 0)
        for x in (-2, 2):
            s.box((x, height * 0.6, -2), (0.8, 4, 0.8), paint.but(pattern="plain"), 0)
    else:
        s.put(roof, 0, height, 0, 5.5, 5.5, 1.8)


def dome(s, paint, cap, radius=6):
    s.around(column, radius * 0.85, 10, paint, 16, cap, size=radius / 18)
    with s.at(size=radius):
        s.lathe([(1.2, -2), (1.2, 0), (0, 0)], paint)
        s.lathe([(0, 0.88), (1.05, 0.88), (1.05, 1), (0, 1)], paint)
        s.lathe([(0.9, 1), (0.93, 1.2), (0.75, 1.5), (0.35, 1.75), (0.06, 1.9), (0, 2.4)], cap)


def stands(s, stone, radius, rows, shirts):
    """Half a bowl of seats, and the crowd on them."""
    s.lathe([(radius, 0), (radius, 3)], stone.but(pattern="bricks"), 48, (0, 180))
    s.lathe([(radius - 0.1, 2.7), (radius - 0.1, 3.1)], GOLD, 48, (0, 180))
    for row in range(rows):
        r, y = radius + row * 1.6, 3 + row * 0.85
        s.lathe([(r, y), (r + 1.6, y), (r + 1.6, y + 0.85)], stone, 48, (0, 180))
        for angle in np.arange(0.2, np.pi - 0.2, 0.95 / r):
            if angle % 0.3 > 0.035 and s.between(0, 1) > 0.12:
                x, z, tall = (r + 0.7) * np.cos(angle), (r + 0.7) * np.sin(angle), s.between(0.6, 0.95)
                s.box((x, y, z), (0.65, tall, 0.5), Paint(s.pick(shirts)), 0.7)
                s.ball((x, y + tall + 0.15, z), 0.22, Paint("d9a27c"), 5)


def bookcase(s, wood=WOOD, shelves=8):
    s.box((0, -4, 0.9), (8.4, shelves * 1.9 + 4.6, 0.4), Paint("201820"))
    for x in (-4, 4):
        s.box((x, -4, 0), (0.6, shelves * 1.9 + 5, 2), wood)
    for shelf in range(shelves + 1):
        s.box((0, shelf * 1.9, 0), (8, 0.28, 1.9), wood)
        for x in np.arange(-3.4, 3.5, 0.45) if shelf < shelves else []:
            spine = Paint(s.pick(["a83232", "2f6c8c", "d8b060", "3c7c58", "e6dcc0", "5a3c78"]))
            if s.between(0, 1) > 0.12:
                s.box((x, shelf * 1.9 + 0.28, 0), (0.38, s.between(0.9, 1.45), 1.3), spine)


def throne(s, paint, light):
    s.box((0, 0, 0), (4, 1.7, 3), paint)
    s.box((0, 1.7, 1), (2.8, 4.6, 0.5), light, 0.45)
    for side in (-1, 1):
        s.box((side * 2.2, 0, 0), (0.9, 3, 3.4), paint)
    for lean in range(-48, 49, 12):
        with s.at(0, 1, 1.8, lean=lean):
            s.box((0, 0, 0), (1.5, 11 - abs(lean) * 0.09, 0.8), paint, 0)


def statue(s, paint):
    """A robed guardian leaning on a sword, 12 high."""
    s.box((0, -6, 0), (4.6, 7.5, 4.6), paint.but(pattern="bricks"))
    with s.at(size=(1, 1, 0.7)):
        s.lathe([(2, 1.5), (1.45, 4.5), (1.05, 6.4), (1.7, 8.6), (1.2, 9.3), (0.4, 9.6)], paint, 9)
    s.ball((0, 10.2, 0), (0.7, 0.85, 0.7), paint, 8, rough=0.02)
    s.put(Scene.lathe, 0, 10.55, 0, [(0, 0), (2, 0), (0, 1.1)], paint, 10)
    for side in (-1, 1):
        s.ball((side * 1.75, 8.7, 0), (0.95, 0.7, 0.9), paint, 7, rough=0.03)
        s.tube([(side * 1.9, 8.5, 0), (side * 2, 6.8, -0.8), (0, 6.7, -1.8)], [0.6, 0.55, 0.35], paint)
    s.tube([(0, 7.6, -1.9), (0, 6, -1.9), (0, 5.8, -1.9), (0, 1.5, -1.9)], [0.12, 0.12, 0.42, 0.15], GOLD, 4)
    s.box((0, 5.8, -1.9), (1.7, 0.25, 0.4), GOLD)
