"""The skeleton that all fighters share, and the builds that stretch it. +Y is up, +Z ahead, +X the fighter's left."""

from dataclasses import dataclass

import numpy as np

SIDES = {"Left": 1, "Right": -1}

# The standard body, in metres. Costumes are cut for it and stretched to each build.
TORSO, UPPER_ARM, ARM, THIGH, SHIN_END, LEG = 0.5, 0.27, 0.53, 0.39, 0.77, 0.86


@dataclass(frozen=True)
class Build:
    """Factors on the standard body, except `head`, which is a radius in metres."""

    head: float = 0.18
    neck: float = 0.05
    torso: float = 1
    chest: float = 1
    waist: float = 1
    hips: float = 1
    arm: float = 1
    arm_girth: float = 1
    hand: float = 1
    leg: float = 1
    leg_girth: float = 1


ATHLETE = Build(chest=1.1, arm_girth=1.15, hand=1.1, leg_girth=1.05)
SLENDER = Build(head=0.175, torso=0.92, chest=0.84, waist=0.76, hips=0.98, arm_girth=0.8, hand=0.82, leg=1.06,
                leg_girth=0.9)
STOCKY = Build(neck=0.02, chest=1.35, waist=1.4, hips=1.25, arm=1.05, arm_girth=1.45, hand=1.35, leg=0.85,
               leg_girth=1.25)
HULK = Build(head=0.17, neck=0.01, torso=1.3, chest=1.85, waist=1.55, hips=1.4, arm=1.3, arm_girth=1.95, hand=1.85,
             leg=0.86, leg_girth=1.5)
WIRY = Build(head=0.185, neck=0.04, torso=0.84, chest=0.82, waist=0.8, hips=0.92, arm=0.9, arm_girth=0.8, hand=0.92,
             leg=0.88, leg_girth=0.88)
GAUNT = Build(head=0.165, neck=0.07, torso=1.05, chest=1, waist=0.7, hips=0.82, arm=1.15, arm_girth=0.78, leg=1.08,
              leg_girth=0.78)


class Skeleton:
    """Bone names, parents first, with their places in the bind pose: upright, arms hanging, no bone turned."""

    def __init__(self, build):
        self.names, self.parents, self.places = [], {}, {}
        hips, torso = LEG * build.leg, TORSO * build.torso
        self._chain(None, Hips=(0, hips, 0), Spine02=(0, hips + 0.2 * torso, 0), Spine01=(0, hips + 0.42 * torso, 0),
                    Spine=(0, hips + 0.66 * torso, 0), neck=(0, hips + torso, 0),
                    Head=(0, hips + torso + build.neck + 0.04, 0))
        self.head_centre = np.array([0, hips + torso + build.neck + build.head * 0.98, 0.02 * build.chest])
        for side, sign in SIDES.items():
            x, y = sign * (0.18 * build.chest + 0.03 * build.arm_girth), hips + 0.84 * torso
            self._chain("Spine", side, Shoulder=(x * 0.3, y, 0), Arm=(x, y, 0),
                        ForeArm=(x, y - UPPER_ARM * build.arm, 0), Hand=(x, y - ARM * build.arm, 0))
            x = sign * 0.085 * build.hips
            self._chain("Hips", side, UpLeg=(x, hips, 0), Leg=(x, hips - THIGH * build.leg, 0),
                        Foot=(x, hips - SHIN_END * build.leg, 0))
        back = -0.13 * build.chest
        self._chain("Spine", Cape=(0, hips + 0.9 * torso, back), Cape01=(0, hips, back * 1.6))
        self._chain("Head", Tail=self.head_centre + (0, 0, -build.head),
                    Tail01=self.head_centre + (0, -build.head, -2 * build.head))

    def _chain(self, parent, prefix="", **places):
        for name, place in places.items():
            name = prefix + name
            self.names.append(name)
            self.parents[name], self.places[name] = parent, np.array(place, float)
            parent = name

    def offset(self, name):
        return self.places[name] - self.places.get(self.parents[name], 0)
