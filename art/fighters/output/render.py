"""A small painterly renderer: a shadowed key light, a coloured rim, ink lines and bloom. It needs no display."""

import numpy as np

from kit.paint import lighter, rgb
from kit.shapes import rotation, unit

KEY_TURN = rotation(34, -40)  # takes the direction of the key light to +Z
KEY_COLOUR, SKY, GROUND = np.array([0.84, 0.73, 0.56]), np.array([0.32, 0.35, 0.54]), np.array([0.2, 0.15, 0.22])
COOL_RIM = np.array([0.35, 0.55, 0.9])
SHADOW_SIZE, SHADOW_BIAS, GAMMA, FAR = 900, 0.012, 2.2, -100.0


def _spans(starts, ends):
    """For ranges of whole numbers: the range that each number belongs to, and the numbers."""
    counts = np.maximum(ends - starts, 0).astype(int)
    owner = np.repeat(np.arange(len(counts)), counts)
    return owner, np.arange(counts.sum()) - (np.cumsum(counts) - counts - starts.astype(int))[owner]


def _rasterise(points, faces, width, height):
    """For points in pixels (y down, z towards the viewer): the depth map, and the covered pixels' faces and weights."""
    corners = np.concatenate([points[faces][..., :2], np.ones((len(faces), 3, 1))], -1)
    front = np.linalg.det(corners) < -1e-6
    faces, corners = faces[front], corners[front]
    planes = np.linalg.inv(corners)
    top, bottom = (np.clip(np.ceil(edge(corners[..., 1], 1)), 0, height) for edge in (np.min, np.max))
    face, y = _spans(top, bottom)
    slope, level = planes[face, 0], planes[face, 1] * y[:, None] + planes[face, 2]
    crossing = -level / np.where(slope == 0, 1e-12, slope)
    left = np.clip(np.ceil(np.where(slope >= 0, crossing, -np.inf).max(1)), 0, width)
    right = np.clip(np.ceil(np.where(slope < 0, crossing, np.inf).min(1)), 0, width)
    row, x = _spans(left, right)
    depths = points[faces[face], 2]
    depth = np.sum(slope * depths, 1)[row] * x + np.sum(level * depths, 1)[row]
    order = np.argsort(depth)
    nearest = np.full(width * height, -1)
    nearest[(y[row] * width + x)[order]] = order
    covered = nearest >= 0
    seen = nearest[covered]
    depth_map = np.full(width * height, FAR)
    depth_map[covered] = depth[seen]
    weights = slope[row[seen]] * x[seen, None] + level[row[seen]]
    return depth_map.reshape(height, width), faces[face[row[seen]]], weights


def blur(image, radius):
    radius = max(int(radius), 1)
    for axis in (0, 1, 0, 1):
        image = np.moveaxis(image, axis, 0)
        padding = [(radius + 1, radius)] + [(0, 0)] * (image.ndim - 1)
        sums = np.cumsum(np.pad(image, padding), 0, dtype=np.float32)
        image = np.moveaxis((sums[2 * radius + 1:] - sums[:-2 * radius - 1]) / (2 * radius + 1), 0, axis)
    return image


def ramp(values, low, high):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def _unshadowed(points, faces, samples):
    """How much of the key light reaches each sample."""
    lit, samples = points @ KEY_TURN.T * (1, -1, 1), samples @ KEY_TURN.T * (1, -1, 1)
    low = lit.min(0) * (1, 1, 0)
    scale = np.array([*[SHADOW_SIZE / np.ptp(lit, axis=0)[:2].max()] * 2, 1])
    depth, _, _ = _rasterise((lit - low) * scale, faces, SHADOW_SIZE, SHADOW_SIZE)
    x, y, z = ((samples - low) * scale).T
    taps = [(radius * np.cos(2.4 * i), radius * np.sin(2.4 * i)) for i, radius in enumerate(np.linspace(0.4, 2.6, 10))]
    texels = (np.clip(np.rint([y + dy, x + dx]), 0, SHADOW_SIZE - 1).astype(int) for dx, dy in taps)
    return np.mean([depth[row, column] < z + SHADOW_BIAS for row, column in texels], 0)


def _light(albedo, normals, sun, openness, accent):
    facing = normals @ KEY_TURN[2]
    key = (0.62 * ramp(facing, 0.0, 0.3) + 0.45 * np.clip(facing, 0, 1)) * sun
    ambient = (GROUND + (SKY - GROUND) * (normals[:, 1:2] * 0.5 + 0.5)) * openness[:, None]
    gloss = 0.07 * ramp(normals @ unit(KEY_TURN[2] + (0, 0, 1)), 0.93, 0.99) * sun
    rim = ramp(normals @ unit((-0.85, 0.3, -0.5)), 0.02, 0.3)[:, None] * rgb(lighter(accent, 0.25)) ** GAMMA
    rim += ramp(normals @ unit((0.7, 0.25, -0.7)), 0.1, 0.4)[:, None] * COOL_RIM * 0.3
    diffuse = albedo * (key[:, None] * KEY_COLOUR + ambient)
    return diffuse + gloss[:, None] * albedo ** 0.3 + rim * (0.3 + albedo) * openness[:, None] ** 2


def _ink(depth, width):
    """Where a pixel lies just behind the edge of something nearer."""
    offsets = {(round(width * np.cos(a)), round(width * np.sin(a))) for a in np.arange(4) * np.pi / 4}
    padded, (rows, columns) = np.pad(depth, width, mode="edge"), depth.shape

    def shifted(dx, dy):
        return padded[width + dy:width + dy + rows, width + dx:width + dx + columns]

    steps = [np.maximum(shifted(dx, dy), shifted(-dx, -dy)) - depth for dx, dy in offsets]
    return ramp(np.max(steps, 0), 0.025, 0.06)


def render(mesh, points, normals, window, height, accent):
    """Premultiplied sRGB and alpha of the window (left, bottom, right, top), seen from +Z."""
    left, bottom, right, top = window
    scale = height / (top - bottom)
    width = round((right - left) * scale)
    depth, faces, weights = _rasterise((points - (left, top, 0)) * (scale, -scale, 1), mesh.faces, width, height)
    covered = depth > FAR

    def sampled(values):
        return np.einsum("pc,pcv->pv", weights, values[faces])

    surface, albedo, glows = unit(sampled(normals)), np.clip(sampled(mesh.colours), 0, 1), mesh.glows[faces[:, 0]]
    around = blur(depth * covered, scale * 0.025) / np.maximum(blur(covered, scale * 0.025), 1e-3)
    openness = 1 - 0.55 * ramp((around - depth)[covered], 0, 0.07)
    sun = _unshadowed(points, mesh.faces, sampled(points) + surface * 0.008)
    lit = np.clip(_light(albedo ** GAMMA, surface, sun, openness, accent), 0, 1) ** (1 / GAMMA)

    image, glowing = np.zeros((height, width, 4), np.float32), np.zeros((height, width, 3), np.float32)
    image[covered] = np.column_stack([np.where(glows[:, None], albedo, lit), np.ones(len(lit))])
    glowing[covered] = albedo * glows[:, None]
    ink = _ink(depth, max(round(height / 420), 1))[..., None]
    image += (image * (0.3, 0.25, 0.33, 0) + (0.02, 0.015, 0.04, 1) - image) * ink
    bloom = np.clip(0.45 * blur(glowing, scale * 0.012) + 0.5 * blur(glowing, scale * 0.035), 0, 1)
    bloom = np.dstack([bloom, bloom.max(-1)])
    return 1 - (1 - image) * (1 - bloom)
