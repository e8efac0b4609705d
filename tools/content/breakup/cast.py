"""The breakup scene's copies of the cast and its back wall.

Each character's idle ("Breathing", from the character library) moves only the body, the face
bone's tilt and the blink; the story animations here move the arms and the face parts this
module adds (a wide smile, eyelids, chewing, tears), and the first story animation puts every
one of those parts at rest, so the two timelines never fight over a node."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import scene as S
from . import layout as Y
from . import rest as R

# --- face parts (body space: SVG y down, origin between the feet) -------------------------

EYES = F.EYES_Y
DX = F.EYE_DX


def _skin_over_eyes(k):
    return "".join(L.ellipse(x, EYES, 18, 21, k.skin, None) for x in (-DX, DX))


def _lids(k):
    out = _skin_over_eyes(k)
    for x in (-DX, DX):
        out += L.path("M%s %s Q%s %s %s %s" % (x - 15, EYES - 2, x, EYES + 8, x + 15, EYES - 2),
                      None, L.OUTLINE, 4)
    return [], out


def _happy_eyes(k):
    out = _skin_over_eyes(k)
    for x in (-DX, DX):
        out += L.path("M%s %s Q%s %s %s %s" % (x - 14, EYES + 4, x, EYES - 14, x + 14, EYES + 4),
                      None, L.OUTLINE, 4.5)
    return [], out


def _smile(k):
    return [], (L.path("M-15 -340 Q0 -316 15 -340 Q0 -334 -15 -340 Z", L.ROSE_DEEP, L.OUTLINE,
                       2.8)
                + L.path("M-8 -326 Q0 -322 8 -326 Q0 -330 -8 -326 Z", L.PINK, None))


def _mouth_o(k):
    return [], (L.ellipse(0, -331, 12, 11, L.ROSE_DEEP, L.OUTLINE, 3)
                + L.ellipse(0, -326, 6, 4, L.PINK, None))


def _chew(k):
    return [], (L.ellipse(0, -333, 15, 9, k.skin, None)
                + L.path("M-11 -334 q5.5 -5 11 0 q5.5 5 11 0", None, L.OUTLINE, 3)
                + L.circle(-30, -338, 9, L.CHEEK, None, opacity=0.8)
                + L.circle(30, -338, 9, L.CHEEK, None, opacity=0.8))


def _frown(k):
    return [], (L.ellipse(0, -332, 15, 9, k.skin, None)
                + L.path("M-11 -327 Q0 -340 11 -327", None, L.OUTLINE, 3.2))


def _sad_brows(k):
    return [], (L.path("M-42 -400 Q-30 -404 -14 -414", None, k.brows, 4)
                + L.path("M14 -414 Q30 -404 42 -400", None, k.brows, 4))


def _tear(x):
    def draw(k):
        return [], (L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            x, -362, x + 8, -348, x, -342, x - 8, -348, x, -362), L.SKY, L.OUTLINE, 2.5)
            + L.circle(x - 2, -349, 2, L.WHITE, None))
    return draw


FACE_BOX = (-48, -396, 48, -346)
MOUTH_BOX = (-20, -346, 20, -316)
PARTS = {
    "lids": F.Part(FACE_BOX, _lids),
    "happyEyes": F.Part(FACE_BOX, _happy_eyes),
    "smile": F.Part(MOUTH_BOX, _smile),
    "mouthO": F.Part(MOUTH_BOX, _mouth_o),
    "chew": F.Part((-42, -348, 42, -322), _chew),
    "frown": F.Part(MOUTH_BOX, _frown),
    "sadBrows": F.Part((-46, -420, 46, -396), _sad_brows),
    "tear0": F.Part((-45, -366, -23, -338), _tear(-34)),
    "tear1": F.Part((23, -366, 45, -338), _tear(34)),
}


def _add(c, bone, name):
    """A hidden part of this module, drawn in `c`'s look."""
    c.add_part(bone, name, draw=PARTS[name], visible=False)


def _rest(c, anim, parts, arms=()):
    """Keys every story part hidden and every arm bone straight at `anim`'s frame 0."""
    for p in parts:
        anim.key(c.at(p), "visible", 0, False)
    for bone in arms:
        anim.key(c.at(bone), "rotation", 0, 0)
    return anim


def _blink(c, anim, at):
    anim.toggle(c.at("lids"), [(at, True), (at + 6, False)])


def _flaps(c, anim, start, end):
    """The mouth opens and shuts every 6 frames from `start`, shut from `end` on."""
    for f in range(start, end, 6):
        is_open = ((f - start) // 6) % 2 == 0
        anim.key(c.at("mouth"), "visible", f, not is_open)
        anim.key(c.at("mouthOpen"), "visible", f, is_open)
    c.shut_mouth(anim, end)


# --- the heroine --------------------------------------------------------------------------

GIRL_STORY = ("lids", "happyEyes", "smile", "mouthO", "chew")
ARMS = ("LeftHandBone1", "RightHandBone1", "LeftHandBone2", "RightHandBone2")


def girl(build):
    c = _started(build, C.GIRL, "Girl")
    _add(c, "WhiteBone", "lids")
    _add(c, "WhiteBone", "happyEyes")
    for p in ("smile", "mouthO", "chew"):
        _add(c, "FaceBone", p)

    main = _rest(c, c.animation("MainAni", 240), GIRL_STORY, ARMS)
    main.toggle(c.at("smile"), [(40, True), (170, False), (240, False)])
    _blink(c, main, 96)
    _blink(c, main, 210)
    main.swing(c.at("LeftHandBone1"), "rotation", 0, 4, 120)
    main.swing(c.at("RightHandBone1"), "rotation", 0, -4, 120)
    main.keys(c.at("brows"), "position", [(0, _pos(c, "brows")), (40, _pos(c, "brows", 3)),
                                          (170, _pos(c, "brows", 3)), (200, _pos(c, "brows")),
                                          (240, _pos(c, "brows"))])

    empty = _rest(c, c.animation("MainEmpty", 12), GIRL_STORY, ARMS)
    empty.hold(c.at("brows"), "position", _pos(c, "brows"))

    mouth = c.animation("OpenMouth", 18)
    mouth.toggle(c.at("smile"), [(0, False)]).toggle(c.at("chew"), [(0, False)])
    mouth.toggle(c.at("mouthO"), [(0, True)])
    mouth.keys(c.at("mouthO"), "scale", [(0, [0.3, 0.3], "backOut"), (14, [1, 1]), (18, [1, 1])])
    mouth.keys(c.at("brows"), "position", [(0, _pos(c, "brows")), (12, _pos(c, "brows", 5))])

    eat = c.animation("EatingExpe", 90)
    eat.toggle(c.at("mouthO"), [(0, False)])
    chew = [(f, (f // 10) % 2 == 0) for f in range(0, 70, 10)] + [(70, False)]
    eat.toggle(c.at("chew"), chew)
    eat.toggle(c.at("smile"), [(f, not v) for f, v in chew[:-1]] + [(70, True), (90, True)])
    eat.toggle(c.at("happyEyes"), [(0, True), (80, False)])
    eat.keys(c.at("brows"), "position", [(0, _pos(c, "brows", 5)), (20, _pos(c, "brows", 2)),
                                         (90, _pos(c, "brows", 2))])
    eat.keys(c.at("LeftHandBone1"), "rotation", [(0, 0, "sineInOut"), (20, 18, "sineInOut"),
                                                 (70, 18, "sineInOut"), (90, 0)])
    eat.keys(c.at("LeftHandBone2"), "rotation", [(0, 0, "sineInOut"), (20, 70, "sineInOut"),
                                                 (70, 70, "sineInOut"), (90, 0)])
    return _write(c, "Armatures/BreakUpGirl.csb")


def _started(build, look, name, **kw):
    """A character with its rest pose reserved right after the library's animations."""
    c = C.Character(build, look, name, **kw)
    c.rest = c.animation("Rest", 1)
    return c


def _write(c, rel):
    _drop_liping(c)
    R.fill(c.rest, c.timeline, c.tree, c.build, R.tracks_of(c.timeline, "Breathing"))
    problems = R.mismatches(c.timeline, c.tree, c.build)
    if problems:
        raise ValueError("%s: first keys differ from the tree:\n  %s" % (rel,
                                                                         "\n  ".join(problems)))
    return c.write(rel)


def _drop_liping(c):
    """This scene never plays the library's "liping", whose first key is an open mouth: left
    in, a timeline paused at frame 0 could load the character mouth open."""
    tl = c.timeline
    a = next(a for a in tl.animations if a.name == "liping")
    tl.animations.remove(a)
    for key in list(tl.tracks):
        frames = {f: v for f, v in tl.tracks[key].items() if not a.start <= f <= a.end}
        if frames:
            tl.tracks[key] = frames
        else:
            del tl.tracks[key]


def _pos(c, part, up=0):
    n = S.find(c.tree, c.at(part))
    x, y = n.get("position", [0, 0])
    return [x, y + up]


# --- the boyfriend and the guest ----------------------------------------------------------

def boy(build):
    c = _started(build, C.BOY, "Boy", face_bone="faceBone")
    _add(c, "WhiteBone", "lids")
    _add(c, "FaceBone", "smile")
    story = ("lids", "smile")

    main = _rest(c, c.animation("MainAni", 240), story, ARMS)
    main.toggle(c.at("smile"), [(60, True), (180, False), (240, False)])
    _blink(c, main, 40)
    _blink(c, main, 150)
    main.swing(c.at("RightHandBone1"), "rotation", 0, -5, 120)
    main.swing(c.at("LeftHandBone1"), "rotation", 0, 5, 120)

    _rest(c, c.animation("MainEmpty", 12), story, ARMS)

    talk = _rest(c, c.animation("TalkingWithguest", 96), story, ARMS)
    _flaps(c, talk, 0, 42)
    talk.toggle(c.at("smile"), [(48, True), (92, False)])
    talk.keys(c.at("RightHandBone1"), "rotation", [(0, 0, "sineInOut"), (14, -26, "sineInOut"),
                                                   (34, -22, "sineInOut"), (48, 0), (96, 0)])
    talk.keys(c.at("RightHandBone2"), "rotation", [(0, 0, "sineInOut"), (14, -70, "sineInOut"),
                                                   (24, -55, "sineInOut"), (34, -70, "sineInOut"),
                                                   (48, 0), (96, 0)])
    _blink(c, talk, 70)
    return _write(c, "Armatures/BreakUpBoy.csb")


def guest(build):
    c = _started(build, C.GUEST, "guestGirl")
    _add(c, "WhiteBone", "lids")
    _add(c, "WhiteBone", "happyEyes")
    _add(c, "FaceBone", "smile")
    story = ("lids", "happyEyes", "smile")

    talk = _rest(c, c.animation("TalkingWithguest", 96), story, ARMS)
    talk.toggle(c.at("smile"), [(4, True), (48, False)])
    talk.toggle(c.at("happyEyes"), [(10, True), (36, False)])
    _flaps(c, talk, 48, 90)
    talk.keys(c.at("LeftHandBone1"), "rotation", [(0, 0), (48, 0, "sineInOut"),
                                                  (62, 24, "sineInOut"), (80, 20, "sineInOut"),
                                                  (96, 0)])
    talk.keys(c.at("LeftHandBone2"), "rotation", [(0, 0), (48, 0, "sineInOut"),
                                                  (62, 70, "sineInOut"), (72, 56, "sineInOut"),
                                                  (82, 70, "sineInOut"), (96, 0)])
    return _write(c, "Armatures/BreakUpguestGirl.csb")


# --- the second girl, who walks in on them ------------------------------------------------

def second_girl(build):
    c = _started(build, C.SECOND_GIRL, "Girl1")
    _add(c, "FaceBone", "frown")
    _add(c, "FaceBone", "sadBrows")
    _add(c, "FaceBone", "tear0")
    _add(c, "FaceBone", "tear1")

    sad = c.animation("SadExp", 150)
    sad.toggle(c.at("frown"), [(0, True)]).toggle(c.at("sadBrows"), [(0, True)])
    sad.toggle(c.at("brows"), [(0, False)])
    for i, delay in ((0, 24), (1, 44)):
        tear = c.at("tear%d" % i)
        x, y = _pos(c, "tear%d" % i)
        sad.toggle(tear, [(0, False), (delay, True)])
        sad.keys(tear, "position", [(0, [x, y]), (delay, [x, y], "quadIn"),
                                    (delay + 70, [x, y - 26]), (150, [x, y - 26])])
        sad.keys(tear, "scale", [(0, [0.4, 0.4]), (delay, [0.4, 0.4], "backOut"),
                                 (delay + 16, [1, 1]), (150, [1, 1])])
    sad.keys(c.at("LeftHandBone1"), "rotation", [(0, 0, "sineInOut"), (40, -10), (150, -10)])
    sad.keys(c.at("RightHandBone1"), "rotation", [(0, 0, "sineInOut"), (40, 10), (150, 10)])
    return _write(c, "Armatures/BreakUpGirl1.csb")


# --- the back wall ------------------------------------------------------------------------

def back(build, pictures):
    """"BreakUpBack.csb": the wall, the washroom door (closed; open is hidden) and its sign.
    Its timeline only holds the wall at rest: the game leaves it at frame 0."""
    x, bottom, w, h = Y.DOOR
    door_y = bottom - 4 + (h + 12) / 2.0 - 2
    tree = S.root("BreakUpBack", [
        S.sprite("wall", pictures["wall"], (480, Y.FLOOR_Y - 20 + (640 - Y.FLOOR_Y + 20) / 2.0)),
        S.sprite("door", pictures["door"], (x, door_y)),
        S.sprite("doorOpen", pictures["doorOpen"], (x, door_y), visible=False),
        S.sprite("sign", pictures["sign"], (x, bottom + h + 30)),
    ])
    tl = S.Timeline(60)
    rest = tl.animation("Rest", 1)
    rest.hold("door", "visible", True).hold("doorOpen", "visible", False)
    return build.scene("scenes/BreakUpBack.csb", S.document(tree, tl))


def make(build, pictures):
    back(build, pictures)
    girl(build)
    boy(build)
    guest(build)
    second_girl(build)
