"""The classroom's five task panels. Each fills the room (root 960 x 640 at the origin), so
panel positions are room positions. Items sit at their home places as loaded; their drop
outlines start hidden (the game shows one while its item is dragged) and a fixed copy of each
piece appears in its place when it drops."""

import math

from .. import story as ST
from ..screen import node, pop_in, pulse, sprite
from . import layout as Y
from . import panel_pictures as Q

FOLDER = "classRoom"
HINT = ST.HINT
GLOW = "pieceGlow"  # shines behind the live piece, as the room's buttons have


def _screen(build, file, name, title, border):
    s = ST.screen(build, file, FOLDER, name)
    ST.board(s, name, title, border, Y.BOARD_AT, Y.BOARD_SIZE)
    return s


def _pieces(s, key, pieces, slots, homes, shadow, item="btn%d", placed=True):
    """Fixed copies (hidden), drop outlines (hidden) and the loose items at home."""
    pics = [s.picture("%s%d" % (key, i), p.picture()) for i, p in enumerate(pieces)]
    if placed:
        s.add(*[sprite("placed%d" % i, pics[i], at, visible=False, z=1)
                for i, at in enumerate(slots)])
    s.add(*[sprite(shadow % i, s.picture("%sShadow%d" % (key, i), pieces[i].outline()), at,
                   visible=False, z=3) for i, at in enumerate(slots)])
    s.add(*[sprite(item % i, pics[i], at, z=5) for i, at in enumerate(homes)])
    return pics


def _apart(what, pieces, homes, slots):
    """No item may rest on a drop outline: the first move would drop it by accident."""
    ST.check_targets(what, [(what, list(zip(homes, pieces)), list(zip(slots, pieces)))])


def _fade_away(anim, paths, at=0, length=30):
    for p in paths:
        anim.keys(p, "opacity", [(at, 255, "sineInOut"), (at + length, 0), (anim.length, 0)])


# --- books into the cabinet ----------------------------------------------------------------

CABINET_AT = (580, 300)
BOOK_SLOTS = tuple((CABINET_AT[0] + dx, CABINET_AT[1] + dy + 10)
                   for dx, dy in zip((-60, 4, 62), Q.SHELF_YS))
BOOK_HOMES = ((260, 410), (340, 280), (270, 185))
DOOR_HINGE = (CABINET_AT[0] + Q.CABINET[0] / 2.0 - 14, CABINET_AT[1] + 14)


def cabinet(build):
    s = _screen(build, "classroomcabinet.csb", "classroomcabinet", "Tidy the books", "#ffc9a8")
    s.add(sprite("cabinet", s.picture("cabinet", Q.cabinet()), CABINET_AT))
    _pieces(s, "book", Q.BOOKS, BOOK_SLOTS, BOOK_HOMES, "itemshadow%d")
    s.add(sprite("doorOpen", s.picture("doorOpen", Q.cabinet_door(True)),
                 (DOOR_HINGE[0] + 16, DOOR_HINGE[1]), z=2),
          sprite("door", s.picture("doorShut", Q.cabinet_door(False)), DOOR_HINGE,
                 anchor=[1, 0.5], scale=[0.1, 1], visible=False, z=6))
    s.add(ST.piece_glow(s))
    for j in range(3):
        ST.piece_hint(s, "itemAni%d" % j, "btn%d" % j, glow=(GLOW, BOOK_HOMES[j]))
        ST.piece_settle(s, "itemEmpty%d" % j, "btn%d" % j, glow=GLOW)
        ST.piece_drop(s, "itemDrop%d" % j, "placed%d" % j)
    # the glass door swings shut over the tidy shelves
    shut = s.animation("DoorClose", 40)
    shut.toggle("doorOpen", [(0, True), (4, False)])
    shut.toggle("door", [(0, True)])
    shut.keys("door", "scale", [(0, [0.1, 1], "backOut"), (24, [1, 1]), (40, [1, 1])])
    _apart("cabinet", Q.BOOKS, BOOK_HOMES, BOOK_SLOTS)
    return ST.finish(s)


# --- the key and the lock ------------------------------------------------------------------

LOCKER_AT = (340, 300)
LOCK_AT = (LOCKER_AT[0] + 78, LOCKER_AT[1] - 34)
KEYHOLE = (LOCK_AT[0], LOCK_AT[1] - 6)
KEY_HOME = (666.27, 324.56)            # where the game springs the key back to
KEY_IN_LOCK = (KEYHOLE[0] + Q.KEY_REACH, KEYHOLE[1])


def key(build):
    s = _screen(build, "classroomKey.csb", "classroomKey", "Open the locker", "#c9b3f0")
    s.add(sprite("locker", s.picture("lockerShut", Q.locker(False)), LOCKER_AT),
          sprite("lockerOpen", s.picture("lockerOpen", Q.locker(True)), LOCKER_AT, opacity=0),
          sprite("shackle", s.picture("shackle", Q.shackle()), (LOCK_AT[0], LOCK_AT[1] + 26),
                 anchor=[0.5, 0.07]),
          sprite("keyShadow1", s.picture("lock", Q.lock_body()), LOCK_AT),
          sprite("keyInLock", s.picture("keyInLock", Q.key_in_lock()), KEY_IN_LOCK,
                 visible=False, z=2),
          sprite("keyShadow", s.picture("keyShadow", Q.KEY.outline()), KEY_IN_LOCK,
                 visible=False, z=3),
          sprite("keyitem0", s.picture("key", Q.KEY.picture()), KEY_HOME, z=5))
    s.add(ST.piece_glow(s))
    ST.piece_hint(s, "itemAni0", "keyitem0", glow=(GLOW, KEY_HOME))
    ST.piece_settle(s, "itemEmpty00", "keyitem0", glow=GLOW)
    # the key slides into the keyhole
    went = s.animation("KeyDropAndWorking", 40)
    went.toggle("keyInLock", [(0, True)])
    went.keys("keyInLock", "position", [(0, [KEY_IN_LOCK[0] + 40, KEY_IN_LOCK[1]], "quadOut"),
                                        (24, list(KEY_IN_LOCK)), (40, list(KEY_IN_LOCK))])
    went.keys("keyInLock", "opacity", [(0, 120), (10, 255), (40, 255)])
    # tap the lock: it and the key in it swell by a fifth and wiggle
    hint = s.animation("itemAni1", HINT)
    pulse(hint, "keyShadow1", 1.0, 0.2, HINT // 2)
    pulse(hint, "keyInLock", 1.0, 0.2, HINT // 2)
    hint.swing("keyInLock", "rotation", 0, -6, HINT // 2)
    # the key turns round once (edge-on half way), the shackle springs open, the lock drops off and
    # the locker door swings open on the art box
    turn = s.animation("LockWorking", 132)
    turn.keys("keyInLock", "rotation", [(0, 0), (132, 0)])
    turn.keys("keyInLock", "scale", [(0, [1, 1], "sineIn"), (14, [1, 0.15], "sineOut"),
                                     (28, [1, 1]), (132, [1, 1])])
    up = [LOCK_AT[0], LOCK_AT[1] + 26]
    turn.keys("shackle", "position", [(0, up), (34, up, "backOut"), (46, [up[0], up[1] + 18]),
                                      (60, [up[0], up[1] + 18], "quadIn"),
                                      (96, [up[0] - 20, up[1] - 200]), (132, [up[0] - 20,
                                                                              up[1] - 200])])
    for path, start in (("keyShadow1", list(LOCK_AT)), ("keyInLock", list(KEY_IN_LOCK))):
        end = [start[0] - 20, start[1] - 226]
        turn.keys(path, "position", [(0, start), (60, start, "quadIn"), (96, end), (132, end)])
    for path in ("keyShadow1", "keyInLock", "shackle"):
        turn.keys(path, "opacity", [(0, 255), (84, 255), (100, 0), (132, 0)])
    turn.keys("shackle", "rotation", [(0, 0), (60, 0, "quadIn"), (96, -40), (132, -40)])
    turn.keys("keyShadow1", "rotation", [(0, 0), (60, 0, "quadIn"), (96, -30), (132, -30)])
    turn.keys("lockerOpen", "opacity", [(0, 0), (92, 0, "sineOut"), (116, 255), (132, 255)])
    turn.keys("locker", "opacity", [(0, 255), (92, 255, "sineIn"), (116, 0), (132, 0)])
    _apart("key", [Q.KEY], [KEY_HOME], [KEY_IN_LOCK])
    return ST.finish(s)


# --- the heart -----------------------------------------------------------------------------

SHEET_AT = (420, 350)
HEART_AT = (420, 350)
PEN_HOME = (690, 380)
PALETTE_AT = (690, 190)
BRUSH_REST = (501.32, 109.16)          # where the game lays the brush down
BRUSH_SMALL = 0.34
HEART_START = 50                       # nearly clear until rubbed
DONE_AT = (330, 170)
# clear of the title ribbon on its left and of the home button above its right
GRID_ON = (712, 335)
GRID_OFF = (1180, 335)
DRAW = 140                             # frames of one stroke: to its start, then along it


def _on_sheet(point):
    """A point of the heart drawings (picture space, y down) in the room."""
    cx, cy = Q.HEART_CENTRE
    return [round(HEART_AT[0] + point[0] - cx, 2), round(HEART_AT[1] - (point[1] - cy), 2)]


def _grid(s):
    kids = [sprite("back", s.picture("gridBack", Q.grid_back()), (0, 0))]
    for k in range(6):
        kids.append(sprite("style%d" % k, s.picture("style%d" % k, Q.style_tile(k + 1)),
                           (0, Q.STYLE_YS[k % 3]), visible=k < 3))
    kids += [sprite("gridbtn1", s.picture("gridbtn1", Q.page_button(1)), (-42, Q.PAGE_Y)),
             sprite("gridbtn2", s.picture("gridbtn2", Q.page_button(2)), (42, Q.PAGE_Y))]
    return node("colourGrid", GRID_OFF, kids, z=7)


def heart(build):
    s = _screen(build, "classroomheartMaking.csb", "classroomheartMaking", "Draw a heart",
                "#f7a8c4")
    strokes = Q.strokes()
    lines = [[s.picture("line%d_%d" % (k, n), Q.stroke(pts, (n + 1) / float(Q.STROKE_STEPS)))
              for n in range(Q.STROKE_STEPS)] for k, pts in enumerate(strokes)]
    s.add(sprite("sheet", s.picture("sheet", Q.sheet()), SHEET_AT),
          sprite("guide", s.picture("heartGuide", Q.heart_guide()), HEART_AT),
          sprite("heart", s.picture("heartRose", Q.heart_fill(0)), HEART_AT,
                 opacity=HEART_START, visible=False, z=1),
          *[sprite("line%d" % k, lines[k][0], HEART_AT, visible=False, z=2) for k in range(4)],
          sprite("btn2", s.picture("palette", Q.palette_button()), PALETTE_AT, z=4),
          sprite("pot", s.picture("paintPot", Q.paint_pot()), BRUSH_REST, z=3),
          sprite("btn1", s.picture("brush", Q.brush()), BRUSH_REST,
                 anchor=Q.BRUSH_TIP, scale=BRUSH_SMALL, z=8),
          sprite("btn0", s.picture("pen", Q.pen()), PEN_HOME, anchor=Q.PEN_TIP, z=8),
          _grid(s),
          sprite("donebtn", s.picture("donebtn", Q.done_button()), DONE_AT, visible=False, z=7))

    ST.piece_hint(s, "btnAni0", "btn0")
    # the brush stands small in its pot; its hint pulses from there
    hint = s.animation("btnAni1", HINT)
    pulse(hint, "btn1", BRUSH_SMALL, 0.25, HINT // 2)
    hint.swing("pot", "rotation", 0, 5, HINT // 2)
    ST.piece_hint(s, "btnAni2", "btn2")
    # the brush leaves its pot with a little wobble of the pot (the game sets its scale)
    s.animation("btnEmpty0", 12).keys("pot", "rotation", [(0, 0, "sineOut"), (4, -6, "sineInOut"),
                                                        (8, 4, "sineIn"), (12, 0)])

    start = PEN_HOME
    for k, pts in enumerate(strokes):
        a = s.animation("Drawline%d" % k, DRAW)
        path = [_on_sheet(p) for p in pts]
        a.keys("btn0", "position", [(0, list(start), "sineInOut"), (30, path[0])])
        along = DRAW - 40
        for n, p in enumerate(path[1:], 1):
            a.key("btn0", "position", 30 + along * n / float(len(path) - 1), p)
        a.key("btn0", "position", DRAW, path[-1])
        a.toggle("line%d" % k, [(0, False), (30, True)])
        a.keys("line%d" % k, "picture", [(30 + along * (n + 1) / float(Q.STROKE_STEPS),
                                          lines[k][n]) for n in range(Q.STROKE_STEPS)]
               + [(0, lines[k][0]), (DRAW, lines[k][-1])])
        a.keys("btn0", "rotation", [(0, 0), (30, 0, "sineInOut"), (DRAW - 10, 12), (DRAW, 0)])
        start = path[-1]
    # the outline is done: the pen goes back, the guide fades and the faint heart is there
    # to be coloured
    back = s.animation("PenMoveonbtn", 60)
    back.keys("btn0", "position", [(0, list(start), "sineInOut"), (40, list(PEN_HOME)),
                                   (60, list(PEN_HOME))])
    back.keys("guide", "opacity", [(0, 255), (40, 0), (60, 0)])
    back.toggle("heart", [(0, True)])

    come = s.animation("gridCome", 50)
    come.keys("colourGrid", "position", [(0, list(GRID_OFF), "backOut"), (40, list(GRID_ON)),
                                         (50, list(GRID_ON))])
    _fade_away(come, ("btn0", "btn2"), 0, 20)
    out = s.animation("GridOut", 60)
    out.keys("colourGrid", "position", [(0, list(GRID_ON), "backIn"), (36, list(GRID_OFF)),
                                        (60, list(GRID_OFF))])
    out.keys("heart", "scale", [(0, [1, 1], "sineOut"), (30, [1.12, 1.12], "sineInOut"),
                                (60, [1, 1])])
    _hold_faded(out, ("btn0", "btn2"))
    return ST.finish(s)


def _hold_faded(anim, paths):
    for p in paths:
        anim.hold(p, "opacity", 0)


# --- the card ------------------------------------------------------------------------------

CARD_AT = (420, 340)
CARD_SLOTS = ((CARD_AT[0] - 78, CARD_AT[1] + 50), (CARD_AT[0] + 96, CARD_AT[1] + 34),
              (CARD_AT[0] - 100, CARD_AT[1] - 56))
CARD_HOMES = ((690, 440), (700, 320), (690, 200))
WRITING_AT = (CARD_AT[0] + 36, CARD_AT[1] - 60)
CARD_PEN_HOME = (262, 168)
CARD_PEN_TILT = -20                    # degrees, clockwise: it leans to the left
WRITE = 216


def _pen_middle():
    """The middle of the card's pen as it lies at home (its anchor is the tip)."""
    up = Q.PEN[1] * (0.5 - Q.PEN_TIP[1])
    lean = math.radians(CARD_PEN_TILT)
    return (round(CARD_PEN_HOME[0] + up * math.sin(lean), 2),
            round(CARD_PEN_HOME[1] + up * math.cos(lean), 2))


def card(build):
    s = _screen(build, "classroomcardMaking.csb", "classroomcardMaking", "Make a card",
                "#bfe3f7")
    words = [s.picture("writing%d" % n, Q.writing((n + 1) / float(Q.WRITING_STEPS)))
             for n in range(Q.WRITING_STEPS)]
    s.add(sprite("card", s.picture("card", Q.card_paper()), CARD_AT),
          sprite("writing", words[0], WRITING_AT, visible=False, z=2))
    _pieces(s, "cardPiece", Q.CARD_ITEMS, CARD_SLOTS, CARD_HOMES, "shadow%d")
    s.add(sprite("btn3", s.picture("pen", Q.pen()), CARD_PEN_HOME, anchor=Q.PEN_TIP,
                 rotation=CARD_PEN_TILT, z=6))
    s.add(ST.piece_glow(s))
    for k in range(3):
        ST.piece_hint(s, "btnAni%d" % k, "btn%d" % k, glow=(GLOW, CARD_HOMES[k]))
        ST.piece_settle(s, "btnEmpty%d" % k, "btn%d" % k, glow=GLOW)
        ST.piece_drop(s, "Drop%d" % k, "placed%d" % k)
    for k in (1, 2):
        ST.piece_hint(s, "itemAni%d" % k, "btn%d" % k, glow=(GLOW, CARD_HOMES[k]))
    hint = ST.piece_hint(s, "itemAni3", "btn3", glow=(GLOW, _pen_middle()))
    hint.hold("btn3", "rotation", CARD_PEN_TILT)

    # the pen writes "For you!" under the pictures, left to right, and is put down again
    pen = s.animation("PenWorking", WRITE)
    pen.toggle(GLOW, [(0, False)])
    w, h = Q.WRITING
    x0, y0 = WRITING_AT[0] - w / 2.0 + 8, WRITING_AT[1] - 12
    pen.keys("btn3", "position", [(0, list(CARD_PEN_HOME), "sineInOut"), (30, [x0, y0])])
    pen.keys("btn3", "rotation", [(0, CARD_PEN_TILT, "sineInOut"), (30, 0), (180, 0, "sineInOut"),
                                  (WRITE, CARD_PEN_TILT)])
    for n in range(Q.WRITING_STEPS):
        f = 30 + 150 * (n + 1) / float(Q.WRITING_STEPS)
        x = x0 + (w - 16) * (n + 1) / float(Q.WRITING_STEPS)
        pen.key("btn3", "position", f - 8, [x - 6, y0 + 14])
        pen.key("btn3", "position", f, [x, y0])
        pen.key("writing", "picture", f - 8, words[n])
    pen.keys("btn3", "position", [(180, [x0 + w - 16, y0], "sineInOut"),
                                  (WRITE, list(CARD_PEN_HOME))])
    pen.keys("writing", "picture", [(0, words[0]), (WRITE, words[-1])])
    pen.toggle("writing", [(0, False), (30, True)])
    _apart("card", Q.CARD_ITEMS, CARD_HOMES, CARD_SLOTS)
    return ST.finish(s)


# --- the gift ------------------------------------------------------------------------------

BOX_AT = Y.GIFT_BOX_AT
GIFT_SLOTS = ((BOX_AT[0] - 70, BOX_AT[1] + 92), (BOX_AT[0] + 4, BOX_AT[1] + 84),
              (BOX_AT[0] + 76, BOX_AT[1] + 74), (BOX_AT[0], BOX_AT[1] + 84))
GIFT_HOMES = ((250, 440), (228, 270), (700, 220), (640, 450))


def gift(build):
    s = _screen(build, "classroomgiftMaking.csb", "classroomgiftMaking", "Fill the gift",
                "#a8e6cf")
    w, h = Q.BOX
    s.add(sprite("boxBack", s.picture("boxBack", Q.box_back()),
                 (BOX_AT[0], BOX_AT[1] + h / 2.0 + 20)))
    pics = _pieces(s, "giftPiece", Q.GIFT_ITEMS, GIFT_SLOTS, GIFT_HOMES, "shadow%d",
                   placed=False)
    s.add(*[sprite("placed%d" % i, pics[i], at, visible=False, z=1)
            for i, at in enumerate(GIFT_SLOTS[:3])],
          sprite("boxFront", s.picture("boxFront", Q.box_front()), BOX_AT, z=2),
          sprite("placed3", pics[3], GIFT_SLOTS[3], visible=False, z=4),
          sprite("bow", s.picture("bow", Q.bow()), (BOX_AT[0], GIFT_SLOTS[3][1] + 34),
                 scale=0, visible=False, z=4))
    s.add(ST.piece_glow(s))
    for k in range(4):
        ST.piece_hint(s, "btnAni%d" % k, "btn%d" % k, glow=(GLOW, GIFT_HOMES[k]))
        ST.piece_settle(s, "btnEmpty%d" % k, "btn%d" % k, glow=GLOW)
    for k in range(3):
        ST.piece_drop(s, "Drop%d" % k, "placed%d" % k)
    # the lid comes on as the things settle down into the box
    lid = ST.piece_drop(s, "Drop3", "placed3")
    for k in range(3):
        at = list(GIFT_SLOTS[k])
        lid.keys("placed%d" % k, "position", [(0, at, "quadIn"), (16, [at[0], at[1] - 60]),
                                              (40, [at[0], at[1] - 60])])
        lid.toggle("placed%d" % k, [(0, True), (16, False)])
    # the lid covers the opening
    lid.toggle("boxBack", [(0, True), (12, False)])
    # the lid presses down, the bow pops on and the box gives a happy hop
    cap = s.animation("CapApply", 60)
    lid = list(GIFT_SLOTS[3])
    cap.keys("placed3", "position", [(0, lid, "quadIn"), (10, [lid[0], lid[1] - 8], "backOut"),
                                     (24, lid), (60, lid)])
    cap.key("bow", "scale", 0, [0, 0]).key("bow", "visible", 0, False)
    pop_in(cap, "bow", 1.0, 16, 20)
    for path, at in (("boxFront", BOX_AT), ("boxBack", (BOX_AT[0], BOX_AT[1] + h / 2.0 + 20))):
        cap.keys(path, "scale", [(0, [1, 1]), (8, [1.06, 0.92], "sineOut"), (20, [1, 1]),
                                 (60, [1, 1])])
    _apart("gift", Q.GIFT_ITEMS, GIFT_HOMES, GIFT_SLOTS)
    return ST.finish(s)


def make(build):
    for k in range(6):
        build.picture("scenes/heartColor/%d.png" % (k + 1), Q.heart_fill(k + 1))
    cabinet(build)
    key(build)
    heart(build)
    card(build)
    gift(build)
