"""The Wayfarers: patched flight gear in sand and green."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import FIRE, GOLD, LEATHER, STEEL, WHITE, WOOD, Paint, darker, flat, glow
from kit.shapes import ball, box, disc, drum, hoop, lathe, plate, ribbon, spike, star, tube
from kit.skeleton import SLENDER, STOCKY, WIRY
from motion import styles

SAND, GREEN, RUST = "e2c690", "2f8452", "c4502c"


def _kethri_face(f, skin, *features, **options):
    heads.face(f, skin, *features, ears=False, **options)
    heads.long_ears(f, skin)


def _patched_knee(f):
    f.legs.right.add(box(0.08, 0.09, 0.03).turned(roll=12).at(0, -0.3, 0.07), RUST)


def rikka(f):
    skin, hair = "e0a070", "e0481e"
    f.start(replace(WIRY, leg=0.98, chest=0.9), styles.BLADE)
    body.body(f, skin, top=WHITE, sleeves=GREEN, trousers=SAND, gloves=LEATHER)
    body.jacket(f, GREEN, GOLD, gap=32)
    body.skirt(f, 0.58, GREEN, flare=0.16, gap=52, lining=RUST, trim=GOLD)
    body.collar(f, GREEN, RUST)
    body.pauldrons(f.arms, GOLD, GOLD, 0.9)
    body.bracers(f.arms, GREEN, GOLD)
    body.boots(f, LEATHER, -0.44, darker(LEATHER))
    body.sash(f, RUST)
    body.strap(f, LEATHER)
    _kethri_face(f, skin, "2c9a58", hair, "fierce", smile=None, feminine=True)
    heads.hair(f, hair, fringe=(-40, -12, 35), sweep=-0.25, temples=1.2, under_hat=True)
    heads.long_hair(f, Paint("ffa030", hair), 2.0, 1.2)
    brim = [(0, 0.5, 1.55), (0.65, 1.15, 0.4), (1.35, 0.5, -0.78)]
    f.head.add(tube(brim, (0.13, 0.34, 0.13), 4, 5, 0.35, (1, 0, 0.5)).fanned("yaw", (0, 120, 240))
               + ball(0.95, 0.65, 0.95).at(y=0.75), darker(GREEN, 0.5))
    f.head.add(tube([(0, 0.62, 1.57), (0.65, 1.68, 0.4), (1.37, 0.62, -0.79)], 0.055, 4,
                    6).fanned("yaw", (0, 120, 240)), GOLD)
    f.head.add(ribbon([(0.5, 1, 0.2), (0.9, 2.1, -0.2), (1.8, 1.6, -0.9)], (0.06, 0.3, 0.24, 0)),
               Paint(WHITE, "ffb060"))
    cutlass = f.blades.right
    props.hilt(cutlass, 0.08, GOLD)
    cutlass.add(tube([(0.07, 0.085, 0), (0.16, 0, 0), (0, -0.1, 0)], 0.016, 4), GOLD)
    cutlass.add(props.blade([(0, 0.1), (0.1, 0.5), (-0.1, 0.86)], (0.035, 0.05, 0.07, 0.085, 0)), FIRE)


def pell(f):
    skin, hair = "e8b080", "8a4a22"
    f.start(replace(STOCKY, head=0.2, torso=0.9, chest=1.3, waist=2, hips=1.7, arm=0.95, arm_girth=1.2, leg=0.62),
            styles.SHIELD, left=(0.2, 0.1, 0.1), right=(0.25, 0, 0))
    body.body(f, skin, top=SAND, sleeves=SAND, trousers=GREEN, gloves=LEATHER)
    body.jacket(f, GREEN, LEATHER, gap=38)
    body.belt(f, LEATHER, height=0.08)
    body.pouches(f, RUST)
    body.boots(f, LEATHER, cuff=SAND)
    body.scarf(f, RUST)
    _patched_knee(f)
    f.back.add(box(0.72, 0.85, 0.44, 0.9).at(0, 0.08, -0.26), "a8804c")
    f.back.add(box(0.16, 0.3, 0.28).at(0.4, 0, -0.26).paired(), LEATHER)
    f.back.add(drum(0.14, -0.46, 0.46).turned(roll=90).at(0, 0.63, -0.24), GREEN)
    f.back.add(hoop(0.14, 0.022, 10).turned(roll=90).at(0.26, 0.63, -0.24).paired(), SAND)
    f.back.add(tube([(-0.3, 0.3, -0.2), (-0.4, 0.9, -0.2), (-0.62, 0.72, -0.1)], 0.014, 4), WOOD)
    f.back.add(ball(0.07, 0.1, 0.07, 6).at(-0.62, 0.62, -0.1), f.light)
    _kethri_face(f, skin, "7a5020", hair, "bright", smile=0.1, jaw=1.45)
    heads.moustache(f, hair, -0.3)
    heads.hair(f, hair, temples=0.7)
    heads.goggles(f, glow("58b8e0"), GOLD, -42)
    hatch = f.grips.left
    hatch.add(box(0.58, 0.78, 0.07).at(z=0.13), "5c8c7c")
    hatch.add(props.studs([(0.23, y, 0.17) for y in (-0.32, -0.1, 0.1, 0.32)], 0.025).paired(), STEEL)
    hatch.add(hoop(0.12, 0.03, 10).turned(90).at(0, 0.17, 0.17), GOLD)
    hatch.add(disc(0.11, 0.01).at(0, 0.17, 0.17), glow("58b8e0"))
    wheel = hoop(0.12, 0.02, 10).turned(90) + drum(0.014, -0.15, 0.15, 4).fanned("roll", (0, 60, 120))
    hatch.add(wheel.at(0, -0.18, 0.21), RUST)


def mirri(f):
    skin, hair = "f4c49c", "28a8a0"
    f.start(replace(WIRY, head=0.205, torso=0.76, arm=0.82, leg=0.7, waist=0.95),
            replace(styles.CASTER, armed=("Left", "Right")))
    body.body(f, skin, top=GREEN, trousers=SAND)
    f.arms.add(ball(0.1, 0.11, 0.1).at(y=-0.05), SAND)
    body.skirt(f, 0.45, GREEN, flare=0.17, trim=SAND)
    body.skirt(f, 0.36, WHITE, flare=0.16, ease=0.02, gap=130, facing=180)
    body.drape(f.torso, body.cut(body.TRUNK, 0.1, 0.38, 0.016), WHITE, gap=145, facing=180)
    body.belt(f, RUST, None)
    body.boots(f, LEATHER, -0.62, SAND)
    body.scarf(f, RUST)
    _kethri_face(f, skin, "b8641c", hair, "bright", smile=0.13, feminine=True, jaw=1.1)
    heads.mark(f, [(0.42, -0.52), (0.68, -0.48)], (0.02, 0.055, 0.02), flat("f49488"), 4)
    heads.hair(f, hair, fringe=(-45, -16, 16, 45), temples=0.6)
    heads.braids(f, hair, RUST)
    puffs = ball(0.5, 0.42, 0.5, 6).at(0, 1.5, 0.42).fanned("yaw", range(0, 360, 72))
    f.head.add((drum(0.68, 0.75, 1.4) + puffs).turned(-8, 0, -12), WHITE)
    props.shaft(f.grips.right, -0.3, 0.48, WOOD, STEEL, 0.016)
    f.grips.right.add(lathe([(-0.1, 0.03), (-0.06, 0.11), (0.02, 0.14)]).turned(70).at(y=0.58), STEEL)
    f.grips.right.add(ball(0.11, 0.11, 0.05).turned(-20).at(0, 0.59, 0.03), f.light)
    kettle = (lathe([(-0.3, 0.1), (-0.24, 0.15), (-0.15, 0.13), (-0.1, 0.05), (-0.07, 0.02)])
              + tube([(0.1, -0.25, 0), (0.22, -0.24, 0), (0.25, -0.1, 0)], (0.04, 0.02)))
    f.grips.left.add(kettle + hoop(0.1, 0.012, 10).turned(90).at(y=-0.1), "d8844a")
    f.grips.left.add(props.flame(0.2, 0.035).at(0.25, -0.1), f.light)


def tavra(f):
    skin, hair = "c4885c", "f2d060"
    f.start(replace(SLENDER, head=0.17, chest=0.92, leg=1.16, arm=1.08), styles.BOW)
    body.body(f, skin, top=LEATHER, sleeves=WHITE, trousers=GREEN, gloves=LEATHER)
    body.drape(f.torso, [(0.2, 0.36, 0.24), (0.33, 0.3, 0.18)], GREEN, ragged=0.06)
    body.mantle(f, SAND, 0.27, gap=8, trim=RUST)
    body.cape(f, 0.3, SAND, gap=125, trim=GREEN)
    body.scarf(f, RUST, 0.6)
    body.bracers(f.arms, LEATHER, GOLD)
    body.boots(f, LEATHER, -0.42, SAND)
    body.belt(f, darker(LEATHER))
    body.pouches(f, SAND)
    _patched_knee(f)
    heads.face(f, skin, "3c8cd8", "9a7020", "sly", smile=0.05, feminine=True, ears=False)
    heads.hair(f, hair, fringe=(-30, 0, 28), sweep=0.3, temples=1.0, under_hat=True)
    f.head.add(heads.shell(1.13, 48, 100, 130) + ball(0.2, 0.7, 0.42).at(1, -0.45, -0.05).paired(), LEATHER)
    f.head.add(ribbon([(1.05, 0, 0), (1.45, 0.4, -0.3), (1.5, 1.3, -0.8)], (0.12, 0.25, 0)).paired(), WHITE)
    heads.goggles(f, glow("68d8b0"), STEEL, -44)
    limb = tube([(0, 0, 0), (0, 0.35, 0.1), (0, 0.5, -0.28), (0, 0.74, -0.15)], (0.025, 0.045, 0.025, 0.008), 5, 8)
    f.grips.left.add(limb.fanned("roll", (0, 180)), Paint(GOLD, WHITE))
    tip = props.bolt(0.26).turned(yaw=90).at(0, 0.56, -0.16)
    f.grips.left.add(drum(0.006, -0.68, 0.68, 4).at(z=-0.17) + tip.fanned("roll", (0, 180)), f.light)
    quiver = drum(0.06, -0.3, 0.2, 6).turned(roll=35).at(z=-0.12)
    f.back.add(quiver, LEATHER)
    f.back.add(props.bolt(0.3).at(y=0.2).fanned("roll", (24, 44)).at(z=-0.12), f.light)


def nerith(f):
    skin, night = "b8a4e4", "262a6c"
    f.start(replace(SLENDER, chest=0.95, waist=0.85, hips=0.9, leg=1.1), styles.SEER)
    body.body(f, skin, top=SAND, sleeves=night, trousers=GREEN)
    body.boots(f, LEATHER, -0.44, GOLD)
    body.skirt(f, 0.38, SAND, flare=0.04, trim=GREEN)
    body.sash(f, GREEN)
    body.bell_sleeves(f, night, GOLD)
    body.cape(f, 0.8, night, gap=70, flare=0.2, lining=Paint("7040d0", night), trim=GOLD)
    body.mantle(f, night, 0.33, gap=20, trim=GOLD)
    for yaw, y, radius in ((-50, 0.42, 0.215), (42, 0.43, 0.2), (-28, 0.41, 0.19)):
        f.torso.add(plate(star(0, 0, 0.03), 0.008).turned(-20).at(0, y, radius).turned(yaw=yaw), glow(WHITE))
    for x, y, z in ((0.1, 0.1, -0.26), (-0.14, -0.1, -0.31), (0.08, -0.3, -0.4), (-0.1, -0.55, -0.56),
                    (0.2, -0.6, -0.58)):
        f.cape.add(plate(star(x, y, 0.06), 0.02).at(z=z), glow(WHITE))
    heads.head(f, skin, nose=0.85, ears=False)
    heads.mouth(f, 0.03, 0.14, "5a3080", 0.03)
    heads.fin_ears(f, skin)
    heads.hair(f, "eef0ff", fringe=(-48, 48), temples=2.0, under_hat=True)
    heads.band(f, night, -0.34, 0.14, 0.99)
    heads.hood(f, night, Paint("7040d0", night), peak=0.75)
    f.head.add(plate(star(0, -0.1, 0.3), 0.05).at(z=0.98), glow(f.accent, "ffffff"))
    staff = f.grips.left
    props.shaft(staff, -1.0, 0.45, night, GOLD)
    rings = hoop(0.22, 0.016).turned(90) + hoop(0.18, 0.012).turned(30, 0, 30) + hoop(0.15, 0.012).turned(20, 0, -50)
    staff.add((rings + spike([(0, 0.2, 0), (0, 0.32, 0)], 0.03, 4).fanned("roll", (-90, 0, 90))).at(y=0.66), GOLD)
    staff.add(ball(0.075).at(y=0.66), f.light)
