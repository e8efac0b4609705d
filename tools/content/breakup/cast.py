"""The breakup scene's copies of the cast and its back wall.

Each character's idle ("Breathing", from the character library) moves only the body, the face
bone's tilt and the blink; the story animations here move the arms and the face parts this
module adds (a wide smile, eyelids, chewing, tears), and the first story animation puts every
one of those parts at rest, so the two timelines never fight over a node."""

from .. import characters as C
from .. import scene as S
from .. import story as ST
from . import layout as Y

# The old names of what moved to `story`, for the scenes still using them.
PARTS = ST.FACE_PARTS
ARMS = ST.ARMS
_started = ST.started
_rest = ST.at_rest
_blink = ST.blink
_flaps = ST.lips
_pos = ST.part_position


def _add(c, bone, name):
    ST.add_face_part(c, bone, name)


def _drop_liping(c):
    ST.drop_animation(c, "liping")


def _write(c, rel):
    return ST.write_character(c, rel)


# --- the heroine --------------------------------------------------------------------------

GIRL_STORY = ("lids", "happyEyes", "smile", "mouthO", "chew")


def girl(build):
    c = ST.started(build, C.GIRL, "Girl")
    ST.add_face_part(c, "WhiteBone", "lids")
    ST.add_face_part(c, "WhiteBone", "happyEyes")
    for p in ("smile", "mouthO", "chew"):
        ST.add_face_part(c, "FaceBone", p)

    main = ST.at_rest(c, c.animation("MainAni", 240), GIRL_STORY, ST.ARMS)
    main.toggle(c.at("smile"), [(40, True), (170, False), (240, False)])
    ST.blink(c, main, 96)
    ST.blink(c, main, 210)
    main.swing(c.at("LeftHandBone1"), "rotation", 0, 4, 120)
    main.swing(c.at("RightHandBone1"), "rotation", 0, -4, 120)
    main.keys(c.at("brows"), "position", [(0, _pos(c, "brows")), (40, _pos(c, "brows", 3)),
                                          (170, _pos(c, "brows", 3)), (200, _pos(c, "brows")),
                                          (240, _pos(c, "brows"))])

    empty = ST.at_rest(c, c.animation("MainEmpty", 12), GIRL_STORY, ST.ARMS)
    empty.hold(c.at("brows"), "position", _pos(c, "brows"))

    mouth = c.animation("OpenMouth", 18)
    mouth.toggle(c.at("smile"), [(0, False)]).toggle(c.at("chew"), [(0, False)])
    mouth.toggle(c.at("mouthO"), [(0, True)])
    mouth.keys(c.at("mouthO"), "scale", [(0, [0.3, 0.3], "backOut"), (14, [1, 1]), (18, [1, 1])])
    mouth.keys(c.at("brows"), "position", [(0, _pos(c, "brows")), (12, _pos(c, "brows", 5))])
    # her left hand comes up to take the tub
    mouth.keys(c.at("LeftHandBone1"), "rotation", [(0, 0, "sineInOut"), (18, 18)])
    mouth.keys(c.at("LeftHandBone2"), "rotation", [(0, 0, "sineInOut"), (18, 70)])

    eat = c.animation("EatingExpe", 90)
    eat.toggle(c.at("mouthO"), [(0, False)])
    chew = [(f, (f // 10) % 2 == 0) for f in range(0, 70, 10)] + [(70, False)]
    eat.toggle(c.at("chew"), chew)
    eat.toggle(c.at("smile"), [(f, not v) for f, v in chew[:-1]] + [(70, True), (90, True)])
    eat.toggle(c.at("happyEyes"), [(0, True), (80, False)])
    eat.keys(c.at("brows"), "position", [(0, _pos(c, "brows", 5)), (20, _pos(c, "brows", 2)),
                                         (90, _pos(c, "brows", 2))])
    # she holds the tub until it goes, then lowers her hand
    eat.keys(c.at("LeftHandBone1"), "rotation", [(0, 18), (80, 18, "sineInOut"), (90, 0)])
    eat.keys(c.at("LeftHandBone2"), "rotation", [(0, 70), (80, 70, "sineInOut"), (90, 0)])
    return ST.write_character(c, "Armatures/BreakUpGirl.csb")


# --- the boyfriend and the guest ----------------------------------------------------------

def boy(build):
    c = ST.started(build, C.BOY, "Boy", face_bone="faceBone")
    ST.add_face_part(c, "WhiteBone", "lids")
    ST.add_face_part(c, "FaceBone", "smile")
    story = ("lids", "smile")

    main = ST.at_rest(c, c.animation("MainAni", 240), story, ST.ARMS)
    main.toggle(c.at("smile"), [(60, True), (180, False), (240, False)])
    ST.blink(c, main, 40)
    ST.blink(c, main, 150)
    main.swing(c.at("RightHandBone1"), "rotation", 0, -5, 120)
    main.swing(c.at("LeftHandBone1"), "rotation", 0, 5, 120)

    ST.at_rest(c, c.animation("MainEmpty", 12), story, ST.ARMS)

    talk = ST.at_rest(c, c.animation("TalkingWithguest", 96), story, ST.ARMS)
    ST.lips(c, talk, 0, 42)
    talk.toggle(c.at("smile"), [(48, True), (92, False)])
    talk.keys(c.at("RightHandBone1"), "rotation", [(0, 0, "sineInOut"), (14, -26, "sineInOut"),
                                                   (34, -22, "sineInOut"), (48, 0), (96, 0)])
    talk.keys(c.at("RightHandBone2"), "rotation", [(0, 0, "sineInOut"), (14, -70, "sineInOut"),
                                                   (24, -55, "sineInOut"), (34, -70, "sineInOut"),
                                                   (48, 0), (96, 0)])
    ST.blink(c, talk, 70)
    return ST.write_character(c, "Armatures/BreakUpBoy.csb")


def guest(build):
    c = ST.started(build, C.GUEST, "guestGirl")
    ST.add_face_part(c, "WhiteBone", "lids")
    ST.add_face_part(c, "WhiteBone", "happyEyes")
    ST.add_face_part(c, "FaceBone", "smile")
    story = ("lids", "happyEyes", "smile")

    talk = ST.at_rest(c, c.animation("TalkingWithguest", 96), story, ST.ARMS)
    talk.toggle(c.at("smile"), [(4, True), (48, False)])
    talk.toggle(c.at("happyEyes"), [(10, True), (36, False)])
    ST.lips(c, talk, 48, 90)
    talk.keys(c.at("LeftHandBone1"), "rotation", [(0, 0), (48, 0, "sineInOut"),
                                                  (62, 24, "sineInOut"), (80, 20, "sineInOut"),
                                                  (96, 0)])
    talk.keys(c.at("LeftHandBone2"), "rotation", [(0, 0), (48, 0, "sineInOut"),
                                                  (62, 70, "sineInOut"), (72, 56, "sineInOut"),
                                                  (82, 70, "sineInOut"), (96, 0)])
    return ST.write_character(c, "Armatures/BreakUpguestGirl.csb")


# --- the girl again, back from the washroom: she walks in on them ------------------------
# The same girl in her new glasses, so that the player knows her before she comes back.

def second_girl(build):
    c = ST.started(build, C.GIRL, "Girl1")
    c.show("Glasses")
    ST.add_face_part(c, "FaceBone", "frown")
    ST.add_face_part(c, "FaceBone", "sadBrows")
    ST.add_face_part(c, "FaceBone", "tear0")
    ST.add_face_part(c, "FaceBone", "tear1")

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
    return ST.write_character(c, "Armatures/BreakUpGirl1.csb")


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
