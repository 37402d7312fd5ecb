"""The fighting styles: a stance, two strikes with wind-up and follow-through, and a victory pose."""

from dataclasses import dataclass, field, replace

import numpy as np

from .clips import blow, key
from .pose import make_pose


@dataclass(frozen=True)
class Style:
    armed: tuple  # the hands that aim a prop; the others follow their forearms
    stance: dict
    attack: list
    special: list
    victory: dict = field(default_factory=dict)
    glance: tuple = (0, -4, -3)  # the turn of the head in a portrait


_OTHER_SIDE = {"left": "right", "right": "left", "left_aim": "right_aim", "right_aim": "left_aim",
               "left_foot": "right_foot", "right_foot": "left_foot", "Left": "Right", "Right": "Left"}


def _mirrored(controls):
    """Hands and feet swap, since their x is outwards on either side; turns and moves are reflected across."""
    flips = {"hips": (1, -1, -1), "chest": (1, -1, -1), "head": (1, -1, -1), "spin": (1, -1, -1),
             "shift": (-1, 1, 1), "travel": (-1, 1, 1)}
    return {_OTHER_SIDE.get(name, name): np.multiply(value, flips.get(name, 1)) for name, value in controls.items()}


def mirrored(style):
    """The same style for the other hand."""
    return replace(style, armed=tuple(_OTHER_SIDE[side] for side in style.armed), stance=_mirrored(style.stance),
                   attack=[replace(each, controls=_mirrored(each.controls)) for each in style.attack],
                   special=[replace(each, controls=_mirrored(each.controls)) for each in style.special],
                   victory=_mirrored(style.victory), glance=tuple(np.multiply(style.glance, (1, -1, -1))))


# Footwork and the turn of the body, shared by the styles.
GUARD = dict(shift=(0, -0.1, 0), hips=(2, -22, 0), chest=(4, 2, 0), head=(4, 0, 0), left_foot=(0.14, 0, 0.2, 0),
             right_foot=(0.18, 0, -0.2, 0))
POISE = dict(shift=(-0.03, -0.025, 0), hips=(0, -12, -4), chest=(-4, 0, 7), head=(2, 0, -3),
             left_foot=(0.07, 0, 0.12, 0), right_foot=(0.04, 0, -0.06, 0))
COIL = dict(shift=(0, -0.17, -0.12), hips=(0, -38, 0), chest=(-4, -26, 0), wind=-4)
LUNGE = dict(shift=(0, -0.2, 0.24), hips=(10, 18, 0), chest=(12, 26, 0), head=(4, 0, 0), left_foot=(0.1, 0, 0.5, 0),
             right_foot=(0.12, 0.04, -0.3, 30), wind=26)
LEFT_LUNGE = dict(LUNGE, hips=(8, -32, 0), chest=(10, -22, 0))
CROUCH = dict(shift=(0, -0.3, -0.05), chest=(24, -14, 0), head=(10, 0, 0))
LEAP = dict(travel=(0, 0.55, 0.12), shift=(0, 0, 0), hips=(-4, -10, 0), chest=(-20, -10, 0), head=(-4, 0, 0),
            left_foot=(0.06, 0.45, 0.25, 20), right_foot=(0.06, 0.25, -0.35, 60), wind=-8)
LANDING = dict(LUNGE, travel=(0, 0, 0.15), shift=(0, -0.34, 0.2), hips=(18, 8, 0), chest=(22, 14, 0), wind=45)
SETTLE = dict(wind=6)

# The left arm goes up because the player sees their own squad from the right, where a raised arm would hide the face.
_FIST_ALOFT = dict(hips=(0, -28, 0), head=(-12, -18, 0), left=(0.15, 0.88, 0.45), right=(0.25, -0.6, 0.15))

FISTS = Style(
    armed=(),
    stance=make_pose(**GUARD, left=(0.08, -0.18, 0.62), right=(0.1, -0.42, 0.38)),
    attack=[key(0.2, COIL, right=(0.25, -0.25, -0.2), left=(-0.1, 0, 0.8)),
            blow(0.34, LUNGE, right=(-0.1, 0.08, 1), left=(0.2, -0.45, -0.05)),
            key(0.52, SETTLE, chest=(14, 32, 0))],
    special=[key(0.14, COIL, left=(0, -0.2, 0.35)),
             blow(0.24, LEFT_LUNGE, left=(-0.05, 0.05, 1), right=(0.2, -0.3, 0.1)),
             key(0.46, LEAP, right=(0.4, 0.5, -0.3), left=(0, -0.1, 0.8)),
             blow(0.6, LANDING, right=(-0.1, -0.05, 1), left=(0.4, -0.4, -0.5)),
             key(0.86, SETTLE, right=(-0.15, -0.25, 0.9))],
    victory=_FIST_ALOFT, glance=(7, -3, 3))

TWIN = Style(
    armed=("Left", "Right"),
    stance=make_pose(**dict(GUARD, shift=(0, -0.14, 0), chest=(10, 4, 0)), left=(0.18, -0.4, 0.6),
                     right=(0.42, -0.62, 0.2), left_aim=(25, 0, 12), right_aim=(45, 6, 36)),
    attack=[key(0.18, COIL, right=(0.6, 0.35, -0.2), right_aim=(-40, 0, 40)),
            blow(0.32, LUNGE, right=(-0.1, -0.05, 0.98), right_aim=(85, -10, 0), left=(0.5, -0.4, -0.4),
                 left_aim=(100, 110, 0)),
            key(0.48, SETTLE, right=(-0.5, -0.45, 0.6), right_aim=(125, -60, 0))],
    special=[key(0.16, CROUCH, left=(-0.3, -0.1, 0.5), right=(-0.3, -0.25, 0.5)),
             key(0.46, LEAP, spin=(0, 360, 0), left=(0.75, 0.5, 0), right=(0.75, 0.5, 0), left_aim=(-10, 0, 55),
                 right_aim=(-10, 0, 55)),
             blow(0.6, LANDING, chest=(22, -8, 0), left=(-0.2, 0, 0.95), right=(-0.2, -0.1, 0.95),
                  left_aim=(85, -25, 0), right_aim=(85, -25, 0)),
             key(0.82, SETTLE, left=(0.7, -0.5, 0.2), right=(0.7, -0.5, 0.2), left_aim=(100, 75, 0),
                 right_aim=(100, 75, 0))],
    victory=dict(left=(0.5, 0.55, 0.6), right=(0.5, 0.55, 0.6), left_aim=(20, 0, 20), right_aim=(20, 0, 20)),
    glance=(6, -6, -7))

_SLASH = [key(0.22, COIL, right=(0.45, 0.6, -0.15), right_aim=(-60, 0, 25), left=(0, -0.1, 0.7)),
          blow(0.38, LUNGE, right=(-0.1, -0.1, 0.95), right_aim=(78, -8, 0), left=(0.5, -0.5, -0.4)),
          key(0.58, SETTLE, right=(-0.4, -0.6, 0.6), right_aim=(112, -45, 0), chest=(18, 36, 0))]
_WHIRL = [key(0.18, COIL, right=(0.8, -0.2, -0.3), right_aim=(85, 120, 0), left=(-0.2, -0.2, 0.6)),
          key(0.47, LEAP, travel=(0, 0.25, 0.1), spin=(0, 360, 0), right=(0.95, 0.1, 0), right_aim=(75, 95, 0)),
          blow(0.6, LANDING, right=(0, 0, 1), right_aim=(85, 0, 0), left=(0.6, -0.3, -0.5)),
          key(0.86, SETTLE, right=(-0.6, -0.2, 0.6), right_aim=(90, -75, 0), chest=(20, 36, 0))]
_SMASH = [key(0.16, CROUCH),
          key(0.45, LEAP, right=(0.15, 0.9, 0), right_aim=(-85, 0, 0), left=(0, 0.8, 0.3)),
          blow(0.6, LANDING, right=(-0.25, -0.3, 0.9), right_aim=(88, 0, 0), left=(-0.3, -0.5, 0.7)),
          key(0.92, SETTLE, right=(-0.25, -0.5, 0.8), right_aim=(98, 0, 0))]

BLADE = Style(
    armed=("Right",),
    stance=make_pose(**dict(GUARD, shift=(0, -0.06, 0), chest=(-3, 6, 0)), left=(0.2, -0.68, 0.05),
                     right=(0.5, -0.62, 0.4), right_aim=(32, 14, 36)),
    attack=_SLASH, special=_WHIRL, victory=dict(right_aim=(28, 0, 15)), glance=(-2, -5, 7))

THRUST = replace(BLADE, attack=[
    key(0.2, COIL, right=(0.3, -0.3, -0.35), right_aim=(84, 0, 0), left=(0, 0, 0.8)),
    blow(0.33, LUNGE, right=(-0.1, 0, 1), right_aim=(88, -4, 0), left=(0.5, 0.1, -0.7)),
    key(0.52, SETTLE, shift=(0, -0.23, 0.28))])

HEAVY = Style(
    armed=("Right",),
    stance=make_pose(**dict(GUARD, shift=(0, -0.07, 0)), left=(0.3, -0.68, 0.3), right=(0.45, -0.62, 0.45),
                     right_aim=(26, 10, 32)),
    attack=[replace(each, time=each.time * 1.25) for each in _SLASH], special=_SMASH,
    victory=dict(right=(0.45, 0.45, 0.7), right_aim=(16, 0, 12)), glance=(5, 0, -2))

SHIELD = Style(
    armed=("Left", "Right"),
    stance=make_pose(**dict(GUARD, hips=(2, -12, 0)), left=(0.05, -0.58, 0.5), left_aim=(-4, -18, 0),
                     right=(0.35, -0.68, 0.25), right_aim=(40, 10, 15)),
    attack=[key(0.26, shift=(0, -0.18, -0.14), hips=(0, 12, 0), chest=(4, 22, 0), left=(0.1, -0.45, 0.2)),
            blow(0.42, LEFT_LUNGE, left=(-0.2, -0.1, 0.92), left_aim=(4, -18, 0), right=(0.4, -0.5, -0.3)),
            key(0.62, SETTLE, shift=(0, -0.22, 0.3))],
    special=[key(0.16, CROUCH),
             key(0.45, LEAP, left=(0.1, 0.75, 0.4), left_aim=(-50, 0, 0), right=(0.5, 0.6, 0)),
             blow(0.6, LANDING, chest=(22, -26, 0), left=(-0.25, -0.3, 0.9), left_aim=(8, 0, 0),
                  right=(0.5, -0.4, -0.3)),
             key(0.92, SETTLE, left=(-0.25, -0.4, 0.82))],
    victory=dict(_FIST_ALOFT, left=(0.25, 0.6, 0.7), left_aim=(-20, -20, 0)))

CASTER = Style(
    armed=("Right",),
    stance=make_pose(**POISE, left=(0.4, -0.55, 0.42), right=(0.55, -0.42, 0.55), right_aim=(11, 0, 15)),
    attack=[key(0.24, COIL, shift=(0, -0.08, -0.1), right=(0.45, 0.1, -0.05), right_aim=(-28, 0, 10), left=(0, 0, 0.8)),
            blow(0.4, LUNGE, shift=(0, -0.13, 0.2), right=(0, -0.05, 0.95), right_aim=(52, 0, 0),
                 left=(0.6, -0.5, -0.3)),
            key(0.62, SETTLE, right_aim=(60, 0, 0))],
    special=[key(0.16, CROUCH, shift=(0, -0.14, 0), left=(-0.2, -0.2, 0.5)),
             key(0.45, LEAP, travel=(0, 0.3, 0), left_foot=(0, 0.18, 0, 50), right_foot=(0, 0.04, -0.1, 50),
                 right=(0.45, 0.8, 0.15), right_aim=(-14, 0, 0), left=(0.8, 0.45, 0), wind=30),
             blow(0.6, LUNGE, travel=(0, 0, 0), chest=(12, -10, 0), right=(0, 0.05, 0.95), right_aim=(45, 0, 0),
                  left=(0.1, 0.1, 0.98)),
             key(0.9, SETTLE, right_aim=(52, 0, 0))],
    victory=dict(right=(0.5, 0.4, 0.7), left=(0.7, -0.45, 0.25)), glance=(3, -6, 5))

_TAKE_AIM = dict(shift=(0, -0.13, 0), hips=(0, -42, 0), chest=(0, -24, 0), left=(-0.05, 0.08, 1), left_aim=(0, 0, -8))
BOW = Style(
    armed=("Left",),
    stance=make_pose(**dict(GUARD, shift=(0, -0.05, 0)), left=(0.35, -0.6, 0.5), left_aim=(14, 35, 10),
                     right=(0.2, -0.68, 0.08)),
    attack=[key(0.18, _TAKE_AIM, right=(-0.35, 0.08, 0.9)), key(0.42, right=(-0.05, 0.15, 0.3)),
            blow(0.48, right=(0.35, 0.2, -0.35), wind=25), key(0.68, SETTLE, left_aim=(16, 0, -8))],
    special=[key(0.16, CROUCH), key(0.36, LEAP, _TAKE_AIM, right=(-0.35, 0.08, 0.9)),
             key(0.54, right=(-0.05, 0.15, 0.3), travel=(0, 0.62, 0)),
             blow(0.6, right=(0.35, 0.2, -0.4), wind=40), key(0.88, GUARD, CROUCH, SETTLE, travel=(0, 0, -0.1))],
    victory=dict(left=(0.45, 0.85, 0.15), left_aim=(-30, 40, 0), right=(0.18, -0.68, 0.08)))

_LEVEL_CANNON = dict(shift=(0, -0.12, 0), hips=(0, 14, 0), chest=(2, 22, 0), right=(-0.05, 0.05, 1),
                     left=(-0.4, -0.2, 0.6))
_RECOIL = dict(shift=(0, -0.12, -0.14), chest=(-14, 10, 0), right=(0.05, 0.4, 0.65), wind=20)
CANNON = Style(
    armed=(),
    stance=make_pose(**dict(GUARD, shift=(0, -0.05, 0)), left=(0.3, -0.8, 0.2), right=(0.3, -0.55, 0.55)),
    attack=[key(0.16, COIL, right=(0.2, 0.1, 0.45)), key(0.32, _LEVEL_CANNON), blow(0.4, shift=(0, -0.14, 0.05)),
            key(0.54, _RECOIL)],
    special=[key(0.16, CROUCH), key(0.42, LEAP, travel=(0, 0.3, 0), left=(0.9, 0.2, 0), right=(0.4, 0.85, 0.1)),
             blow(0.6, _LEVEL_CANNON), key(0.74, _RECOIL, travel=(0, 0.25, -0.25)),
             key(0.98, GUARD, travel=(0, 0, -0.15))])

# A caster who leans on a planted staff in the left hand and reads the stars with the right.
SEER = replace(mirrored(CASTER), stance=make_pose(
    shift=(0.02, -0.03, 0), hips=(0, 8, 3), chest=(-3, -4, -5), head=(3, 0, 2), left_foot=(0.16, 0, 0.08, 0),
    right_foot=(0.2, 0, -0.1, 0), left=(0.7, -0.56, 0.2), left_aim=(0, 0, 9), right=(0.2, -0.22, 0.7)))
