""""Hotel.csb": the dining room with the couple at their table and the musician's stage, the
task button column, the table's dirt, cloth and candles, the cloth grid with its done button,
the two task panels and the hearts of the end. Its timeline brings the buttons in and out,
hints them, brings the grid in and out, lights the candles and plays the kiss."""

from .. import scene as S
from .. import story as ST
from ..screen import embed, node, particle, pop_in, sprite
from . import layout as Y
from . import pictures as P

FOLDER = "Hotel"
DUST_START = 220               # opacity of the dirt: rubbed down one step a move
CANDLES_REST = 0.8             # the candles' scale as a button and on the table
STYLES = 8
PAGE = 4
GIRL_FACE = "BackBg/Girl/MainBone/BodyBone/FaceBone/WhiteBone/kissEyes"
BOY_FACE = "BackBg/boy/MainBone/BodyBone/faceBone/WhiteBone/kissEyes"


def _button_paths(i):
    return [_disc(i)] + (["btn%d" % i] if i in (0, 2) else [])


COLUMN = ST.Column(Y.BUTTON_X, Y.BUTTON_YS, Y.BUTTON_OFF_X, _button_paths)


def _column(s):
    """The five task buttons, off-screen to the left until "ButtonCome". The cleaning tool and
    the candles are dragged off their discs, which stay."""
    out = [COLUMN.glow(s)]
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

def buttons(s):
    COLUMN.come(s, "ButtonCome")
    COLUMN.leave(s, "RemoveButton", 150)
    rests = {0: Y.CLEANER_REST, 2: CANDLES_REST * 0.8}
    COLUMN.hints(s, rests=rests)
    # the game sets the cleaning tool's scale itself when it is picked up
    COLUMN.empties(s, rests=rests, skip=(0,))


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
        ST.walk(S.Animation(s.timeline, "walk", out.start + 12, 54), who, frm, to, 54)
        out.keys(who, "position", [(0, list(frm))])
        out.keys(who, "position", [(66, list(to)), (150, list(to))])
        out.keys(who, "rotation", [(0, 0), (66, 0, "sineInOut"), (80, lean), (150, lean)])
    out.toggle(GIRL_FACE, [(0, False), (78, True)])
    out.toggle(BOY_FACE, [(0, False), (78, True)])
    pop_in(out, "kissHeart", 1.0, 80, 20)
    out.key("kissHeart", "visible", 0, False)
    out.keys("kissHeart", "scale", [(0, [0, 0])])


def make(build):
    s = ST.screen(build, "Hotel.csb", FOLDER, "Hotel", ST.room_root("Hotel"))
    build_tree(s)
    buttons(s)
    grid(s)
    candles(s)
    kiss(s)
    return ST.finish(s)
