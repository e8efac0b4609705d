""""classRoom.csb": the classroom with the three children, the task button column, the five
task panels over the room (clear until the game fades one in) and the wrapped gift. Its
timeline brings the buttons in, hints them, marks each one taken, and slides the gift away to
Sam."""

from .. import story as ST
from ..screen import embed, pop_in, sprite
from . import layout as Y
from . import pictures as P

FOLDER = "classRoom"
PANELS = (("cabinetBg", "classroomcabinet.csb"), ("KeyBg", "classroomKey.csb"),
          ("heartMaking", "classroomheartMaking.csb"),
          ("cardmakingBg", "classroomcardMaking.csb"), ("GirfBg", "classroomgiftMaking.csb"))
GIFT_SCALE = 2.0               # the wrapped box drawn half size: doubled it matches the panel's
GIFT_SMALL = 0.5
# the picture's middle sits this far above the box's middle (picture points)
GIFT_LIFT = 18
COLUMN = ST.Column(Y.BUTTON_X, Y.BUTTON_YS, Y.BUTTON_OFF_X)


def _column(s):
    """The five task buttons, off-screen to the left until "ButtonCome"; each carries the tick
    it shows once taken."""
    out = [COLUMN.glow(s)]
    for i, y in enumerate(Y.BUTTON_YS):
        out.append(sprite("btn%d" % i, s.picture("btn%d" % i, P.task_button(i)),
                          (Y.BUTTON_OFF_X, y), children=[ST.tick(s, (76, 18))]))
    return out


def build_tree(s):
    at = (Y.GIFT_BOX_AT[0], Y.GIFT_BOX_AT[1] + GIFT_LIFT * GIFT_SCALE)
    s.add(embed("BackBg", "classroomBack.csb"),
          sprite("gift", s.picture("giftWrapped", P.gift_wrapped()), at, scale=GIFT_SCALE,
                 visible=False, z=1),
          # beside his head and under the board's "Be kind!", hiding neither
          sprite("thanks", s.picture("thanks", P.heart_pop()), (Y.SAM_AT[0] + 100, 378), scale=0,
                 visible=False, z=1),
          *_column(s),
          *[embed(name, file, opacity=0, z=2 + i) for i, (name, file) in enumerate(PANELS)])


def buttons(s):
    COLUMN.come(s, "ButtonCome")
    # a taken task keeps its done badge
    COLUMN.hints(s, ticked=True)
    COLUMN.empties(s)


def gift_away(s):
    """The wrapped gift slides down from the panel's place to Sam's feet, and a heart pops
    over him."""
    away = s.animation("BoxmoveonDown", 150)
    frm = [Y.GIFT_BOX_AT[0], Y.GIFT_BOX_AT[1] + GIFT_LIFT * GIFT_SCALE]
    to = [Y.GIFT_TO[0], Y.GIFT_TO[1] + GIFT_LIFT * GIFT_SMALL]
    away.toggle("gift", [(0, True)])
    away.keys("gift", "position", [(0, frm), (20, frm, "sineInOut"), (100, to), (150, to)])
    away.keys("gift", "scale", [(0, [GIFT_SCALE] * 2), (20, [GIFT_SCALE] * 2, "sineInOut"),
                                (100, [GIFT_SMALL] * 2), (150, [GIFT_SMALL] * 2)])
    away.keys("gift", "rotation", [(0, 0), (20, 0, "sineInOut"), (60, -8, "sineInOut"),
                                   (100, 0), (150, 0)])
    away.key("thanks", "visible", 0, False).key("thanks", "scale", 0, [0, 0])
    pop_in(away, "thanks", 1.6, 110, 24)


def make(build):
    s = ST.screen(build, "classRoom.csb", FOLDER, "classRoom", ST.room_root("classRoom"))
    build_tree(s)
    buttons(s)
    gift_away(s)
    return ST.finish(s)
