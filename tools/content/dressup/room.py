""""DressUp.csb": the girl's bedroom, the girl (walking in with "GirlCome") and the category bar
"ButtonBg" (embedding "DressUpButtonBg.csb": five category buttons, "GridCome" sliding them
in, "ButtonAni" bobbing them, and the item grid "grid" with its page buttons).

The game builds the grid's sixty pictures itself, at the slot places below, and slides the
grid between GRID_OUT (where the file leaves it, off-screen right) and GRID_IN."""

from .. import look as L
from ..breakup import rest as R
from ..breakup.room import _walk as walk
from ..screen import Screen, embed, node, sprite

FOLDER = "DressUp"
GIRL_FROM = (-170, 40)
GIRL_AT = (420, 40)
GIRL_SCALE = 0.9
GRID_IN = (885.83, 336.21)
GRID_OUT = (1041.83, 336.21)
GRID_SIZE = (160, 520)
# held a little right of its middle, so that open at GRID_IN it ends inside the screen's edge
GRID_ANCHOR = [0.55, 0.5]
SLOTS = ((94.19, 394.7), (63.75, 302.98), (63.77, 201.14), (94.6, 102.62))
BAR_X = 745
BAR_OFF_X = 1060
BUTTON_YS = (500, 405, 310, 215, 120)
WALL = "#fbe3ee"
WALL_STRIPE = "#f8d3e3"
WOOD = "#e8b98e"
WOOD_DEEP = "#cf9a6c"


# --- pictures -----------------------------------------------------------------------------

def _curtain(x, y, w, h, side):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x, y, x + side * w * 0.9, y + h * 0.45, x + side * w * 0.35, y + h,
        x + side * w * 0.05, y + h * 0.6, x, y))
    return (L.path(d, L.ROSE, L.OUTLINE, 3.5)
            + L.path("M%s %s Q%s %s %s %s" % (x + side * 8, y + 10, x + side * w * 0.5,
                                            y + h * 0.4, x + side * w * 0.3, y + h * 0.9),
                     None, L.ROSE_DEEP, 2.5, opacity=0.6))


def wall():
    svg = L.Svg(960, 640)
    svg.add(L.rect(0, 0, 960, 640, 0, WALL, None))
    for x in range(0, 960, 64):
        svg.add(L.rect(x, 0, 30, 520, 0, WALL_STRIPE, None))
    for i, x in enumerate(range(47, 960, 128)):
        svg.add(L.heart(x, 70 + (i % 2) * 150, 16, L.PINK, None, shine=False, opacity=0.6))
        svg.add(L.heart(x + 64, 145 + (i % 2) * 150, 12, L.LILAC, None, shine=False,
                        opacity=0.6))
    # the window with the evening sky
    svg.define(L.linear_gradient("dusk", [(0, "#b9a5e8"), (0.6, L.PEACH), (1, "#ffd9c2")]))
    svg.add(L.rect(62, 92, 214, 244, 22, L.WHITE, L.OUTLINE, 4),
            L.rect(78, 108, 182, 212, 14, "url(#dusk)", L.OUTLINE, 3),
            L.circle(206, 170, 22, L.BUTTER, None, opacity=0.9),
            L.cloud(128, 240, 70, L.WHITE, None, None, 0.8),
            L.path("M169 108 V320 M78 214 H260", None, L.WHITE, 8),
            L.path("M169 108 V320 M78 214 H260", None, L.OUTLINE, 2, opacity=0.25))
    svg.add(L.rect(40, 74, 258, 16, 8, WOOD_DEEP, L.OUTLINE, 3),
            _curtain(48, 82, 86, 270, 1), _curtain(290, 82, 86, 270, -1))
    # a mirror on the wall right of her
    svg.add(L.ellipse(610, 236, 62, 88, L.GOLD, L.OUTLINE, 4),
            L.ellipse(610, 236, 50, 76, "#e5f3fb", L.OUTLINE, 3),
            L.path("M582 196 L604 172 M586 226 L624 186", None, L.WHITE, 6, opacity=0.8),
            L.heart(610, 140, 26, L.ROSE, L.OUTLINE, 3))
    # fairy lights along the top
    svg.add(L.path("M0 28 Q120 58 240 30 T480 30 T720 30 T960 30", None, L.OUTLINE, 2,
                   opacity=0.5))
    for i in range(16):
        x = 30 + i * 60
        svg.add(L.circle(x, 40 + (i % 2) * 6, 7, (L.BUTTER, L.PINK, L.MINT, L.LILAC)[i % 4],
                         L.OUTLINE, 2))
    # the skirting board and the floor
    svg.add(L.rect(0, 500, 960, 18, 0, L.WHITE, L.OUTLINE, 3),
            L.rect(0, 516, 960, 124, 0, WOOD, None))
    for y in (548, 584, 620):
        svg.add(L.path("M0 %d H960" % y, None, WOOD_DEEP, 2.5, opacity=0.7))
    for i, x in enumerate(range(40, 960, 150)):
        svg.add(L.path("M%d %d v%d" % (x + (i % 2) * 70, 516 + (i % 3) * 36, 32), None, WOOD_DEEP,
                       2.5, opacity=0.7))
    return svg


def rug():
    svg = L.Svg(380, 96)
    svg.add(L.ellipse(190, 50, 186, 44, L.LILAC, L.OUTLINE, 4),
            L.ellipse(190, 50, 160, 34, L.LILAC_LIGHT, None),
            L.ellipse(190, 50, 120, 22, L.LILAC, None, opacity=0.6))
    for i in range(12):
        x = 40 + i * 27
        svg.add(L.heart(x, 50 + (8 if i % 2 else -8), 10, L.PINK, None, shine=False,
                        opacity=0.8))
    return svg


def dresser():
    svg = L.Svg(200, 190)
    svg.add(L.rect(10, 60, 180, 120, 16, L.CREAM, L.OUTLINE, 4),
            L.rect(24, 74, 152, 42, 10, L.PINK_LIGHT, L.OUTLINE, 3),
            L.rect(24, 124, 152, 42, 10, L.PINK_LIGHT, L.OUTLINE, 3),
            L.circle(100, 95, 6, L.GOLD, L.OUTLINE, 2.5),
            L.circle(100, 145, 6, L.GOLD, L.OUTLINE, 2.5),
            L.rect(4, 52, 192, 14, 7, L.WHITE, L.OUTLINE, 3))
    # a perfume bottle and a little plant on top
    svg.add(L.rect(40, 18, 28, 36, 8, L.SKY, L.OUTLINE, 3), L.circle(54, 14, 7, L.PINK, L.OUTLINE, 2.5),
            L.shine(48, 28, 4, 8, 0, 0.6),
            L.rect(128, 30, 40, 24, 6, L.PEACH, L.OUTLINE, 3))
    for dx, dy in ((-10, -8), (0, -16), (10, -8)):
        svg.add(L.ellipse(148 + dx, 26 + dy, 7, 12, L.MINT, L.OUTLINE, 2.5,
                          extra='transform="rotate(%d %d %d)"' % (dx * 3, 148 + dx, 26 + dy)))
    return svg


CATEGORY_FILLS = (L.PINK, L.LILAC, L.SKY, L.MINT, L.PEACH)


def category_button(i, icon):
    """A round button with a drawing of its category (the first piece's small picture)."""
    return L.round_button(icon, 84, CATEGORY_FILLS[i])


def bar():
    svg = L.Svg(112, 500)
    svg.add(L.rect(8, 10, 96, 482, 48, L.SHADOW, None, opacity=0.18),
            L.rect(6, 4, 100, 482, 48, L.WHITE, L.OUTLINE, 4),
            L.rect(16, 14, 80, 462, 40, L.PINK_LIGHT, None))
    return svg


def grid_panel():
    w, h = GRID_SIZE
    svg = L.Svg(w, h)
    svg.add(L.rect(8, 10, w - 10, h - 14, 40, L.SHADOW, None, opacity=0.2),
            L.rect(4, 4, w - 10, h - 14, 40, L.CREAM, L.OUTLINE, 4),
            L.rect(14, 14, w - 30, h - 34, 32, None, L.PINK, 3, extra='stroke-dasharray="10 8"'))
    # a soft ring where each picture sits (slot places are from the bottom left)
    for x, y in SLOTS:
        svg.add(L.circle(x, h - y, 48, L.PINK_LIGHT, None, opacity=0.7))
    return svg


def arrow(down):
    svg = L.Svg(64, 52, (0, 0, 100, 82))
    tip, base = (66, 20) if down else (16, 62)
    svg.add(L.rect(6, 8, 88, 70, 30, L.SHADOW, None, opacity=0.2),
            L.rect(4, 4, 88, 70, 30, L.ROSE, L.OUTLINE, 4),
            L.path(L.polygon_d([(28, base), (72, base), (50, tip)]), L.WHITE, L.OUTLINE, 3.5),
            L.shine(26, 18, 10, 4, -20, 0.5))
    return svg


# --- files --------------------------------------------------------------------------------

def button_bar(build, icons):
    """"DressUpButtonBg.csb": laid out in screen points at the origin, so the game's hit tests
    of the buttons (in the bar's parent's space) see them where they show."""
    s = Screen(build, "DressUpButtonBg.csb", FOLDER, "DressUpButtonBg")
    s.tree = node("DressUpButtonBg", size=[960, 640])
    s.add(sprite("bar", s.picture("bar", bar()), (BAR_OFF_X, 310)))
    for i, y in enumerate(BUTTON_YS):
        s.add(sprite("btn%d" % i, s.picture("btn%d" % i, category_button(i, icons[i])),
                     (BAR_OFF_X, y)))
    grid = sprite("grid", s.picture("grid", grid_panel()), GRID_OUT, anchor=GRID_ANCHOR, children=[
        sprite("gridbtn2", s.picture("gridUp", arrow(False)), (GRID_SIZE[0] / 2.0, 480)),
        sprite("gridbtn1", s.picture("gridDown", arrow(True)), (GRID_SIZE[0] / 2.0, 36)),
    ])
    s.add(grid)
    rest = s.animation("Rest", 1)
    come = s.animation("GridCome", 60)
    come.keys("bar", "position", [(0, [BAR_OFF_X, 310], "backOut"), (30, [BAR_X, 310]),
                                  (60, [BAR_X, 310])])
    for i, y in enumerate(BUTTON_YS):
        at = 6 + i * 5
        come.keys("btn%d" % i, "position", [(0, [BAR_OFF_X, y]), (at, [BAR_OFF_X, y], "backOut"),
                                            (at + 30, [BAR_X, y]), (60, [BAR_X, y])])
    bob = s.animation("ButtonAni", 120)
    for i in range(5):
        # out of step, so the bar ripples
        shift = i * 12
        keys = [(0, [1, 1])]
        if shift:
            keys.append((shift, [1, 1], "sineInOut"))
        keys += [(shift + 30, [1.08, 1.08], "sineInOut"), (shift + 60, [1, 1]), (120, [1, 1])]
        bob.keys("btn%d" % i, "scale", keys)
    R.fill(rest, s.timeline, s.tree, build)
    problems = R.mismatches(s.timeline, s.tree, build)
    if problems:
        raise ValueError("DressUpButtonBg.csb: first keys differ from the tree:\n  "
                         + "\n  ".join(problems))
    return s.write()


def room(build):
    s = Screen(build, "DressUp.csb", FOLDER, "DressUp")
    s.tree = node("DressUp", (480, 320), size=[960, 640], anchor=[0.5, 0.5])
    s.add(sprite("bg", s.picture("wall", wall()), (480, 320)),
          sprite("dresser", s.picture("dresser", dresser()), (150, 205)),
          sprite("rug", s.picture("rug", rug()), (GIRL_AT[0], 50)),
          embed("Girl", "DressUpGirl.csb", GIRL_FROM, scale=GIRL_SCALE),
          embed("ButtonBg", "DressUpButtonBg.csb"))
    rest = s.animation("Rest", 1)
    come = s.animation("GirlCome", 90)
    walk(come, "Girl", GIRL_FROM, GIRL_AT, 75)
    come.key("Girl", "position", 90, list(GIRL_AT))
    R.fill(rest, s.timeline, s.tree, build)
    return s.write()


def make(build, icons):
    button_bar(build, icons)
    return room(build)
