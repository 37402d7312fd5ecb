"""What the campaign maps share: a view from high up, with a region's five places in a row."""

import numpy as np
from scene import Camera

SITES = [(-175, 360), (-115, 500), (0, 385), (125, 520), (185, 370)]


def fly_over(s):
    s.camera = Camera(height=150, horizon=0.1, reach=5)
    s.centre = (0, -999)


def wildness(x, z):
    """0 at the sites, where the land is level, rising to 1 away from them."""
    nearest = np.min([np.hypot(x - site_x, z - site_z) for site_x, site_z in SITES], axis=0)
    return np.clip((nearest - 38) / 70, 0, 1)


def site(s, index, y=0, size=2.5):
    x, z = SITES[index]
    return s.at(x, y, z, size=size)
