"""The breakup scene's four task panels. Each fills the room (root 960 x 640 at the origin), so
positions here are room positions. Items sit at their home places as loaded; their drop
outlines start hidden (the game shows one while its item is dragged) and a fixed copy of each
piece appears in its slot when it is dropped. Every panel clears its board when its task ends,
because the game leaves used panels on screen."""

from .. import story as ST
from ..screen import node, pulse, sprite
from . import layout as Y
from . import panel_pictures as Q

FOLDER = "BreakUp"
HINT = ST.HINT
GLOW = "pieceGlow"


def _screen(build, file, name):
    return ST.screen(build, file, FOLDER, name)


def _board(s, key, title, border):
    ST.board(s, key, title, border, Y.BOARD_AT, Y.BOARD_SIZE)


# The old names of what moved to `story`, for the scenes still using them.
_write = ST.finish
_hint = ST.piece_hint
_settle = ST.piece_settle
_drop = ST.piece_drop


# --- bottles ------------------------------------------------------------------------------

MACHINE_AT = (560, 330)
SPOUT = (560, MACHINE_AT[1] + Q.MACHINE[1] / 2.0 - Q.SPOUT_Y)
TRAY_Y = MACHINE_AT[1] + Q.MACHINE[1] / 2.0 - 326
# the lever turns on its hub at the machine's side
HANDLE_AT = (MACHINE_AT[0] + Q.MACHINE[0] / 2.0 - Q.LEVER_HUB,
             MACHINE_AT[1] + Q.MACHINE[1] / 2.0 - Q.HANDLE_PIVOT_Y)
BOTTLE_START = ((392, TRAY_Y), (312, TRAY_Y))
BOTTLE_DONE = ((772, TRAY_Y), (842, TRAY_Y))


def _bottle(s, i, at):
    return node("bottle%d" % i, at, [
        sprite("juice", s.picture("bottleJuice", Q.bottle_juice()), (0, 4), anchor=[0.5, 0],
               scale=[1, 0]),
        sprite("glass", s.picture("bottleGlass", Q.bottle_glass()), (0, 65)),
    ])


def filling(build):
    s = _screen(build, "BreakUpBottleFilling.csb", "BreakUpBottleFilling")
    _board(s, "filling", "Fill the bottles", "#ffc9a8")
    hw, hh = Q.HANDLE
    knob = (HANDLE_AT[0], HANDLE_AT[1] + Q.HANDLE_PIVOT - 20)
    s.add(sprite("machine", s.picture("machine", Q.machine()), MACHINE_AT),
          sprite("stream", s.picture("stream", Q.stream()), SPOUT, anchor=[0.5, 1],
                 scale=[1, 0], visible=False),
          _bottle(s, 1, BOTTLE_START[1]), _bottle(s, 0, BOTTLE_START[0]),
          sprite("handleGlow", s.picture("glow", _glow()), knob, opacity=0),
          sprite("handle", s.picture("handle", Q.handle()), HANDLE_AT,
                 anchor=[0.5, (hh - Q.HANDLE_PIVOT) / float(hh)]))

    def move(name, length, moves):
        a = s.animation(name, length)
        for path, frm, to, at, dur in moves:
            a.keys(path, "position", [(0, list(frm)), (at, list(frm), "sineInOut"),
                                      (at + dur, list(to)), (length, list(to))])
        return a

    def machine_hint(name):
        a = s.animation(name, 60)
        pulse(a, "handle", 1.0, 0.12, 60)
        a.toggle("handleGlow", [(0, True)])
        a.swing("handleGlow", "opacity", 60, 255, 60)

    def fill(name, i):
        a = s.animation(name, 264)
        a.hold("handle", "scale", [1, 1])
        a.toggle("handleGlow", [(0, False)])
        a.keys("handle", "rotation", [(0, 0, "backOut"), (14, 58), (246, 58, "sineInOut"),
                                      (262, 0), (264, 0)])
        a.toggle("stream", [(0, False), (24, True), (258, False)])
        a.keys("stream", "scale", [(0, [1, 0]), (24, [1, 0], "quadIn"), (34, [1, 1]),
                                   (248, [1, 1]), (258, [1, 0])])
        juice = "bottle%d/juice" % i
        a.keys(juice, "scale", [(0, [1, 0]), (30, [1, 0], "sineInOut"), (250, [1, 1]),
                                (264, [1, 1])])

    move("BottleMoveOnMachine0", 72, [("bottle0", BOTTLE_START[0], (560, TRAY_Y), 0, 70)])
    machine_hint("MachiAni0")
    fill("Filling0", 0)
    move("BottleMoveOnMachine1", 96, [("bottle0", (560, TRAY_Y), BOTTLE_DONE[0], 0, 60),
                                      ("bottle1", BOTTLE_START[1], (560, TRAY_Y), 30, 64)])
    machine_hint("MachiAni1")
    fill("Filling1", 1)
    move("BottleMoveOnMachine2", 72, [("bottle1", (560, TRAY_Y), BOTTLE_DONE[1], 0, 70)])

    chair = s.animation("BottleMoveChair", 108)
    for i in (0, 1):
        path = "bottle%d" % i
        spot = list(Y.BOTTLE_SPOTS[i])
        chair.keys(path, "position", [(0, list(BOTTLE_DONE[i]), "sineInOut"), (84, spot),
                                      (108, spot)])
        k = Y.BOTTLE_SCALE_ON_TABLE
        chair.keys(path, "scale", [(0, [1, 1], "sineInOut"), (84, [k, k]), (108, [k, k])])
        chair.keys(path, "opacity", [(0, 255), (92, 255), (108, 0)])
    for path in ("board", "machine", "handle"):
        chair.keys(path, "opacity", [(0, 255, "sineInOut"), (40, 0), (108, 0)])
    chair.toggle("handleGlow", [(0, False)])
    return ST.finish(s)


def _glow():
    return ST.glow_ring(110)


# --- glasses ------------------------------------------------------------------------------

GLASSES_AT = (560, 392)
GLASSES_SLOTS = ((-76, 0), (76, 0), (0, 12), (-76, 0), (76, 0))     # from GLASSES_AT
GLASSES_HOMES = ((350, 240), (770, 240), (560, 226), (470, 236), (650, 236))
GLASSES_Z = (2, 2, 3, 1, 1)     # lenses under the frames, the bridge on top


def glasses(build):
    s = _screen(build, "BreakUpGlassesMaking.csb", "BreakUpGlassesMaking")
    _board(s, "glasses", "Make the glasses", "#bfe3f7")
    names = ("frameLeft", "frameRight", "bridge", "lensLeft", "lensRight")
    pics = [s.picture("glasses_" + n, Q.GLASSES[i].picture()) for i, n in enumerate(names)]
    slots = [(GLASSES_AT[0] + dx, GLASSES_AT[1] + dy) for dx, dy in GLASSES_SLOTS]
    s.add(sprite("template", s.picture("glassesTemplate", Q.template(
        list(zip(Q.GLASSES, slots)), 420, 160, GLASSES_AT)), GLASSES_AT))
    s.add(node("glasses", GLASSES_AT, [
        sprite("placed%d" % i, pics[i], GLASSES_SLOTS[i], visible=False, z=GLASSES_Z[i])
        for i in range(5)]))
    for i in range(5):
        s.add(sprite("Shadow%d" % i, s.picture("glassesShadow_" + names[i],
                                               Q.GLASSES[i].outline()), slots[i], visible=False,
                     z=4))
    for i in range(5):
        s.add(sprite("item%d" % i, pics[i], GLASSES_HOMES[i], z=5))
    s.add(ST.piece_glow(s))
    for i in range(5):
        ST.piece_hint(s, "itemAni%d" % i, "item%d" % i, glow=(GLOW, GLASSES_HOMES[i]))
        ST.piece_settle(s, "itemEmpty%d" % i, "item%d" % i, glow=GLOW)
        ST.piece_drop(s, "itemDrop%d" % i, "glasses/placed%d" % i)
    fly = s.animation("GlassesApplyOnCharacter", 90)
    target = [(Y.GIRL_AT[0] + Y.BOY_AT[0]) / 2.0, Y.mouth()[1] + 60]
    fly.keys("glasses", "position", [(0, list(GLASSES_AT), "sineInOut"), (30, [560, 440],
                                                                         "sineInOut"),
                                     (78, target), (90, target)])
    fly.keys("glasses", "scale", [(0, [1, 1], "sineInOut"), (30, [1.1, 1.1], "sineInOut"),
                                  (78, [0.35, 0.35]), (90, [0.35, 0.35])])
    fly.keys("glasses", "opacity", [(0, 255), (56, 255), (86, 0), (90, 0)])
    for path in ("board", "template"):
        fly.keys(path, "opacity", [(0, 255, "sineInOut"), (36, 0), (90, 0)])
    return ST.finish(s)


# --- card ---------------------------------------------------------------------------------

CARD_AT = (560, 340)     # low on the board: the pencil in the hand stays clear of the title
STICKER_ON_CARD = (-104, 62)
RIBBON_ON_CARD = (106, 68)
DRAWING_ON_CARD = (14, -22)
CARD_HOMES = ((330, 200), (790, 200), (806, 300))
PENCIL_REST = 0.52
AREA_WHILE_DRAWING = 60


def card(build):
    s = _screen(build, "BreakUpCardMaking.csb", "BreakUpCardMaking")
    _board(s, "card", "Make a card", "#f7a8c4")
    sticker = s.picture("cardSticker", Q.CARD_ITEMS[0].picture())
    ribbon = s.picture("cardRibbon", Q.CARD_ITEMS[1].picture())
    at = lambda off: (CARD_AT[0] + off[0], CARD_AT[1] + off[1])   # noqa: E731
    s.add(node("item0", CARD_AT, [
        sprite("paper", s.picture("cardPaper", Q.card_paper()), (0, 0)),
        sprite("item2", s.picture("cardDrawing", Q.drawing()), DRAWING_ON_CARD, opacity=0),
        sprite("sticker", sticker, STICKER_ON_CARD, visible=False),
        sprite("ribbon", ribbon, RIBBON_ON_CARD, visible=False),
    ]))
    s.add(sprite("Shadow0", s.picture("cardShadowSticker", Q.CARD_ITEMS[0].outline()),
                 at(STICKER_ON_CARD), visible=False),
          sprite("Shadow1", s.picture("cardShadowRibbon", Q.CARD_ITEMS[1].outline()),
                 at(RIBBON_ON_CARD), visible=False),
          sprite("Shadow2", s.picture("cardDrawArea", Q.draw_area()), at(DRAWING_ON_CARD),
                 visible=False),
          sprite("drawHint", s.picture("cardDrawLabel", Q.draw_label()),
                 (CARD_AT[0], CARD_AT[1] - 140), visible=False),
          sprite("btn0", sticker, CARD_HOMES[0], z=5),
          sprite("btn1", ribbon, CARD_HOMES[1], z=5),
          sprite("btn2", s.picture("pencil", Q.pencil()), CARD_HOMES[2], anchor=[0.5, 0],
                 scale=PENCIL_REST, rotation=18, z=6))
    s.add(ST.piece_glow(s))
    for i in (0, 1):
        ST.piece_hint(s, "ItemAni%d" % i, "btn%d" % i, glow=(GLOW, CARD_HOMES[i]))
    pencil_middle = (CARD_HOMES[2][0], CARD_HOMES[2][1] + Q.PENCIL[1] * PENCIL_REST / 2)
    hint = ST.piece_hint(s, "ItemAni2", "btn2", PENCIL_REST, glow=(GLOW, pencil_middle))
    hint.toggle("Shadow2", [(0, True)])
    hint.swing("Shadow2", "opacity", 255, 110, HINT // 2)
    hint.toggle("drawHint", [(0, True)])
    for i in (0, 1):
        ST.piece_settle(s, "ItemEmpty%d" % i, "btn%d" % i, glow=GLOW)
    # the game sets the pencil's scale itself when it is picked up: only the area is keyed.
    # In the hand, the area dims to a faint guide so the drawing it reveals reads over it.
    empty = s.animation("ItemEmpty2", 6)
    empty.toggle("Shadow2", [(0, True)])
    empty.keys("Shadow2", "opacity", [(0, 255, "sineOut"), (6, AREA_WHILE_DRAWING)])
    empty.toggle("drawHint", [(0, False)])
    empty.toggle(GLOW, [(0, False)])
    ST.piece_drop(s, "ItemDrop0", "item0/sticker")
    ST.piece_drop(s, "ItemDrop1", "item0/ribbon")
    off = s.animation("RemoveCard", 120)
    spot = list(Y.CARD_ON_TABLE)
    off.keys("item0", "position", [(0, list(CARD_AT), "backIn"), (90, spot), (120, spot)])
    off.keys("item0", "scale", [(0, [1, 1], "sineInOut"), (90, [0.2, 0.2]), (120, [0.2, 0.2])])
    off.keys("item0", "rotation", [(0, 0, "sineInOut"), (90, -6), (120, -6)])
    for path, end in (("board", 40), ("btn2", 30)):
        off.keys(path, "opacity", [(0, 255, "sineInOut"), (end, 0), (120, 0)])
    # the area is still dimmed from the drawing
    off.keys("Shadow2", "opacity", [(0, AREA_WHILE_DRAWING, "sineInOut"), (20, 0), (120, 0)])
    off.toggle("drawHint", [(0, False)])
    return ST.finish(s)


# --- flower -------------------------------------------------------------------------------

FLOWER_SLOTS = ((560, 305), (596, 285), (560, 432), (560, 432), (560, 432))
FLOWER_HOMES = ((330, 340), (340, 190), (792, 440), (790, 280), (790, 175))


def flower(build):
    s = _screen(build, "BreakUpflowerMaking.csb", "BreakUpflowerMaking")
    _board(s, "flower", "Make a flower", "#a8e6cf")
    names = ("stem", "leaf", "petalsOuter", "petalsInner", "heart")
    pics = [s.picture("flower_" + n, Q.FLOWER[i].picture()) for i, n in enumerate(names)]
    s.add(sprite("template", s.picture("flowerTemplate", Q.template(
        list(zip(Q.FLOWER, FLOWER_SLOTS)), 200, 340, (560, 350))), (560, 350)))
    for i in range(5):
        s.add(sprite("placed%d" % i, pics[i], FLOWER_SLOTS[i], visible=False, z=1))
    for i in range(5):
        s.add(sprite("shadow%d" % i, s.picture("flowerShadow_" + names[i],
                                               Q.FLOWER[i].outline()), FLOWER_SLOTS[i],
                     visible=False, z=2))
    for i in range(5):
        s.add(sprite("btn%d" % i, pics[i], FLOWER_HOMES[i], z=5))
    s.add(ST.piece_glow(s))
    for i in range(5):
        ST.piece_hint(s, "ItemAni%d" % i, "btn%d" % i, glow=(GLOW, FLOWER_HOMES[i]))
        ST.piece_settle(s, "ItemEmpty%d" % i, "btn%d" % i, glow=GLOW)
        ST.piece_drop(s, "ItemDrop%d" % i, "placed%d" % i)
    return ST.finish(s)


def make(build):
    filling(build)
    glasses(build)
    card(build)
    flower(build)
    check_targets()


def check_targets():
    at = lambda origin, off: (origin[0] + off[0], origin[1] + off[1])   # noqa: E731
    ST.check_targets("breakup panels", [
        ("glasses", list(zip(GLASSES_HOMES, Q.GLASSES)),
         [(at(GLASSES_AT, o), Q.GLASSES[i]) for i, o in enumerate(GLASSES_SLOTS)]),
        ("flower", list(zip(FLOWER_HOMES, Q.FLOWER)), list(zip(FLOWER_SLOTS, Q.FLOWER))),
        ("card", list(zip(CARD_HOMES[:2], Q.CARD_ITEMS[:2])),
         [(at(CARD_AT, o), Q.CARD_ITEMS[i])
          for i, o in enumerate((STICKER_ON_CARD, RIBBON_ON_CARD))])])
