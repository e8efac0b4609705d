"""The hotel's back wall with its swinging lamp, and the cast's copies: the girl in her evening
dress, the boy in his jacket and the musician with his guitar. The characters' story
animations only move their arms and the face parts added here; the kiss at the end is keyed
by "Hotel.csb" on parts of their own ("kissEyes"), so no two timelines fight over a node."""

from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import scene as S
from .. import story as ST
from . import layout as Y
from . import pictures as P

GIRL = C.GIRL.variant("hotelGirl", shirt=L.ROSE, shirt_mark="heart", collar=L.PINK_LIGHT,
                      bottom=L.ROSE_DEEP, shoes=L.ROSE_DEEP, bow=L.ROSE)
# The spa's kind boy, dressed for the evening.
BOY = C.KIND_BOY.variant("hotelBoy", shirt=L.MINT_DEEP, shirt_style="jacket", shirt_mark=None,
                         collar=L.WHITE, sleeve="long", bottom="#6c6f8f", shoes=L.OUTLINE)

FACE_PARTS = dict(ST.FACE_PARTS, kissEyes=ST.FACE_PARTS["lids"])


def _add(c, bone, name):
    ST.add_face_part(c, bone, name, FACE_PARTS)


def girl(build):
    c = ST.started(build, GIRL, "Girl")
    for p in ("lids", "happyEyes", "kissEyes"):
        _add(c, "WhiteBone", p)
    _add(c, "FaceBone", "smile")
    story = ("lids", "happyEyes", "smile")
    main = ST.at_rest(c, c.animation("MainAni", 240), story, ST.ARMS)
    main.toggle(c.at("smile"), [(30, True), (200, False), (240, False)])
    main.toggle(c.at("happyEyes"), [(90, True), (130, False)])
    ST.blink(c, main, 60)
    ST.blink(c, main, 190)
    main.swing(c.at("LeftHandBone1"), "rotation", 0, 6, 120)
    main.swing(c.at("RightHandBone1"), "rotation", 0, -6, 120)
    return ST.write_character(c, "Armatures/HotelGirl.csb")


def boy(build):
    c = ST.started(build, BOY, "boy", face_bone="faceBone")
    for p in ("lids", "kissEyes"):
        _add(c, "WhiteBone", p)
    _add(c, "FaceBone", "smile")
    story = ("lids", "smile")
    expr = ST.at_rest(c, c.animation("ExpressionAni", 240), story, ST.ARMS)
    expr.toggle(c.at("smile"), [(50, True), (220, False), (240, False)])
    ST.blink(c, expr, 30)
    ST.blink(c, expr, 150)
    expr.swing(c.at("RightHandBone1"), "rotation", 0, -5, 120)
    expr.keys(c.at("LeftHandBone1"), "rotation", [(0, 0, "sineInOut"), (100, 14, "sineInOut"),
                                                  (160, 14, "sineInOut"), (240, 0)])
    expr.keys(c.at("LeftHandBone2"), "rotation", [(0, 0, "sineInOut"), (100, 40, "sineInOut"),
                                                  (160, 40, "sineInOut"), (240, 0)])
    return ST.write_character(c, "Armatures/HotelBoy.csb")


def signer(build):
    """The musician: idle "Breath" and, once he has his guitar back, "Guitar2" (strumming,
    the head nodding along)."""
    c = ST.started(build, C.MUSICIAN, "Signer", idle="Breath", pose=C.GUITAR_POSE,
                   parts=set(F.PARTS) - {"Cap", "Bag", "flower2"})
    ST.add_face_part(c, "FaceBone", "smile")
    play = c.strumming("Guitar2", 48)
    play.toggle(c.at("smile"), [(0, True)])
    play.keys(c.at("HairBone"), "rotation", [(0, 0, "sineInOut"), (12, 3, "sineInOut"),
                                             (24, 0, "sineInOut"), (36, 3, "sineInOut"), (48, 0)])
    return ST.write_character(c, "Armatures/HotelSigner.csb", idle="Breath")


def back(build, folder):
    """"HotelBack.csb": the wall, the carpet, the lamp over the table and the three
    characters (the musician hidden). Its timeline holds "lampAni", the lamp swinging."""
    def pic(name, svg):
        return build.picture("scenes/%s/%s.png" % (folder, name), svg)[len("scenes/"):]
    wall_h = 640 - Y.FLOOR_Y + 20
    tree = S.root("HotelBack", [
        S.sprite("wall", pic("wall", P.wall()), (480, Y.FLOOR_Y - 20 + wall_h / 2.0)),
        S.sprite("floor", pic("floor", P.floor()), (480, (Y.FLOOR_Y + 4) / 2.0)),
        S.embed("Signer", "HotelSigner.csb", Y.SIGNER_AT, scale=Y.SIGNER_SCALE, visible=False),
        S.embed("Girl", "HotelGirl.csb", Y.GIRL_AT, scale=Y.GIRL_SCALE),
        S.embed("boy", "HotelBoy.csb", Y.BOY_AT, scale=Y.BOY_SCALE),
        S.sprite("lamp", pic("lamp", P.lamp()), Y.LAMP_AT, anchor=[0.5, 1]),
    ])
    tl = S.Timeline(60)
    swing = tl.animation("lampAni", 240)
    swing.keys("lamp", "rotation", [(0, 0, "sineOut"), (60, 7, "sineInOut"), (180, -7, "sineIn"),
                                    (240, 0)])
    return build.scene("scenes/HotelBack.csb", S.document(tree, tl))


def make(build, folder):
    girl(build)
    boy(build)
    signer(build)
    back(build, folder)
