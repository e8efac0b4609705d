"""The spa scene's sounds: the boy's two kind lines and the tools at work. The face mask
spreads with the make-up's "sounds/mask-apply2.mp3"."""

import os

from .. import audio as A

# what the boy says in the popup (the bubbles show the same words)
LINE_1 = ("Don't cry.", "You deserve better.")
LINE_2 = ("Let's make you", "smile again!")


def _effect(render):
    render.kind = "effect"
    return render


def rub(colour, low, high, strokes, stroke, gap, gain):
    """Strokes of a soft material: band-passed noise swelling and fading, one a stroke."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = [(i * (stroke + gap), A.noise(work, "%s%d" % (tag, i), stroke, colour,
                                              "sinc", "%d-%d" % (low, high),
                                              "fade", "h", stroke * 0.4, stroke, stroke * 0.5,
                                              "vol", 0.8 if i % 2 else 1.0))
                 for i in range(strokes)]
        A.mix(parts, wav, gain)
    return _effect(render)


def running(colour, duration, *effects, gain=-6):
    """A steady noise (water, steam) that starts and ends at full level, so it loops smoothly."""
    def render(wav, work):
        tag = os.path.basename(wav)
        A.mix([(0, A.noise(work, tag + "a", duration, colour, *effects))], wav, gain)
    return _effect(render)


def shower():
    def render(wav, work):
        tag = os.path.basename(wav)
        a = A.noise(work, tag + "a", 2.0, "pinknoise", "highpass", 500, "lowpass", 7000,
                    "tremolo", 11, 25)
        b = A.noise(work, tag + "b", 2.0, "whitenoise", "highpass", 3000, "tremolo", 17, 40,
                    "vol", 0.4)
        A.mix([(0, a), (0, b)], wav, -6)
    return _effect(render)


def comb(teeth=14, step=0.03):
    """A comb through hair: a quick run of tiny bright ticks, twice."""
    def render(wav, work):
        tag = os.path.basename(wav)
        parts = []
        for sweep in (0, 1):
            for i in range(teeth):
                parts.append((sweep * 0.5 + i * step, A.noise(
                    work, "%s%d_%d" % (tag, sweep, i), 0.012, "whitenoise", "highpass", 3500,
                    "fade", "q", 0.001, 0.012, 0.008, "vol", 0.6 + 0.4 * (i % 3 == 0))))
        A.mix(parts, wav, -6)
    return _effect(render)


def make(build):
    build.sound("sounds/spapop1.mp3", A.voice(" ".join(LINE_1), A.BOY))
    build.sound("sounds/spapop2.mp3", A.voice(" ".join(LINE_2), A.BOY))
    build.sound("sounds/towelrub.mp3", rub("pinknoise", 400, 3000, 3, 0.22, 0.05, -5))
    build.sound("sounds/showerrun.mp3", shower())
    build.sound("sounds/dropper.mp3", A.layered(A.pop(700, 1500, -3),
                                                A.sparkle(("E7",), 0.05), delays=[0, 0.05]))
    build.sound("sounds/pimple-remover.mp3", A.pop(240, 620, -2))
    build.sound("sounds/steamer.mp3", running("whitenoise", 2.0, "highpass", 2500, "lowpass",
                                              9000, "tremolo", 3, 12))
    build.sound("sounds/comb.mp3", comb())
