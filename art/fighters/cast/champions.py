"""The Champions: arena gear in gold and crimson."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import FIRE, GOLD, INK, IRON, STEEL, WHITE, Paint, darker, flat, glow
from kit.shapes import ball, box, disc, drum, hoop, lathe, plate, rock, star, tube
from kit.skeleton import HULK, SLENDER, WIRY, Build
from motion import styles

CRIMSON = "b81e38"


def gorran(f):
    skin, crust = "8a5a4c", "4a3a40"
    f.start(replace(HULK, hand=2.0, waist=1.45), styles.FISTS, left=(0, -0.15, 0), right=(0.12, -0.1, 0))
    body.body(f, skin, trousers=CRIMSON)
    body.muscles(f, skin)
    body.stone_plates(f, crust, 0.9)
    body.glowing_veins(f, FIRE)
    body.cracks(f.torso, body.trunk(ease=0.018), FIRE, [(0.01, 0.3), (0.07, 0.33), (0.09, 0.39), (0.14, 0.42)])
    body.boots(f, crust, cuff=GOLD)
    body.skirt(f, 0.24, CRIMSON, flare=0.03, trim=GOLD)
    body.belt(f, INK, None, 0.12)
    f.torso.add(disc(0.095, 0.02).at(0, 0.09, 0.155) + disc(0.04, 0.015, 6).at(0, 0.09, 0.17).fanned("yaw", (-48, 48)),
                GOLD)
    f.torso.add(plate(star(0, 0.09, 0.065, 5, 0.5), 0.012).at(z=0.175), CRIMSON)
    f.arms.add(lathe([(-0.54, 0.075), (-0.4, 0.085), (-0.33, 0.105)], 8), CRIMSON)
    f.arms.add(hoop(0.102, 0.014, 8).at(y=-0.33), GOLD)
    f.fists.add(box(0.145, 0.16, 0.16).at(y=-0.015), GOLD)
    f.fists.add(props.studs([(0.025, -0.098, z) for z in (-0.048, 0, 0.048)], 0.028), FIRE)
    heads.face(f, skin, "ffa020", WHITE, "fierce", smile=None, jaw=1.45)
    heads.brows(f, WHITE, "fierce", 0.1)
    heads.moustache(f, WHITE, 0.85)
    heads.mark(f, [(0.25, 0.75), (0.42, 0.58), (0.36, 0.42), (0.56, 0.3)], (0.04, 0.01), FIRE)
    heads.mark(f, [(0.74, -0.36), (0.56, -0.44), (0.6, -0.56)], (0.035, 0.01), FIRE)
    heads.spikes(f, glow("e83a10", "ffc040"), 0.6, ((35, (0,)), (5, (0,)), (-28, (0,)), (-62, (0,))))
    f.head.add(rock(0.2, 0.45, 0.4, 2).at(0.9, 0.25, -0.1).paired(), crust)


def zyra(f):
    skin, hair = "b8744a", Paint("ff8ab0", "d02878")
    f.start(replace(WIRY, leg=1.04), styles.THRUST)
    body.body(f, skin, top=CRIMSON, trousers=WHITE, gloves=WHITE)
    body.jacket(f, GOLD, WHITE, low=0.24, gap=36)
    body.boots(f, CRIMSON, -0.32, GOLD)
    body.bracers(f.arms, GOLD, CRIMSON)
    body.belt(f, INK)
    body.skirt(f, 0.18, CRIMSON, gap=40, trim=GOLD)
    body.cape(f, 0.25, CRIMSON, gap=120, facing=-50, lining=WHITE, trim=GOLD)
    body.pauldrons(f.arms.left, GOLD, WHITE, 1.35)
    heads.face(f, skin, "f0b020", "902050", "sly", smile=0.1, feminine=True, ears=False)
    heads.long_ears(f, skin)
    heads.hair(f, "e04890", fringe=(-10, 18, 45), sweep=0.4, temples=0.9)
    heads.ponytail(f, hair, GOLD, 2.8)
    f.head.add(hoop(0.17, 0.035, 8).turned(90).at(1.15, -0.52, 0).paired(), GOLD)
    f.head.add(plate(star(0, 0, 0.36), 0.07).turned(-20, -35).at(-0.58, 0.62, 0.75), f.light)
    spear = f.blades.right
    props.shaft(spear, -0.65, 0.6, CRIMSON, GOLD)
    spear.add(props.blade([(0, 0.56), (0.14, 0.58), (0.13, 0.76)], (0.03, 0.03, 0)).paired(), GOLD)
    spear.add(props.bolt(0.5).at(y=0.57), f.light)


def bulwark_3(f):
    f.start(replace(HULK, head=0.135, neck=0.05, waist=1.2), styles.SHIELD)
    body.body(f, IRON)
    f.torso.add(box(0.36, 0.27, 0.29, 1.12).at(y=0.36), CRIMSON)
    f.torso.add(box(0.22, 0.04, 0.22).at(y=0.5) + box(0.05, 0.29, 0.34).at(0.15, 0.365).paired()
                + box(0.36, 0.11, 0.28).at(y=0.03), GOLD)
    body.core(f, GOLD)
    f.arms.add(box(0.2, 0.19, 0.22, 0.8).at(0.025, 0.02), GOLD)
    f.arms.add(box(0.15, 0.2, 0.15, 1.15).at(y=-0.42), CRIMSON)
    for z in (-0.05, 0, 0.05):
        f.arms.add(box(0.02, 0.11, 0.025).turned(roll=8).at(0.118, 0.02, z), WHITE)
    f.legs.add(box(0.2, 0.38, 0.21, 0.85).at(y=-0.6), CRIMSON)
    body.knee_pads(f, GOLD)
    f.feet.add(box(0.2, 0.12, 0.32, 0.8).at(0, 0.06, 0.05), GOLD)
    f.back.add(drum(0.065, 0, 0.45, 8).turned(-10, 0, -14).at(0.2, 0, -0.1).paired(), IRON)
    f.back.add(props.flame(0.17, 0.05).at(y=0.44).turned(-10, 0, -14).at(0.2, 0, -0.1).paired(), f.light)
    f.head.add(box(1.9, 1.6, 1.7, 0.85), GOLD)
    f.head.add(box(1.5, 0.7, 0.3).at(0, 0.08, 0.72), flat(INK))
    f.head.add(disc(0.21, 0.06, 8).at(0.37, 0.08, 0.87).paired(), glow("ffd070", "ffffff"))
    f.head.add(box(1.6, 0.5, 0.6).at(0, -0.62, 0.7) + disc(0.4, 0.2, 8).turned(yaw=90).at(0.98).paired(), STEEL)
    for x in (-0.4, 0, 0.4):
        f.head.add(box(0.13, 0.3, 0.1).at(x, -0.62, 0.98), INK)
    f.head.add(plate([(-0.9, 0.7), (0.8, 0.7), (0.7, 1.35), (0, 1.6), (-1, 1.3)], 0.18).turned(yaw=-90), CRIMSON)
    props.slab_shield(f.grips.left, [(0, -0.72), (0.34, -0.6), (0.37, 0.45), (0.2, 0.56)], CRIMSON, GOLD)
    for x in (-0.14, 0, 0.14):
        f.grips.left.add(box(0.07, 0.5, 0.03).at(x, -0.03, 0.22), f.light)


def oru(f):
    skin, straw = "7cc4bc", "e2bc6a"
    f.start(Build(waist=1.2, hips=1.15, leg=0.85, arm_girth=0.9), styles.CASTER, chest=(12, 0, 0), head=(-8, 0, 0))
    body.body(f, skin, top=WHITE, sleeves=CRIMSON, trousers=WHITE)
    body.jacket(f, CRIMSON, GOLD)
    body.skirt(f, 0.52, CRIMSON, gap=26, trim=GOLD)
    body.baggy_trousers(f, WHITE)
    body.bell_sleeves(f, CRIMSON, WHITE)
    body.boots(f, INK, -0.62)
    body.sash(f, "1f9a96")
    heads.face(f, skin, "1a6a80", WHITE, "kind", smile=0.08, jaw=1.1, ears=False)
    heads.fin_ears(f, skin)
    heads.beard(f, Paint("a8f0e8", WHITE), 1.5)
    f.head.add(tube([(0.15, 0.16, 0.92), (0.75, 0.35, 0.85), (1, -0.35, 0.6)], (0.07, 0.12, 0), 4).paired(), WHITE)
    f.head.add(lathe([(0.55, 0.8), (0.42, 2.25), (0.5, 2.25), (1.05, 0.9), (1.5, 0)], 14).turned(-13), straw)
    f.head.add((hoop(1.0, 0.07).at(y=1.04) + ball(0.17, sides=5).at(y=1.52)).turned(-13), CRIMSON)
    gourd = lathe([(-0.5, 0.08), (-0.44, 0.2), (-0.3, 0.25), (-0.17, 0.2), (-0.08, 0.09), (0, 0.14), (0.08, 0.14),
                   (0.18, 0.05), (0.26, 0.05)])
    water = props.flame(0.26, 0.055).at(y=0.25) + hoop(0.25, 0.012, 10).at(y=-0.3)
    for part, paint in ((gourd, Paint("c0702a", "f0b860")), (hoop(0.1, 0.025, 8).at(y=-0.08), CRIMSON),
                        (water, f.light)):
        f.grips.right.add(part.scaled(0.82).at(0.07, 0, 0.08), paint)


def nyx(f):
    skin, night = "e8bfa6", "45306e"
    f.start(SLENDER, styles.TWIN)
    body.body(f, skin, top=night, sleeves=night, trousers=night, gloves=INK)
    body.bust(f, night)
    f.torso.add(body.trunk(0.1, 0.27, 0.014), CRIMSON)
    body.boots(f, INK, -0.48, GOLD)
    body.bracers(f.arms, GOLD)
    body.belt(f, GOLD, f.light, 0.04)
    body.skirt(f, 0.42, CRIMSON, flare=0.05, gap=42, ragged=0.18)
    body.cape(f, 0.5, night, lining=CRIMSON, ragged=0.22)
    body.mantle(f, night, 0.38, gap=22, trim=GOLD)
    heads.head(f, skin, nose=0, ears=False)
    heads.eyes(f, f.accent, "sly", lashes=True)
    heads.brows(f, INK, "fierce", 0.03)
    heads.hair(f, "dcd0f4", fringe=(-30, -4, 26), sweep=-0.25, temples=1.3)
    f.head.add(lathe([(-1.25, 0.1, 0.1, 0.6), (-0.95, 0.52, 0.55, 0.3), (-0.44, 0.88, 0.95, 0.06)], 8), GOLD)
    heads.hood(f, night, darker(CRIMSON, 0.5), GOLD)
    crescent = [(0.02, -0.3), (0.32, -0.14), (0.34, 0.3), (-0.08, 0.5)]
    f.blades.add(props.blade(crescent, (0, 0.06, 0.08, 0.06, 0), steps=9).at(-0.16), STEEL)
    f.blades.add(props.blade(crescent, (0, 0.06, 0.08, 0.06, 0), 0.006, 9).scaled(1.06).at(-0.145), f.light)
