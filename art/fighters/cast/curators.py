"""The Curators: robes of ivory and ink-black, with red seals."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import FIRE, GOLD, INK, IRON, STEEL, WHITE, WOOD, Paint, flat, glow
from kit.shapes import ball, box, disc, drum, hoop, lathe, oval, plate, ribbon, spike, symmetric, tube
from kit.skeleton import ATHLETE, GAUNT, HULK, SLENDER, Build
from motion import styles

IVORY, BLACK, SEAL = "f0e6cc", "353348", "d02430"


def _seal(mount, x, y, z, size=1.0):
    """Red wax on two strips of paper."""
    mount.add(box(0.028, 0.15, 0.006).at(y=-0.08).fanned("roll", (-10, 10)).scaled(size).at(x, y, z), WHITE)
    mount.add(disc(0.036, 0.012, 7).scaled(size).at(x, y, z + 0.004), SEAL)


def _panel_lines(f, paint):
    heads.mark(f, [(0.5, -0.34), (0.42, -0.62), (0.24, -0.98)], 0.014, paint, 5)


def rubric(f):
    f.start(Build(head=0.165, torso=1.15, chest=1.4, waist=1.05, hips=1.1, arm=1.15, arm_girth=1.25, hand=1.3, leg=1.08,
                  leg_girth=1.1), styles.SHIELD, shift=(0, 0.06, 0))
    body.body(f, IRON, top=IVORY, sleeves=IVORY, trousers=BLACK, gloves=GOLD)
    body.core(f, GOLD)
    body.boots(f, GOLD)
    body.skirt(f, 0.72, IVORY, flare=0.07, trim=GOLD)
    body.tabard(f, 0.6, SEAL, GOLD)
    body.belt(f, BLACK)
    body.bell_sleeves(f, IVORY, SEAL)
    body.mantle(f, BLACK, 0.36, gap=34, trim=GOLD)
    body.collar(f, BLACK, SEAL)
    _seal(f.torso, -0.15, 0.41, 0.165)
    heads.head(f, "7c8498", 1.2, ears=False)
    heads.glowing_eyes(f, "stern")
    heads.brows(f, BLACK, "stern", 0.06)
    heads.mouth(f, -0.05, 0.22, INK, 0.03)
    _panel_lines(f, flat(BLACK))
    f.head.add(lathe([(0.3, 0.98), (1.2, 1.12, 0.8), (1.8, 0.65, 0.42), (2.3, 0)], 8), IVORY)
    f.head.add(tube([(0, 0.4, 0.98), (0, 1.5, 0.88), (0, 2.3, 0.03)], (0.2, 0.2, 0.05), 4, 5, 0.4), SEAL)
    heads.band(f, GOLD, 0.24, 0.5, 1.06)
    f.head.add(box(0.14, 1.5, 0.6).at(0.98, -0.4, -0.1).paired(), SEAL)
    book = f.grips.left
    book.add(box(0.56, 0.8, 0.13).at(z=0.17), WHITE)
    book.add(box(0.62, 0.86, 0.035).at(z=0.25) + box(0.62, 0.86, 0.035).at(z=0.09)
             + box(0.06, 0.86, 0.19).at(0.3, 0, 0.17), "8c1c2c")
    book.add(box(0.13, 0.13, 0.05).at(0.255, 0.375).paired().fanned("roll", (0, 180)).at(z=0.255)
             + hoop(0.18, 0.018).turned(90).at(z=0.27), GOLD)
    book.add(plate(oval(0, 0, 0.1, 0.14, 4), 0.02).at(z=0.27), f.light)


def folio(f):
    skin, slab = "c07c58", "7a4434"
    f.start(replace(HULK, head=0.185, torso=1.15, chest=1.6, waist=2.05, hips=1.75, arm=1.15, arm_girth=1.7, leg=0.8),
            styles.HEAVY, left=(0.05, 0.1, 0.1), right=(0, 0.05, 0))
    body.body(f, skin, top=IVORY, trousers=BLACK)
    f.arms.add(body.arm(-0.21, ease=0.012), IVORY)
    f.arms.add(body.arm(-0.24, -0.19, 0.022), SEAL)
    body.glowing_veins(f, FIRE)
    body.jacket(f, BLACK, GOLD, gap=20)
    body.skirt(f, 0.55, BLACK, flare=0.02, gap=24, trim=IVORY)
    body.boots(f, slab)
    body.belt(f, SEAL)
    _seal(f.torso, 0.11, 0.36, 0.142, 0.9)
    f.torso.add(plate([(0, 0), (0.065, 0.03), (0.065, -0.03)], 0.015).paired().at(0, 0.465, 0.125), SEAL)
    for level, colour in enumerate(("2c6a8c", SEAL, "3a7a48", GOLD)):
        f.back.add(box(0.5 - level * 0.04, 0.11, 0.3).turned(0, level * 14 - 20).at(0.22, 0.14 + level * 0.115, -0.17),
                   colour)
    heads.face(f, skin, "ff7020", slab, "calm", smile=-0.03, jaw=1.5)
    heads.crags(f, slab)
    f.head.add(hoop(0.2, 0.035, 10).turned(90).at(0.27, -0.38, 1.0).paired() + box(0.16, 0.06, 0.06).at(0, -0.34, 1.06),
               GOLD)
    stamp = f.grips.right
    props.shaft(stamp, -0.25, 0.62, WOOD, GOLD, 0.03)
    knob = lathe([(-0.3, 0.03), (-0.24, 0.11), (-0.14, 0.07), (0.05, 0.1), (0.1, 0.22), (0.2, 0.22)])
    stamp.add(knob.turned(90, -25).at(y=0.68), GOLD)
    stamp.add(drum(0.2, 0.2, 0.26).turned(90, -25).at(y=0.68), FIRE)
    stamp.add((hoop(0.14, 0.016, 10) + box(0.11, 0.03, 0.11)).at(y=0.26).turned(90, -25).at(y=0.68), SEAL)


def errata(f):
    porcelain, seam = "f6f4f6", glow(GOLD)
    f.start(replace(SLENDER, waist=0.66), styles.CASTER)
    body.body(f, porcelain)
    body.core(f, GOLD)
    body.joints(f, GOLD)
    body.glowing_veins(f, seam)
    body.cracks(f.torso, body.trunk(), seam, [(0.05, 0.38), (0.1, 0.4), (0.12, 0.46)])
    body.boots(f, BLACK, -0.6, GOLD)
    f.torso.add(body.trunk(0.08, 0.26, 0.014), BLACK)
    body.skirt(f, 0.42, BLACK, flare=0.2, trim="2cb8b0")
    body.skirt(f, 0.28, IVORY, flare=0.17, ease=0.02, gap=30, trim=GOLD)
    body.sash(f, SEAL)
    body.collar(f, BLACK, IVORY, 0.07)
    scroll = [(0.05, 0.3, -0.15), (0.75, 0.85, -0.3), (0.3, -0.1, -0.3), (0.7, -0.4, -0.25)]
    f.cape.add(tube(scroll, 0.065, 4, 10, 0.1).paired(), IVORY)
    f.cape.add(drum(0.03, -0.09, 0.09, 6).turned(roll=-50).at(*scroll[-1]).paired(), SEAL)
    heads.face(f, porcelain, "18c8c0", BLACK, "bright", smile=0.02, feminine=True, ears=False)
    heads.mark(f, [(0.42, -0.38), (0.52, -0.52), (0.36, -0.64), (0.4, -0.86)], 0.022, seam, both=False)
    heads.hair(f, BLACK, fringe=(-44, -22, 0, 22, 44), temples=1.0)
    heads.long_hair(f, heads.shiny(BLACK), 1.1, 0.7)
    f.head.add(disc(0.36, 0.14, 8).turned(yaw=90).at(1.05, 0).paired(), GOLD)
    f.head.add(drum(0.2, -0.95, 0.95, 8).turned(roll=84).at(0, 1.08, -0.35), IVORY)
    f.head.add((drum(0.09, -1.25, 1.25, 6) + drum(0.23, -0.12, 0.12, 8)).turned(roll=84).at(0, 1.08, -0.35), SEAL)
    props.shaft(f.grips.right, -0.7, 0.42, BLACK, GOLD, 0.026)
    f.grips.right.add(tube([(0, 0.42, 0), (-0.04, 0.65, 0), (0.1, 0.84, 0)], (0.04, 0.1, 0.07, 0), 8, 6),
                      glow(WHITE, "10c0c0"))


def stylus(f):
    f.start(replace(GAUNT, head=0.155, chest=0.85, waist=0.48, hips=0.7, arm_girth=0.6, hand=0.8, leg=1.2,
                    leg_girth=0.62),
            styles.THRUST)
    body.body(f, STEEL, top=BLACK, sleeves=BLACK, trousers=BLACK, gloves=WHITE)
    body.core(f, GOLD)
    body.joints(f, GOLD)
    body.jacket(f, IVORY, GOLD, low=0.2, gap=36)
    body.skirt(f, 0.55, IVORY, flare=0.14, gap=95, lining=SEAL, ragged=0.3)
    body.boots(f, IVORY, -0.45, GOLD)
    body.bracers(f.arms, IVORY, GOLD)
    body.belt(f, SEAL, height=0.04)
    f.arms.add(spike([(-0.04, 0, 0), (0.14, 0.02, 0), (0.3, 0.12, 0)], 0.085, 4), GOLD)
    f.torso.add(hoop(0.095, 0.035, 10).at(y=0.53), WHITE)
    heads.head(f, STEEL, 0.75, nose=0, ears=False)
    heads.glowing_eyes(f, "sly")
    _panel_lines(f, flat(BLACK))
    f.head.add(heads.shell(1.05, 62, 110, 140), BLACK)
    f.head.add(plate(symmetric([(0, -0.55), (0.2, 0.25), (0.42, 0.55), (0, 1.2)]), 0.14, 0.3).turned(-12).at(z=1.02),
               GOLD)
    for roll, length in ((0, 1), (-28, 0.85), (28, 0.85), (-56, 0.7), (56, 0.7)):
        quill = ribbon([(0, 0.7, 0), (0, 2.2, -0.2), (0, 2.6, -1.5)], (0.06, 0.34, 0.3, 0))
        f.head.add(quill.scaled(length).turned(roll=roll), Paint(WHITE, f.accent))
    rapier = f.blades.right
    rapier.add(lathe([(-0.1, 0.02), (0.04, 0.02), (0.05, 0.09), (0.12, 0.02), (0.62, 0.014)], 8), STEEL)
    rapier.add(plate(symmetric([(0.025, 0.56), (0.085, 0.7), (0, 1.08)]), 0.04, 0.35), GOLD)
    rapier.add(drum(0.008, 0.7, 1.1, 4).scaled(1, 1, 3) + ball(0.027, sides=5).at(y=0.7), f.light)


def redact(f):
    skin, hair = "ecd0bc", "c8c4d4"
    f.start(replace(ATHLETE, head=0.17, chest=1.05, waist=0.88, arm_girth=1, hand=0.95, leg=1.12, leg_girth=0.9),
            replace(styles.CASTER, attack=styles.BLADE.attack), left=(-0.2, -0.15, -0.4))
    body.body(f, skin, top=IVORY, sleeves=BLACK, trousers=BLACK, gloves=WHITE)
    body.jacket(f, BLACK, SEAL)
    body.skirt(f, 0.72, BLACK, flare=0.13, gap=28, lining=Paint(f.accent, "40207a"), trim=IVORY)
    body.collar(f, BLACK, "6a34b8", 0.17, 0.2)
    body.mantle(f, BLACK, 0.37, gap=55, trim=IVORY)
    body.bracers(f.arms, BLACK, IVORY)
    body.boots(f, INK)
    body.belt(f, INK, STEEL, 0.04)
    _seal(f.torso, 0, 0.44, 0.128, 0.9)
    heads.head(f, skin, 1.05)
    heads.mouth(f, 0.07, 0.2)
    heads.hair(f, hair, fringe=(-15, 12, 40), sweep=0.55, temples=0.5)
    heads.spikes(f, heads.shiny(hair), 0.3, ((-15, (-30, 25)), (-60, (-45, 0, 45))))
    f.head.add(box(2.25, 0.46, 0.16).turned(roll=4).at(0, -0.13, 1.0), flat("08060e"))
    f.head.add(box(2.33, 0.53, 0.06).turned(roll=4).at(0, -0.13, 0.98), f.light)
    ribs = range(-60, 61, 20)
    f.blades.right.add(plate(symmetric([(0, 0), (0.078, 0.42)]), 0.01).turned(yaw=14).fanned("roll", ribs), INK)
    f.blades.right.add(box(0.15, 0.025, 0.016).at(y=0.425).fanned("roll", ribs), f.light)
    _seal(f.blades.right, 0, 0.24, 0.02, 1.2)
