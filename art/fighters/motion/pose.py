"""Poses as a few readable controls, and the solver that turns them into bone rotations for any build."""

from dataclasses import dataclass

import numpy as np

from kit.shapes import rotation, unit
from kit.skeleton import SIDES

# Turns are (pitch, yaw, roll) in degrees. For hands and feet, x is outwards on either side.
NEUTRAL = {
    "shift": (0, -0.02, 0),  # of the hips, in leg lengths; the feet stay
    "hips": (0, 0, 0),
    "chest": (0, 0, 0),  # on top of the hips
    "head": (0, 0, 0),  # from straight ahead, whatever the chest does
    "left": (0.25, -0.9, 0.1),  # the hand, from the shoulder, in arm lengths
    "right": (0.25, -0.9, 0.1),
    "left_aim": (0, 0, 0),  # a held prop, from upright; yaw and roll go outwards
    "right_aim": (0, 0, 0),
    "left_foot": (0.06, 0, 0, 0),  # from under the hip, in leg lengths, and its pitch
    "right_foot": (0.06, 0, 0, 0),
    "spin": (0, 0, 0),  # of the whole body about the hips
    "travel": (0, 0, 0),  # of the whole body, in leg lengths
    "wind": 0,  # degrees by which capes and hair lift
}
TOE_OUT = 14


def make_pose(base=NEUTRAL, **controls):
    return {name: np.array(controls.get(name, value), float) for name, value in base.items()}


def nudged(pose, **offsets):
    return {name: value + offsets.get(name, 0) for name, value in pose.items()}


@dataclass
class Frame:
    """Every bone's turn and place in the model's space."""

    turns: dict
    places: dict


def _swung(vector, start, end):
    """The vector after the shortest turn from one direction to another."""
    axis = np.cross(start, end)
    return vector + np.cross(axis, vector) + np.cross(axis, np.cross(axis, vector)) / max(1 + start @ end, 1e-3)


def _reach(target, lengths, bend):
    """The turns of a limb's two bones that put its end at the target. It bends towards `bend`, like an arm."""
    upper, lower = lengths
    distance = np.clip(np.linalg.norm(target), abs(upper - lower) + 0.02, (upper + lower) * 0.999)
    along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    direction = unit(target)
    hinge = unit(np.cross(bend, direction))
    joint = direction * along - np.cross(direction, hinge) * np.sqrt(upper ** 2 - along ** 2)
    ups = -unit(joint), unit(joint - direction * distance)
    return [np.column_stack([hinge, up, np.cross(hinge, up)]) for up in ups]


class _Solver:
    def __init__(self, figure, pose):
        self.skeleton, self.style, self.pose = figure.skeleton, figure.style, pose
        self.leg = self.skeleton.places["Hips"][1]
        self.turns = {"Hips": rotation(*pose["hips"])}
        self.places = {"Hips": self.skeleton.places["Hips"] + pose["shift"] * self.leg}

    def place(self, name):
        parent = self.skeleton.parents[name]
        return self.places[parent] + self.turns[parent] @ self.skeleton.offset(name)

    def set(self, name, turn):
        self.turns[name], self.places[name] = turn, self.place(name)

    def lengths(self, *names):
        return [np.linalg.norm(self.skeleton.offset(name)) for name in names]

    def spine(self):
        hips, chest, head, wind = (self.pose[name] for name in ("hips", "chest", "head", "wind"))
        for name, share in (("Spine02", 0.35), ("Spine01", 0.7), ("Spine", 1)):
            self.set(name, rotation(*(hips + chest * share)))
        self.set("neck", rotation(*(hips + chest + head) / 2))
        self.set("Head", rotation(*head))
        pitch, yaw, _ = hips + chest
        for name, lift in (("Cape", 0.6), ("Cape01", 1.2)):
            self.set(name, rotation(max(pitch, 0) * 0.8 + wind * lift, yaw))
        for name, lift in (("Tail", 0.4), ("Tail01", 0.9)):
            self.set(name, rotation(head[0] / 2 + wind * lift, head[1] + wind * lift / 3))

    def arm(self, side, sign):
        key, chest = side.lower(), self.turns["Spine"]
        hand = self.pose[key] * (sign, 1, 1)
        self.set(side + "Shoulder", chest @ rotation(roll=sign * 14 * max(hand[1], 0)))
        lengths = self.lengths(side + "ForeArm", side + "Hand")
        bend = _swung(chest @ (-0.5 * sign, 0.85, 0), chest[:, 2], unit(hand))
        upper, lower = _reach(hand * sum(lengths), lengths, bend)
        self.set(side + "Arm", upper)
        self.set(side + "ForeArm", lower)
        aim = rotation(*self.pose[key + "_aim"] * (1, sign, -sign)) @ rotation(-90)
        self.set(side + "Hand", aim if side in self.style.armed else lower)

    def stand(self, side, sign):
        *step, pitch = self.pose[side.lower() + "_foot"]
        ankle = self.skeleton.places[side + "Foot"] + np.multiply(step, (sign, 1, 1)) * self.leg
        heading = self.pose["hips"][1] / 2 + sign * TOE_OUT
        target = ankle - self.place(side + "UpLeg")
        behind = _swung(rotation(yaw=heading) @ (0, 0, -1), np.array([0, -1, 0]), unit(target))
        turns = _reach(target, self.lengths(side + "Leg", side + "Foot"), behind)
        for name, turn in zip(("UpLeg", "Leg"), turns):
            self.set(side + name, turn @ rotation(yaw=180))  # a knee is an elbow back to front
        self.set(side + "Foot", rotation(pitch, heading))


def solve(figure, pose):
    solver = _Solver(figure, nudged(pose, **figure.posture))
    solver.spine()
    for side, sign in SIDES.items():
        solver.arm(side, sign)
        solver.stand(side, sign)
    spin, hips = rotation(*pose["spin"]), solver.places["Hips"]
    centre = hips + pose["travel"] * solver.leg
    return Frame({name: spin @ turn for name, turn in solver.turns.items()},
                 {name: centre + spin @ (place - hips) for name, place in solver.places.items()})


def skinned(mesh, skeleton, frame):
    """The mesh's points and normals in a frame."""
    turns = np.array([frame.turns[name] for name in skeleton.names])
    moves = np.array([frame.places[name] - frame.turns[name] @ skeleton.places[name] for name in skeleton.names])
    blended = np.einsum("vb,bij->vij", mesh.weights, turns)
    points = np.einsum("vij,vj->vi", blended, mesh.points) + mesh.weights @ moves
    return points, unit(np.einsum("vij,vj->vi", blended, mesh.normals))
