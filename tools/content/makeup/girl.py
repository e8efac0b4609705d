""""MakeUpGirl.csb": the heroine in close-up, with the face sprites the make-up lands on, a
second hair bone for the new styles, and her four reactions. Her face bone is "faceBone".

The idle ("Breathing") also blinks the lenses and both lash sprites with her eyes; the
reactions ("MakeUpAni0" to "MakeUpAni3") move only her arms, brows and the parts added here,
so the two timelines never fight, and no animation touches what the game sets (the make-up
pictures, their opacity, "Hair" and "Hair_0")."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import scene as S
from .. import story as ST
from . import face as M
from . import hair as H

LOOK = C.GIRL.variant("makeupGirl", cheeks=0.2)
EY, DX = F.EYES_Y, F.EYE_DX


def centre(box):
    return ((box[0] + box[2]) / 2.0, (box[1] + box[3]) / 2.0)


# --- reaction parts -----------------------------------------------------------------------

def _wink(k):
    return [], (L.ellipse(DX, EY, 19, 23, k.skin, None)
                + L.path("M%s %s Q%s %s %s %s" % (DX - 15, EY + 2, DX, EY - 12, DX + 15, EY + 2),
                         None, L.OUTLINE, 4.5)
                + L.path("M%s %s l7 -5" % (DX + 14, EY), None, L.OUTLINE, 3))


def _heart(x, y, size, fill):
    box = (x - size * 0.62, y - size * 0.62, x + size * 0.62, y + size * 0.62)
    return F.Part(box, lambda k: ([], L.heart(x, y, size, fill, L.OUTLINE, 2.5)))


def _twinkle(x, y, r):
    return F.Part((x - r - 2, y - r - 2, x + r + 2, y + r + 2),
                  lambda k: ([], L.sparkle(x, y, r, L.BUTTER, L.OUTLINE, 2)))


HEARTS = {"heart0": _heart(-104, -424, 30, L.ROSE), "heart1": _heart(108, -400, 24, L.PINK),
          "kiss": _heart(0, -334, 18, L.ROSE_DEEP)}
TWINKLES = {"twinkle0": _twinkle(-112, -470, 13), "twinkle1": _twinkle(0, -540, 11),
            "twinkle2": _twinkle(116, -452, 14)}
STORY = ("wink",) + tuple(HEARTS) + tuple(TWINKLES)


# --- the face sprites ---------------------------------------------------------------------

def _targets(c, first):
    """The sprites the game dresses, under the face bone below her hair and brows."""
    face = "FaceBone"
    lens_bone = S.node("lenBone", C.offset(F.JOINTS["WhiteBone"], face), [
        S.sprite("len", first[0], C.offset(centre(M.LENS_BOX), "WhiteBone"), visible=False)])
    lash_at = C.offset(centre(M.LASH_BOX), face)
    c.insert(face, "brows",
             S.sprite("chickshade", first[3], C.offset(centre(M.BLUSH_BOX), face), opacity=0),
             S.sprite("EyelashesBack", first[2], lash_at, visible=False),
             lens_bone,
             S.sprite("EyeLashes", first[1], lash_at, visible=False),
             c.part("wink", face, draw=F.Part((DX - 22, EY - 26, DX + 22, EY + 24), _wink),
                    visible=False))
    lip_at = C.offset(centre(M.LIPS_BOX), "mouthBone")
    c.insert(face, "HairBone", S.node("lipBone", C.offset(F.JOINTS["mouthBone"], face), [
        S.sprite("lip1", first[5], lip_at),
        S.sprite("lipNew", first[4], lip_at, opacity=0)]))
    hair_at = C.offset(centre(H.BOX), "HairBone")
    c.insert(face, "glassesBone", S.node("NewHairBone", C.offset(F.JOINTS["HairBone"], face), [
        S.sprite("Hair", first[6], hair_at, visible=False),
        S.sprite("Hair_0", first[6], hair_at, opacity=0)]))
    for name in ("len", "EyeLashes", "EyelashesBack", "chickshade", "lip1", "lipNew", "wink"):
        c.paths[name] = {"len": c.at("FaceBone") + "/lenBone/len",
                         "lip1": c.at("FaceBone") + "/lipBone/lip1",
                         "lipNew": c.at("FaceBone") + "/lipBone/lipNew"}.get(
                             name, c.at("FaceBone") + "/" + name)
    c.paths["lenBone"] = c.at("FaceBone") + "/lenBone"
    c.set("mouth", visible=False)      # her lips ("lip1") stand for it in this scene


def _blink_with_eyes(c):
    """The idle's blink squashes the lenses and lashes about the eyes' line as well."""
    breathing = next(a for a in c.timeline.animations if a.name == "Breathing")
    white = c.timeline.tracks[(c.at("WhiteBone"), "scale")]
    for name in ("lenBone", "EyeLashes", "EyelashesBack"):
        for f, (v, e) in sorted(white.items()):
            if breathing.start <= f <= breathing.end:
                breathing.key(c.at(name), "scale", f - breathing.start, v, e)


# --- reactions ----------------------------------------------------------------------------

def _rest(c, anim):
    return ST.at_rest(c, anim, STORY, ST.ARMS)


def _pop_float(c, anim, part, at, rise=30, length=60):
    path = c.at(part)
    x, y = ST.part_position(c, part)
    anim.toggle(path, [(at, True), (at + length, False)])
    anim.keys(path, "scale", [(0, [1, 1]), (at, [0.2, 0.2], "backOut"), (at + 14, [1, 1]),
                              (anim.length, [1, 1])])
    anim.keys(path, "position", [(0, [x, y]), (at, [x, y], "sineOut"),
                                 (at + length, [x, y + rise]), (anim.length, [x, y])])
    anim.keys(path, "opacity", [(0, 255), (at + length - 20, 255), (at + length, 0),
                                (anim.length, 255)])


def _arms(c, anim, keys):
    """keys: bone -> [(frame, degrees)], eased both ways."""
    for bone, frames in keys.items():
        anim.keys(c.at(bone), "rotation", [(f, v, "sineInOut") for f, v in frames])


def _brows_up(c, anim, at, until, up=4):
    path = c.at("brows")
    x, y = ST.part_position(c, "brows")
    anim.keys(path, "position", [(0, [x, y]), (at, [x, y], "sineOut"), (at + 10, [x, y + up]),
                                 (until, [x, y + up], "sineIn"), (until + 10, [x, y]),
                                 (anim.length, [x, y])])


def reactions(c):
    cheer = _rest(c, c.animation("MakeUpAni0", 100))
    _arms(c, cheer, {"LeftHandBone1": [(0, 0), (16, 38), (70, 38), (96, 0)],
                     "LeftHandBone2": [(0, 0), (16, 70), (70, 70), (96, 0)],
                     "RightHandBone1": [(0, 0), (16, -38), (70, -38), (96, 0)],
                     "RightHandBone2": [(0, 0), (16, -70), (70, -70), (96, 0)]})
    _pop_float(c, cheer, "heart0", 14)
    _pop_float(c, cheer, "heart1", 26)
    _brows_up(c, cheer, 8, 70)

    wave = _rest(c, c.animation("MakeUpAni1", 110))
    _arms(c, wave, {"RightHandBone1": [(0, 0), (16, -70), (86, -70), (106, 0)],
                    "RightHandBone2": [(0, 0), (16, -60), (30, -95), (44, -60), (58, -95),
                                       (72, -60), (106, 0)],
                    "LeftHandBone1": [(0, 0), (20, 10), (86, 10), (106, 0)]})
    for i, name in enumerate(TWINKLES):
        _pop_float(c, wave, name, 8 + i * 14, rise=14, length=56)
    _brows_up(c, wave, 10, 80)

    shy = _rest(c, c.animation("MakeUpAni2", 100))
    _arms(c, shy, {"LeftHandBone1": [(0, 0), (18, -14), (74, -14), (96, 0)],
                   "LeftHandBone2": [(0, 0), (18, 40), (74, 40), (96, 0)],
                   "RightHandBone1": [(0, 0), (18, 14), (74, 14), (96, 0)],
                   "RightHandBone2": [(0, 0), (18, -40), (74, -40), (96, 0)]})
    _pop_float(c, shy, "heart1", 10)
    _pop_float(c, shy, "heart0", 24)

    kiss = _rest(c, c.animation("MakeUpAni3", 110))
    kiss.toggle(c.at("wink"), [(10, True), (64, False)])
    path = c.at("kiss")
    x, y = ST.part_position(c, "kiss")
    kiss.toggle(path, [(16, True), (96, False)])
    kiss.keys(path, "position", [(0, [x, y]), (16, [x, y], "sineOut"), (96, [x + 70, y + 80]),
                                 (110, [x, y])])
    kiss.keys(path, "scale", [(0, [0.3, 0.3]), (16, [0.3, 0.3], "backOut"), (40, [1.4, 1.4]),
                              (110, [1.4, 1.4])])
    kiss.keys(path, "opacity", [(0, 255), (70, 255), (96, 0), (110, 255)])
    _arms(c, kiss, {"RightHandBone1": [(0, 0), (14, -30), (60, -30), (90, 0)],
                    "RightHandBone2": [(0, 0), (14, -110), (30, -110), (44, -60), (60, -60),
                                       (90, 0)]})
    _brows_up(c, kiss, 10, 64, 3)


def make(build, first):
    """`first`: the pictures the face sprites start with (lens, lashes, lower lashes, blush,
    lipstick, her own lips, the first new style)."""
    c = ST.started(build, LOOK, "Girl", face_bone="faceBone")
    _targets(c, first)
    for name, part in list(HEARTS.items()) + list(TWINKLES.items()):
        c.add_part("FaceBone", name, draw=part, visible=False)
    _blink_with_eyes(c)
    reactions(c)
    return ST.write_character(c, "Armatures/MakeUpGirl.csb")
