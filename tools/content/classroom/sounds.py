"""The classroom's sounds: the three lines of the intro, the girl's happy exclamations after
each step, the key in the lock, the brush, the colour pick."""

import os

from .. import audio as A

TEASER_VOICE = ("en-us+m3", 165, 42)
GIRL_VOICE = ("en-us+f5", 170, 62)

# the first boy throws a paper ball at her; she snaps back, then turns to kind Sam
LINE_TEASER = "Catch, sad face!"
BUBBLE_TEASER = ("Catch, sad face!",)
LINE_GIRL1 = "Ouch! Not funny!"
BUBBLE_GIRL1 = ("Ouch! Not funny!",)
LINE_GIRL2 = "I'll make a gift for Sam!"
BUBBLE_GIRL2 = ("I'll make a gift", "for Sam!")

HAPPY = ("Yay!", "Lovely!", "So pretty!", "All done!", "Hooray!")


def brush_stroke():
    """A soft bristly swish."""
    def render(wav, work):
        tag = os.path.basename(wav)
        a = A.noise(work, tag + "a", 0.45, "pinknoise", "band", 1800, 1400, "tremolo", 11, 40,
                      "fade", "q", 0.08, 0.45, 0.2)
        b = A.noise(work, tag + "b", 0.45, "brownnoise", "lowpass", 900,
                      "fade", "q", 0.1, 0.45, 0.25, "vol", 0.5)
        A.mix([(0, a), (0, b)], wav, -5)
    render.kind = "effect"
    return render


def make(build):
    build.sound("sounds/classroompopups3.mp3", A.voice(LINE_TEASER, TEASER_VOICE))
    build.sound("sounds/classroompopups1.mp3", A.voice(LINE_GIRL1, GIRL_VOICE))
    build.sound("sounds/classroompopups2.mp3", A.voice(LINE_GIRL2, GIRL_VOICE))
    for i, line in enumerate(HAPPY):
        build.sound("sounds/classroomExp/%d.mp3" % i, A.voice(line, GIRL_VOICE))
    # a key going in and turning: two clicks and a little metal ring
    build.sound("sounds/key-sound.mp3", A.layered(
        A.click(1.5), A.click(1.9), A.chime(("E7", "B6"), 0.06, 0.35, -6), delays=[0, 0.18, 0.2]))
    build.sound("sounds/paint-brush.mp3", brush_stroke())
    build.sound("sounds/seleapp1.mp3", A.layered(A.pop(400, 1200), A.sparkle(("C6", "E6", "G6",
                                                                             "C7"), 0.04),
                                                 delays=[0, 0.05]))
