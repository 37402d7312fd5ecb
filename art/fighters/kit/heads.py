"""Heads: faces, hair and headgear, in head radii from the middle of the head."""

import numpy as np

from .paint import GOLD, INK, WHITE, Paint, darker, flat, glow, lighter, mix
from .shapes import (ball, curve, disc, hoop, join, lathe, oval, patch, ribbon, rock, section, solid, spike, stroke,
                     surface, tube, unit)

LAYER = 0.012
EYE_X, EYE_Y = 0.39, -0.2
TUFTS_ALL_OVER = ((28, (-50, 0, 50)), (-8, (-62, -22, 22, 62)), (-48, (-55, 0, 55)), (-88, (-30, 30)))

# mood: (how far the eyes are open, how much they slant, how much the brows slant)
MOODS = {"fierce": (0.85, 0.06, 0.13), "bright": (1.2, 0.01, 0.03), "calm": (0.85, 0.0, -0.03),
         "kind": (0.7, -0.02, -0.08), "stern": (0.55, 0.03, 0.1), "sly": (0.7, 0.07, 0.05)}


def skull(jaw=1.0):
    cheek = (1 + jaw) / 2
    return lathe([(-1.1, 0.15 * jaw ** 2, 0.12, 0.5), (-0.97, 0.42 * jaw, 0.42, 0.32), (-0.7, 0.7 * cheek, 0.7, 0.14),
                  (-0.35, 0.87, 0.86, 0.04), (0, 0.92, 0.91), (0.4, 0.9, 0.92), (0.75, 0.66, 0.7), (0.98, 0.2)], 14)


def head(f, skin, jaw=1.0, nose=1.0, ears=True):
    f.face = skull(jaw)
    f.head.add(f.face, Paint(darker(skin, 0.05), skin))
    if nose:
        bridge = solid([[(-0.085, -0.16, 0), (0, -0.13, 0.13), (0.085, -0.16, 0), (0, -0.2, 0)],
                        [(-0.03, 0.16, 0), (0, 0.16, 0.03), (0.03, 0.16, 0), (0, 0.16, -0.05)]])
        f.head.add(bridge.scaled(nose).at(0, -0.35, 0.87), flat(mix(skin, "a04030", 0.1)))
    if ears:
        f.head.add(ball(0.1, 0.2, 0.14, 6).at(0.92, -0.25, 0).paired(), skin)


def mark(f, points, widths, paint, steps=None, layer=1, both=True):
    """A painted line on the face, on both sides unless told otherwise."""
    line = stroke(points, widths, f.face, LAYER * (layer + 0.5), steps)
    f.head.add(line.paired() if both else line, paint)


def _lids(mood):
    opening, slant, _ = MOODS[mood]
    inner, outer = (EYE_X - 0.21, EYE_Y - 0.04 - slant / 2), (EYE_X + 0.24, EYE_Y + slant)
    rise = 0.2 * opening
    upper = curve([inner, (EYE_X - 0.16, EYE_Y + rise - slant), (EYE_X + 0.16, EYE_Y + rise + slant), outer], 6)
    lower = curve([inner, (EYE_X - 0.1, EYE_Y - rise), (EYE_X + 0.2, EYE_Y - rise), outer], 6)
    return upper, lower


def eyes(f, iris, mood, lashes=False):
    upper, lower = _lids(mood)

    def between_lids(x, y, width, height):
        return [(px, np.clip(py, np.interp(px, *lower.T), np.interp(px, *upper.T)))
                for px, py in oval(x, y, width, height)]

    layers = [(np.vstack([upper, lower[-2:0:-1]]), flat("ffffff")),
              (between_lids(EYE_X - 0.01, EYE_Y, 0.125, 0.18), Paint(lighter(iris, 0.2), darker(iris, 0.55))),
              (between_lids(EYE_X - 0.01, EYE_Y + 0.01, 0.058, 0.09), flat(INK))]
    for layer, (outline, paint) in enumerate(layers, 1):
        f.head.add(patch(outline, f.face, LAYER * layer).paired(), paint)
    glints = [patch(oval(x + 0.05, EYE_Y + 0.035, 0.03, 0.032, 6), f.face, LAYER * 4) for x in (EYE_X, 0.02 - EYE_X)]
    f.head.add(join(glints), flat("ffffff"))
    lid = np.vstack([upper, upper[-1] + (0.08, 0.06)]) if lashes else upper
    mark(f, lid, (0.012, 0.03, 0.042, 0.012) if lashes else (0.014, 0.03, 0.024), flat(INK), layer=4)


def glowing_eyes(f, mood, socket=INK):
    upper, lower = _lids(mood)
    outline = np.vstack([upper, lower[-2:0:-1]])
    centre = outline.mean(0)
    f.head.add(patch(centre + (outline - centre) * (1.25, 1.6), f.face, LAYER * 1.5).paired(), flat(socket))
    f.head.add(patch(centre + (outline - centre) * 0.85, f.face, LAYER * 3).paired(),
               glow(f.accent, lighter(f.accent, 0.7)))


def brows(f, colour, mood, weight=0.045):
    slant = MOODS[mood][2]
    y = EYE_Y + 0.2 + 0.12 * MOODS[mood][0]
    mark(f, [(0.14, y - slant), (0.45, y + 0.08), (0.68, y + slant * 0.6)], (weight, weight, weight * 0.3),
         flat(colour), 5, layer=5)


def mouth(f, smile=0.0, width=0.17, colour="6a2a2a", weight=0.022):
    mark(f, [(-width, -0.72 + smile / 2), (0, -0.72 - smile), (width, -0.72 + smile * 0.8)],
         (0.008, weight, 0.008), flat(colour), 5, both=False)


def grin(f, width=0.27):
    outline = np.array([(-1, 0.05), (0, 0.02), (1.05, 0.09), (0.65, -0.1), (0, -0.16), (-0.6, -0.11)]) * (width, 1)
    f.head.add(patch(outline + (0, -0.68), f.face, LAYER * 1.5), flat("5a1a22"))
    f.head.add(patch(outline * (0.84, 0.56) + (0, -0.68), f.face, LAYER * 2.5), flat(WHITE))


def face(f, skin, iris, hair, mood, smile=0.0, feminine=False, jaw=1.0, ears=True):
    """A whole face; a smile of None is a toothy grin."""
    head(f, skin, jaw, 0.7 if feminine else jaw ** 1.3, ears)
    eyes(f, iris, mood, lashes=feminine)
    brows(f, darker(hair, 0.35), mood, 0.03 if feminine else 0.05 * jaw)
    if smile is None:
        grin(f)
    elif feminine:
        mouth(f, smile, 0.14, mix(skin, "a01c40", 0.65), 0.036)
    else:
        mouth(f, smile, 0.18 * jaw)


def long_ears(f, skin):
    path = [(0.82, -0.25, 0.05), (1.35, -0.1, -0.15), (1.85, 0.35, -0.55)]
    f.head.add(tube(path, (0.14, 0.27, 0.17, 0), 4, flat=0.4).paired(), skin)
    f.head.add(tube(path, (0.04, 0.15, 0.07, 0), 4, flat=0.3).at(0, 0, 0.09).paired(), mix(skin, "c04048", 0.4))


def fin_ears(f, skin):
    ray = tube([(0, 0, 0), (0.85, 0, -0.3)], (0.08, 0.17, 0), 4, flat=0.25)
    f.head.add(ray.fanned("roll", (-12, 16, 44)).at(0.84, -0.25, 0.12).paired(), glow(skin, lighter(f.accent, 0.4)))


def crags(f, colour):
    """The Vharn's brow and crown of stone."""
    brow = rock(0.36, 0.13, 0.18, 5).turned(0, 24, 6).at(0.38, 0.17, 0.78)
    crown = join(rock(0.45, 0.3, 0.4, seed).at(y=0.92).turned(pitch) for seed, pitch in enumerate((34, -6, -48)))
    temples = join(rock(0.36, 0.22, 0.42, 3).at(y=0.88).turned(pitch, 0, -52) for pitch in (22, -30))
    cheek = rock(0.16, 0.3, 0.3, 6).turned(roll=-18).at(0.84, -0.68, 0.25)
    f.head.add((brow + temples + cheek).paired() + crown, colour)


def shiny(colour):
    return Paint(darker(colour, 0.22), lighter(colour, 0.1))


def shell(radius, front, side, back):
    """A cap over the skull that ends so many degrees down from the crown at the front, the sides and the back."""
    around = np.arange(16) * 22.5
    ends = np.radians(np.interp(np.abs(around - 180), (0, 85, 135, 180), (back, side, front, front)))
    around = np.radians(around)

    def ring(share, size):
        down = ends * share
        return np.stack([np.sin(down) * np.sin(around), np.cos(down), np.sin(down) * np.cos(around)], -1) * size

    return solid([ring(1, 0.6)] + [ring(share, radius) for share in (1, 0.78, 0.53, 0.27, 0)]).at(0, 0.06, -0.02)


def lock(controls, width):
    middle = np.mean(controls, 0)
    return tube(controls, (width * 0.7, width, width * 0.75, 0), 4, 5, 0.5, unit(middle * (1, 0.3, 1)))


def hair(f, colour, fringe=(), sweep=0.0, temples=0.0, under_hat=False):
    """A cap of hair, locks over the forehead at the `fringe` angles, and locks as long as `temples` by the cheeks."""
    shapes, root = [shell(1.06, 58, 100, 135)], 0.6 if under_hat else 1
    for angle in fringe:
        tip = (sweep, 0.16 - abs(angle) / 260, 1.0)
        shapes.append(lock([(0, root, 0.3), (sweep / 4, root * 0.95, 1.2), tip], 0.27).turned(yaw=angle))
    if temples:
        shapes.append(lock([(0.6, 0.75 * root, 0.4), (1.18, 0.2, 0.35), (0.84, -temples, 0.3)], 0.23).paired())
    f.head.add(join(shapes), shiny(colour))


def spikes(f, paint, length=1.0, rows=TUFTS_ALL_OVER):
    """Rows of (pitch, rolls) of tufts, swept back."""
    tuft = spike([(0, 0.7, 0), (0, 1.15 + 0.15 * length, 0.08), (0, 1.1 + 0.65 * length, -0.3)], 0.42, 4)
    f.head.add(join(tuft.turned(pitch, 0, roll) for pitch, rolls in rows for roll in rolls), paint)


def long_hair(f, paint, length, spread=1.0):
    strand = lock([(0, 0.8, -0.5), (0, 0.4, -1.55), (0, -length / 2, -0.9 * spread), (0, -length, -1.6 * spread)], 0.5)
    f.tail.add(strand.fanned("yaw", (-72, -48, -24, 0, 24, 48, 72)), paint)


def ponytail(f, paint, tie, length=2.2):
    for x, width in ((0, 0.45), (0.6, 0.3), (-0.6, 0.3)):
        path = [(0, 0.85, -0.55), (x / 2, 2.2, -1.3), (x, 0.6, -2.5), (x * 1.2, 0.6 - length + abs(x), -1.9)]
        f.tail.add(tube(path, (0.18, width, width, width * 0.6, 0), 5, 8), paint)
    f.head.add(hoop(0.27, 0.11, 8).turned(-35).at(0, 1.08, -0.68), tie)


def braids(f, colour, tie):
    path = curve([(0.85, -0.3, -0.3), (1.3, -0.8, 0.1), (1.1, -1.5, 0.75)], 5)
    f.head.add(join(ball(0.24, 0.28, 0.24, 5).at(*point) for point in path).paired(), shiny(colour))
    f.head.add(spike([path[-1], path[-1] + (0, -0.6, 0.35)], 0.22).paired(), tie)


def beard(f, paint, length=1.0, width=1.0):
    strand = lock([(0, -0.78, 0.55), (0, -1.1, 0.95), (0, -1.15 - length, 0.85)], 0.36 * width)
    cheeks = lock([(0.86, -0.2, 0.2), (0.9, -0.9, 0.55), (0.3 * width, -1.1 - length * 0.6, 0.8)], 0.3 * width)
    f.head.add(strand + strand.scaled(1, 0.9, 1).at(0.3, -0.05, -0.08).paired() + cheeks.paired(), paint)
    moustache(f, paint)


def moustache(f, paint, droop=0.35):
    f.head.add(tube([(0.02, -0.56, 0.92), (0.42, -0.5, 0.95), (0.62, -0.58 - droop, 0.78)], (0.07, 0.13, 0.09, 0), 5)
               .paired(), paint)


def band(f, paint, low=0.26, high=0.54, radius=1.04):
    f.head.add(lathe([(low, radius), (high, radius - 0.05)], 14), paint)


def streamers(f, paint, length=4.0, y=0.4):
    for x, drop in ((1.0, 1.4), (-1.9, 0.3)):
        path = [(0, y, -1), (x * 0.4, y + 0.5, -1.9), (x * 0.8, y - drop - 0.9, -length * 0.6),
                (x * 1.5, y - drop, -length)]
        f.tail.add(ribbon(path, (0.12, 0.24, 0.22, 0.05), (0.7, 0.2, 0.5)), paint)


def goggles(f, lens, rim=GOLD, pitch=-36):
    def worn(shape):
        return shape.at(0, 0, 1.1).turned(yaw=21).paired().turned(pitch)

    f.head.add(hoop(1.1, 0.08).turned(pitch * 0.85).at(y=0.05), "3a2a24")
    f.head.add(worn(disc(0.37, 0.16, 10)), rim)
    f.head.add(worn(disc(0.27, 0.05, 10).at(z=0.14)), lens)


def hood(f, colour, lining, trim=None, peak=0.0):
    """A hood open at the face; a `peak` draws its crown up and back into a point."""
    levels = [((-1.3, 0.95, 0.9), 25), ((-0.7, 1.22, 1.2), 50), ((0.1, 1.25, 1.3), 52), ((0.62, 1.08, 1.3), 30),
              ((0.8, 0.96, 1.3), 0), ((1.2 + 0.45 * peak, 0.55, 0.85, -0.15 - 0.3 * peak), 0),
              ((1.42 + 1.3 * peak, 0.01, 0.01, -0.6 - 0.9 * peak), 0)]
    rows = np.array([section(row, np.linspace(gap, 360 - gap, 13)) for row, gap in levels])
    f.head.add(surface(rows), colour, lining)
    if trim:
        edge = rows[:5, 0]
        f.head.add(join(tube(pair, 0.06, 4) for pair in zip(edge, edge[1:])).paired(), trim)
