"""Parts that several weapons share. Props stand along +Y from the grip and lie in the XY plane."""

from .paint import LEATHER
from .shapes import ball, box, drum, join, plate, solid, symmetric, tube


def shaft(mount, low, high, colour, fittings, radius=0.02):
    mount.add(drum(radius, low, high, 6), colour)
    mount.add(drum(radius * 1.6, low, low + 0.07, 6) + drum(radius * 1.6, high - 0.07, high, 6), fittings)


def hilt(mount, guard, metal, length=0.1):
    mount.add(drum(0.018, -length, 0.08, 6), LEATHER)
    mount.add(box(guard * 2, 0.04, 0.055).at(y=0.085) + ball(0.03, sides=5).at(y=-length), metal)


def blade(controls, widths, thickness=0.014, steps=7):
    """A blade of diamond section along a curve in the XY plane."""
    return tube([(x, y, 0) for x, y in controls], widths, 4, steps, thickness / max(widths))


def bolt(length):
    """A zigzag of lightning."""
    joints = [(0, 0, 0.05), (0.08, 0.42, 0.13), (-0.07, 0.46, 0.13), (0.04, 1, 0)]
    return solid([[(x - w, y, 0), (x, y, 0.04), (x + w, y, 0), (x, y, -0.04)] for x, y, w in joints]).scaled(length)


def flame(height, width):
    return tube([(0, 0, 0), (width, height * 0.4, 0), (-width, height * 0.65, 0), (width / 2, height, 0)],
                (width * 0.6, width, width * 0.5, 0), 4, 5)


def flames(mount, paint):
    """Fire that licks back from a fist."""
    tongue = flame(0.22, 0.036).turned(16).at(0, -0.06, 0.045)
    mount.add(tongue.fanned("yaw", range(20, 380, 72)) + ball(0.056, 0.04, 0.064, 6).at(y=-0.055), paint)


def slab_shield(mount, half_outline, colour, rim):
    outline = symmetric(half_outline)
    mount.add(plate(outline, 0.04, 0.95).at(z=0.15), rim)
    mount.add(plate(outline, 0.035, 0.9).scaled(0.86, 0.9, 1).at(z=0.18), colour)


def studs(points, radius):
    return join(ball(radius, sides=4).at(*point) for point in points)
