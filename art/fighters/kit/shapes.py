"""Triangle meshes and the few primitives that every fighter is modelled from. Angles are in degrees."""

from dataclasses import dataclass

import numpy as np


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0, yaw=0, roll=0):
    """Rolls about Z, then pitches about X (the top goes forward), then yaws about Y (the front goes left)."""
    angles = np.radians([pitch, yaw, roll])
    (cx, cy, cz), (sx, sy, sz) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


@dataclass
class Shape:
    points: np.ndarray
    faces: np.ndarray

    def __add__(self, other):
        return Shape(np.vstack([self.points, other.points]), np.vstack([self.faces, other.faces + len(self.points)]))

    def at(self, x=0, y=0, z=0):
        return Shape(self.points + (x, y, z), self.faces)

    def turned(self, pitch=0, yaw=0, roll=0):
        return Shape(self.points @ rotation(pitch, yaw, roll).T, self.faces)

    def scaled(self, *factors):
        scaled = Shape(self.points * factors, self.faces)
        return scaled.inside_out() if np.prod(factors) < 0 else scaled

    def inside_out(self):
        return Shape(self.points, self.faces[:, ::-1])

    def paired(self):
        return self + self.scaled(-1, 1, 1)

    def fanned(self, axis, angles):
        """Copies turned by each angle; the axis is "pitch", "yaw" or "roll"."""
        return join(self.turned(**{axis: angle}) for angle in angles)

    def face_normals(self):
        """Each is as long as twice its face's area."""
        a, b, c = self.points[self.faces].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def outward(self):
        """The same closed shape, wound so that its faces look outwards."""
        volume = np.sum(self.face_normals() * (self.points[self.faces[:, 0]] - self.points.mean(0)))
        return self if volume >= 0 else self.inside_out()


def join(shapes):
    first, *others = shapes
    return sum(others, first)


def surface(rows, wrap=False):
    """Quads between rows of points; it faces the viewer when the rows run rightwards and follow each other upwards."""
    rows = np.asarray(rows, float)
    index = np.arange(rows.shape[0] * rows.shape[1]).reshape(rows.shape[:2])
    if wrap:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    return Shape(rows.reshape(-1, 3), np.stack([a, b, c, a, c, d], -1).reshape(-1, 3))


def solid(rings):
    """A closed shape through rings of points."""
    wall, sides = surface(rings, wrap=True), len(rings[0])
    last = len(wall.points) - 1
    caps = [face for i in range(1, sides - 1) for face in ((0, i + 1, i), (last, last - i - 1, last - i))]
    return Shape(wall.points, np.vstack([wall.faces, caps])).outward()


def section(row, angles):
    """Points of a level ellipse (y, half width[, half depth[, z]]) at angles from the front."""
    y, width = row[:2]
    depth, z = row[2] if len(row) > 2 else width, row[3] if len(row) > 3 else 0
    angles = np.radians(angles)
    return np.stack([np.sin(angles) * width, np.full(len(angles), float(y)), np.cos(angles) * depth + z], -1)


def lathe(profile, sides=10):
    return solid([section(row, np.arange(sides) * 360 / sides) for row in profile])


def ball(x, y=None, z=None, sides=8):
    latitudes = np.linspace(0, np.pi, sides // 2 + 2)
    return lathe([(-np.cos(a), np.sin(a)) for a in latitudes], sides).scaled(x, y or x, z or x)


def drum(radius, low, high, sides=10):
    return lathe([(low, radius), (high, radius)], sides)


def disc(radius, thickness, sides=12):
    """A coin that faces forward."""
    return lathe([(-thickness, radius), (thickness / 2, radius), (thickness, radius * 0.8)], sides).turned(90)


def gem(radius, length, sides=5):
    return lathe([(0, radius * 0.6), (length * 0.65, radius), (length, 0)], sides)


def box(width, height, depth, taper=1.0):
    """A block with chamfered edges; `taper` scales its top."""
    x, y, z, cut = width / 2, height / 2, depth / 2, min(width, height, depth) * 0.18

    def level(at, inset, scale):
        a, b = (x - inset) * scale, (z - inset) * scale
        half = [(a - cut, b), (a, b - cut), (a, cut - b), (a - cut, -b)]
        return [(px, at, pz) for px, pz in half + [(-px, -pz) for px, pz in half]]

    return solid([level(-y, cut, 1), level(cut - y, 0, 1), level(y - cut, 0, taper), level(y, cut, taper)])


def rock(x, y, z, seed=0):
    lump = lathe([(-1, 0.55), (-0.35, 1), (0.45, 0.95), (1, 0.5)], 5).turned(yaw=seed * 47)
    jitter = np.random.RandomState(seed).uniform(-0.13, 0.13, lump.points.shape)
    return Shape(lump.points + jitter, lump.faces).scaled(x, y, z)


def curve(controls, count):
    """Points along the Bézier curve of the control points."""
    t = np.linspace(0, 1, count)[:, None, None]
    points = np.asarray(controls, float)[None]
    while points.shape[1] > 1:
        points = points[:, :-1] * (1 - t) + points[:, 1:] * t
    return points[:, 0]


def stretch(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def tube(controls, radii, sides=6, steps=None, flat=1.0, facing=(0.01, 0.02, 1)):
    """A tube along a curve, its radii spread evenly along it; `flat` squashes it in the direction `facing`."""
    steps = steps or max(2 * len(controls) - 2, np.size(radii))
    path, normal, rings = curve(controls, steps), np.array(facing, float), []
    angles = np.arange(sides)[:, None] * 2 * np.pi / sides
    for centre, tangent, radius in zip(path, unit(np.gradient(path, axis=0)), stretch(radii, steps)):
        normal = unit(normal - tangent * (normal @ tangent))
        rings.append(centre + radius * (np.cos(angles) * np.cross(tangent, normal) + np.sin(angles) * normal * flat))
    return solid(rings)


def spike(controls, radius, sides=5):
    return tube(controls, (radius, radius * 0.72, 0), sides)


def ribbon(controls, widths, facing=(0.01, 0.02, 1)):
    return tube(controls, widths, 4, 7, 0.16, facing)


def hoop(radius, thickness, sides=14, depth=None):
    """A level ring, oval when it has a depth."""
    offsets = [(-thickness, 0), (0, thickness), (thickness, 0), (0, -thickness), (-thickness, 0)]
    angles = np.arange(sides) * 360 / sides
    return surface([section((y, radius + out, (depth or radius) + out), angles) for y, out in offsets], wrap=True)


def plate(outline, thickness, bevel=0.8):
    """A slab with a convex outline in the XY plane, whose two faces are shrunk to `bevel`."""
    outline = np.asarray(outline, float)
    face = outline.mean(0) + (outline - outline.mean(0)) * bevel
    layers = ((face, -thickness), (outline, 0), (face, thickness))
    return solid([np.column_stack([xy, np.full(len(xy), z)]) for xy, z in layers])


def symmetric(half):
    return list(half) + [(-x, y) for x, y in reversed(half) if x]


def oval(x, y, width, height, sides=10):
    return [(x + width * np.cos(a), y + height * np.sin(a)) for a in np.arange(sides) * 2 * np.pi / sides]


def star(x, y, radius, rays=4, waist=0.35):
    tips = np.array(oval(0, 0, radius, radius, rays * 2))[:, ::-1]
    tips[1::2] *= waist
    return tips + (x, y)


def _projected(flat, onto, lift):
    """Drops a flat shape on to the front of another. Points that miss land at the depth of its nearest edge."""
    corners = onto.points[onto.faces[onto.face_normals()[:, 2] > 1e-9]]
    to_weights = np.linalg.inv(np.concatenate([corners[..., :2], np.ones((len(corners), 3, 1))], -1))
    weights = np.einsum("pi,tij->ptj", np.column_stack([flat.points[:, :2], np.ones(len(flat.points))]), to_weights)
    missed_by = np.maximum(-weights.min(-1), 0)
    weights = np.maximum(weights, 0)
    depths = np.sum(weights * corners[..., 2], -1) / weights.sum(-1)
    depth = depths[np.arange(len(depths)), np.argmax(depths - missed_by * 100, 1)]
    faces = flat.faces if flat.face_normals()[:, 2].sum() > 0 else flat.faces[:, ::-1]
    return Shape(np.column_stack([flat.points[:, :2], depth + lift]), faces)


def patch(outline, onto, lift):
    """A filled outline painted on the front of a shape."""
    edge = np.column_stack([outline, np.zeros(len(outline))])
    fan = [(len(edge), i, (i + 1) % len(edge)) for i in range(len(edge))]
    return _projected(Shape(np.vstack([edge, edge.mean(0)]), np.array(fan)), onto, lift)


def stroke(points, widths, onto, lift, steps=None):
    """A line painted on the front of a shape: through the points, or along their curve when it has `steps`."""
    path = curve(points, steps) if steps else np.asarray(points, float)
    across = unit(np.gradient(path, axis=0))[:, ::-1] * (-1, 1) * stretch(widths, len(path))[:, None]
    lanes = np.linspace(-1, 1, 2 + int(np.max(widths) / 0.07))  # a wide line has to bend across its width too
    rows = [np.column_stack([path + across * lane, np.zeros(len(path))]) for lane in lanes]
    return _projected(surface(rows), onto, lift)
