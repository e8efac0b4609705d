"""The classroom's copies of the cast, and "classroomBack.csb", the back layer that holds them.

The girl has been dumped; at school the first boy ("Boy") throws a paper ball at her and
mocks her, she snaps back, and turns to kind Sam ("Boy1"), for whom she makes a gift. Each
character's idle ("Breathing") moves only the body, the face bone's tilt and the blink; the
story animations here move the arms and the face parts added below, and each file's rest pose
keeps its first frame as the tree is written."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import scene as S
from .. import story as ST
from ..screen import embed, pop_in, pop_out, sprite
from . import layout as Y
from . import pictures as P
from . import sounds as V

EYES = F.EYES_Y


def _blush(k):
    return [], "".join(L.ellipse(x, EYES + 30, 13, 7, L.CHEEK, None, opacity=0.85)
                       for x in (-36, 36))


PARTS = dict(ST.FACE_PARTS, blush=F.Part((-52, EYES + 20, 52, EYES + 40), _blush))
SMILE_FACE = ("smile", "happyEyes", "blush")


def _add(c, bone, name):
    c.add_part(bone, name, draw=PARTS[name], visible=False)


def _started(build, look, name, **kw):
    """A character whose "liping" starts with the mouth shut (the library's starts open, and
    a timeline paused at frame 0 would show that), with its rest pose reserved."""
    c = ST.started(build, look, name, **kw)
    ST.drop_animation(c, "liping")
    talk = c.animation("liping", 48)
    c.shut_mouth(talk, 0)
    ST.lips(c, talk, 6, 48)
    return c


def _write(c, rel):
    return ST.write_character(c, rel, keep_liping=True)


def _pos(c, part, dx=0, dy=0):
    x, y = ST.part_position(c, part)
    return [x + dx, y + dy]


def _face(c, anim, frame, shown=(), glance=0):
    """Keys every face part of this module at `frame`: those in `shown` visible, the others
    hidden, the eyes looking `glance` points sideways."""
    for p in c.face_parts:
        anim.key(c.at(p), "visible", frame, p in shown)
    anim.key(c.at("brows"), "visible", frame, "sadBrows" not in shown)
    anim.key(c.at("eyes"), "position", frame, _pos(c, "eyes", glance))


def _arms(c, anim, frame, **angles):
    for bone in ST.ARMS:
        anim.key(c.at(bone), "rotation", frame, angles.get(bone, 0), "sineInOut")


def _expressions(c, toward, wave_bone, wave):
    """"ExpressionAni": a shy glance at the other with a smile and a blush; "ExpressionAni1":
    eyes shut with joy and a little wave or a scratch of the head. Both loop (2.5 s)."""
    shy = c.animation("ExpressionAni", 150)
    _face(c, shy, 0, ("smile",), 0)
    _arms(c, shy, 0)
    shy.keys(c.at("eyes"), "position", [(0, _pos(c, "eyes"), "sineInOut"),
                                        (24, _pos(c, "eyes", toward * 6)),
                                        (110, _pos(c, "eyes", toward * 6), "sineInOut"),
                                        (140, _pos(c, "eyes")), (150, _pos(c, "eyes"))])
    shy.toggle(c.at("blush"), [(0, False), (30, True), (120, False)])
    shy.keys(c.at("blush"), "opacity", [(0, 0), (30, 0, "sineOut"), (60, 255), (100, 255,
                                                                                 "sineIn"),
                                         (120, 0), (150, 0)])
    _arms(c, shy, 150)

    joy = c.animation("ExpressionAni1", 150)
    _face(c, joy, 0, SMILE_FACE, 0)
    joy.key(c.at("blush"), "opacity", 0, 255)
    _arms(c, joy, 0)
    joy.keys(c.at(wave_bone[0]), "rotation", [(0, 0, "sineInOut"), (30, wave[0], "sineInOut"),
                                              (120, wave[0], "sineInOut"), (150, 0)])
    joy.keys(c.at(wave_bone[1]), "rotation", [(0, 0, "sineInOut"), (30, wave[1], "sineInOut"),
                                              (50, wave[1] + wave[2], "sineInOut"),
                                              (70, wave[1], "sineInOut"),
                                              (90, wave[1] + wave[2], "sineInOut"),
                                              (120, wave[1], "sineInOut"), (150, 0)])
    joy.toggle(c.at("happyEyes"), [(136, False), (150, True)])
    return shy, joy


# --- the girl -------------------------------------------------------------------------------

def girl(build):
    c = _started(build, C.SCHOOL_GIRL, "Girl")
    c.face_parts = ("smile", "happyEyes", "blush", "mouthO", "frown", "sadBrows")
    for p in ("happyEyes",):
        _add(c, "WhiteBone", p)
    for p in ("blush", "smile", "mouthO", "frown", "sadBrows"):
        _add(c, "FaceBone", p)

    # the ball whizzes past her head at about frame 64 and drops at her feet
    hit = c.animation("verseThrownAni", 120)
    _face(c, hit, 0)
    _arms(c, hit, 0)
    hit.toggle(c.at("mouthO"), [(60, True), (96, False)])
    hit.toggle(c.at("frown"), [(96, True)])
    hit.toggle(c.at("sadBrows"), [(64, True)]).toggle(c.at("brows"), [(64, False)])
    main = c.at("MainBone")
    hit.keys(main, "position", [(0, _pos(c, "MainBone")), (60, _pos(c, "MainBone"), "quadOut"),
                                (68, _pos(c, "MainBone", 0, 14), "bounceOut"),
                                (90, _pos(c, "MainBone")), (120, _pos(c, "MainBone"))])
    hit.keys(main, "rotation", [(0, 0), (60, 0, "sineOut"), (70, 5, "sineInOut"), (110, 0),
                                (120, 0)])
    _arms(c, hit, 60)
    hit.keys(c.at("LeftHandBone1"), "rotation", [(62, 0, "backOut"), (72, 40, "sineInOut"),
                                                 (110, 8), (120, 8)])
    hit.keys(c.at("LeftHandBone2"), "rotation", [(62, 0, "backOut"), (72, 60, "sineInOut"),
                                                 (110, 10), (120, 10)])

    # talking to the room: her right hand open towards the boys
    pop = c.animation("Popup", 24)
    # still hurt as she snaps back: the sad brows stay while the talking mouth takes over
    pop.toggle(c.at("frown"), [(0, False)]).toggle(c.at("mouthO"), [(0, False)])
    pop.toggle(c.at("sadBrows"), [(0, True)]).toggle(c.at("brows"), [(0, False)])
    pop.keys(c.at("LeftHandBone1"), "rotation", [(0, 8, "sineInOut"), (20, 0), (24, 0)])
    pop.keys(c.at("LeftHandBone2"), "rotation", [(0, 10, "sineInOut"), (20, 0), (24, 0)])
    pop.keys(c.at("RightHandBone1"), "rotation", [(0, 0, "backOut"), (20, -42), (24, -42)])
    pop.keys(c.at("RightHandBone2"), "rotation", [(0, 0, "backOut"), (20, -48), (24, -48)])
    c.shut_mouth(pop, 0)

    out = c.animation("Popupout", 24)
    c.shut_mouth(out, 0)
    _face(c, out, 0)
    out.keys(c.at("RightHandBone1"), "rotation", [(0, -42, "sineInOut"), (20, 0), (24, 0)])
    out.keys(c.at("RightHandBone2"), "rotation", [(0, -48, "sineInOut"), (20, 0), (24, 0)])
    out.hold(c.at("LeftHandBone1"), "rotation", 0).hold(c.at("LeftHandBone2"), "rotation", 0)

    _expressions(c, +1, ("LeftHandBone1", "LeftHandBone2"), (36, 60, 30))
    return _write(c, "Armatures/classroomgirl.csb")


# --- the boys -------------------------------------------------------------------------------

BALL_SCALE = 1 / Y.TEASER_SCALE


def _in_teaser(room_point):
    """A room point in the first boy's own space (he stands at TEASER_AT, scaled)."""
    return [(room_point[0] - Y.TEASER_AT[0]) / Y.TEASER_SCALE,
            (room_point[1] - Y.TEASER_AT[1]) / Y.TEASER_SCALE]


def teaser(build):
    c = _started(build, C.BULLY, "Boy", face_bone="faceBone")
    c.show("Cap")
    c.face_parts = ("smile",)
    _add(c, "FaceBone", "smile")
    S.add(c.tree, "", S.sprite("ball", "classRoom/ball.png", (-135, 234), scale=BALL_SCALE,
                               visible=False))
    # the ball: wound up over his shoulder, thrown past her head, dropped at her feet, where
    # the back layer's "bukka" takes its place
    throw = c.animation("verseThrownAni", 96)
    throw.toggle(c.at("smile"), [(0, True), (96, True)])
    throw.keys(c.at("LeftHandBone1"), "rotation", [(0, 0, "sineInOut"), (28, 150, "quadIn"),
                                                   (38, 60, "sineInOut"), (70, 0), (96, 0)])
    throw.keys(c.at("LeftHandBone2"), "rotation", [(0, 0, "sineInOut"), (28, 40, "quadIn"),
                                                   (38, 0), (96, 0)])
    head = _in_teaser((Y.GIRL_AT[0] + 24, Y.head_top(Y.GIRL_AT, Y.GIRL_SCALE)[1] - 40))
    apex = [(head[0] - 135) / 2.0, head[1] + 160]
    floor = _in_teaser(Y.BALL_ON_FLOOR)
    throw.toggle("ball", [(0, False), (36, True), (90, False)])
    throw.keys("ball", "position", [(0, [-135, 234]), (36, [-135, 234], "sineOut"),
                                    (52, apex, "sineIn"), (66, head, "quadIn"),
                                    (84, floor, "bounceOut"), (90, floor), (96, floor)])
    throw.keys("ball", "rotation", [(0, 0), (36, 0), (90, -900), (96, -900)])
    return _write(c, "Armatures/classroomboy1.csb")


def sam(build):
    c = _started(build, C.SECOND_BOY, "Boy1", face_bone="faceBone")
    c.face_parts = ("smile", "happyEyes", "blush")
    _add(c, "WhiteBone", "happyEyes")
    _add(c, "FaceBone", "blush")
    _add(c, "FaceBone", "smile")
    _expressions(c, -1, ("RightHandBone1", "RightHandBone2"), (-150, -50, -20))
    return _write(c, "Armatures/classroomboy2.csb")


# --- the back layer -------------------------------------------------------------------------

FACE = "MainBone/BodyBone/faceBone"


def _bubbles(s):
    out = []
    girl_tip = (Y.GIRL_AT[0] + 40, Y.head_top(Y.GIRL_AT, Y.GIRL_SCALE)[1] + 4)
    boy_tip = (Y.TEASER_AT[0] - 40, Y.head_top(Y.TEASER_AT, Y.TEASER_SCALE)[1] + 4)
    for name, lines, tail, tip in (("popUp0", V.BUBBLE_TEASER, "right", boy_tip),
                                   ("popUp1", V.BUBBLE_GIRL1, "left", girl_tip),
                                   ("popUp4", V.BUBBLE_GIRL2, "left", girl_tip)):
        out.append(ST.speech(s, name, lines, tip, width=330, height=110, tail=tail))
    return out


def back(build):
    s = ST.screen(build, "classroomBack.csb", "classRoom", "classroomBack")
    wall_h = 640 - Y.FLOOR_Y + 20
    s.add(sprite("wall", s.picture("wall", P.wall()), (480, Y.FLOOR_Y - 20 + wall_h / 2.0)),
          sprite("clock", s.picture("clock", P.clock()), (480, 590)),
          sprite("clockHand", s.picture("clockHand", P.clock_hand()), (480, 590)),
          sprite("floor", s.picture("floor", P.floor()), (480, (Y.FLOOR_Y + 4) / 2.0)),
          sprite("desk0", s.picture("desk", P.desk()), (170, Y.FLOOR_Y + 36)),
          sprite("desk1", s.picture("desk", P.desk()), (880, Y.FLOOR_Y + 36)),
          embed("Boy1", "classroomboy2.csb", Y.SAM_AT, scale=Y.SAM_SCALE),
          embed("Girl", "classroomgirl.csb", Y.GIRL_AT, scale=Y.GIRL_SCALE),
          # last, so that the ball he throws flies in front of the others
          embed("Boy", "classroomboy1.csb", Y.TEASER_AT, scale=Y.TEASER_SCALE),
          sprite("bukka", "classRoom/ball.png", Y.BALL_ON_FLOOR, rotation=-180, visible=False,
                 z=2),
          *_bubbles(s))

    # the clock's long hand ticks once a second round the minute
    tick = s.animation("BackAni", 3600)
    for sec in range(60):
        tick.key("clockHand", "rotation", sec * 60, sec * 6, "backOut")
        tick.key("clockHand", "rotation", sec * 60 + 8, sec * 6 + 6)
    tick.key("clockHand", "rotation", 3600, 360)

    come = s.animation("PopupCome0", 90)
    pop_in(come, "popUp0", 1.0, 0, 20)
    ST.lips(_Speaker("Boy/" + FACE), come, 30, 90)
    out = s.animation("Popupout0", 20)
    pop_out(out, "popUp0", 1.0, 0, 16)
    _Speaker("Boy/" + FACE).shut(out, 0)
    for i in (1, 4):
        pop_in(s.animation("PopupCome%d" % i, 24), "popUp%d" % i, 1.0, 0, 20)
        pop_out(s.animation("Popupout%d" % i, 20), "popUp%d" % i, 1.0, 0, 16)

    walk = s.animation("BoyOutFrom", 150)
    ST.walk(walk, "Boy", Y.TEASER_AT, Y.TEASER_GONE, 150)
    return ST.finish(s)


class _Speaker:
    """Mouth paths of a character embedded in the back layer, shaped like a Character for
    the flap helper."""

    def __init__(self, face):
        self.face = face

    def at(self, part):
        return self.face + "/" + part

    def shut_mouth(self, anim, frame=0):
        return self.shut(anim, frame)

    def shut(self, anim, frame):
        anim.key(self.at("mouth"), "visible", frame, True)
        anim.key(self.at("mouthOpen"), "visible", frame, False)
        return anim


def make(build):
    build.picture("scenes/classRoom/ball.png", P.paper_ball())
    girl(build)
    teaser(build)
    sam(build)
    back(build)
