"""Pictures of the spa room: the tiled wall, the basin counter, the tools' discs, the eight
tools and what they leave behind (water, drops, steam), the tear-stained cheeks, and the
popup's card. Tools are drawn pointing the way the player uses them."""

import math

from .. import look as L
from ..look import Svg
from . import layout as Y

TILE = "#e8f3f1"
TILE_LINE = "#cfe6e1"
WALL = "#f3ecfb"
WOOD = "#e0a878"
WATER = "#9fd4f2"
CLAY = "#9fd9a8"
CREAM_WHITE = "#fffaf2"


# --- the room -----------------------------------------------------------------------------

def wall():
    """The back wall above the floor: lilac paint over a tiled dado, a round mirror, a shelf
    of bottles, a lamp, hanging plants and a little sign."""
    w, h = 960, 640 - Y.FLOOR_Y + 20
    svg = Svg(w, h)
    base = h - 20
    svg.add(L.rect(0, 0, w, h, 0, WALL, None))
    for x in range(30, w, 120):
        for y in range(36, base - 200, 110):
            svg.add(L.circle(x + (y // 110 % 2) * 60, y, 5, L.LILAC_LIGHT, None))
    tiles = base - 230
    svg.add(L.rect(0, tiles, w, base - tiles, 0, TILE, None))
    for x in range(0, w + 1, 56):
        svg.add(L.path("M%s %s V%s" % (x, tiles, base), None, TILE_LINE, 2.5))
    for y in range(tiles, base, 56):
        svg.add(L.path("M0 %s H%s" % (y, w), None, TILE_LINE, 2.5))
    svg.add(L.rect(-4, tiles - 10, w + 8, 14, 5, L.MINT, L.OUTLINE, 3))
    svg.add(_mirror(600, 220), _shelf(340, 190), _sign(340, 80),
            _vine(40), _vine(920))
    return svg


def _mirror(x, y):
    return (L.ellipse(x, y, 170, 150, L.CREAM, L.OUTLINE, 4)
            + L.ellipse(x, y, 152, 132, "#eaf6fb", L.OUTLINE, 3)
            + L.path("M%s %s q40 -46 96 -52" % (x - 110, y - 20), None, L.WHITE, 10,
                     opacity=0.8)
            + L.path("M%s %s q20 -20 50 -26" % (x - 90, y + 24), None, L.WHITE, 6, opacity=0.6))


def _shelf(x, y):
    out = L.rect(x - 90, y + 44, 180, 12, 4, WOOD, L.OUTLINE, 3)
    for i, c in enumerate((L.MINT, L.PINK, L.LILAC, L.PEACH)):
        cx = x - 66 + i * 44
        out += (L.rect(cx - 14, y + 6, 28, 38, 9, c, L.OUTLINE, 3)
                + L.rect(cx - 6, y - 6, 12, 14, 3, L.WHITE, L.OUTLINE, 2.5)
                + L.shine(cx - 6, y + 16, 3, 7, 0, 0.6))
    return out


def _sign(x, y):
    return (L.rect(x - 80, y, 160, 56, 16, L.MINT_LIGHT, L.OUTLINE, 3.5)
            + L.text(x, y + 38, "Spa", 28, L.MINT_DEEP, None)
            + L.path(L.heart_d(x + 56, y + 28, 16), L.PINK, None)
            + L.path(L.heart_d(x - 56, y + 28, 16), L.PINK, None))


def _vine(x):
    out = L.path("M%s 0 Q%s 120 %s 240" % (x, x + 20, x - 6), None, L.MINT_DEEP, 5)
    for i in range(6):
        y = 30 + i * 36
        side = -1 if i % 2 else 1
        out += L.ellipse(x + side * 16 + (10 if i > 2 else 0), y, 16, 8, L.MINT, L.OUTLINE, 2.5,
                         extra='transform="rotate(%s %s %s)"' % (side * 30, x, y))
    return out


def floor():
    w, h = 960, Y.FLOOR_Y + 4
    svg = Svg(w, h)
    svg.add(L.rect(0, 0, w, h, 0, "#f6e4d6", None))
    for x in range(-40, w, 80):
        svg.add(L.path("M%s 0 L%s %s" % (x, x - 40, h), None, "#ecd2c1", 3))
    return svg


def counter():
    """The basin counter in front of the girl: a rounded wooden top and a white basin."""
    w, h = 420, 170
    svg = Svg(w, h)
    return svg.add(L.rect(14, 40, w - 28, h - 44, 18, L.CREAM, L.OUTLINE, 4),
                   L.rect(30, 60, w - 60, h - 80, 12, None, L.PINK_LIGHT, 4),
                   L.rect(4, 24, w - 8, 30, 14, WOOD, L.OUTLINE, 4),
                   L.ellipse(w / 2, 26, 90, 14, L.WHITE, L.OUTLINE, 3),
                   L.ellipse(w / 2, 26, 70, 8, WATER, None, opacity=0.7),
                   L.path(L.heart_d(w / 2, 110, 34), L.PINK, L.OUTLINE, 3))


def disc(fill):
    """A tool's place: a soft round mat the tool rests on."""
    svg = Svg(112, 112, (0, 0, 100, 100))
    return svg.add(L.circle(50, 54, 44, L.SHADOW, None, opacity=0.2),
                   L.circle(50, 50, 44, L.WHITE, L.OUTLINE, 4),
                   L.circle(50, 50, 36, fill, L.OUTLINE, 3),
                   L.shine(36, 33, 12, 6, -35, 0.55))


DISC_FILLS = (L.SKY, L.MINT, L.LILAC, L.PEACH, L.PINK, L.BUTTER, L.MINT_LIGHT, L.PINK_LIGHT)


# --- the tools (each centred in its picture) ----------------------------------------------

def towel_folded():
    svg = Svg(96, 70)
    return svg.add(L.rect(8, 30, 80, 32, 10, L.PINK, L.OUTLINE, 3.5),
                   L.rect(8, 10, 80, 28, 10, L.PINK_LIGHT, L.OUTLINE, 3.5),
                   L.path("M14 24 H82", None, L.WHITE, 3, opacity=0.8),
                   L.path("M14 48 H82", None, L.ROSE, 3, opacity=0.6))


def towel():
    """The towel in the hand: a soft crumpled cloth."""
    svg = Svg(110, 90)
    return svg.add(L.blob([(10, 30), (40, 8), (84, 14), (102, 44), (86, 80), (44, 84), (12, 66)],
                          L.PINK_LIGHT, L.OUTLINE, 3.5),
                   L.path("M26 36 Q52 24 84 36", None, L.PINK, 4),
                   L.path("M24 58 Q54 48 86 58", None, L.PINK, 4))


def mask_brush():
    """A wide brush loaded with green clay."""
    svg = Svg(60, 130)
    return svg.add(L.rect(24, 50, 12, 76, 6, WOOD, L.OUTLINE, 3),
                   L.rect(16, 36, 28, 20, 4, "#d8d8e8", L.OUTLINE, 3),
                   L.path("M16 38 Q14 10 30 4 Q46 10 44 38 Z", L.CREAM, L.OUTLINE, 3),
                   L.path("M17 30 Q16 12 30 8 Q44 12 43 30 Z", CLAY, None))


def shower_head():
    """A hand shower: the head faces down-left, the hose trails behind."""
    svg = Svg(120, 110)
    return svg.add(L.path("M70 70 Q100 84 112 106", None, L.OUTLINE, 10),
                   L.path("M70 70 Q100 84 112 106", None, "#d8d8e8", 5),
                   L.capsule(48, 50, 76, 74, 16, "#e6e6f2"),
                   L.ellipse(40, 40, 34, 26, "#e6e6f2", L.OUTLINE, 3.5,
                             extra='transform="rotate(-35 40 40)"'),
                   L.ellipse(34, 34, 24, 16, L.SKY, L.OUTLINE, 2.5,
                             extra='transform="rotate(-35 34 34)"'),
                   *[L.circle(28 + dx, 30 + dy, 2.2, L.WHITE, None)
                     for dx, dy in ((-6, 4), (2, -2), (8, 6), (0, 8), (-8, -4))])


def water():
    """The shower's water: streaks and drops falling down-left from the head."""
    svg = Svg(180, 220)
    out = []
    for i, x in enumerate((40, 70, 100, 130)):
        out.append(L.path("M%s 0 L%s 210" % (x + 30, x - 20), None, WATER, 8, opacity=0.55))
        out.append(L.path("M%s 0 L%s 210" % (x + 30, x - 20), None, L.WHITE, 2, opacity=0.7))
        for k in range(3):
            y = 40 + k * 60 + i * 14
            out.append(L.path(_drop_d(x + 30 - y * 50 / 210.0, y, 7), WATER, L.OUTLINE, 2))
    return svg.add(*out)


def _drop_d(x, y, r):
    return ("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z"
            % (L.num(x), L.num(y - r * 2.2), L.num(x + r), L.num(y - r * 0.6), L.num(x + r),
               L.num(y), L.num(r), L.num(r), L.num(x - r), L.num(y), L.num(x - r),
               L.num(y - r * 0.6), L.num(x), L.num(y - r * 2.2)))


def dropper():
    """An eye dropper, tip down: a rubber bulb over a glass tube."""
    svg = Svg(50, 130)
    return svg.add(L.path("M18 60 L32 60 L28 118 Q25 126 22 118 Z", "#e8f6ff", L.OUTLINE, 3),
                   L.path("M20 84 L30 84 L28 116 Q25 122 22 116 Z", WATER, None),
                   L.rect(12, 52, 26, 12, 4, L.LILAC_DEEP, L.OUTLINE, 3),
                   L.path("M14 54 Q10 20 25 8 Q40 20 36 54 Z", L.LILAC, L.OUTLINE, 3),
                   L.shine(20, 28, 3, 8, 0, 0.6))


def eye_drop():
    svg = Svg(24, 30)
    return svg.add(L.path(_drop_d(12, 20, 8), WATER, L.OUTLINE, 2),
                   L.circle(9, 18, 2, L.WHITE, None))


def pimple_remover():
    """A little loop on a slim handle, loop down."""
    svg = Svg(44, 130)
    return svg.add(L.rect(16, 8, 12, 92, 6, L.PINK, L.OUTLINE, 3),
                   L.path("M22 98 V112", None, L.OUTLINE, 6),
                   L.path("M22 98 V112", None, "#d8d8e8", 3),
                   L.circle(22, 119, 7, None, L.OUTLINE, 5),
                   L.circle(22, 119, 7, None, "#d8d8e8", 2.5),
                   L.shine(20, 30, 2.5, 10, 0, 0.6))


def cream_jar():
    svg = Svg(90, 76)
    return svg.add(L.rect(12, 30, 66, 40, 14, L.WHITE, L.OUTLINE, 3.5),
                   L.rect(8, 14, 74, 22, 9, L.BUTTER, L.OUTLINE, 3.5),
                   L.path(L.heart_d(45, 52, 20), L.PINK, None),
                   L.shine(22, 22, 8, 3, 0, 0.6))


def cream_dab():
    """The cream in the hand: a swirl of it on a little spatula."""
    svg = Svg(70, 110)
    return svg.add(L.rect(30, 40, 10, 66, 5, L.BUTTER, L.OUTLINE, 3),
                   L.ellipse(35, 30, 24, 22, L.BUTTER, L.OUTLINE, 3),
                   L.path("M18 28 Q24 10 36 14 Q50 18 46 30 Q40 38 30 32 Q26 24 34 22",
                          CREAM_WHITE, L.OUTLINE, 2.5))


def steamer():
    """A little facial steamer: a round tank with a nozzle pointing left."""
    svg = Svg(130, 130)
    return svg.add(L.soft_shadow(70, 122, 44, 6, 0.2),
                   L.rect(36, 88, 68, 30, 10, L.MINT_DEEP, L.OUTLINE, 3.5),
                   L.circle(70, 62, 40, L.MINT, L.OUTLINE, 4),
                   L.circle(70, 62, 22, L.WHITE, L.OUTLINE, 3),
                   L.ellipse(70, 62, 12, 8, WATER, None),
                   L.path("M36 48 L8 36 L6 52 L34 62 Z", L.MINT_LIGHT, L.OUTLINE, 3),
                   L.shine(54, 38, 10, 5, -30, 0.6))


def steam():
    svg = Svg(120, 90)
    return svg.add(L.cloud(60, 50, 100, L.WHITE, L.OUTLINE, 2.5, opacity=0.85),
                   L.cloud(40, 30, 50, L.WHITE, None, opacity=0.9))


def comb():
    svg = Svg(150, 56)
    out = [L.rect(8, 8, 134, 20, 9, L.ROSE, L.OUTLINE, 3.5)]
    for x in range(16, 138, 10):
        out.append(L.rect(x, 24, 5, 26, 2, L.ROSE, L.OUTLINE, 2))
    out.append(L.shine(40, 14, 22, 3, 0, 0.6))
    return svg.add(*out)


# --- on the girl's face -------------------------------------------------------------------

def tear_stains(w, h):
    """The tear-stained cheeks the towel dries: wet streaks below each eye."""
    svg = Svg(w, h)
    out = []
    for side in (-1, 1):
        cx = w / 2 + side * Y.EYE_DX
        out.append(L.ellipse(cx, h * 0.35, 26, 16, "#bfe3f7", None, opacity=0.6))
        for k, dx in enumerate((-10, 4, 14)):
            out.append(L.path("M%s %s Q%s %s %s %s" % (cx + dx, 6, cx + dx - side * 4, h / 2,
                                                       cx + dx + side * 2, h - 6 - k * 6),
                              None, "#8cc7ea", 4, opacity=0.8))
            out.append(L.path("M%s %s Q%s %s %s %s" % (cx + dx - 1, 8, cx + dx - side * 4 - 1,
                                                       h / 2, cx + dx + side * 2 - 1, h - 12 - k * 6),
                              None, L.WHITE, 1.5, opacity=0.8))
    return svg.add(*out)


# --- the popup ----------------------------------------------------------------------------

def card(w, h):
    svg = Svg(w + 8, h + 12)
    svg.add(L.rect(4, 10, w, h, 36, L.SHADOW, None, opacity=0.2),
            L.rect(4, 4, w, h, 36, L.CREAM, L.OUTLINE, 4),
            L.rect(18, 18, w - 28, h - 28, 28, None, L.MINT, 5))
    for x, y in ((44, 44), (w - 36, 44)):
        svg.add(L.heart(x, y, 24, L.PINK, L.OUTLINE, 2.5))
    for i in range(7):
        a = math.radians(200 + i * 20)
        svg.add(L.circle(w / 2 + 4 + 120 * math.cos(a), h - 40 + 30 * math.sin(a), 4,
                         L.MINT_DEEP, None, opacity=0.5))
    return svg
