"""The make-up scene's sounds: the start, the little pops of a pick, the girl's delighted
exclamations as each look lands, and the soft dab of the dye brush."""

import os

from .. import audio as A

# what she says when a look is finished, one picked at random
DELIGHT = ("Wow, look at me!", "How cute!", "I feel so pretty!", "Perfect!", "I look amazing!")


def dab():
    """A brush dabbing colour on: a short soft swish with a wet touch under it."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = os.path.join(work, tag + "a.wav")
        A.sox("-n", "-r", A.RATE, "-c", 1, a, "synth", 0.32, "pinknoise", "band", "-n", 1800,
              1400, "fade", "q", 0.04, 0.32, 0.2, "tremolo", 14, 40)
        b = os.path.join(work, tag + "b.wav")
        A.pop(220, 520, -6)(b, work)
        A.sox("-m", a, b, wav, "gain", "-n", -4)
        os.remove(a)
        os.remove(b)
    render.kind = "effect"
    return render


PICKS = (A.pop(300, 900), A.sparkle(("C6", "E6", "G6")), A.pop(420, 1200),
         A.sparkle(("D6", "F#6", "A6", "D7"), 0.045), A.chime(("E6", "B6"), 0.07, 0.5))


def make(build):
    build.sound("sounds/dressUpstart.mp3", A.layered(
        A.chime(("C5", "E5", "G5", "B5", "D6"), 0.1, 1.1),
        A.voice("Time for a makeover!", A.GIRL), delays=[0, 0.6]))
    for i, pick in enumerate(PICKS):
        build.sound("sounds/MakeUp/%d.mp3" % i, pick)
    for i, line in enumerate(DELIGHT):
        build.sound("sounds/MakeUpExp/%d.mp3" % i, A.layered(
            A.sparkle(("G6", "B6", "D7"), 0.05), A.voice(line, A.GIRL), delays=[0, 0.15]))
    build.sound("sounds/mask-apply2.mp3", dab())
