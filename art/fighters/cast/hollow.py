"""The Hollow: ash-grey and cracked, in black rags and bone."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import BONE, FIRE, INK, WHITE, Paint, darker, flat, glow
from kit.shapes import ball, gem, hoop, join, lathe, plate, spike, symmetric, tube
from kit.skeleton import ATHLETE, GAUNT, HULK, SLENDER
from motion import styles

RAGS, ASH = "383248", "9894a6"


def _husk(f, skin, **clothes):
    body.body(f, skin, trousers=RAGS, **clothes)
    body.hollow_heart(f)


def _tears(f):
    heads.mark(f, [(0.42, -0.32), (0.36, -0.5), (0.46, -0.62), (0.36, -0.86)], (0.028, 0.005), f.light)


def _fangs(f):
    heads.mark(f, [(-0.36, -0.62), (0, -0.85), (0.36, -0.62)], (0.02, 0.1, 0.02), flat(INK), 5, both=False)
    f.head.add(join(gem(0.06, 0.17, 4).turned(180).at(x, -0.62, 0.87 - x * x) for x in (0.07, 0.22)).paired(), BONE)


def ashen(f):
    skin, char = "6c626c", "2e2834"
    f.start(replace(ATHLETE, head=0.165, torso=1.15, chest=1.4, arm=1.15, arm_girth=1.35, hand=1.35, leg=1.1,
                    leg_girth=1.15), styles.HEAVY)
    _husk(f, skin, gloves=char)
    body.glowing_veins(f, FIRE)
    body.pauldrons(f.arms, char, FIRE, 1.3, spikes=BONE)
    body.bracers(f.arms, char, BONE)
    body.boots(f, char, -0.45, BONE)
    body.belt(f, char, BONE, 0.09)
    body.skirt(f, 0.5, Paint("a82c14", RAGS), gap=30, ragged=0.2)
    body.cape(f, 0.7, Paint("d8481a", char), lining=Paint("ff6a20", "4a1418"), ragged=0.25)
    heads.head(f, skin, 1.2, ears=False)
    heads.glowing_eyes(f, "fierce")
    _tears(f)
    _fangs(f)
    heads.band(f, char, 0.18, 0.55)
    f.head.add(gem(0.17, 0.95, 4).turned(10).at(0, 0.4, 0.92).fanned("yaw", range(0, 360, 40)), Paint(char, "ff6a20"))
    f.head.add(spike([(0.8, 0.3, 0), (2.2, 0.3, 0), (2, 1.5, 0.2), (1.3, 2, 0.3)], 0.34, 6).paired(),
               Paint("8a7060", BONE))
    f.head.add(props.flame(1.4, 0.5).at(y=0.6), FIRE)
    sword = f.blades.right
    props.hilt(sword, 0.17, BONE, 0.22)
    sword.add(plate(symmetric([(0.09, 0.1), (0.14, 0.98), (0, 1.22)]), 0.012), FIRE)
    sword.add(plate(symmetric([(0.07, 0.1), (0.115, 0.96), (0, 1.16)]), 0.03, 0.5), char)


def marrow(f):
    skin = "6c6878"
    f.start(replace(HULK, arm=1.4, leg=0.78, neck=-0.03), styles.HEAVY, chest=(20, 0, 0), head=(-6, 0, 0),
            right=(0, 0.12, 0))
    _husk(f, skin)
    for y, x in ((0.43, 0.07), (0.35, 0.1), (0.27, 0.08), (0.2, 0.05)):
        f.torso.add(spike([(0.1, y + 0.03, -0.13), (0.33, y + 0.03, -0.05), (0.22, y, 0.17), (x, y - 0.03, 0.155)],
                          0.028)
                    .paired(), BONE)
    for y, x, size in ((0.2, 0.12, 1.1), (0.12, 0.3, 0.9), (-0.05, 0.1, 0.8)):
        f.back.add(spike([(0, 0, 0.08), (x, 0.15, -0.3), (x * 1.2, 0.55, -0.3)], 0.09).scaled(size).at(x, y).paired(),
                   Paint("40343c", "c8b48c"))
    body.pauldrons(f.arms.left, BONE, RAGS, 1.05, spikes=BONE)
    body.bracers(f.arms, RAGS, BONE)
    body.glowing_veins(f, f.light)
    body.boots(f, skin, -0.6, RAGS)
    body.skirt(f, 0.4, RAGS, flare=0.04, ragged=0.16)
    body.belt(f, darker(RAGS), BONE)
    heads.head(f, BONE, 1.4, nose=0, ears=False)
    heads.glowing_eyes(f, "fierce")
    heads.mark(f, [(0.1, 0.85), (0.28, 0.62), (0.16, 0.48), (0.3, 0.28)], (0.04, 0.01), f.light, both=False)
    f.head.add(spike([(0.7, 0.5, 0), (1.5, 0.9, 0), (1.3, 0.1, 0.7)], 0.3).paired(), Paint(BONE, "705848"))
    heads.brows(f, INK, "fierce", 0.08)
    heads.mark(f, [(0, -0.32), (0, -0.52)], (0.01, 0.1), flat(INK), both=False)
    _fangs(f)
    f.head.add(spike([(0.45, -0.95, 0.6), (0.95, -0.9, 1.1), (0.9, -0.1, 1.1)], 0.2).paired(), WHITE)
    club = f.grips.right
    club.add(lathe([(-0.25, 0.07), (-0.15, 0.04), (0.3, 0.055), (0.75, 0.13)], 7) + ball(0.15).at(0.09, 0.8).paired(),
             BONE)
    club.add(gem(0.04, 0.22, 4).turned(90).at(y=0.6).fanned("yaw", range(0, 360, 72)), f.light)


def vessel(f):
    skin, veil = "b8bcc8", "405a6c"
    f.start(replace(SLENDER, chest=0.78, arm_girth=0.62), styles.CASTER, head=(4, 0, 8), right=(-0.1, -0.05, 0.1))
    _husk(f, skin, top=RAGS)
    body.boots(f, skin, -0.7)
    body.skirt(f, 0.82, Paint("2a9c9c", RAGS), flare=0.1, ragged=0.2)
    body.skirt(f, 0.45, veil, ease=0.02, gap=35, ragged=0.2)
    body.belt(f, BONE, None, 0.03)
    body.cape(f, 0.55, Paint("7fd8d4", veil), gap=85, ragged=0.2)
    heads.head(f, skin, 0.92, 0.7, ears=False)
    heads.glowing_eyes(f, "kind")
    heads.brows(f, RAGS, "kind", 0.025)
    heads.mouth(f, -0.04, 0.11, "305060", 0.035)
    _tears(f)
    heads.hair(f, "e4ecf0", fringe=(-38, 38), temples=2.2)
    heads.hood(f, veil, darker(veil, 0.6), BONE)
    f.head.add(spike([(0, 1.1, 0), (0, 2, 0)], 0.1, 4).fanned("roll", range(-72, 73, 24)).at(z=-0.1),
               Paint(BONE, f.accent))
    urn = lathe([(-0.2, 0.09), (-0.16, 0.06), (0, 0.17), (0.12, 0.18), (0.22, 0.08), (0.29, 0.12)]).at(0, 0, 0.13)
    f.grips.right.add(urn + hoop(0.07, 0.016, 8).turned(90).at(0.17, 0.19, 0.13).paired(), BONE)
    body.cracks(f.grips.right, urn, f.light, [(0.02, 0.2), (0.08, 0.12), (0.03, 0.05), (0.08, -0.03), (0.02, -0.1)])
    f.grips.right.add(props.flame(0.36, 0.085).at(0, 0.26, 0.13), f.light)


def thrum(f):
    f.start(replace(GAUNT, head=0.18, torso=0.9, chest=0.9, leg=1), styles.TWIN, shift=(0, -0.13, -0.05),
            chest=(14, 0, 0), head=(-4, 0, 10), left_foot=(0.08, 0, 0, 0), right_foot=(0.08, 0, 0, 0))
    _husk(f, ASH)
    body.glowing_veins(f, f.light)
    body.bracers(f.arms, RAGS)
    body.boots(f, ASH, -0.58, BONE)
    body.skirt(f, 0.3, RAGS, flare=0.06, ragged=0.2)
    body.belt(f, BONE, None, 0.03)
    body.scarf(f, RAGS, 0.6)
    heads.head(f, ASH, 0.92, 0.7)
    heads.glowing_eyes(f, "bright")
    heads.grin(f, 0.36)
    heads.hair(f, RAGS, fringe=(-40, -14, 14, 40), temples=0.6)
    heads.spikes(f, Paint(RAGS, "787090"), 0.5, ((-30, (-40, 0, 40)), (-75, (-60, 0, 60))))
    fork = tube([(0, 0.6, 0), (0.3, 0.6, 0), (0.24, 0.9, 0), (0.24, 1.6, 0)], 0.075, 4).paired()
    f.head.add(fork.at(y=0.65).turned(roll=-27).paired(), glow("d8c890", f.accent))
    f.head.add(tube([(0, 0.8, 0), (0, 1.3, 0)], (0.17, 0.09)).turned(roll=-27).paired(), BONE)
    claw = props.blade([(0, 0.03), (0.04, 0.3), (-0.06, 0.52)], (0.022, 0.024, 0), steps=5)
    f.blades.add(claw.fanned("roll", (-17, 0, 17)), glow(BONE, f.accent))


def sable(f):
    gown = "3a2e58"
    f.start(replace(SLENDER, head=0.165, torso=1, leg=1.18, arm=1.1),
            replace(styles.CASTER, attack=styles.HEAVY.attack))
    _husk(f, ASH, top=gown, sleeves=gown)
    body.boots(f, INK)
    body.skirt(f, 0.84, Paint("6a2cb0", gown), flare=0.17, ragged=0.08)
    body.tabard(f, 0.5, BONE, f.light)
    body.belt(f, BONE, f.light, 0.04)
    body.bell_sleeves(f, gown, "7a3cd0")
    body.pauldrons(f.arms, gown, BONE, 1.1, spikes=BONE)
    body.collar(f, gown, Paint("5a2ca0", "d0a8ff"), 0.42, 0.44, gap=92, ragged=0.12)
    heads.head(f, WHITE, 0.9, nose=0, ears=False)
    heads.mark(f, [(0.16, -0.24), (0.42, -0.24), (0.68, -0.04)], (0.01, 0.06, 0.01), flat(INK), 5)
    heads.mark(f, [(0, 0.42), (0, 0)], (0.005, 0.08, 0.005), f.light, 3, layer=2, both=False)
    heads.hair(f, INK, temples=1.9)
    for roll, length in ((0, 1.3), (-24, 0.9), (24, 0.9), (-48, 0.6), (48, 0.6)):
        f.head.add(gem(0.14, length, 4).at(0, 0.8, 0.35).turned(roll=roll), Paint("9080a0", WHITE))
    scythe, sweep = f.blades.right, [(-0.1, 0.76), (0.45, 0.98), (0.72, 0.42)]
    props.shaft(scythe, -1.0, 0.84, "8c80a0", BONE)
    scythe.add(props.blade(sweep, (0.05, 0.1, 0.07, 0)), "8c80a0")
    scythe.add(props.blade(sweep, (0.04, 0.1, 0.08, 0), 0.005).at(0, -0.035), f.light)
