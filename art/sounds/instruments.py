"""The few instruments that every effect shares, so that the game sounds like one thing."""

from synth import drive, hertz, mix, noise, random, scatter, struck, swell, tone, tremble


def ring(pitch, seconds, partials):
    """A struck body: (pitch ratio, level) partials, of which the higher die sooner."""
    return mix(*((0, level, struck(tone(pitch * ratio, seconds / ratio**0.6))) for ratio, level in partials))


def wood(pitch, seconds=0.09):
    return ring(pitch, seconds, [(1, 1), (2.4, 0.3), (4.1, 0.12)])


def bell(pitch, seconds=0.7):
    return ring(pitch, seconds, [(1, 1), (1.003, 0.4), (2, 0.35), (3.01, 0.14), (4.2, 0.07)])


def metal(pitch, seconds=0.3):
    return ring(pitch, seconds, [(1, 1), (1.51, 0.6), (2.32, 0.5), (2.76, 0.35), (3.9, 0.2)])


def gong(pitch, seconds=1.8):
    partials = [(1, 1), (1.01, 0.6), (1.52, 0.7), (2.03, 0.6), (2.74, 0.5), (3.43, 0.4), (4.6, 0.25), (6.3, 0.15)]
    return 0.4 * mix((0, 1, ring(pitch, seconds, partials)), (0, 0.3, swell(noise([1400, 900], seconds * 0.6), 0.1)))


def zither(pitch, seconds=0.7):
    return ring(pitch, seconds, [(n, 1 / n**1.2) for n in range(1, 9)])


def horn(pitch, seconds=0.5):
    voices = sum(tone(pitch * detune, seconds, [1 / n**1.3 for n in range(1, 10)]) for detune in (0.996, 1, 1.004))
    return 0.3 * swell(voices, peak=min(0.3, 0.05 / seconds))


def drum(pitch=90, seconds=0.35):
    skin = struck(tone([pitch * 2.1, pitch, pitch * 0.85, pitch * 0.75], seconds))
    return drive(mix((0, 1, skin), (0, 0.6, struck(noise([900, 250], seconds * 0.3)))), 2)


def whoosh(centres, seconds, peak=0.5):
    return swell(noise(centres, seconds), peak)


def sparkle(seconds, count=12):
    pitches = [hertz(note) for note in "D6 E6 F#6 A6 B6 D7 E7".split()]
    return scatter(lambda: bell(random.choice(pitches), 0.25), count, seconds)


def tune(instrument, notes, step, seconds):
    """Plays notes one step apart; a step of 0 makes a chord."""
    return mix(*((i * step, 1, instrument(hertz(note), seconds)) for i, note in enumerate(notes.split())))


def crackle(centre, count, seconds):
    return scatter(lambda: struck(noise(centre * random.uniform(0.6, 1.6), 0.025), 0.0005), count, seconds)


def lightning(seconds):
    arc = drive(tone(random.uniform(90, 420, 14), seconds, [1, 0.2, 0.8, 0.2, 0.6, 0.1, 0.5]), 3)
    return mix((0, 0.4, struck(tremble(arc, 47, 0.9))), (0, 0.9, crackle(3500, 16, seconds * 0.7)))


def fire(seconds):
    roar = tremble(whoosh([350, 900, 300], seconds, 0.15), 23, 0.35)
    return mix((0, 1.2, roar), (0.03, 0.5, crackle(2600, 10, seconds)))


def water(seconds):
    def bubble():
        pitch = random.uniform(350, 1000)
        return struck(tone([pitch, pitch * 2], 0.08))

    return mix((0, 0.8, struck(noise([2800, 1100], seconds, 1.2), 0.015)), (0.03, 0.4, scatter(bubble, 11, seconds)))


def stone(seconds):
    return mix((0, 1.3, struck(noise([260, 110], seconds), 0.01)), (0.02, 0.9, crackle(800, 15, seconds * 0.8)))


def void(seconds):
    moan = sum(tone([330 * ratio, 90 * ratio], seconds, [1, 0.4, 0.2]) for ratio in (1, 1.06, 1.41))
    return mix((0, 0.22, swell(tremble(moan, 13), 0.2)), (0, 0.4, whoosh([2200, 250], seconds, 0.3)))


def wind(seconds):
    return mix(
        (0, 0.8, whoosh([700, 2200, 900], seconds, 0.25)), (0, 0.5, swell(noise([900, 1700, 1200], seconds, 0.1)))
    )


LOOKS = [lightning, fire, water, stone, void, wind]
