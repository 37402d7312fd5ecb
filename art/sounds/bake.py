"""Synthesises every sound effect into resources/Audio. The jingles share one scale, D major pentatonic."""

import subprocess
import zlib
from functools import partial
from pathlib import Path

from instruments import LOOKS, bell, drum, gong, horn, metal, sparkle, tune, whoosh, wood, zither
from synth import RATE, drive, master, mix, noise, room, seed, struck, swell, tone, tremble, vary

OUTPUT = Path(__file__).resolve().parents[2] / "resources/Audio"
PLAIN_TAKES = 4
LOOK_TAKES = 2


def swing():
    return whoosh([vary(350), vary(1700, 0.25), vary(500)], vary(0.24), peak=0.55)


def hit():
    slap = struck(noise([vary(2200), 700], 0.07, octaves=1.4), 0.0005)
    return room(drive(mix((0, 0.9, drum(vary(120), 0.17)), (0, 1.2, slap)), 1.5), 0.2, 0.12)


def crit():
    return room(mix((0, 1, hit()), (0.025, 0.9, drum(vary(72), 0.45)), (0.01, 0.22, metal(vary(1100), 0.45))), 0.5)


def power():
    hum = swell(tone([147, 294], 0.55, [1, 0.6, 0.3, 0.2]), 0.7)
    return room(mix((0, 0.4, hum), (0, 0.6, whoosh([300, 2200], 0.55, 0.75))), 0.5)


def rise(seconds):
    return mix((0, 1, whoosh([200, 3500], seconds, 0.9)), (0, 0.3, swell(tone([147, 587], seconds, [1, 0.5]), 0.9)))


def jingle(*layers):
    return room(mix(*layers), 0.8, 0.3)


def victory():
    return jingle(
        *((beat, 0.8, drum(85)) for beat in (0, 0.28, 0.56)),
        (0, 1, tune(horn, "A3 D4 F#4 A4", 0.14, 0.3)),
        (0.56, 0.8, tune(horn, "D3 A3 F#4 A4 D5", 0, 1.6)),
        (0.56, 0.6, gong(147)),
        (0.6, 0.15, sparkle(1)),
    )


def defeat():
    return jingle(
        (0, 0.7, tune(zither, "A4 F4 E4", 0.27, 0.9)),
        (0.81, 0.7, tune(horn, "D3 A3 D4 F4", 0, 1.4)),
        (0.81, 0.7, gong(73)),
    )


def fanfare(lead_in, run, chord):
    """A rush, a run of bells and a held chord: the sound of something rare."""
    landing = lead_in + 0.07 * len(run.split())
    return jingle(
        (0, 0.4, rise(landing + 0.03)),
        (lead_in, 0.45, tune(bell, run, 0.07, 0.8)),
        (landing, 0.6, tune(horn, chord, 0, 1.1)),
        (landing, 0.7, drum(80, 0.5)),
        (landing, 0.18, sparkle(0.8)),
    )


def summon():
    return jingle(
        (0, 1, drum(62, 0.8)),
        (0, 0.7, gong(147)),
        (0, 0.6, struck(noise([5000, 900], 0.9))),
        (0.03, 0.35, tune(bell, "D5 A5 D6 E6 F#6 A6", 0.06, 1.3)),
        (0.3, 0.16, sparkle(1.1, 18)),
    )


def awaken():
    return jingle(
        (0, 0.8, rise(0.3)),
        (0.26, 1, drum(60, 0.7)),
        (0.26, 0.8, gong(110, 1.4)),
        (0.26, 0.7, tune(horn, "D3 A3 D4 A4", 0, 1.1)),
    )


SOUNDS = {
    "click": lambda: wood(1175, 0.07),
    "back": lambda: tune(wood, "B5 F#5", 0.045, 0.07),
    "close": lambda: mix((0, 0.4, whoosh([1800, 600], 0.09)), (0.04, 1, wood(587))),
    "saved": lambda: room(tune(bell, "A5 D6", 0.09, 0.4), 0.4),
    "claim": lambda: jingle((0, 1, tune(bell, "D5 A5 D6 F#6", 0.055, 0.45)), (0.15, 0.25, sparkle(0.25, 5))),
    "buy": lambda: room(
        mix((0, 0.5, tune(metal, "A6 E7 B6", 0.045, 0.14)), (0.13, 1, tune(bell, "A5 E6", 0.07, 0.5))), 0.4
    ),
    "upgrade": lambda: jingle((0, 1, tune(zither, "D4 A4 D5", 0.07, 0.5))),
    "levelup": lambda: jingle((0, 1, tune(zither, "D4 F#4 A4 D5", 0.055, 0.5)), (0.22, 0.8, bell(1175))),
    "skillup": lambda: jingle((0, 0.6, rise(0.22)), (0.14, 0.7, tune(bell, "E5 A5 B5 E6", 0.05, 0.6))),
    "equip": lambda: room(
        mix((0, 0.7, drum(150, 0.1)), (0, 0.3, metal(900, 0.1)), (0.08, 0.5, metal(1320, 0.25))), 0.3
    ),
    "gearup": lambda: jingle(
        (0, 0.6, tune(metal, "A5 A5", 0.15, 0.3)), (0.3, 0.7, drum(110)), (0.3, 0.5, tune(bell, "D5 A5 D6", 0.04, 0.9))
    ),
    "rankup": lambda: fanfare(0.1, "A4 D5 E5 A5", "D4 A4 D5 F#5"),
    "unlock": lambda: fanfare(0.15, "D5 E5 F#5 A5 B5 D6", "D3 D4 F#4 A4 E5"),
    "playerlevel": lambda: fanfare(0, "D5 F#5 A5", "A3 D4 F#4 D5"),
    "summon": summon,
    "victory": victory,
    "defeat": defeat,
    "awaken": awaken,
    "fight": lambda: jingle(
        (0, 0.7, drum(100)), (0.13, 0.7, drum(100)), (0.3, 1, drum(72, 0.6)), (0.3, 1, gong(165, 1.4))
    ),
    "ready": lambda: jingle((0, 0.3, rise(0.14)), (0.08, 0.7, tune(bell, "A5 E6 A6", 0.06, 0.6))),
    "heal": lambda: jingle(
        (0, 0.5, swell(tone(587, 0.5) + tone(880, 0.5), 0.3)), (0.03, 0.5, tune(bell, "F#5 A5 D6", 0.08, 0.5))
    ),
    "cleanse": lambda: jingle((0, 0.6, whoosh([1500, 6000], 0.35)), (0.05, 0.4, sparkle(0.25, 7))),
    "shield": lambda: room(
        mix((0, 0.6, swell(tone([196, 294, 294], 0.4, [1, 0.5, 0.4]), 0.2)), (0.05, 0.4, metal(880, 0.5))), 0.5
    ),
    "buff": lambda: room(
        mix((0, 0.5, swell(tone([392, 880], 0.22, [1, 0.3]), 0.7)), (0.16, 0.6, bell(880, 0.35))), 0.4
    ),
    "debuff": lambda: room(swell(tone([494, 208], 0.38, [1, 0.3, 0.3]) + tone([523, 220], 0.38), 0.15), 0.4),
    "resisted": lambda: room(mix((0, 0.6, metal(740, 0.16)), (0, 1, wood(370, 0.12))), 0.25),
    "stun": lambda: room(
        mix((0, 0.8, wood(330, 0.15)), (0.04, 0.6, struck(tremble(tone([1320, 1100] * 4, 0.65), 11)))), 0.4
    ),
    "defeated": lambda: room(
        mix((0, 0.5, whoosh([1200, 200], 0.35, 0.2)), (0.2, 1, drum(70, 0.45)), (0.37, 0.4, drum(85, 0.2))), 0.6
    ),
    "power": power,
}


def in_look(sound, look, seconds):
    return mix((0, 0.7, sound()), (0.01, 1, look(vary(seconds))))


def recipes():
    """Every clip's name and recipe. Takes end in "-N", and variants for an ability's look in "_look"."""
    yield from SOUNDS.items()
    for sound, seconds in [(swing, 0.3), (hit, 0.4), (crit, 0.65)]:
        for take in range(1, PLAIN_TAKES + 1):
            yield f"{sound.__name__}-{take}", sound
        for look in LOOKS:
            for take in range(1, LOOK_TAKES + 1):
                yield f"{sound.__name__}_{look.__name__}-{take}", partial(in_look, sound, look, seconds)
    for look in LOOKS:
        yield f"power_{look.__name__}", partial(in_look, power, look, 0.7)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, recipe in recipes():
        seed(zlib.crc32(name.encode()))
        samples = (master(recipe()) * 32767).astype("<i2").tobytes()
        options = ["--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1"]
        subprocess.run(["oggenc", *options, "-o", OUTPUT / f"{name}.ogg", "-"], input=samples, check=True)


if __name__ == "__main__":
    main()
