""""BreakUp.csb": the café room with the couple at their table, the guest girl beside them,
the task button column on the left, the four task panels over the room, and the ending's
speech bubbles. Its timeline brings the buttons in and out, hints them, shows what the tasks
leave on the table, plays the dialogue and walks the girls in and out."""

from .. import motion
from ..screen import Screen, embed, node, pop_in, pop_out, pulse, sprite
from . import layout as Y
from . import pictures as P
from . import rest as R
from . import sounds as V

FOLDER = "BreakUp"
BONES = "MainBone/BodyBone"


def _face(who, face="FaceBone"):
    return "%s/%s/%s" % (who, BONES, face)


def _button_node(i):
    return "btn3fix" if i == 3 else "btn%d" % i


def _column(s):
    """The five task buttons, off-screen to the left until "GridCome"."""
    out = [sprite("hintGlow", s.picture("hintGlow", P.glow_ring(124)),
                  (Y.BUTTON_OFF_X, Y.BUTTON_YS[0]), visible=False)]
    for i, y in enumerate(Y.BUTTON_YS):
        at = (Y.BUTTON_OFF_X, y)
        if i == 3:
            popcorn = s.picture("popcorn", P.popcorn())
            out.append(node("btn3fix", at, [
                sprite("disc", s.picture("btn3", P.task_button(3)), (0, 0)),
                sprite("inner", popcorn, (0, 2))]))
            out.append(sprite("btn3", popcorn, (Y.BUTTON_X, y), visible=False, z=2))
        else:
            out.append(sprite("btn%d" % i, s.picture("btn%d" % i, P.task_button(i)), at))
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
            node("dummypopCorn", Y.mouth(), size=[90, 90], anchor=[0.5, 0.5])]


def _popups(s):
    tip0 = (Y.GIRL_AT[0] + 40, Y.head_top(Y.GIRL_AT, Y.GIRL_SCALE)[1] + 4)
    tip1 = (Y.BOY_AT[0] + 40, Y.head_top(Y.BOY_AT, Y.BOY_SCALE)[1] + 4)
    out = []
    for name, lines, tip in (("popUp0", V.LINE_GIRL, tip0), ("popUp1", V.LINE_BOY, tip1)):
        svg = P.speech(lines, "left")
        # anchored at the tail's tip, so the bubble grows out of the speaker
        anchor = [(0.22 * svg.width - 22) / svg.width, 6.0 / svg.height]
        out.append(sprite(name, s.picture(name, svg), tip, anchor=anchor, scale=0,
                          visible=False, z=3))
    return out


def build_tree(s):
    s.add(embed("BackBg", "BreakUpBack.csb"),
          sprite("floor", s.picture("floor", P.floor()), (480, (Y.FLOOR_Y + 4) / 2.0)),
          embed("Girl1", "BreakUpGirl1.csb", Y.SECOND_FROM, scale=Y.SECOND_SCALE),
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
    come = s.animation("GridCome", 84)
    out = s.animation("RemoveButton", 60)
    for i, y in enumerate(Y.BUTTON_YS):
        path = _button_node(i)
        off, on = [Y.BUTTON_OFF_X, y], [Y.BUTTON_X, y]
        come.keys(path, "position", [(0, off), (i * 9, off, "backOut"), (i * 9 + 40, on),
                                     (84, on)])
        out.keys(path, "position", [(0, on), (i * 6, on, "backIn"), (i * 6 + 30, off),
                                    (60, off)])
    out.toggle("hintGlow", [(0, False)])
    for i, y in enumerate(Y.BUTTON_YS):
        path = _button_node(i)
        hint = s.animation("btnAni%d" % i, 60)
        pulse(hint, path, 1.0, 0.12, 60)
        hint.hold("hintGlow", "position", [Y.BUTTON_X, y])
        hint.toggle("hintGlow", [(0, True)])
        hint.swing("hintGlow", "opacity", 90, 255, 60)
        hint.swing("hintGlow", "scale", [0.9, 0.9], [1.1, 1.1], 60)
    for i in range(5):
        empty = s.animation("btnEmpty%d" % i, 8)
        empty.hold(_button_node(i), "scale", [1, 1])
        empty.toggle("hintGlow", [(0, False)])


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


def _walk(anim, who, frm, to, length, scale=None, bob=6, step=15):
    """`who` walks from `frm` to `to` over `length` frames: a bob each step, the legs
    swinging in turn, and standing still at the end."""
    steps = length // step
    for n in range(steps + 1):
        f = n * step
        t = f / float(length)
        x = frm[0] + (to[0] - frm[0]) * t
        y = frm[1] + (to[1] - frm[1]) * t + (bob if n % 2 else 0)
        anim.key(who, "position", f, [x, y], "sineInOut")
        swing = 0 if n in (0, steps) else (14 if n % 2 else -14)
        anim.key(who + "/MainBone/LeftlegBone1", "rotation", f, swing, "sineInOut")
        anim.key(who + "/MainBone/RightlegBone1", "rotation", f, -swing, "sineInOut")
        anim.key(who + "/MainBone/LeftlegBone1/LeftlegBone2", "rotation", f,
                 max(0, -swing) * 1.2, "sineInOut")
        anim.key(who + "/MainBone/RightlegBone1/RightlegBone2", "rotation", f,
                 max(0, swing) * -1.2, "sineInOut")
    if steps * step < length:
        anim.key(who, "position", length, list(to))
    if scale:
        anim.keys(who, "scale", [(0, [scale[0]] * 2, "sineIn"), (steps * step, [scale[1]] * 2)])


def walks(s):
    away = s.animation("GirlMoveToWashRoom", 204)
    _walk(away, "Girl", Y.GIRL_AT, Y.DOORWAY_AT, 150, (Y.GIRL_SCALE, Y.DOORWAY_SCALE))
    away.key("Girl", "position", 204, list(Y.DOORWAY_AT))
    away.toggle("BackBg/door", [(0, True), (132, False), (194, True)])
    away.toggle("BackBg/doorOpen", [(0, False), (132, True), (194, False)])
    away.keys("Girl", "opacity", [(0, 255), (150, 255, "sineIn"), (184, 0), (204, 0)])
    come = s.animation("SecondGirlCome", 84)
    _walk(come, "Girl1", Y.SECOND_FROM, Y.SECOND_AT, 75)
    come.key("Girl1", "position", 84, list(Y.SECOND_AT))


def make(build):
    s = Screen(build, "BreakUp.csb", FOLDER, "BreakUp")
    # as the game places it: centred on the design area
    s.tree = node("BreakUp", (480, 320), size=[960, 640], anchor=[0.5, 0.5])
    build_tree(s)
    rest = s.animation("Rest", 1)
    grid(s)
    table_shows(s)
    dialogue(s)
    walks(s)
    R.fill(rest, s.timeline, s.tree, build)
    problems = R.mismatches(s.timeline, s.tree, build)
    if problems:
        raise ValueError("BreakUp.csb: first keys differ from the tree:\n  " +
                         "\n  ".join(problems))
    return s.write()
