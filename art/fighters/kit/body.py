"""The standard body, and clothes cut from its profiles."""

import numpy as np

from .paint import GOLD, as_paint, darker, flat, glow, lighter
from .shapes import ball, box, disc, drum, hoop, join, lathe, ribbon, rock, section, spike, stroke, surface, tube

TRUNK = [(-0.11, 0.09, 0.07), (0, 0.165, 0.12), (0.13, 0.14, 0.105), (0.24, 0.165, 0.12), (0.35, 0.195, 0.138),
         (0.45, 0.19, 0.11), (0.515, 0.07, 0.06)]
ARM = [(-0.54, 0.038), (-0.47, 0.043), (-0.35, 0.06), (-0.27, 0.048), (-0.17, 0.062), (-0.09, 0.06), (-0.02, 0.074),
       (0.025, 0.062), (0.05, 0.025)]
LEG = [(-0.8, 0.045), (-0.68, 0.048), (-0.51, 0.07), (-0.39, 0.063), (-0.2, 0.088), (-0.04, 0.092), (0.04, 0.06)]
TRUNK_SIDES, LIMB_SIDES = 12, 8


def cut(profile, low, high, ease=0.0):
    """The stretch of a profile between two heights, let out by `ease`: one amount, or (low, high)."""
    rows = np.array(profile)
    heights = [low] + [y for y in rows[:, 0] if low + 0.01 < y < high - 0.01] + [high]
    eases = np.interp(heights, (low, high), np.broadcast_to(ease, 2))
    return [(y, *(np.interp(y, rows[:, 0], column) + extra for column in rows.T[1:]))
            for y, extra in zip(heights, eases)]


def trunk(low=-0.11, high=0.515, ease=0.0):
    return lathe(cut(TRUNK, low, high, ease), TRUNK_SIDES)


def arm(low=-0.54, high=0.05, ease=0.0):
    return lathe(cut(ARM, low, high, ease), LIMB_SIDES)


def leg(low=-0.8, high=0.04, ease=0.0):
    return lathe(cut(LEG, low, high, ease), LIMB_SIDES)


def body(f, skin, top=None, sleeves=None, trousers=None, gloves=None):
    """The whole body below the head; a part without a colour of its own is bare."""
    f.torso.add(trunk(0.05), top or skin)
    f.torso.add(trunk(high=0.05), flat(trousers or skin))
    f.torso.add(drum(0.052, 0.48, 0.6, 8), darker(skin, 0.12))
    f.arms.add(arm(), sleeves or skin)
    f.legs.add(leg(), trousers or skin)
    thumb = tube([(-0.02, 0.035, 0.035), (-0.045, -0.025, 0.055)], (0.026, 0.019), 5)
    f.fists.add(box(0.085, 0.115, 0.105) + thumb, gloves or skin)


def bust(f, paint):
    f.torso.add(ball(0.155, 0.085, 0.095, 10).at(0, 0.33, 0.078), paint)


def muscles(f, paint):
    chest = ball(0.085, 0.07, 0.034, 10).turned(-10, 20).at(0.07, 0.365, 0.108)
    belly = join(ball(0.044, 0.036, 0.022, 6).at(0.036, y, z) for y, z in ((0.255, 0.108), (0.195, 0.1)))
    f.torso.add((chest + belly).paired(), paint)


def boots(f, colour, top=-0.52, cuff=None):
    f.feet.add(tube([(0, 0.055, -0.075), (0, 0.075, 0.04), (0, 0.035, 0.19)], (0.045, 0.068, 0.066, 0.06, 0.03), 8,
                    flat=0.8, facing=(0, 1, 0)), flat(darker(colour, 0.12)))
    f.feet.add(lathe([(0, 0.07, 0.14, 0.055), (0.03, 0.07, 0.14, 0.055)], 8), darker(colour, 0.5))
    f.legs.add(leg(-0.8, top, 0.014), colour)
    if cuff:
        f.legs.add(leg(top - 0.04, top + 0.02, (0.02, 0.032)), cuff)


def baggy_trousers(f, colour):
    f.legs.add(lathe([(-0.6, 0.06), (-0.53, 0.1), (-0.39, 0.11), (-0.2, 0.104), (0.02, 0.08)], LIMB_SIDES), colour)


def bracers(mount, colour, trim=None):
    mount.add(arm(-0.53, -0.34, (0.012, 0.016)), colour)
    if trim:
        mount.add(arm(-0.36, -0.325, 0.023), trim)


def drape(mount, profile, colour, lining=None, trim=None, gap=0, facing=0, ragged=0.0):
    """
    Cloth that hangs through a profile (given from the hem up), all round or with a gap of so many degrees on each
    side of `facing`. It may have a trimmed or a ragged hem.
    """
    columns = max(5, 2 * round((180 - gap) / 22.5) + 1)
    angles = np.linspace(facing + gap, facing + 360 - gap, columns)
    rows = np.array([section(row, angles) for row in profile])
    folds = np.where(np.arange(columns) % 2, 1.0, 0)[:, None]
    rows[..., ::2] *= 1 + folds * np.linspace(0.07, 0, len(rows))[:, None, None]
    rows[0] += folds * _up_the_cloth(rows) * ragged
    lining = lining or darker(as_paint(colour).high, 0.45)
    if trim:
        hem, rows[0] = rows[0].copy(), rows[0] + _up_the_cloth(rows) * 0.045
        mount.add(surface([hem, rows[0]]), trim, lining)
    mount.add(surface(rows), colour, lining)


def _up_the_cloth(rows):
    steps = rows[1] - rows[0]
    return steps / np.linalg.norm(steps, axis=1, keepdims=True)


def skirt(f, length, colour, flare=0.1, ease=0.0, **options):
    profile = [(-length, 0.22 + flare + ease, 0.19 + flare + ease), (-length / 2, 0.22 + flare / 2 + ease,
               0.18 + flare / 2 + ease), (-0.02, 0.205 + ease, 0.15 + ease), (0.11, 0.15, 0.115)]
    drape(f.torso, profile, colour, **options)


def tabard(f, length, colour, trim=None):
    skirt(f, length, colour, flare=0.04, ease=0.018, gap=158, facing=180, trim=trim)


def jacket(f, colour, lapels, low=0.08, gap=24):
    """Open down the front."""
    profile = cut(TRUNK, low, 0.51, 0.022)
    angles = np.linspace(gap, 360 - gap, 13)
    rows = np.array([section(row, angles) for row in profile])
    f.torso.add(surface(rows), colour, darker(colour))
    f.torso.add(tube(rows[:, 0] * (1, 1, 1.16), (0.016, 0.022, 0.03), 4, 6, 0.5).paired(), lapels)


def cape(f, length, colour, gap=112, flare=0.0, **options):
    """Hangs from the shoulders; `flare` widens the hem."""
    middle = (0.3 - length) / 2
    profile = [(-length, 0.36 + flare, 0.26 + flare, -0.12 - flare / 2),
               (middle, 0.3 + flare / 3, 0.2 + flare / 3, -0.08), (0.3, 0.24, 0.16, -0.03), (0.46, 0.21, 0.135),
               (0.525, 0.08, 0.08)]
    drape(f.cape, profile, colour, gap=gap, **options)


def mantle(f, colour, low=0.3, **options):
    drape(f.torso, [(low, 0.32, 0.2), (0.45, 0.29, 0.16), (0.505, 0.2, 0.12), (0.54, 0.07, 0.07)], colour, **options)


def collar(f, colour, lining, height=0.12, spread=0.17, gap=48, **options):
    profile = [(0.5 + height, spread, spread * 0.9, -0.03), (0.53, spread * 0.68, spread * 0.62, -0.01), (0.47, 0.1)]
    drape(f.torso, profile, lining, colour, gap=gap, **options)


def bell_sleeves(f, colour, trim):
    f.arms.add(lathe([(-0.47, 0.125), (-0.3, 0.08), (-0.22, 0.068)], LIMB_SIDES), colour)
    f.arms.add(lathe([(-0.5, 0.138), (-0.455, 0.126)], LIMB_SIDES), trim)


def belt(f, colour, buckle=GOLD, height=0.06):
    f.torso.add(lathe([(0.09 - height / 2, 0.185, 0.145), (0.09 + height / 2, 0.172, 0.135)], TRUNK_SIDES), colour)
    if buckle:
        f.torso.add(box(height * 1.3, height * 1.15, 0.03).at(0, 0.09, 0.145), buckle)


def sash(f, colour):
    belt(f, colour, None, 0.085)
    f.torso.add(ball(0.04, sides=6).at(0.09, 0.08, 0.135), colour)
    for x, y in ((0.12, -0.3), (0.25, -0.2)):
        f.torso.add(ribbon([(0.09, 0.08, 0.14), (x, 0, 0.25), (x, y, 0.26)], (0.02, 0.045, 0.035)), colour)


def pouches(f, colour):
    f.torso.add(box(0.09, 0.1, 0.06).at(0, 0.02, 0.19).fanned("yaw", (-62, 70)), colour)


def strap(f, colour, lean=1, width=0.024):
    """From a shoulder across the chest and the back."""
    line = stroke([(0.12 * lean, 0.47), (-0.11 * lean, 0.12)], width, trunk(), 0.04, 8)
    f.torso.add(line + line.scaled(1, 1, -1), colour)


def scarf(f, colour, length=0.0):
    f.torso.add(hoop(0.1, 0.048, 10).turned(14).at(0, 0.505, 0.01), colour)
    for x, drop in ((0.3, 0.3), (-0.32, 0.12)) if length else ():
        path = [(0, 0.5, -0.1), (x * 0.4, 0.56, -0.3), (x, 0.2, -0.6 * length), (x * 1.7, drop + 0.1, -length)]
        f.cape.add(ribbon(path, (0.04, 0.07, 0.075, 0.02), (0.6, 0.2, 0.6)), colour)


def pauldrons(mount, colour, trim, size=1.0, spikes=None):
    def fitted(shape):
        return shape.scaled(size).turned(roll=-24).at(0.012, 0.005)

    dome = lathe([(-0.035, 0.105), (0.03, 0.095), (0.075, 0.055), (0.088, 0)], LIMB_SIDES)
    mount.add(fitted(dome + lathe([(-0.1, 0.1), (-0.03, 0.085)], LIMB_SIDES).at(0.012)), colour)
    mount.add(fitted(hoop(0.105, 0.014, LIMB_SIDES).at(y=-0.035)), trim)
    if spikes:
        mount.add(fitted(spike([(0, 0.05, 0), (0.04, 0.14, 0), (0, 0.23, 0)], 0.033).fanned("pitch", (-32, 28))),
                  spikes)


def knee_pads(f, colour):
    f.legs.add(rock(0.058, 0.075, 0.04, 2).at(0, -0.4, 0.062), colour)


def stone_plates(f, colour, size=1.0):
    """The Vharn's slabs, on shoulders and forearms."""
    f.arms.add(rock(0.1, 0.075, 0.1, 1).scaled(size).turned(roll=-22).at(0.02, 0.025), lighter(colour, 0.12))
    f.arms.add(rock(0.05, 0.06, 0.07, 3).at(0.045, -0.1) + rock(0.05, 0.1, 0.066, 4).at(0.03, -0.4), colour)


def core(f, rim):
    """The light at the heart of the Forged."""
    f.torso.add(hoop(0.062, 0.018, 10).turned(90).at(0, 0.34, 0.16), rim)
    f.torso.add(disc(0.056, 0.02, 10).at(0, 0.34, 0.15), f.light)


def joints(f, colour):
    f.arms.add(ball(0.066).at(y=-0.27), colour)
    f.legs.add(ball(0.085, 0.065, 0.085).at(y=-0.39), colour)


def hollow_heart(f):
    """The hole in a Hollow's chest, with cracks of stolen light."""
    f.torso.add(disc(0.075, 0.02, 10).at(0, 0.33, 0.142), glow("06040c", "06040c"))
    f.torso.add(hoop(0.068, 0.011, 10).turned(90).at(0, 0.33, 0.156), f.light)
    cracks(f.torso, trunk(), f.light, [(0.05, 0.37), (0.1, 0.385), (0.11, 0.43), (0.15, 0.45)],
           [(0.02, 0.27), (0.06, 0.23), (0.04, 0.19), (0.07, 0.14)])


def cracks(mount, onto, paint, *lines):
    mount.add(join(stroke(line, (0.009, 0.002), onto, 0.006) for line in lines).paired(), paint)


def glowing_veins(f, paint):
    line = stroke([(0, -0.04), (0.02, -0.12), (-0.015, -0.19), (0.012, -0.27), (-0.015, -0.35), (0.01, -0.45)],
                  (0.003, 0.008, 0.003), arm(), 0.004)
    f.arms.add(line.fanned("yaw", (0, 90, 200)), paint)
