"""The breakup scene's sounds: the pour, the crunches and pops, the pencil, the little rewards,
the girl's happy exclamations and the two lines of the ending."""

import os

from .. import audio as A

# what the girl says about her boyfriend's gifts, one picked at random after each bottle
HAPPY = ("Yummy!", "Wow!", "Great!", "So nice!", "Perfect!")

# the ending: she shows him what she made and goes to freshen up; he leans to the guest
LINE_GIRL = ("I made all this for you!", "Back in a minute.")
LINE_BOY = ("She has no idea", "about us.")
GIRL_VOICE = ("en-us+f5", 170, 62)
BOY_VOICE = ("en-us+m3", 150, 36)


# The old names of what moved to `audio`, for the scenes still using them.
_noise = A.noise
_mix = A.mix


def pour(duration=2.0):
    """Juice running into a bottle: a bubbling band of noise with a gurgle; it starts and ends
    at full level so that it loops without a bump."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = A.noise(work, tag + "a", duration, "pinknoise", "band", "-n", 700, 500,
                   "tremolo", 9, 45)
        b = A.noise(work, tag + "b", duration, "brownnoise", "lowpass", 400, "tremolo", 4.5, 30)
        c = A.noise(work, tag + "c", duration, "sine", "330", "tremolo", 13, 60, "vol", 0.12)
        A.mix([(0, a), (0, b), (0, c)], wav, -5)
    render.kind = "effect"
    return render


def scribble(strokes=4, stroke=0.09, gap=0.03):
    """A pencil going back and forth: short bright scratches."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i in range(strokes):
            parts.append((i * (stroke + gap), A.noise(
                work, "%s%d" % (tag, i), stroke, "whitenoise", "highpass", 2500, "band", 4200,
                1500, "fade", "t", 0.02, stroke, 0.04, "vol", 0.7 if i % 2 else 1.0)))
        A.mix(parts, wav, -6)
    render.kind = "effect"
    return render


def crunch(bites=4, step=0.28):
    """Popcorn being chewed: soft low crunches."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i in range(bites):
            parts.append((i * step, A.noise(
                work, "%s%d" % (tag, i), 0.14, "brownnoise", "highpass", 300, "lowpass", 2200,
                "tremolo", 40, 90, "fade", "q", 0.005, 0.14, 0.1)))
        A.mix(parts, wav, -4)
    render.kind = "effect"
    return render


def popping(times=(0, 0.11, 0.19, 0.33, 0.41, 0.56, 0.7)):
    """Popcorn popping: quick pops at uneven times."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for i, t in enumerate(times):
            p = os.path.join(work, "%s%d.wav" % (tag, i))
            A.pop(260 + 40 * (i % 3), 900 + 120 * (i % 4), -3)(p, work)
            parts.append((t, p))
        A.mix(parts, wav, -3)
    render.kind = "effect"
    return render


def rustle():
    """Paper and a sticker pressed on: a rustle, then a soft pop."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = A.noise(work, tag + "a", 0.35, "pinknoise", "highpass", 1200, "tremolo", 22, 70,
                   "fade", "q", 0.02, 0.35, 0.2, "vol", 0.6)
        b = os.path.join(work, tag + "b.wav")
        A.pop(300, 700, -3)(b, work)
        A.mix([(0, a), (0.28, b)], wav, -3)
    render.kind = "effect"
    return render


def make(build):
    build.sound("sounds/pouring-liquid.mp3", pour())
    for i, line in enumerate(HAPPY):
        build.sound("sounds/SpaExp/%d.mp3" % i, A.voice(line, GIRL_VOICE))
    build.sound("sounds/when-wear-glasses.mp3", A.layered(
        A.sparkle(("C6", "E6", "G6", "C7")), A.chime(("G5", "C6"), 0.1, 0.7), delays=[0, 0.1]))
    build.sound("sounds/card-making1.mp3", rustle())
    build.sound("sounds/PencilSounds.mp3", scribble())
    build.sound("sounds/when-card-done.mp3", A.chime(("E5", "G5", "B5", "E6"), 0.1, 1.0))
    build.sound("sounds/eating.mp3", crunch())
    build.sound("sounds/popcorns.mp3", popping())
    build.sound("sounds/petals-joining.mp3", A.sparkle(("A6", "C7", "E7"), 0.05))
    build.sound("sounds/when-give-flowers.mp3", A.layered(
        A.chime(("F5", "A5", "C6", "F6"), 0.12, 1.2), A.sparkle(("F6", "A6", "C7", "F7")),
        delays=[0, 0.35]))
    build.sound("sounds/breakuppopup1.mp3", A.voice(" ".join(LINE_GIRL), GIRL_VOICE))
    build.sound("sounds/breakuppopup2.mp3", A.voice(" ".join(LINE_BOY), BOY_VOICE))
