""""Hotel.csb": the dining room with the couple at their table and the musician's stage, the
task button column, the table's dirt, cloth and candles, the cloth grid with its done button,
the two task panels and the hearts of the end. Its timeline brings the buttons in and out,
hints them, brings the grid in and out, lights the candles and plays the kiss."""

from .. import scene as S
from ..breakup import rest as R
from ..breakup import room as BR
from ..breakup.pictures import glow_ring
from ..screen import Screen, embed, node, particle, pop_in, pulse, sprite
from . import layout as Y
from . import pictures as P

FOLDER = "Hotel"
DUST_START = 220               # opacity of the dirt: rubbed down one step a move
CANDLES_REST = 0.8             # the candles' scale as a button and on the table
STYLES = 8
PAGE = 4
GIRL_FACE = "BackBg/Girl/MainBone/BodyBone/FaceBone/WhiteBone/kissEyes"
BOY_FACE = "BackBg/boy/MainBone/BodyBone/faceBone/WhiteBone/kissEyes"


def _column(s):
    """The five task buttons, off-screen to the left until "ButtonCome". The cleaning tool and
    the candles are dragged off their discs, which stay."""
    out = [sprite("hintGlow", s.picture("hintGlow", glow_ring(124)),
                  (Y.BUTTON_OFF_X, Y.BUTTON_YS[0]), visible=False)]
    sponge = s.picture("sponge", P.sponge())
    w, h = P.SPONGE
    for i, y in enumerate(Y.BUTTON_YS):
        at = (Y.BUTTON_OFF_X, y)
        out.append(sprite(_disc(i), s.picture("btn%d" % i, P.task_button(i)), at))
    out.append(sprite("btn0", sponge, (Y.BUTTON_OFF_X, Y.BUTTON_YS[0]), scale=Y.CLEANER_REST,
                      z=4, children=[sprite("dust", s.picture("spongeDirt", P.sponge_dirt()),
                                            (w / 2.0, h / 2.0), visible=False)]))
    out.append(sprite("btn2", s.picture("candlesLoose", P.candles(False)),
                      (Y.BUTTON_OFF_X, Y.BUTTON_YS[2]), scale=CANDLES_REST * 0.8, z=4))
    return out


def _disc(i):
    """The node that shows task button i's disc: the button itself, or the disc under the
    dragged tool."""
    return "slot%d" % i if i in (0, 2) else "btn%d" % i


def _table(s):
    cloths = [s.build.picture("scenes/TableCloth/%d.png" % (i + 1), P.cloth(i))[len("scenes/"):]
              for i in range(STYLES)]
    return [sprite("tableBase", s.picture("table", P.table()), Y.TABLE_AT),
            sprite("table", cloths[0], Y.CLOTH_AT, visible=False),
            *[sprite("dust%d" % i, s.picture("dust%d" % i, P.dust(i)), at, opacity=DUST_START)
              for i, at in enumerate(Y.DUST_SPOTS)],
            sprite("shadow0", s.picture("candlesPlace", P.candles_place()),
                   (Y.CANDLES_AT[0], Y.TABLE_TOP + 6), visible=False),
            sprite("candleGlow", s.picture("candleGlow", P.flame_glow()),
                   (Y.CANDLES_AT[0], Y.CANDLES_AT[1] + 30), visible=False, opacity=0),
            sprite("candles", s.picture("candles", P.candles(False)), Y.CANDLES_AT,
                   scale=CANDLES_REST, visible=False),
            sprite("candlesLit", s.picture("candlesLit", P.candles(True)), Y.CANDLES_AT,
                   scale=CANDLES_REST, visible=False)]


def _grid(s):
    """The cloth grid: a board with two pages of four cloths and a button per page."""
    kids = [sprite("board", s.picture("gridBoard", P.grid_board()), (0, 0))]
    for k in range(STYLES):
        col, row = k % 2, (k % PAGE) // 2
        kids.append(sprite("style%d" % k, s.picture("style%d" % k, P.cloth_thumb(k)),
                           (-120 + 240 * col, 40 - 128 * row), visible=k < PAGE))
    kids += [sprite("gridbtn1", s.picture("gridbtn1", P.page_button(1)), (-282, -24)),
             sprite("gridbtn2", s.picture("gridbtn2", P.page_button(2)), (282, -24))]
    return [node("colourGrid", Y.GRID_OFF, kids, z=6),
            sprite("donebtn", s.picture("donebtn", P.done_button()), Y.DONE_AT, visible=False,
                   z=6)]


def build_tree(s):
    s.add(embed("BackBg", "HotelBack.csb"),
          *_table(s),
          sprite("kissHeart", s.picture("kissHeart", P.kiss_heart()),
                 (Y.HEARTS_AT[0], Y.HEARTS_AT[1] + 20), visible=False, scale=0),
          particle("heartEnd", "particles/hotelHearts.plist", Y.HEARTS_AT, active=False),
          *_column(s), *_grid(s),
          embed("guitarRepairBg", "HotelGuitarRepair.csb", opacity=0),
          embed("RingmakingBg", "HotelRingMaking.csb", opacity=0))


# --- animations ---------------------------------------------------------------------------

def _button_paths(i):
    return [_disc(i)] + (["btn%d" % i] if i in (0, 2) else [])


def buttons(s):
    come = s.animation("ButtonCome", 84)
    out = s.animation("RemoveButton", 150)
    for i, y in enumerate(Y.BUTTON_YS):
        off, on = [Y.BUTTON_OFF_X, y], [Y.BUTTON_X, y]
        for path in _button_paths(i):
            come.keys(path, "position", [(0, off), (i * 9, off, "backOut"), (i * 9 + 40, on),
                                         (84, on)])
            out.keys(path, "position", [(0, on), (i * 6, on, "backIn"), (i * 6 + 30, off),
                                        (150, off)])
    out.toggle("hintGlow", [(0, False)])
    rests = {0: Y.CLEANER_REST, 2: CANDLES_REST * 0.8}
    for i, y in enumerate(Y.BUTTON_YS):
        path = "btn%d" % i
        hint = s.animation("btnAni%d" % i, 60)
        pulse(hint, path, rests.get(i, 1.0), 0.12, 60)
        hint.hold("hintGlow", "position", [Y.BUTTON_X, y])
        hint.toggle("hintGlow", [(0, True)])
        hint.swing("hintGlow", "opacity", 90, 255, 60)
        hint.swing("hintGlow", "scale", [0.9, 0.9], [1.1, 1.1], 60)
    for i in range(5):
        empty = s.animation("btnEmpty%d" % i, 8)
        # the game sets the cleaning tool's scale itself when it is picked up
        if i != 0:
            r = rests.get(i, 1.0)
            empty.hold("btn%d" % i, "scale", [r, r])
        empty.toggle("hintGlow", [(0, False)])


def grid(s):
    come = s.animation("GridCome", 60)
    come.keys("colourGrid", "position", [(0, list(Y.GRID_OFF), "backOut"), (48, list(Y.GRID_ON)),
                                         (60, list(Y.GRID_ON))])
    out = s.animation("GridOut", 60)
    out.keys("colourGrid", "position", [(0, list(Y.GRID_ON), "backIn"), (44, list(Y.GRID_OFF)),
                                        (60, list(Y.GRID_OFF))])


def candles(s):
    """The candles land on the table; a second later they light up."""
    drop = s.animation("CandleDrop", 150)
    drop.toggle("candles", [(0, True), (60, False)])
    drop.keys("candles", "scale", [(0, [0.5, 0.5], "backOut"), (20, [CANDLES_REST] * 2),
                                   (150, [CANDLES_REST] * 2)])
    drop.toggle("candlesLit", [(0, False), (60, True)])
    drop.keys("candlesLit", "scale", [(0, [CANDLES_REST] * 2), (60, [CANDLES_REST] * 2, "sineOut"),
                                      (70, [CANDLES_REST * 1.06] * 2, "sineIn"),
                                      (80, [CANDLES_REST] * 2), (150, [CANDLES_REST] * 2)])
    drop.toggle("candleGlow", [(0, False), (60, True)])
    drop.keys("candleGlow", "opacity", [(0, 0), (60, 0, "sineOut"), (100, 255), (150, 255)])


def kiss(s):
    """After the buttons leave, the couple step in behind the table and kiss."""
    out = next(a for a in s.timeline.animations if a.name == "RemoveButton")
    for who, frm, to, lean in (("BackBg/Girl", Y.GIRL_AT, Y.GIRL_KISS, 8),
                               ("BackBg/boy", Y.BOY_AT, Y.BOY_KISS, -8)):
        # early enough that the kiss is seen before the level-up popup comes, 2 s in
        BR._walk(S.Animation(s.timeline, "walk", out.start + 12, 54), who, frm, to, 54)
        out.keys(who, "position", [(0, list(frm))])
        out.keys(who, "position", [(66, list(to)), (150, list(to))])
        out.keys(who, "rotation", [(0, 0), (66, 0, "sineInOut"), (80, lean), (150, lean)])
    out.toggle(GIRL_FACE, [(0, False), (78, True)])
    out.toggle(BOY_FACE, [(0, False), (78, True)])
    pop_in(out, "kissHeart", 1.0, 80, 20)
    out.key("kissHeart", "visible", 0, False)
    out.keys("kissHeart", "scale", [(0, [0, 0])])


def make(build):
    s = Screen(build, "Hotel.csb", FOLDER, "Hotel")
    # as the game places it: centred on the design area
    s.tree = node("Hotel", (480, 320), size=[960, 640], anchor=[0.5, 0.5])
    build_tree(s)
    rest = s.animation("Rest", 1)
    buttons(s)
    grid(s)
    candles(s)
    kiss(s)
    R.fill(rest, s.timeline, s.tree, build)
    problems = R.mismatches(s.timeline, s.tree, build)
    if problems:
        raise ValueError("Hotel.csb: first keys differ from the tree:\n  " + "\n  ".join(problems))
    return s.write()
