"""A fighter under construction: shapes are added to its mounts, which place, stretch and skin them."""

from dataclasses import dataclass

import numpy as np

from . import skeleton as bones
from .paint import as_paint, glow
from .shapes import Shape, rotation, unit

CREASE = np.cos(np.radians(50))
LINING_GAP = 0.004


@dataclass
class Mesh:
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray  # sRGB
    weights: np.ndarray  # a column for each bone
    glows: np.ndarray
    faces: np.ndarray


def _corner_normals(shape):
    """A normal for each corner of each face: smooth, except across creases."""
    normals = unit(shape.face_normals())
    corners = shape.points[shape.faces]
    edges = unit(np.roll(corners, -1, 1) - corners)
    angles = np.arccos(np.clip(-np.sum(edges * np.roll(edges, 1, 1), -1), -1, 1))
    _, welded = np.unique(shape.points.round(5) + 0.0, axis=0, return_inverse=True)
    places = welded.reshape(-1)[shape.faces]
    share = np.zeros((len(shape.points), len(normals)))
    share[places, np.arange(len(normals))[:, None]] = angles
    return unit((share[places] * (normals @ normals.T > CREASE)[:, None]) @ normals)


def _along(values, **stops):
    """Weights that pass from bone to bone as the values pass the bones' ascending stops."""
    return {name: np.interp(values, list(stops.values()), row) for name, row in zip(stops, np.eye(len(stops)))}


def _spine_weights(points):
    """Below the hips, cloth follows the nearer thigh."""
    weights = _along(points[:, 1], Hips=0.03, Spine02=0.15, Spine01=0.26, Spine=0.38)
    hanging = np.interp(points[:, 1], (-0.2, 0.02), (0.8, 0))
    left = np.interp(points[:, 0], (-0.12, 0.12), (0, 1))
    return {**weights, "Hips": weights["Hips"] - hanging, "LeftUpLeg": hanging * left,
            "RightUpLeg": hanging * (1 - left)}


class Mount:
    """A modelling space. `place` takes its points to the bind pose and `weigh` to their bones' weights."""

    def __init__(self, figure, place, weigh, mirrored=False):
        self._figure, self._place, self._weigh, self._mirrored = figure, place, weigh, mirrored

    def add(self, shape, paint, lining=None):
        """Adds a closed shape, or an open sheet whose other side has the paint `lining`."""
        placed = Shape(self._place(shape.points), shape.faces)
        placed = placed.inside_out() if self._mirrored else placed
        weights, heights = self._weigh(shape.points), shape.points[:, 1]
        self._figure.add_piece(placed, as_paint(paint), heights, weights)
        if lining:
            outward = np.zeros_like(placed.points)
            np.add.at(outward, placed.faces, placed.face_normals()[:, None])
            inner = Shape(placed.points - unit(outward) * LINING_GAP, placed.faces).inside_out()
            self._figure.add_piece(inner, as_paint(lining), heights, weights)


class Pair:
    """The same mount on both sides. Shapes are modelled for the left, so +X is outwards."""

    def __init__(self, make):
        self.left, self.right = (make(side, np.array([sign, 1, 1])) for side, sign in bones.SIDES.items())

    def add(self, *arguments, **options):
        self.left.add(*arguments, **options)
        self.right.add(*arguments, **options)


class Figure:
    """
    Mounts, in metres on the standard body unless noted:
      head, tail    from the middle of the head, in head radii; the tail swings
      torso, cape   from the hips, with the neck at 0.5; the cape swings
      back          from between the shoulder blades, rigid
      arms, legs    from the shoulder or the hip, hanging down
      feet          from the ground under the ankle
      fists, grips  from the middle of the fist: fists hang and grow with the hand, grips stand upright for props
      blades        grips turned half sideways, so that a flat prop shows from the front and from the side alike
    """

    def __init__(self, accent):
        self.accent, self.light = accent, glow(accent)
        self.face = None  # the skull that features are painted on, once there is one
        self._pieces = []

    def start(self, build, style, **posture):
        """Chooses the build and the fighting style; `posture` is added to every pose."""
        self.build, self.style, self.posture = build, style, posture
        self.skeleton = bones.Skeleton(build)
        self._mount_trunk(build, self.skeleton.places)
        self._mount_limbs(build, self.skeleton.places)

    def _mount_trunk(self, build, places):
        def on_head(points):
            return points * build.head + self.skeleton.head_centre

        def on_torso(points):
            y = points[:, 1]
            girth = np.interp(y, (0, 0.14, 0.34), (build.hips, build.waist, build.chest))
            length = np.where(y > 0, build.torso, build.leg)
            return points * np.column_stack([girth, length, girth]) + places["Hips"]

        self.head = Mount(self, on_head, lambda p: {"Head": 1})
        self.tail = Mount(self, on_head, lambda p: _along(np.linalg.norm(p, axis=1), Head=1.1, Tail=1.8, Tail01=3.6))
        self.torso = Mount(self, on_torso, _spine_weights)
        self.cape = Mount(self, on_torso, lambda p: _along(p[:, 1], Cape01=-0.3, Cape=0.2, Spine=0.44))
        self.back = Mount(self, lambda p: p + places["Spine"] + (0, 0, -0.12 * build.chest), lambda p: {"Spine": 1})

    def _mount_limbs(self, build, places):
        def limb(root, girth, length, **stops):
            return Pair(lambda side, flip: Mount(
                self, lambda p: p * (girth, length, girth) * flip + places[side + root],
                lambda p: _along(p[:, 1], **{side + name: stop for name, stop in stops.items()}), flip[0] < 0))

        def rigid(bone, matrix, drop, twist=0):
            def mount(side, flip):
                turn, origin = matrix @ rotation(yaw=twist * flip[0]), places[side + bone] - (0, drop, 0)
                return Mount(self, lambda p: p @ turn.T * flip + origin, lambda p: {side + bone: 1}, flip[0] < 0)

            return Pair(mount)

        self.arms = limb("Arm", build.arm_girth, build.arm, ForeArm=-0.31, Arm=-0.23)
        self.legs = limb("UpLeg", build.leg_girth, build.leg, Leg=-0.44, UpLeg=-0.34)
        self.feet = rigid("Foot", np.diag([build.leg_girth, build.leg, build.leg_girth]), places["LeftFoot"][1])
        self.fists = rigid("Hand", np.eye(3) * build.hand, 0.05 * build.hand)
        self.grips = rigid("Hand", rotation(90), 0.05 * build.hand)
        self.blades = rigid("Hand", rotation(90), 0.05 * build.hand, twist=-40)

    def add_piece(self, shape, paint, heights, weights):
        shape = Shape(shape.points, shape.faces[np.linalg.norm(shape.face_normals(), axis=1) > 1e-9])
        corners = np.column_stack([shape.faces.reshape(-1), _corner_normals(shape).reshape(-1, 3).round(3) + 0.0])
        corners, faces = np.unique(corners, axis=0, return_inverse=True)
        source = corners[:, 0].astype(int)
        table = np.zeros((len(shape.points), len(self.skeleton.names)))
        for name, weight in weights.items():
            table[:, self.skeleton.names.index(name)] = weight
        first = sum(len(piece[0]) for piece in self._pieces)
        self._pieces.append((shape.points[source], unit(corners[:, 1:]), paint.at(heights)[source], table[source],
                             np.full(len(source), paint.glows), faces.reshape(-1, 3) + first))

    def mesh(self):
        return Mesh(*(np.concatenate(column) for column in zip(*self._pieces)))
