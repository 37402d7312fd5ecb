"""Oscillators, filters and a room: the parts that the sound effects are built from. A signal is a mono array."""

import numpy as np

RATE = 44100
NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

random = np.random.default_rng()


def seed(number):
    random.bit_generator.state = np.random.default_rng(number).bit_generator.state


def vary(value, share=0.12):
    return value * random.uniform(1 - share, 1 + share)


def hertz(note):
    """The pitch of a note such as "A4" or "F#5"."""
    step = NOTE_STEPS[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((step - 69) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def glide(pitches, seconds):
    """A pitch for each sample, passing through the given ones at even intervals."""
    pitches = np.atleast_1d(pitches)
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def struck(signal, attack=0.002):
    """Starts at once and dies away."""
    t = np.linspace(0, 1, len(signal))
    return signal * np.minimum(1, np.arange(len(signal)) / (attack * RATE)) * np.exp(-5 * t) * (1 - t**4)


def swell(signal, peak=0.5):
    """Grows until the given share of its length, then fades."""
    return signal * np.sin(np.interp(np.linspace(0, 1, len(signal)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def tremble(signal, speed, depth=0.5):
    return signal * (1 - depth * np.sin(np.pi * speed * np.arange(len(signal)) / RATE) ** 2)


def tone(pitches, seconds, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(glide(pitches, seconds)) / RATE
    return sum(level * np.sin(phase * n) for n, level in enumerate(harmonics, 1))


def noise(centres, seconds, octaves=0.8):
    """A band of noise whose centre glides."""
    path = np.log2(glide(centres, seconds))
    pitches = np.log2(np.fft.rfftfreq(len(path), 1 / RATE) + 1)
    spectrum = np.fft.rfft(random.normal(size=len(path)))
    result = np.zeros(len(path))
    for centre in np.arange(path.min(), path.max() + 0.5, 0.5):
        band = np.fft.irfft(spectrum * np.exp(-(((pitches - centre) / octaves) ** 2)), len(path))
        result += band / band.std() * np.maximum(0, 1 - 2 * abs(path - centre))
    return 0.35 * result


def mix(*layers):
    """Adds up (start in seconds, gain, signal) layers."""
    result = np.zeros(max(int(start * RATE) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        result[int(start * RATE) :][: len(signal)] += gain * signal
    return result


def scatter(grain, count, seconds):
    """Many grains at random moments, the later ones softer."""
    return mix(*((at * seconds, 1 - 0.8 * at, grain()) for at in random.random(count)))


def drive(signal, amount):
    return np.tanh(amount * signal)


def room(signal, seconds, wet=0.25):
    tail = struck(noise([2500, 700], seconds, octaves=2), attack=0.02)
    size = len(signal) + len(tail)
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(tail / np.linalg.norm(tail), size), size)
    return mix((0, 1, signal), (0.012, wet, echo))


def loudness(signal):
    """The level of the loudest tenth of a second, not counting the bass that small speakers drop."""
    size = len(signal) + RATE // 10
    pitches = np.fft.rfftfreq(size, 1 / RATE)
    heard = np.fft.irfft(np.fft.rfft(signal, size) * pitches / np.hypot(pitches, 150), size)
    energy = np.concatenate([[0], np.cumsum(heard**2)])
    return np.sqrt((energy[RATE // 10 :] - energy[: -(RATE // 10)]).max() / (RATE // 10))


def master(signal, level=0.14, ceiling=0.85):
    """Brings a sound to the common loudness, rounds off its peaks and trims its silent end."""
    signal = ceiling * np.tanh(signal * level / loudness(signal) / ceiling)
    signal = signal[: np.flatnonzero(abs(signal) > 0.002)[-1]]
    return signal * np.minimum(1, np.arange(len(signal))[::-1] / 300)
