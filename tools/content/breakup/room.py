""""BreakUp.csb": the café room with the couple at their table, the guest girl beside them,
the task button column on the left, the four task panels over the room, and the ending's
speech bubbles. Its timeline brings the buttons in and out, hints them, shows what the tasks
leave on the table, plays the dialogue and walks the girls in and out."""

from .. import motion
from .. import story as ST
from ..screen import embed, node, pop_in, pop_out, sprite
from . import layout as Y
from . import pictures as P
from . import sounds as V

FOLDER = "BreakUp"
BONES = "MainBone/BodyBone"


def _face(who, face="FaceBone"):
    return "%s/%s/%s" % (who, BONES, face)


def _button_node(i):
    return "btn3fix" if i == 3 else "btn%d" % i


# the done badge sits on a button's lower right rim
TICK_FROM_CENTRE = (30, -30)
COLUMN = ST.Column(Y.BUTTON_X, Y.BUTTON_YS, Y.BUTTON_OFF_X, lambda i: [_button_node(i)])


def _column(s):
    """The five task buttons, off-screen to the left until "GridCome"."""
    out = [COLUMN.glow(s)]
    for i, y in enumerate(Y.BUTTON_YS):
        at = (Y.BUTTON_OFF_X, y)
        if i == 3:
            popcorn = s.picture("popcorn", P.popcorn())
            out.append(node("btn3fix", at, [
                sprite("disc", s.picture("btn3", P.task_button(3)), (0, 0)),
                sprite("inner", popcorn, (0, 2)),
                ST.tick(s, TICK_FROM_CENTRE)]))
            out.append(sprite("btn3", popcorn, (Y.BUTTON_X, y), visible=False, z=2))
        else:
            half = P.BUTTON_SIZE / 2.0
            out.append(sprite("btn%d" % i, s.picture("btn%d" % i, P.task_button(i)), at, [
                ST.tick(s, (half + TICK_FROM_CENTRE[0], half + TICK_FROM_CENTRE[1]))]))
    return out


def _table(s):
    bottle = s.picture("bottleOnTable", P.bottle_full())
    k = Y.BOTTLE_SCALE_ON_TABLE
    crumbs = [sprite("crumb%d" % i, s.picture("crumb", P.crumb()), Y.mouth(), scale=0.7,
                     visible=False)
              for i in range(5)]
    return [sprite("table", s.picture("table", P.table()), Y.TABLE_AT),
            node("bottles", (0, 0), [
                sprite("bottle%d" % i, bottle, (x, y + 65 * k), scale=k, visible=False)
                for i, (x, y) in enumerate(Y.BOTTLE_SPOTS)]),
            node("crumbs", (0, 0), crumbs),
            sprite("yum", s.picture("yum", P.heart_small()), Y.mouth(), visible=False),
            node("dummypopCorn", Y.POPCORN_HELD, size=[90, 90], anchor=[0.5, 0.5])]


def _popups(s):
    tip0 = (Y.GIRL_AT[0] + 40, Y.head_top(Y.GIRL_AT, Y.GIRL_SCALE)[1] + 4)
    tip1 = (Y.BOY_AT[0] + 40, Y.head_top(Y.BOY_AT, Y.BOY_SCALE)[1] + 4)
    return [ST.speech(s, "popUp0", V.LINE_GIRL, tip0), ST.speech(s, "popUp1", V.LINE_BOY, tip1)]


def build_tree(s):
    s.add(embed("BackBg", "BreakUpBack.csb"),
          sprite("floor", s.picture("floor", P.floor()), (480, (Y.FLOOR_Y + 4) / 2.0)),
          embed("Girl1", "BreakUpGirl1.csb", Y.SECOND_FROM, scale=Y.DOORWAY_SCALE, opacity=0),
          embed("guestGirl", "BreakUpguestGirl.csb", Y.GUEST_AT, scale=Y.GUEST_SCALE),
          embed("Boy", "BreakUpBoy.csb", Y.BOY_AT, scale=Y.BOY_SCALE),
          embed("Girl", "BreakUpGirl.csb", Y.GIRL_AT, scale=Y.GIRL_SCALE),
          *_table(s), *_column(s),
          embed("FillingBg", "BreakUpBottleFilling.csb", opacity=0),
          embed("glassesMakingBg", "BreakUpGlassesMaking.csb", opacity=0),
          embed("CardMakingBg", "BreakUpCardMaking.csb", opacity=0),
          embed("flowerMakingBg", "BreakUpflowerMaking.csb", opacity=0),
          *_popups(s))


# --- animations ---------------------------------------------------------------------------

def grid(s):
    COLUMN.come(s, "GridCome", 84)
    COLUMN.leave(s, "RemoveButton", 60)
    COLUMN.hints(s, path=_button_node, ticked=True)
    COLUMN.empties(s, path=_button_node)


def table_shows(s):
    show = s.animation("BottleShow", 108)
    k = Y.BOTTLE_SCALE_ON_TABLE
    for i in (0, 1):
        path = "bottles/bottle%d" % i
        show.toggle(path, [(0, True)])
        show.keys(path, "opacity", [(0, 0), (88, 0), (100, 255), (108, 255)])
        show.keys(path, "scale", [(0, [k, k]), (96, [k, k], "sineOut"),
                                  (102, [k * 1.12, k * 1.12], "sineIn"), (108, [k, k])])
    eat = s.animation("girlEating", 90)
    mx, my = Y.mouth()
    # the dropped tub goes into her raised hand, wherever it met her
    eat.keys("btn3", "position", [(0, list(Y.POPCORN_HELD)), (90, list(Y.POPCORN_HELD))])
    flights = ((-70, 50), (64, 66), (-36, 84), (80, 24), (-84, 14))
    for i, (dx, dy) in enumerate(flights):
        path = "crumbs/crumb%d" % i
        start = 16 + i * 6
        eat.toggle(path, [(0, False), (start, True), (start + 40, False)])
        eat.keys(path, "position", [(0, [mx, my]), (start, [mx, my], "quadOut"),
                                    (start + 20, [mx + dx, my + dy], "quadIn"),
                                    (start + 40, [mx + dx * 1.4, my + dy - 40])])
        eat.keys(path, "opacity", [(0, 255), (start + 24, 255), (start + 40, 0), (90, 0)])
    eat.toggle("yum", [(0, False), (40, True), (90, False)])
    eat.keys("yum", "position", [(0, [mx + 40, my + 20]), (40, [mx + 40, my + 20], "sineOut"),
                                 (90, [mx + 70, my + 110])])
    eat.keys("yum", "opacity", [(0, 255), (70, 255), (90, 0)])
    eat.keys("yum", "scale", [(0, [0.5, 0.5]), (40, [0.5, 0.5], "backOut"), (56, [1, 1]),
                              (90, [1, 1])])


def dialogue(s):
    girl, boy = _face("Girl"), _face("Boy", "faceBone")
    come = s.animation("PopUpCome0", 150)
    pop_in(come, "popUp0", 1.0, 0, 20)
    motion.lip_flaps(come, girl, 30, 150)
    out0 = s.animation("PopUpOut0", 174)
    pop_out(out0, "popUp0", 1.0, 0, 16)
    pop_in(out0, "popUp1", 1.0, 10, 20)
    motion.lip_flaps(out0, boy, 60, 168)
    motion.lip_flaps(out0, girl, 0, 36)     # her line runs on a little after his bubble comes
    out1 = s.animation("PopUpOut1", 30)
    pop_out(out1, "popUp1", 1.0, 0, 16)
    out1.key(boy + "/mouth", "visible", 0, True).key(boy + "/mouthOpen", "visible", 0, False)


# The old name of what moved to `story`, for the scenes still using it.
_walk = ST.walk


def walks(s):
    away = s.animation("GirlMoveToWashRoom", 204)
    ST.walk(away, "Girl", Y.GIRL_AT, Y.DOORWAY_AT, 150, (Y.GIRL_SCALE, Y.DOORWAY_SCALE))
    away.key("Girl", "position", 204, list(Y.DOORWAY_AT))
    away.toggle("BackBg/door", [(0, True), (132, False), (194, True)])
    away.toggle("BackBg/doorOpen", [(0, False), (132, True), (194, False)])
    away.keys("Girl", "opacity", [(0, 255), (150, 255, "sineIn"), (184, 0), (204, 0)])
    # she comes back out of the door she left by, and stops at her place
    come = s.animation("SecondGirlCome", 84)
    come.toggle("BackBg/door", [(0, False), (30, True)])
    come.toggle("BackBg/doorOpen", [(0, True), (30, False)])
    come.keys("Girl1", "opacity", [(0, 0, "sineOut"), (14, 255), (84, 255)])
    ST.walk(come, "Girl1", Y.SECOND_FROM, Y.SECOND_AT, 75, (Y.DOORWAY_SCALE, Y.SECOND_SCALE))
    come.key("Girl1", "position", 84, list(Y.SECOND_AT))


def make(build):
    s = ST.screen(build, "BreakUp.csb", FOLDER, "BreakUp", ST.room_root("BreakUp"))
    build_tree(s)
    grid(s)
    table_shows(s)
    dialogue(s)
    walks(s)
    return ST.finish(s)
