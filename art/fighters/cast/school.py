"""The Quenvarrith school: navy and white, with a red sash."""

from dataclasses import replace

from kit import body, heads, props
from kit.paint import FIRE, GOLD, INK, IRON, LEATHER, STEEL, WHITE, Paint, darker, flat, glow
from kit.shapes import ball, box, disc, drum, gem, hoop, lathe, plate, ribbon, rock, spike, star, tube
from kit.skeleton import ATHLETE, HULK, SLENDER, WIRY, Build
from motion import styles

NAVY, RED = "2c4690", "dc2f36"


def kaze(f):
    skin, hair = "efb487", "2e2b48"
    f.start(ATHLETE, styles.FISTS)
    body.body(f, skin, trousers=WHITE, gloves=WHITE)
    body.muscles(f, skin)
    body.jacket(f, NAVY, WHITE, gap=24)
    body.skirt(f, 0.2, NAVY, flare=0.05, gap=24, trim=GOLD)
    body.baggy_trousers(f, WHITE)
    body.boots(f, NAVY, -0.58, RED)
    body.sash(f, RED)
    body.bracers(f.arms, WHITE, RED)
    body.pauldrons(f.arms.left, RED, GOLD, 0.9)
    props.flames(f.fists, FIRE)
    heads.face(f, skin, "e8701c", hair, "fierce", smile=0.04)
    heads.hair(f, hair, fringe=(-42, 8, 44), sweep=-0.15, temples=0.45)
    heads.spikes(f, Paint(hair, "74405a"))
    heads.band(f, RED)
    heads.streamers(f, RED)
    heads.mark(f, [(0.42, -0.56), (0.66, -0.44)], (0.03, 0.008), flat(RED))


def lumae(f):
    skin, hair = "a5dcec", Paint("35d8d0", "2a55b0")
    f.start(SLENDER, styles.CASTER)
    body.body(f, skin, top=WHITE, trousers=NAVY)
    body.bust(f, WHITE)
    body.boots(f, WHITE)
    body.skirt(f, 0.76, Paint("6fe0dc", WHITE), flare=0.13, lining=NAVY)
    body.skirt(f, 0.56, NAVY, flare=0.15, ease=0.02, gap=42, trim=GOLD)
    body.sash(f, RED)
    body.bell_sleeves(f, WHITE, NAVY)
    body.mantle(f, NAVY, 0.39, gap=30, trim=GOLD)
    f.torso.add(ball(0.03, 0.04, 0.03, 6).at(0, 0.43, 0.135), f.light)
    heads.face(f, skin, "129fb0", "2a55b0", "calm", smile=0.05, feminine=True, ears=False)
    heads.fin_ears(f, skin)
    heads.hair(f, "2f66c0", fringe=(-52, -28, 30, 54), temples=1.7)
    heads.long_hair(f, hair, 3.8, 1.15)
    f.head.add(hoop(0.98, 0.04).turned(6).at(y=0.52), GOLD)
    f.head.add(ball(0.12, 0.2, 0.08, 6).at(0, 0.42, 1.04), f.light)
    staff = f.grips.right
    props.shaft(staff, -0.95, 0.5, WHITE, GOLD)
    staff.add(tube([(0, 0.48, 0), (0.26, 0.54, 0), (0.22, 0.8, 0), (0.04, 0.88, 0)], (0.03, 0.026, 0)).paired(), GOLD)
    staff.add(ball(0.105, sides=10).at(y=0.68), glow("159fd8", "c8fff6"))


def dorrun(f):
    skin, slab = "c2a37a", "7c7a86"
    f.start(HULK, styles.SHIELD)
    body.body(f, skin, trousers=NAVY)
    body.muscles(f, skin)
    body.jacket(f, NAVY, WHITE, gap=40)
    body.stone_plates(f, slab, 1.25)
    f.arms.add(rock(0.07, 0.025, 0.08, 6).turned(roll=-15).at(0.035, 0.115), "74a84a")
    body.baggy_trousers(f, NAVY)
    body.boots(f, slab, -0.61, WHITE)
    body.sash(f, RED)
    body.tabard(f, 0.36, WHITE, NAVY)
    for angle in range(-75, 76, 25):
        f.torso.add(ball(0.026, 0.034, 0.026, 5).at(0, -0.02, 0.125).turned(yaw=angle).turned(30).at(0, 0.5, 0.045),
                    GOLD)
    heads.face(f, skin, "e8a23c", slab, "kind", smile=0.1, jaw=1.45)
    heads.crags(f, slab)
    f.head.add(rock(0.42, 0.22, 0.3, 7).at(0, -1.08, 0.52), slab)
    shield = f.grips.left
    shield.add(disc(0.46, 0.06, 10).at(z=0.14), slab)
    shield.add(hoop(0.45, 0.04, 10).turned(90).at(z=0.16) + ball(0.12, 0.12, 0.07).at(z=0.2), GOLD)
    shield.add(disc(0.33, 0.02, 10).at(z=0.19), NAVY)
    shield.add(gem(0.04, 0.16, 4).at(y=0.15).fanned("roll", range(0, 360, 45)).scaled(1, 1, 0.4).at(z=0.215), f.light)


def skirra(f):
    skin, hair = "d9955e", "f6e9c0"
    f.start(WIRY, styles.TWIN)
    body.body(f, skin, top=WHITE, trousers=NAVY, gloves=LEATHER)
    body.jacket(f, NAVY, GOLD, low=0.22, gap=34)
    f.arms.add(body.arm(-0.15, ease=0.016), NAVY)
    body.baggy_trousers(f, NAVY)
    body.boots(f, WHITE, -0.56, GOLD)
    body.bracers(f.arms, LEATHER, GOLD)
    body.sash(f, RED)
    body.pouches(f, LEATHER)
    body.scarf(f, "ffc928", 0.8)
    heads.face(f, skin, "38b060", "a07040", "bright", smile=None, feminine=True, ears=False)
    heads.long_ears(f, skin)
    heads.hair(f, hair, fringe=(-40, -12, 18, 44), sweep=0.2, temples=0.7)
    heads.spikes(f, heads.shiny(hair), 0.8, ((-22, (-35, 0, 35)), (-62, (-50, 0, 50)), (-105, (-45, 0, 45))))
    heads.goggles(f, glow("38b8e8"), pitch=-42)
    props.hilt(f.blades, 0.07, GOLD)
    f.blades.add(props.bolt(0.5).at(y=0.08), f.light)


def vex_9(f):
    frame, shell = "2b2d48", "e9ecf6"
    f.start(Build(chest=0.98, waist=0.62, hips=0.85, arm_girth=0.85, leg=1.08, leg_girth=0.85), styles.CANNON)
    body.body(f, frame)
    f.torso.add(body.trunk(0.25, 0.5, 0.014), shell)
    body.core(f, NAVY)
    body.joints(f, STEEL)
    body.pauldrons(f.arms, NAVY, shell, 1.2)
    body.bracers(f.arms.left, shell, f.light)
    f.legs.add(body.leg(-0.32, -0.06, 0.014), shell)
    body.boots(f, shell, -0.47, NAVY)
    body.skirt(f, 0.5, NAVY, gap=70, trim=WHITE)
    body.sash(f, RED)
    cannon = f.arms.right
    cannon.add(lathe([(-0.72, 0.1), (-0.55, 0.135), (-0.36, 0.12), (-0.31, 0.06)], 8), shell)
    cannon.add(lathe([(-0.8, 0.115), (-0.7, 0.125)], 8) + box(0.06, 0.3, 0.08).at(0.13, -0.48), NAVY)
    cannon.add(drum(0.085, -0.815, -0.7, 8) + hoop(0.135, 0.014, 8).at(y=-0.55), f.light)
    heads.head(f, shell, nose=0, ears=False)
    f.head.add(heads.shell(1.07, 76, 112, 135), NAVY)
    heads.mark(f, [(0, -0.14), (0.84, -0.04)], (0.27, 0.2), flat(INK), 9, layer=2)
    heads.mark(f, [(0, -0.14), (0.74, -0.06)], (0.06, 0.015), f.light, 9, layer=5)
    f.head.add(ball(0.22, 0.22, 0.1).at(0, -0.14, 0.93), glow(f.accent, "ffffff"))
    heads.mark(f, [(0.42, -0.42), (0.2, -0.95)], 0.014, flat(IRON), 4)
    f.head.add(disc(0.34, 0.12, 8).turned(yaw=90).at(1, -0.1).paired() + box(0.2, 0.5, 1.5).at(0, 0.98), shell)
    f.head.add(spike([(1.08, 0, 0), (1.25, 1.3, -0.6)], 0.16, 4).paired(), RED)
    f.head.add(hoop(1.6, 0.07, 20).turned(90).at(0, 0.25, -1.3), f.light)
    f.head.add(gem(0.13, 0.5, 4).at(y=1.45).fanned("roll", range(30, 360, 60)).at(0, 0.25, -1.3), shell)


def rhea(f):
    """The school's founder, who guides the new commander."""
    skin, hair = "d9a47e", "d5d9e6"
    f.start(replace(SLENDER, chest=1), styles.CASTER)
    body.body(f, skin, top=WHITE, sleeves=NAVY, trousers=NAVY)
    body.jacket(f, NAVY, GOLD)
    body.collar(f, NAVY, RED, 0.13, 0.18)
    body.pauldrons(f.arms, WHITE, GOLD, 1.1)
    f.torso.add(ribbon([(0, 0.53, 0.06), (0, 0.47, 0.17), (0, 0.28, 0.15)], (0.04, 0.055, 0.03)), RED)
    f.torso.add(plate(star(0, 0, 0.04, 5, 0.5), 0.01).turned(-20).at(0, 0.46, 0.15), GOLD)
    heads.face(f, skin, "3aa8d8", "8a8fa6", "sly", smile=0.05, feminine=True, jaw=1.08)
    heads.hair(f, hair, fringe=(-50, -26, 0), sweep=-0.4, temples=1.0)
    f.head.add(ball(0.52, 0.46, 0.52).at(0, 1.15, -0.45), heads.shiny(hair))
    f.head.add(tube([(-1, 1.05, -0.3), (1.1, 1.55, -0.4)], (0.03, 0.06)), RED)
    f.head.add(ball(0.09, 0.15, 0.09, 6).at(0.93, -0.58, 0.05).paired(), GOLD)
    heads.mark(f, [(0.5, 0.35), (0.42, -0.62)], (0.008, 0.03, 0.008), flat("a85a50"), 7, both=False)
    heads.mark(f, [(0.24, -0.52), (0.31, -0.6), (0.31, -0.72)], (0.004, 0.01, 0.004), flat(darker(skin, 0.25)))
