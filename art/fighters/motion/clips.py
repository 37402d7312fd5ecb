"""The eight clips of a fighter, sampled from its style's key poses."""

from dataclasses import dataclass
from typing import Optional

import numpy as np

from .pose import NEUTRAL, make_pose, nudged, skinned, solve

FRAME_RATE = 30
IDLE_SECONDS, IDLE_FRAMES, RUN_SECONDS = 2.4, 16, 0.4


@dataclass
class Key:
    """The controls that change by a moment. A blow speeds up into its key; other keys are eased into."""

    time: float
    controls: dict
    is_blow: bool = False


def key(time, *parts, **controls):
    return Key(time, {name: value for part in (*parts, controls) for name, value in part.items()})


def blow(time, *parts, **controls):
    return Key(time, key(time, *parts, **controls).controls, is_blow=True)


@dataclass
class Clip:
    times: np.ndarray
    frames: list
    impact: Optional[int] = None  # the frame of the last blow


def _pose_at(time, keys, poses):
    index = int(np.clip(np.searchsorted([k.time for k in keys], time), 1, len(keys) - 1))
    before, after = keys[index - 1], keys[index]
    t = (time - before.time) / (after.time - before.time)
    share = t * t if after.is_blow else 1 - (1 - t) ** 2 if before.is_blow else t * t * (3 - 2 * t)
    return {name: value + (poses[index][name] - value) * share for name, value in poses[index - 1].items()}


def _keyed(figure, keys, recovery=0.0):
    """Starts from the stance and, given a recovery time, returns to it."""
    keys, poses = [key(0), *keys], [figure.style.stance]
    for each in keys[1:]:
        poses.append(make_pose(poses[-1], **each.controls))
    if recovery:
        keys.append(key(keys[-1].time + recovery))
        poses.append(make_pose(poses[0], spin=np.round(poses[-1]["spin"] / 360) * 360))
    times = np.linspace(0, keys[-1].time, round(keys[-1].time * FRAME_RATE) + 1)
    impact = None
    for each in (k for k in keys if k.is_blow):
        impact = int(np.argmin(np.abs(times - each.time)))
        times[impact] = each.time
    return Clip(times, [solve(figure, _pose_at(time, keys, poses)) for time in times], impact)


def _looped(figure, seconds, count, pose_at):
    phases = np.linspace(0, 1, count + 1)
    return Clip(phases * seconds, [solve(figure, pose_at(figure.style, phase * 2 * np.pi)) for phase in phases])


def _idle(style, angle):
    sink, sway = (1 - np.cos(angle)) / 2, np.sin(angle)
    hand = (0, -0.03 * sink + 0.015 * sway, 0)
    return nudged(style.stance, shift=(0.008 * sway, -0.022 * sink, 0), chest=(2.5 * sink, 0, 0), left=hand,
                  right=hand, head=(1.5 * sink, 2 * sway, 0), wind=5 * sway)


def _run(style, angle):
    swing = np.cos(angle)
    pose = make_pose(style.stance, shift=(0, -0.08 + 0.04 * np.cos(2 * angle), 0.08), hips=(16, -10 * swing, 0),
                     chest=(10, 24 * swing, 0), head=(6, 0, 0), wind=34 + 8 * np.sin(2 * angle))
    for side, phase in (("left", angle), ("right", angle + np.pi)):
        ahead, lift = np.cos(phase), max(-np.sin(phase), 0)
        pose[side + "_foot"] = np.array([0, 0.36 * lift + 0.14 * ahead ** 2, 0.55 * ahead - 0.04, 25 - 40 * ahead])
        if side.title() in style.armed:
            pose[side] = pose[side] + (0, 0, -0.15 * ahead)
        else:
            pose[side] = np.array([0.2, -0.5 - 0.12 * ahead, 0.1 - 0.5 * ahead])
    return pose


def _hit(stance):
    reeling = nudged(stance, shift=(0, -0.03, -0.14), chest=(-24, 10, 6), head=(-22, 14, 8), left=(0.2, 0.1, -0.15),
                     right=(0.2, 0.1, -0.15), right_aim=(-15, 0, 10), wind=-12)
    return [blow(0.07, reeling), key(0.26, nudged(stance, shift=(0, -0.07, -0.08), chest=(10, 0, 0), head=(14, 0, 0)))]


DEFEAT = [
    blow(0.1, shift=(0, -0.04, -0.12), chest=(-28, 0, 0), head=(-30, 0, 0), left=(0.6, -0.3, 0.3),
         right=(0.6, -0.3, 0.3)),
    key(0.42, shift=(0, -0.3, -0.1), hips=(0, 0, 0), chest=(24, 0, 6), head=(32, 0, 10), left=(0.3, -0.85, 0.2),
        right=(0.3, -0.85, 0.2), right_aim=(30, 0, 60), left_aim=(0, 20, 30)),
    blow(0.78, NEUTRAL, spin=(-88, 0, 0), travel=(0, -0.8, -0.25), chest=(8, 0, 0), head=(18, 0, 0), wind=-10,
         left=(0.8, 0, 0.4), right=(0.8, 0.1, 0.4), left_foot=(0.1, 0.15, 0.3, 0), right_foot=(0.1, 0.1, 0.15, 0),
         right_aim=(0, 0, 25), left_aim=(0, 0, 25)),
    key(0.92, travel=(0, -0.74, -0.28), head=(22, 10, 0)),
    key(1.2, travel=(0, -0.81, -0.3), chest=(0, 0, 0), head=(0, 40, 0), left=(0.8, -0.5, -0.1), right=(0.9, 0.2, -0.1),
        left_foot=(0.12, 0.22, -0.05, 40), right_foot=(0.12, 0, -0.04, 20)),
]

POWER = [
    key(0.28, shift=(0, -0.2, 0), hips=(6, 0, 0), chest=(22, 0, 0), head=(24, 0, 0), left=(-0.2, -0.25, 0.5),
        right=(-0.1, -0.3, 0.5)),
    blow(0.45, shift=(0, -0.04, 0.02), hips=(0, 0, 0), chest=(-18, 0, 0), head=(-20, 0, 0), left=(0.75, -0.3, -0.15),
         right=(0.75, -0.3, -0.15), right_aim=(-25, 0, 35), left_aim=(0, 35, 10), wind=38),
    key(0.8, chest=(-13, 0, 0), head=(-13, 0, 0), wind=22),
]


def _victory(style):
    upright = dict(NEUTRAL, left_foot=(0.14, 0, 0.06, 0), right_foot=(0.14, 0, -0.06, 0), chest=(-9, 0, 0),
                   head=(-9, 0, 0), shift=(0, -0.03, 0), left=(0.18, -0.68, 0.08), right=(0.35, 0.65, 0.66))
    return [key(0.22, shift=(0, -0.24, 0), chest=(20, 0, 0), head=(12, 0, 0), right=(0.2, -0.4, 0.4)),
            key(0.5, upright, style.victory, travel=(0, 0.22, 0), wind=-10),
            blow(0.7, travel=(0, 0, 0), shift=(0, -0.14, 0), wind=30),
            key(1.0, shift=(0, -0.03, 0), wind=8), key(1.3, wind=14)]


def make_clips(figure):
    style = figure.style
    return {
        "Idle": _looped(figure, IDLE_SECONDS, IDLE_FRAMES, _idle),
        "Run": _looped(figure, RUN_SECONDS, round(RUN_SECONDS * FRAME_RATE), _run),
        "Hit": _keyed(figure, _hit(style.stance), recovery=0.24),
        "Power": _keyed(figure, POWER, recovery=0.3),
        "Attack": _keyed(figure, style.attack, recovery=0.32),
        "Special": _keyed(figure, style.special, recovery=0.36),
        "Defeat": _keyed(figure, DEFEAT),
        "Victory": _keyed(figure, _victory(style)),
    }


def measure_strike(name, clip, mesh, skeleton):
    """When the blow lands, and where: at the foremost point of the fighter and whatever it holds."""
    points, _ = skinned(mesh, skeleton, clip.frames[clip.impact])
    x, _, z = points[np.argmax(points[:, 2])]
    timing = {"Impact": clip.times[clip.impact], "Reach": z, "Side": -x, "Length": clip.times[-1]}
    return {"Move": name, **{field: round(float(value), 3) for field, value in timing.items()}}
