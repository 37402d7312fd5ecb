"""A scene under construction: coloured triangles and lamps, placed through a stack of transforms.

x runs to the right, y up and z away from the camera, and the floor is at y = 0.
"""

import zlib
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np
from paint import PATTERNS, linear


@dataclass(frozen=True)
class Camera:
    height: float = 5.6
    horizon: float = 0.256  # from the top, as a share of the picture: where the battle view expects it
    reach: float = 1  # how much larger than an arena the scene is
    width: float = 1  # how much more than the battle camera's view it takes in


def rotation(degrees, first, second):
    matrix, angle = np.eye(4), np.radians(degrees)
    matrix[first, first] = matrix[second, second] = np.cos(angle)
    matrix[first, second], matrix[second, first] = -np.sin(angle), np.sin(angle)
    return matrix


def unit(vectors):
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-9)


class Scene:
    def __init__(self, name, camera):
        self.random = np.random.default_rng(zlib.crc32(name.encode()))
        self.seed = self.between(0, 50)
        self.lattice = self.random.random((64, 64))
        self.sky = None
        self.camera = camera
        self.centre = (0, 22)  # where the fighters stand
        self.vertices = []
        self.lamps = []
        self.transform = np.eye(4)

    def between(self, low, high):
        return self.random.uniform(low, high)

    def pick(self, choices):
        return choices[self.random.integers(len(choices))]

    def noise(self, x, z, octaves=4, shape=lambda value: value):
        """Smooth noise from 0 to 1, with each octave passed through `shape`."""
        total = 0
        for octave in range(octaves):
            i, j = np.floor(x).astype(int), np.floor(z).astype(int)
            u, v = ((t * t * (3 - 2 * t)) for t in (x - i, z - j))
            near, far = (
                self.lattice[i % 64, k % 64] * (1 - u) + self.lattice[(i + 1) % 64, k % 64] * u for k in (j, j + 1)
            )
            total += shape(near * (1 - v) + far * v) / 2**octave
            x, z = 1.6 * x + 1.2 * z + 7, 1.6 * z - 1.2 * x
        return total / (2 - 2 ** (1 - octaves))

    @contextmanager
    def at(self, x=0, y=0, z=0, size=1, turn=0, lean=0, tip=0):
        """Moves, scales and rotates what is built inside: turn about y, lean about z and tip about x, in degrees."""
        outer, step = self.transform, np.eye(4)
        step[:3, 3] = x, y, z
        scale = np.diag([*np.broadcast_to(size, 3), 1])
        self.transform = outer @ step @ rotation(turn, 0, 2) @ rotation(lean, 0, 1) @ rotation(tip, 1, 2) @ scale
        yield
        self.transform = outer

    def put(self, prop, x, y, z, *arguments, size=1, turn=0, lean=0, tip=0, **options):
        with self.at(x, y, z, size, turn, lean, tip):
            prop(self, *arguments, **options)

    def pair(self, prop, x, y, z, *arguments, **options):
        """Puts a prop on the right and its mirror image on the left."""
        for side in (1, -1):
            with self.at(size=(side, 1, 1)):
                self.put(prop, x, y, z, *arguments, **options)

    def around(self, prop, radius, count, *arguments, arc=(0, 360), **options):
        """Puts props on a circle, facing its middle. 0 degrees is the far side."""
        for angle in np.linspace(*arc, count, endpoint=arc[1] - arc[0] < 360):
            with self.at(turn=angle):
                self.put(prop, 0, 0, radius, *arguments, **options)

    def scatter(self, prop, count, xs, ys, zs, sizes, *arguments, gap=0, tilt=0):
        """Strews props at random, leaving `gap` free on either side of the middle."""
        for _ in range(count):
            x = self.between(*xs)
            place = x + np.sign(x) * gap, self.between(*ys), self.between(*zs)
            self.put(
                prop,
                *place,
                *arguments,
                size=self.between(*sizes),
                turn=self.between(-50, 50),
                lean=self.between(-tilt, tilt)
            )

    def lamp(self, place, colour, reach, strength=1):
        scale = abs(np.linalg.det(self.transform)) ** (1 / 3)
        self.lamps.append(((*(self.transform @ [*place, 1])[:3], reach * scale), linear(colour) * strength))

    def sheet(self, points, paint, smooth=False, colours=None):
        """The surface through a grid of points. Every other shape is made of these."""
        points = np.asarray(points, float) @ self.transform[:3, :3].T + self.transform[:3, 3]
        grid = np.zeros((*points.shape[:2], 12), "f4")
        grid[..., :3] = points
        if smooth:
            grid[..., 3:6] = unit(np.cross(*np.gradient(points, axis=(0, 1)))) * np.sign(np.linalg.det(self.transform))
        grid[..., 6:9] = linear(paint.colour) if colours is None else colours
        grid[..., 9:] = PATTERNS.index(paint.pattern), paint.glow, paint.gloss
        a, b, c, d = grid[:-1, :-1], grid[1:, :-1], grid[1:, 1:], grid[:-1, 1:]
        self.vertices.append(np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 12))

    def lathe(self, profile, paint, sides=16, arc=(0, 360), rough=0, smooth=False):
        """Spins (radius, height) pairs about the y axis."""
        radii, heights = np.array(profile, float).T[..., None]
        angles = np.radians(np.linspace(*arc, sides + 1) + (45 if sides == 4 else 0))
        points = np.stack(np.broadcast_arrays(radii * np.cos(angles), heights, radii * np.sin(angles)), axis=-1)
        if rough:
            dents = self.random.normal(0, rough, points.shape) * radii[..., None]
            dents[:, -1] = dents[:, 0]
            points += dents
        self.sheet(points, paint, smooth)

    def box(self, base, size, paint, taper=1):
        """A box standing on the middle of its base."""
        with self.at(*base, size=size):
            self.lathe([(0, 0), (0.7071, 0), (0.7071 * taper, 1), (0, 1)], paint, 4)

    def ball(self, middle, size, paint, sides=12, rough=0):
        angles = np.linspace(0.01, np.pi - 0.01, sides // 2 + 2)
        with self.at(*middle, size=size):
            self.lathe(np.stack([np.sin(angles), -np.cos(angles)], axis=1), paint, sides, rough=rough, smooth=not rough)

    def tube(self, path, radii, paint, sides=6):
        """A rod along a path, whose radius passes through the given ones."""
        path = np.asarray(path, float)
        radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radii)), np.atleast_1d(radii))
        along = unit(np.gradient(path, axis=0))
        across = unit(np.cross(along, [0.013, 0.021, 1]))
        angles = np.linspace(0, 2 * np.pi, sides + 1)[:, None] + np.pi / 4
        rims = across[:, None] * np.cos(angles) + np.cross(along, across)[:, None] * np.sin(angles)
        self.sheet(path[:, None] + rims * radii[:, None, None], paint)


def curve(*controls, steps=12):
    """Points along a Bezier curve."""
    t = np.linspace(0, 1, steps)[:, None]
    points = [np.array(point, float) for point in controls]
    while len(points) > 1:
        points = [a * (1 - t) + b * t for a, b in zip(points, points[1:])]
    return points[0]
