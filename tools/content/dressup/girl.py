""""DressUpGirl.csb": the heroine in her own clothes, with the bag and the cap hidden until she
is given one, and a little happy dance for each category ("dance0" ... "dance4").

The dances move only the hips and the limbs, never what "Breathing" moves (the body's scale,
the face's tilt, the blink), because both timelines run on her at once. Each ends at rest."""

from .. import characters as C
from .. import figure as F

HIPS = (0, -F.JOINTS["MainBone"][1])     # MainBone's place in the root's space


def _hop(anim, girl, frames, height=16):
    """Little hops of the whole figure at the given start frames (12 frames each)."""
    bone = girl.at("MainBone")
    anim.key(bone, "position", 0, list(HIPS))
    for f in frames:
        anim.keys(bone, "position", [(f, list(HIPS), "quadOut"),
                                     (f + 6, [HIPS[0], HIPS[1] + height], "quadIn"),
                                     (f + 12, list(HIPS))])
    anim.key(bone, "position", anim.length, list(HIPS))


def _pose(anim, girl, bone, frames):
    """Rotation keys of one bone: (frame, degrees) pairs, eased, starting and ending at 0."""
    path = girl.at(bone)
    keys = [(0, 0, "sineInOut")] + [(f, v, "sineInOut") for f, v in frames] + [(anim.length, 0)]
    anim.keys(path, "rotation", keys)


def dances(girl):
    # the dress: a twirl with the arms out and the hips swaying
    a = girl.animation("dance0", 120)
    _pose(a, girl, "MainBone", [(20, -5), (50, 5), (80, -5), (105, 0)])
    _pose(a, girl, "LeftHandBone1", [(16, 70), (96, 70)])
    _pose(a, girl, "RightHandBone1", [(16, -70), (96, -70)])
    _pose(a, girl, "LeftHandBone2", [(16, 30), (56, -10), (96, 30)])
    _pose(a, girl, "RightHandBone2", [(16, -30), (56, 10), (96, -30)])
    _hop(a, girl, (30, 66))
    # the bag: she swings it and hops
    a = girl.animation("dance1", 96)
    _pose(a, girl, "RightHandBone1", [(14, -40), (32, 12), (50, -40), (68, 12), (84, 0)])
    _pose(a, girl, "LeftHandBone1", [(20, 25), (76, 25)])
    _hop(a, girl, (20, 56))
    # the hat: a hand up to its brim, a nod of the hips
    a = girl.animation("dance2", 96)
    _pose(a, girl, "LeftHandBone1", [(16, 150), (76, 150)])
    _pose(a, girl, "LeftHandBone2", [(16, 40), (46, 25), (76, 40)])
    _pose(a, girl, "MainBone", [(24, 4), (48, -4), (72, 4)])
    _hop(a, girl, (36,), 10)
    # the socks: kicks, one leg then the other
    a = girl.animation("dance3", 108)
    _pose(a, girl, "LeftlegBone1", [(12, 28), (26, 0), (52, 0)])
    _pose(a, girl, "RightlegBone1", [(40, 0), (54, -28), (68, 0)])
    _pose(a, girl, "LeftlegBone2", [(12, -12), (26, 0)])
    _pose(a, girl, "RightlegBone2", [(54, 12), (68, 0)])
    _pose(a, girl, "LeftHandBone1", [(12, 40), (54, 15), (90, 40)])
    _pose(a, girl, "RightHandBone1", [(12, -15), (54, -40), (90, -15)])
    _hop(a, girl, (80,))
    # the shoes: heel taps and a bounce
    a = girl.animation("dance4", 96)
    for n, bone in enumerate(("LeftlegBone2", "RightlegBone2")):
        sign = -1 if n == 0 else 1
        taps = []
        for k in range(3):
            f = 10 + n * 12 + k * 26
            taps += [(f, 18 * sign), (f + 10, 0)]
        _pose(a, girl, bone, taps)
    _pose(a, girl, "LeftHandBone1", [(10, 20), (36, -10), (62, 20), (84, 0)])
    _pose(a, girl, "RightHandBone1", [(10, 10), (36, -20), (62, 10), (84, 0)])
    _hop(a, girl, (8, 34, 60), 8)


def make(build):
    girl = C.Character(build, C.GIRL, "Girl")
    dances(girl)
    return girl.write("Armatures/DressUpGirl.csb")
