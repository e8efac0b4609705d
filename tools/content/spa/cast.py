"""The spa scene's girl, with everything the tools mend on her face, and the boy of the popup.

"spaGirl.csb" runs two timelines (Part of the frame every story scene shares): the idle one
plays "Breathing", "CryingEmpty" and "BreathingEmpty"; the story one "CryingAni",
"CryingEmpty", "BreathingEmpty", "DropExpe" and "SimleExpre". The story animations never key
what the tools change (the mask's, the dark circles' and the rough hair's opacity, the
tears', the red eye's and the pimples' visibility and scale), so a mended face stays mended."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import scene as S
from .. import story as ST

FACE_MARKS = ("skineff0", "skineff1", "skineff2", "Pimple0", "Pimple1", "Pimple2",
              "darkcircle0", "darkcircle1", "mask", "ansoo0", "ansoo1")
PIMPLES = ((-42, -348), (44, -342), (14, -314))
CLAY = "#9fd9a8"


def _pimple(x, y):
    def draw(k):
        return [], (L.circle(x, y, 6, "#f27d7d", L.OUTLINE, 2)
                    + L.circle(x - 2, y - 2, 2, L.WHITE, None, opacity=0.8))
    return F.Part((x - 9, y - 9, x + 9, y + 9), draw)


def _skin_effect(x, y):
    def draw(k):
        return [], L.circle(x, y, 13, "#ff9f9f", None, opacity=0.35)
    return F.Part((x - 14, y - 14, x + 14, y + 14), draw)


def _dark_circle(side):
    x = side * F.EYE_DX

    def draw(k):
        return [], (L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            x - 17, -356, x, -338, x + 17, -356, x, -346, x - 17, -356), "#9c88b8", None,
            opacity=0.75)
            + L.path("M%s %s Q%s %s %s %s" % (x - 13, -349, x, -340, x + 13, -349), None,
                     "#7f6a9c", 2, opacity=0.7))
    return F.Part((x - 20, -360, x + 20, -336), draw)


def _rough_hair(side):
    """Frizzy curls and stray wisps standing out of one side of the hair."""
    def draw(k):
        out = ""
        for i, (x, y, r) in enumerate(((70, -468, 13), (88, -446, 14), (98, -420, 13),
                                       (100, -392, 11))):
            cx = side * x
            out += L.circle(cx + side * r * 0.6, y, r, k.hair, L.OUTLINE, 2.5)
            out += L.path("M%s %s q%s %s %s %s" % (cx + side * r * 0.6, y - r * 0.4,
                                                   side * r * 0.5, r * 0.4, 0, r * 0.8),
                          None, L.shade(k.hair, 0.25), 2)
        for x, y, dx, dy in ((40, -476, 10, -22), (96, -452, 26, -8), (104, -404, 24, 6)):
            cx = side * x
            out += L.path("M%s %s q%s %s %s %s" % (cx, y, side * dx * 0.8, dy * 0.2,
                                                   side * dx, dy), None, L.OUTLINE, 5)
            out += L.path("M%s %s q%s %s %s %s" % (cx, y, side * dx * 0.8, dy * 0.2,
                                                   side * dx, dy), None, k.hair, 2.5)
        return [], out
    x0, x1 = (28, 134) if side > 0 else (-134, -28)
    return F.Part((x0, -502, x1, -376), draw)


def _mask(k):
    cx, cy, rx, ry = F.FACE
    out = L.ellipse(cx, cy + 6, rx - 6, ry - 10, CLAY, None)
    # the eyes and the mouth stay clear
    for x in (-F.EYE_DX, F.EYE_DX):
        out += L.ellipse(x, F.EYES_Y, 19, 21, k.skin, None)
    out += L.ellipse(0, -334, 16, 10, k.skin, None)
    for x, y in ((-36, -410), (30, -404), (-20, -320), (44, -330), (0, -300)):
        out += L.circle(x, y, 3, L.WHITE, None, opacity=0.5)
    return [], out


PARTS = {
    "mask": F.Part((-62, -436, 62, -312), _mask),
    "darkcircle0": _dark_circle(-1),
    "darkcircle1": _dark_circle(1),
    "roughthair0": _rough_hair(-1),
    "roughthair1": _rough_hair(1),
    "ansoo0": ST.FACE_PARTS["tear0"],
    "ansoo1": ST.FACE_PARTS["tear1"],
}
for _j, (_x, _y) in enumerate(PIMPLES):
    PARTS["Pimple%d" % _j] = _pimple(_x, _y)
    PARTS["skineff%d" % _j] = _skin_effect(_x, _y)


def _on_face(c):
    """The face's troubles, drawn over the skin and under the eyes and the hair."""
    for name in FACE_MARKS:
        # the mask is there from the start, but clear until the brush builds it up
        c.add_part("FaceBone", name, draw=PARTS[name], visible=True,
                   opacity=0 if name == "mask" else None)
    face = S.find(c.tree, c.at("FaceBone"))
    kids = face["children"]
    marks = [n for n in kids if n["name"] in FACE_MARKS]
    rest = [n for n in kids if n["name"] not in FACE_MARKS]
    at = next(i for i, n in enumerate(rest) if n["name"] == "head") + 1
    face["children"] = rest[:at] + marks + rest[at:]
    for j in (0, 1):
        c.add_part("HairBone", "roughthair%d" % j, draw=PARTS["roughthair%d" % j])
    c.show("red")


STORY = ("lids", "happyEyes", "smile", "frown", "sadBrows")
TEARS = ("ansoo0", "ansoo1")


def _still(c, anim):
    """Both timelines still: the idle's tracks at rest, the story parts at rest."""
    anim.hold(c.at("BodyBone"), "scale", [1, 1])
    anim.hold(c.at("FaceBone"), "rotation", 0)
    anim.hold(c.at("WhiteBone"), "scale", [1, 1])
    ST.at_rest(c, anim, STORY, ST.ARMS)
    return anim


def _sobbing(c, anim, lift=4):
    """Sad brows, a trembling frown, the shoulders shaking, tears rolling down."""
    anim.toggle(c.at("frown"), [(0, True)]).toggle(c.at("sadBrows"), [(0, True)])
    anim.toggle(c.at("brows"), [(0, False)])
    anim.toggle(c.at("smile"), [(0, False)]).toggle(c.at("happyEyes"), [(0, False)])
    anim.swing(c.at("LeftHandBone1"), "rotation", -6, -6 - lift, 20)
    anim.swing(c.at("RightHandBone1"), "rotation", 6, 6 + lift, 20)
    for i, tear in enumerate(TEARS):
        x, y = ST.part_position(c, tear)
        start = i * 30
        keys = [(0, [x, y])]
        if start:
            keys.append((start, [x, y], "quadIn"))
        keys += [(start + 50, [x, y - 30]), (start + 51, [x, y]), (anim.length, [x, y])]
        anim.keys(c.at(tear), "position", sorted(keys, key=lambda k: k[0]))
        anim.keys(c.at(tear), "opacity", [(0, 255), (start + 40, 255), (start + 50, 0),
                                          (start + 51, 255), (anim.length, 255)])


def girl(build):
    c = ST.started(build, C.SPA_GIRL, "Girl")
    ST.add_face_part(c, "WhiteBone", "lids")
    ST.add_face_part(c, "WhiteBone", "happyEyes")
    for p in ("smile", "frown", "sadBrows"):
        ST.add_face_part(c, "FaceBone", p)
    _on_face(c)

    cry = c.animation("CryingAni", 120)
    ST.at_rest(c, cry, ("lids", "happyEyes", "smile"), ST.ARMS[2:])
    _sobbing(c, cry)
    ST.blink(c, cry, 70)

    # still, before the drops: she looks up with wide eyes
    empty = _still(c, c.animation("CryingEmpty", 12))
    empty.toggle(c.at("sadBrows"), [(0, True)]).toggle(c.at("brows"), [(0, False)])
    _still(c, c.animation("BreathingEmpty", 12)).toggle(c.at("brows"), [(0, True)])

    drop = c.animation("DropExpe", 72)
    ST.at_rest(c, drop, ("happyEyes", "smile", "frown"), ST.ARMS)
    drop.toggle(c.at("lids"), [(0, True), (10, False), (24, True), (34, False), (50, True),
                               (58, False)])
    drop.toggle(c.at("sadBrows"), [(0, False)]).toggle(c.at("brows"), [(0, True)])

    smile = c.animation("SimleExpre", 120)
    ST.at_rest(c, smile, ("lids", "frown", "sadBrows"), ST.ARMS[2:])
    smile.toggle(c.at("brows"), [(0, True)]).toggle(c.at("smile"), [(0, True)])
    smile.toggle(c.at("happyEyes"), [(0, True), (90, False), (100, True)])
    smile.swing(c.at("LeftHandBone1"), "rotation", 0, 8, 60)
    smile.swing(c.at("RightHandBone1"), "rotation", 0, -8, 60)
    return ST.write_character(c, "Armatures/spaGirl.csb")


def boy(build):
    """The boy of the popup: "PopUp1" he lifts a hand to comfort her and smiles, "liping"
    talks, "PopUp2" settles back."""
    c = ST.started(build, C.KIND_BOY, "Boy", face_bone="faceBone", talks=True)
    ST.add_face_part(c, "FaceBone", "smile")
    up = c.animation("PopUp1", 30)
    up.keys(c.at("RightHandBone1"), "rotation", [(0, 0, "sineOut"), (20, -60), (30, -60)])
    up.keys(c.at("RightHandBone2"), "rotation", [(0, 0, "sineOut"), (20, -50), (30, -50)])
    up.toggle(c.at("smile"), [(0, False)])
    down = c.animation("PopUp2", 30)
    down.keys(c.at("RightHandBone1"), "rotation", [(0, -60, "sineInOut"), (24, 0), (30, 0)])
    down.keys(c.at("RightHandBone2"), "rotation", [(0, -50, "sineInOut"), (24, 0), (30, 0)])
    down.toggle(c.at("smile"), [(0, False), (6, True)])
    c.shut_mouth(down, 0)
    return ST.write_character(c, "Armatures/spaBoy.csb")


def make(build):
    girl(build)
    boy(build)
