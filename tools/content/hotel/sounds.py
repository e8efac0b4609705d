"""The hotel's sounds: scrubbing the table, lighting the candles, the guitar tune, polishing
the ring and the kiss."""

import os

from .. import audio as A


def scrub(strokes=6, stroke=0.14, gap=0.05):
    """A brush scrubbing wood: rough noise strokes, back and forth."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i in range(strokes):
            parts.append((i * (stroke + gap), A.noise(
                work, "%s%d" % (tag, i), stroke, "brownnoise", "highpass", 600, "band", 1800,
                1200, "tremolo", 30, 60, "fade", "t", 0.03, stroke, 0.05,
                "vol", 0.75 if i % 2 else 1.0)))
        A.mix(parts, wav, -5)
    render.kind = "effect"
    return render


def squeak(rubs=4, step=0.26):
    """A cloth polishing metal: soft swishes with a bright squeak on each."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i in range(rubs):
            parts.append((i * step, A.noise(work, "%s%dn" % (tag, i), 0.2, "pinknoise",
                                              "highpass", 2500, "fade", "h", 0.05, 0.2, 0.1,
                                              "vol", 0.6)))
            parts.append((i * step + 0.05, A.noise(
                work, "%s%ds" % (tag, i), 0.12, "sine", "%d-%d" % (2200 + 150 * i, 2900),
                "fade", "q", 0.02, 0.12, 0.06, "vol", 0.35)))
        A.mix(parts, wav, -5)
    render.kind = "effect"
    return render


def match():
    """A match struck and the wicks catching: a scratch, a whoosh of flame, a soft crackle."""
    def render(wav, work):
        tag = os.path.basename(wav)
        strike = A.noise(work, tag + "a", 0.16, "whitenoise", "highpass", 1800, "fade", "t",
                           0.01, 0.16, 0.1)
        flame = A.noise(work, tag + "b", 0.9, "pinknoise", "lowpass", 900, "fade", "h", 0.15,
                          0.9, 0.5, "vol", 0.7)
        crackle = A.noise(work, tag + "c", 1.0, "brownnoise", "highpass", 1200, "tremolo",
                            17, 90, "fade", "q", 0.1, 1.0, 0.4, "vol", 0.4)
        A.mix([(0, strike), (0.12, flame), (0.5, crackle)], wav, -4)
    render.kind = "effect"
    return render


# the musician's song: a slow waltz strummed in C (note, beats), 3 beats a bar
SONG = A.tune([
    ([("C4+E4+G4", 1), ("G4+C5", 1), ("E4+G4", 1), ("A3+C4+E4", 1), ("E4+A4", 1),
      ("C4+E4", 1), ("F3+A3+C4", 1), ("C4+F4", 1), ("A3+C4", 1), ("G3+B3+D4", 1),
      ("D4+G4", 1), ("B3+D4", 1)], "pluck", 0.5, 0.9),
    ([("E5", 2), ("G5", 1), ("C5", 2), ("E5", 1), ("F5", 1.5), ("E5", 0.5), ("D5", 1),
      ("D5", 3)], "pluck", 0.45, 0.8),
    ([("C3", 3), ("A2", 3), ("F2", 3), ("G2", 3)], "pluck", 0.35, 1.2),
], bpm=120)


def make(build):
    build.sound("sounds/cleaning-brush.mp3", scrub())
    build.sound("sounds/cleaning-with-sponge.mp3", squeak())
    build.sound("sounds/candles-burn.mp3", match())
    build.sound("sounds/guitar-use.mp3", SONG)
    # a kiss, then a little chime of hearts
    build.sound("sounds/while-kiss.mp3", A.layered(
        A.pop(700, 1600, -2), A.chime(("A5", "C6", "E6", "A6"), 0.09, 1.1),
        A.sparkle(("E7", "A7")), delays=[0, 0.15, 0.5]))
