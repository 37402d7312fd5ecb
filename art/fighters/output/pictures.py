"""Frames a posed fighter as a portrait or a full figure."""

import numpy as np
from PIL import Image

from kit.paint import rgb
from kit.shapes import rotation
from motion.pose import nudged, skinned, solve
from .render import ramp, render

SUPERSAMPLING = 2
FIGURE_VIEW, PORTRAIT_VIEW = rotation(5) @ rotation(yaw=30), rotation(2) @ rotation(yaw=20)
FIGURE_MARGIN = 0.06
NIGHT = np.array([0.04, 0.05, 0.1])


def _image(pixels):
    """Scales premultiplied pixels down to the finished picture."""
    height, width, channels = pixels.shape
    data = np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8).tobytes()
    image = Image.frombytes("RGBa" if channels == 4 else "RGB", (width, height), data).reduce(SUPERSAMPLING)
    return image.convert("RGBA") if channels == 4 else image


def full_figure(figure, mesh, height, frame=None, view=FIGURE_VIEW, window=None):
    """Transparent, facing right, with the feet on the bottom edge. By default in the stance, glancing at the viewer."""
    frame = frame or solve(figure, nudged(figure.style.stance, head=(-3, -8, 0), wind=8))
    points, normals = (each @ view.T for each in skinned(mesh, figure.skeleton, frame))
    window = window or (*points.min(0)[:2] - (FIGURE_MARGIN, 0), *points.max(0)[:2] + FIGURE_MARGIN)
    return _image(render(mesh, points, normals, window, height * SUPERSAMPLING, figure.accent))


def _backdrop(size, accent):
    """Rays and a halo of the lineage's colour, fading into night."""
    y, x = np.mgrid[-1:1:size * 1j, -1:1:size * 1j]
    distance, angle = np.hypot(x + 0.1, y + 0.1), np.arctan2(y + 0.1, x + 0.1)
    rays = ramp(np.sin(angle * 11) + 0.6 * np.sin(angle * 5 + 1), 0.1, 0.4)
    strength = ramp(distance, 1.65, 0.2) ** 1.4 * (0.68 + 0.13 * rays) + 0.1 * ramp(abs(distance - 0.86), 0.025, 0.01)
    return NIGHT + (rgb(accent) - NIGHT) * strength[..., None]


def portrait(figure, mesh, size):
    """Head and shoulders, with the face well inside the circle that the interface crops to."""
    stance = nudged(figure.style.stance, wind=10)
    stance.update(left=np.array([0.35, -0.85, 0.1]), head=np.array(figure.style.glance))
    frame = solve(figure, stance)
    points, normals = (each @ PORTRAIT_VIEW.T for each in skinned(mesh, figure.skeleton, frame))
    to_centre = figure.skeleton.head_centre - figure.skeleton.places["Head"]
    x, y, _ = PORTRAIT_VIEW @ (frame.places["Head"] + frame.turns["Head"] @ to_centre)
    half = max(figure.build.head * 2.1, 0.355)
    window = (x - half * 0.97, y - half * 1.06, x + half * 1.03, y + half * 0.94)
    pixels = render(mesh, points, normals, window, size * SUPERSAMPLING, figure.accent)
    return _image(pixels[..., :3] + _backdrop(len(pixels), figure.accent) * (1 - pixels[..., 3:]))
