"""The Anvil Company: iron, leather aprons and hazard orange."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import FIRE, GOLD, INK, IRON, LEATHER, STEEL, WHITE, WOOD, Paint, darker, flat, glow
from kit.shapes import ball, box, disc, drum, gem, hoop, lathe, oval, plate, rock, spike, tube
from kit.skeleton import HULK, SLENDER, STOCKY
from motion import styles

HAZARD, DENIM, COPPER = "f57c1a", "3e4a62", "d0784a"


def _work_clothes(f, apron=LEATHER):
    body.drape(f.torso, body.cut(body.TRUNK, 0.08, 0.4, 0.022), apron, gap=138, facing=180)
    body.skirt(f, 0.42, apron, flare=0.03, gap=125, facing=180, trim=HAZARD)
    f.torso.add(tube([(0.1, 0.38, 0.145), (0.12, 0.62, 0.08), (0.1, 0.44, -0.12)], 0.02, 4, 5).paired(), darker(apron))
    f.torso.add(props.studs([(0.1, 0.38, 0.152)], 0.022).paired(), GOLD)
    body.belt(f, INK, STEEL)
    body.pouches(f, HAZARD)
    body.boots(f, IRON, cuff=HAZARD)


def _lamp(f, y, z):
    f.head.add(disc(0.33, 0.18, 8).at(0, y, z), IRON)
    f.head.add(disc(0.24, 0.05, 8).at(0, y, z + 0.16), glow("ffe9a0", "ffffff"))


def brask(f):
    skin, hair = "9a6040", "32222a"
    f.start(replace(STOCKY, chest=1.15, waist=1.12, arm_girth=1.3, leg=0.92), styles.HEAVY)
    body.body(f, skin, top=HAZARD, trousers=DENIM, gloves=GOLD)
    f.arms.add(body.arm(-0.14, ease=0.012), HAZARD)
    body.bracers(f.arms, LEATHER, GOLD)
    _work_clothes(f, DENIM)
    f.torso.add(props.bolt(0.17).at(0, 0.2, 0.158), f.light)
    heads.face(f, skin, "c88a28", hair, "fierce", smile=None, feminine=True, jaw=1.15)
    heads.hair(f, hair, temples=0.7, under_hat=True)
    heads.braids(f, hair, HAZARD)
    hat = lathe([(0.42, 1.22, 1.4, 0.18), (0.52, 1.06), (0.95, 0.92), (1.27, 0.5), (1.35, 0)], 12)
    f.head.add((hat + box(0.3, 0.4, 1.5, 0.8).at(y=1.22)).turned(-8), "ffc81e")
    _lamp(f, 0.88, 0.85)
    hammer = f.grips.right
    props.shaft(hammer, -0.3, 0.7, WOOD, IRON, 0.026)
    hammer.add(box(0.46, 0.24, 0.24).turned(yaw=60).at(y=0.76), IRON)
    hammer.add(box(0.05, 0.27, 0.27).at(0.16).paired().turned(yaw=60).at(y=0.76), f.light)
    hammer.add(props.bolt(0.2).at(y=0.14).fanned("roll", (-55, 10, 65)).at(y=0.76), f.light)


def seliss(f):
    skin, hair = "b4c4f4", "f08a78"
    f.start(SLENDER, styles.CASTER)
    body.body(f, skin, top=DENIM, trousers=DENIM, gloves=HAZARD)
    f.arms.add(body.arm(-0.16, ease=0.016), DENIM)
    body.bracers(f.arms, HAZARD, WHITE)
    _work_clothes(f, WHITE)
    f.torso.add((box(0.11, 0.036, 0.02) + box(0.036, 0.11, 0.02)).at(0, 0.3, 0.152), f.light)
    f.back.add(drum(0.11, -0.2, 0.26).at(0.15, 0, -0.13).paired(), glow("0c5c9c", "28c8c8"))
    cap = lathe([(0.24, 0.125), (0.32, 0.125), (0.39, 0.04), (0.45, 0.04)])
    f.back.add((cap + drum(0.125, -0.27, -0.18)).at(0.15, 0, -0.13).paired(), COPPER)
    f.back.add(tube([(0.2, 0.4, -0.13), (0.6, 0.5, -0.1), (0.45, -0.6, 0), (0.12, -0.25, 0.1)], 0.022, 5, 9), INK)
    heads.face(f, skin, "14b0a8", hair, "bright", smile=0.08, feminine=True, ears=False)
    heads.fin_ears(f, skin)
    heads.hair(f, hair, fringe=(-44, -18, 8, 40), sweep=0.15, temples=0.95)
    f.head.add(ball(0.45).at(0.72, 1, -0.2).paired(), heads.shiny(hair))
    f.head.add(hoop(0.95, 0.1).turned(-65).at(0, 0.25, 0.1), WHITE)
    jaw = tube([(-0.04, -0.25, 0), (-0.03, 0.45, 0), (0.26, 0.62, 0), (0.04, 0.82, 0)], (0.016, 0.02, 0.024), 4, 8)
    f.grips.right.add(jaw.paired(), STEEL)
    f.grips.right.add(gem(0.085, 0.26).at(y=0.58), f.light)


def tavik(f):
    skin, slab = "7c8494", "4e5260"
    f.start(replace(HULK, head=0.16, chest=2.05, waist=1.85, hips=1.55, arm_girth=2.15, hand=2.1), styles.SHIELD)
    body.body(f, skin, trousers=DENIM)
    body.stone_plates(f, slab, 0.85)
    body.pauldrons(f.arms.right, HAZARD, INK, 1.3)
    _work_clothes(f)
    heads.face(f, skin, "ffb030", slab, "stern", jaw=1.5)
    heads.crags(f, slab)
    f.head.add(lathe([(-1.3, 0.7, 0.7, 0.4), (-0.5, 1.08, 1, 0.12)], 8), HAZARD)
    for x in (-0.36, 0, 0.36):
        f.head.add(box(0.14, 0.5, 0.14).at(x, -0.85, 1.1 - abs(x) * 0.4), INK)
    anvil = (box(0.62, 0.24, 0.3, 1.12).at(y=0.24) + box(0.26, 0.36, 0.22) + box(0.66, 0.24, 0.32, 0.6).at(y=-0.27)
             + spike([(0.28, 0.24, 0), (0.55, 0.26, 0), (0.7, 0.36, 0)], 0.13, 6))
    face, rune = box(0.68, 0.04, 0.33).at(y=0.36), plate(oval(0, 0, 0.08, 0.12, 4), 0.02).at(z=0.115)
    for part, paint in ((anvil, Paint("343a4c", "7886a0")), (face, STEEL), (rune, f.light)):
        f.grips.left.add(part.scaled(0.88).at(-0.1, -0.03, 0.23), paint)


def krag(f):
    skin, hair = "eaa680", Paint("f07a28", "c23a18")
    f.start(STOCKY, styles.FISTS, left=(0.1, -0.15, 0), right=(0.15, -0.05, 0))
    body.body(f, skin, top="c8c0b0", trousers=DENIM)
    _work_clothes(f, "40343a")
    f.arms.add(drum(0.092, -0.52, -0.31, 8), HAZARD)
    f.arms.add(hoop(0.092, 0.012, 8).at(y=-0.42), FIRE)
    f.arms.add(drum(0.02, -0.56, -0.17, 5).at(0.105).fanned("yaw", (-60, 20, 100)), STEEL)
    f.fists.add(box(0.18, 0.15, 0.18).at(y=-0.02), IRON)
    f.fists.add(box(0.14, 0.03, 0.14).at(y=-0.1), FIRE)
    chimney = lathe([(-0.1, 0.06), (0.42, 0.05), (0.5, 0.075)], 8)
    f.back.add(chimney.turned(roll=-16).at(0.2, 0, -0.1).paired() + box(0.4, 0.36, 0.2).at(0, -0.03, -0.1), IRON)
    f.back.add(props.flame(0.24, 0.055).at(y=0.48).turned(roll=-16).at(0.2, 0, -0.1).paired(), FIRE)
    heads.face(f, skin, "3a8a50", "c23a18", "fierce", smile=None, jaw=1.35)
    heads.beard(f, hair, 0.85, 1.45)
    heads.band(f, LEATHER, 0.4, 0.62, 0.97)
    f.head.add(box(1.7, 1.3, 0.5, 0.8).turned(-52).at(0, 1.0, 0.42)
               + disc(0.25, 0.12, 6).turned(yaw=90).at(0.95, 0.5).paired(), IRON)
    f.head.add(box(1.05, 0.36, 0.1).at(z=0.25).turned(-52).at(0, 1.0, 0.42), glow("30b070"))


def ozra(f):
    skin, hair = "94849c", "e4e0ec"
    f.start(replace(STOCKY, chest=1.4, waist=1.5, hips=1.45), styles.HEAVY, chest=(10, 0, 0), head=(-5, 0, 0))
    body.body(f, skin, top=DENIM, trousers=DENIM, gloves=LEATHER)
    body.stone_plates(f, "5c5068", 0.9)
    body.skirt(f, 0.58, "54406c", flare=0.0, ease=-0.012, trim=INK)
    _work_clothes(f, "a8784c")
    body.scarf(f, HAZARD)
    for pitch, roll, length in ((0, -18, 0.34), (32, -45, 0.2), (-35, -38, 0.24), (-20, 8, 0.2)):
        f.arms.add(gem(0.038, length).turned(pitch, 0, roll).at(0.02, 0.04), Paint("5a1cc0", "e0b8ff", glows=True))
    heads.face(f, skin, "b060ff", hair, "sly", smile=0.07, feminine=True, jaw=1.3)
    heads.mark(f, [(0.22, -0.48), (0.33, -0.6), (0.32, -0.8)], (0.005, 0.018, 0.005), flat(darker(skin, 0.45)))
    heads.mark(f, [(0.28, -0.4), (0.5, -0.42), (0.66, -0.33)], (0.005, 0.015, 0.005), flat(darker(skin, 0.45)))
    heads.hair(f, hair, fringe=(-55, 55), temples=0.6)
    f.head.add(ball(0.6, 0.5, 0.6).at(0, 1.2, -0.3), heads.shiny(hair))
    heads.band(f, LEATHER, 0.42, 0.66, 1.02)
    _lamp(f, 0.6, 0.98)
    pick = f.grips.right
    props.shaft(pick, -0.3, 0.8, WOOD, IRON, 0.025)
    pick.add(spike([(0, 0.74, 0), (0.25, 0.78, 0), (0.44, 0.58, 0)], 0.06, 4).paired().turned(yaw=40), STEEL)
    pick.add(rock(0.08, 0.09, 0.08).at(y=0.75), f.light)
