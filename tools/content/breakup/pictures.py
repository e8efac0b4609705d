"""Pictures of the breakup room: the café's wall, door and floor, the table, the task buttons'
icons, and the things on the table. Panel pictures are in `panel_pictures`."""

import math
import random

from .. import cards as K
from .. import look as L
from .. import story as ST
from ..look import Svg
from . import layout as Y

JUICE = "#ffb347"
JUICE_LIGHT = "#ffd08a"
WOOD = "#e0a878"
WOOD_DEEP = "#c98a5a"
WALL = "#fbe6d4"
WALL_STRIPE = "#f6d3c0"


# --- the room -----------------------------------------------------------------------------

def wall():
    """The back wall, the full width above the floor line: striped wallpaper, wainscot, a
    window with a view, a shelf of cups, a menu board and a hanging lamp."""
    w, h = 960, 640 - Y.FLOOR_Y + 20
    svg = Svg(w, h)
    base = h - 20                      # the floor line in picture space
    svg.add(L.rect(0, 0, w, h, 0, WALL, None))
    for x in range(0, w, 48):
        svg.add(L.rect(x, 0, 22, base, 0, WALL_STRIPE, None, opacity=0.7))
    for x in range(24, w, 96):
        for y in range(40, base - 120, 90):
            svg.add(L.path(L.heart_d(x + 11, y, 10), L.PINK_LIGHT, None, opacity=0.8))
    # wainscot
    svg.add(L.rect(0, base - 110, w, 110, 0, L.PINK_LIGHT, None),
            L.rect(-4, base - 118, w + 8, 14, 4, L.CREAM, L.OUTLINE, 3))
    for x in range(20, w, 80):
        svg.add(L.rect(x, base - 92, 60, 76, 8, None, L.shade(L.PINK_LIGHT, 0.12), 3))
    svg.add(L.rect(-4, base - 8, w + 8, 16, 0, L.ROSE, L.OUTLINE, 3))
    svg.add(_window(520, 70, 230, 210), _shelf(800, 170), _menu_board(330, 60),
            _lamp(470, 0), _plant(880, base - 20))
    return svg


def _window(x, y, w, h):
    sky = L.linear_gradient("view", [(0, L.SKY), (1, L.PINK_LIGHT)])
    out = ('<defs>%s</defs>' % sky
           + L.rect(x - 10, y - 10, w + 20, h + 20, 18, L.CREAM, L.OUTLINE, 4)
           + L.rect(x, y, w, h, 12, "url(#view)", L.OUTLINE, 3)
           + L.cloud(x + 70, y + 60, 80, L.WHITE, None, opacity=0.9)
           + L.cloud(x + 170, y + 110, 60, L.WHITE, None, opacity=0.8)
           + L.path("M%s %s Q%s %s %s %s V%s H%s Z" % (x, y + h - 40, x + w / 2, y + h - 90,
                                                     x + w, y + h - 50, y + h, x),
                    L.MINT, L.OUTLINE, 3)
           + L.rect(x + w / 2 - 4, y, 8, h, 2, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(x, y + h / 2 - 4, w, 8, 2, L.CREAM, L.OUTLINE, 2.5))
    # curtains
    for side in (-1, 1):
        cx = x - 6 if side < 0 else x + w + 6
        out += L.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            cx, y - 20, cx - side * 10, y + h / 2, cx + side * 34, y + h + 24, cx + side * 8,
            y + h + 24, cx + side * 4, y + h / 2, cx + side * 40, y - 20), L.PINK, L.OUTLINE, 3)
    out += L.rect(x - 40, y - 26, w + 80, 12, 6, L.ROSE_DEEP, L.OUTLINE, 3)
    return out


def _shelf(x, y):
    out = L.rect(x - 80, y + 40, 160, 12, 4, WOOD, L.OUTLINE, 3)
    for i, c in enumerate((L.MINT, L.PINK, L.LILAC)):
        cx = x - 50 + i * 50
        out += (L.rect(cx - 16, y + 6, 32, 34, 8, c, L.OUTLINE, 3)
                + L.path("M%s %s q14 4 0 20" % (cx + 16, y + 12), None, L.OUTLINE, 3)
                + L.shine(cx - 7, y + 14, 4, 7, 0, 0.6))
    return out


def _menu_board(x, y):
    out = (L.rect(x - 70, y, 140, 110, 12, "#5e4a5a", L.OUTLINE, 4)
           + L.rect(x - 62, y + 8, 124, 94, 8, None, WOOD, 4)
           + L.text(x, y + 36, "Café", 24, L.CREAM, None)
           + L.path(L.heart_d(x, y + 66, 22), L.PINK, None))
    for i in range(3):
        out += L.path("M%s %s H%s" % (x - 44, y + 84 + i * 0, x + 44), None, L.CREAM, 2,
                      opacity=0.6)
    return out


def _lamp(x, y):
    return (L.path("M%s %s V%s" % (x, y, y + 60), None, L.OUTLINE, 3)
            + L.path("M%s %s Q%s %s %s %s Z" % (x - 40, y + 100, x, y + 40, x + 40, y + 100),
                     L.BUTTER, L.OUTLINE, 3)
            + L.ellipse(x, y + 102, 14, 8, L.WHITE, L.OUTLINE, 2.5)
            + L.ellipse(x, y + 130, 60, 20, L.BUTTER, None, opacity=0.25))


def _plant(x, y):
    out = ""
    for a, c in ((-30, L.MINT_DEEP), (0, L.MINT), (30, L.MINT_DEEP), (-10, L.MINT), (15, L.MINT)):
        out += L.ellipse(x, y - 70, 14, 44, c, L.OUTLINE, 3,
                         extra='transform="rotate(%s %s %s)"' % (a, x, y - 30))
    return out + L.path(L.polygon_d([(x - 30, y - 40), (x + 30, y - 40), (x + 22, y + 14),
                                     (x - 22, y + 14)]), L.CORAL, L.OUTLINE, 3)


def door(open_):
    """The washroom door: closed, or swung open on a dim doorway."""
    _, _, w, h = Y.DOOR
    svg = Svg(w + 24, h + 12)
    frame = L.rect(2, 2, w + 20, h + 8, 10, L.CREAM, L.OUTLINE, 4)
    if open_:
        leaf = L.path(L.polygon_d([(12, 12), (44, 26), (44, h - 4), (12, h + 6)]), L.LILAC,
                      L.OUTLINE, 3)
        inside = (L.rect(12, 12, w, h - 6, 6, "#7c5a78", L.OUTLINE, 3)
                  + L.rect(12, h - 40, w, 34, 0, "#a58aa8", None, opacity=0.6))
        return svg.add(frame, inside, leaf)
    return svg.add(frame, L.rect(12, 12, w, h - 6, 6, L.LILAC, L.OUTLINE, 3),
                   L.rect(26, 28, w - 28, h / 2 - 40, 8, None, L.LILAC_DEEP, 3),
                   L.rect(26, h / 2 + 4, w - 28, h / 2 - 40, 8, None, L.LILAC_DEEP, 3),
                   L.circle(w - 4, h / 2 + 10, 7, L.GOLD, L.OUTLINE, 3))


def door_sign():
    svg = Svg(92, 44)
    return svg.add(L.rect(3, 3, 86, 38, 12, L.MINT_LIGHT, L.OUTLINE, 3),
                   L.text(46, 31, "WC", 22, L.MINT_DEEP, None))


def floor(rug=(400, 70, 300, 50, L.LILAC_LIGHT, L.LILAC), seed=11, floor_y=Y.FLOOR_Y):
    """Wooden boards with a round rug (centre x, y, radii, fill, dashed rim) under the cast."""
    w, h = 960, floor_y + 4
    svg = Svg(w, h)
    svg.add(L.rect(0, 0, w, h, 0, WOOD, None))
    rnd = random.Random(seed)
    for y in range(0, h, 30):
        svg.add(L.path("M0 %d H%d" % (y, w), None, WOOD_DEEP, 2.5, opacity=0.6))
        x = rnd.randint(0, 120)
        while x < w:
            svg.add(L.path("M%d %d v30" % (x, y), None, WOOD_DEEP, 2, opacity=0.5))
            x += rnd.randint(140, 220)
    x, y, rx, ry, fill, rim = rug
    svg.add(L.ellipse(x, y, rx, ry, fill, L.OUTLINE, 3),
            L.ellipse(x, y, rx - 30, ry - 12, None, rim, 4, extra='stroke-dasharray="10 8"'))
    return svg


def table():
    w, h = Y.TABLE_SIZE
    svg = Svg(w, h)
    top_y = 24
    return svg.add(L.soft_shadow(w / 2, h - 8, w * 0.32, 8, 0.2),
                   L.rect(w / 2 - 12, top_y + 10, 24, h - top_y - 24, 6, WOOD_DEEP, L.OUTLINE, 3),
                   L.ellipse(w / 2, h - 14, 48, 10, WOOD_DEEP, L.OUTLINE, 3),
                   L.ellipse(w / 2, top_y + 10, w / 2 - 6, 16, WOOD_DEEP, L.OUTLINE, 3),
                   L.ellipse(w / 2, top_y, w / 2 - 6, 18, WOOD, L.OUTLINE, 3.5),
                   L.ellipse(w / 2 - 50, top_y - 4, 30, 5, L.WHITE, None, opacity=0.45))


# --- button icons (100 x 100 boxes) -------------------------------------------------------

def bottle_shape(x, y, s=1.0, juice=True):
    """A juice bottle whose bottom centre is at (x, y), 130 * s tall (SVG space)."""
    def p(px, py):
        return (x + px * s, y - py * s)
    body = L.polygon_d([p(-22, 0), p(22, 0), p(22, 78), p(10, 98), p(8, 118), p(-8, 118),
                        p(-10, 98), p(-22, 78)])
    out = ""
    if juice:
        jx, jy = p(-18, 74)
        out += L.rect(jx, jy, 36 * s, 70 * s, 8 * s, JUICE, None)
        out += L.rect(jx, jy, 36 * s, 8 * s, 4 * s, JUICE_LIGHT, None)
    out += L.path(body, L.WHITE, L.OUTLINE, 3.5 * max(s, 0.6), opacity=None,
                  extra='fill-opacity="0.3"')
    cx, cy = p(-10, 128)
    out += L.rect(cx, cy, 20 * s, 12 * s, 3 * s, L.ROSE, L.OUTLINE, 3 * max(s, 0.6))
    lx, ly = p(-15, 52)
    out += L.rect(lx, ly, 30 * s, 26 * s, 5 * s, L.CREAM, L.OUTLINE, 2.5 * max(s, 0.6))
    hx, hy = p(0, 40)
    out += L.path(L.heart_d(hx, hy, 14 * s), L.ROSE, None)
    sx, sy = p(-14, 66)
    out += L.shine(sx, sy, 3 * s, 10 * s, 0, 0.8)
    return out


def icon_bottles():
    return bottle_shape(38, 84, 0.5) + bottle_shape(62, 86, 0.5)


def icon_glasses():
    out = ""
    for x in (32, 68):
        out += L.rect(x - 17, 38, 34, 28, 10, L.SKY, L.OUTLINE, 4)
        out += L.path("M%s 46 l9 -5" % (x - 9), None, L.WHITE, 3)
    return out + L.path("M49 48 Q50 42 51 48", None, L.OUTLINE, 4)


def icon_card():
    return (L.rect(24, 30, 52, 40, 6, L.WHITE, L.OUTLINE, 3.5,
                   extra='transform="rotate(-8 50 50)"')
            + L.heart(50, 51, 22, L.ROSE, L.OUTLINE, 2.5))


def popcorn_shape(cx, cy, s=1.0):
    """A striped popcorn tub, centred on (cx, cy), 80 * s across."""
    def p(px, py):
        return (cx + px * s, cy + py * s)
    tub = [p(-26, -6), p(26, -6), p(18, 36), p(-18, 36)]
    out = ""
    rnd = random.Random(5)
    for _ in range(9):
        px, py = p(rnd.uniform(-22, 22), rnd.uniform(-30, -10))
        out += L.circle(px, py, 9 * s, L.CREAM, L.OUTLINE, 2.5 * max(s, 0.6))
        out += L.circle(px - 2 * s, py - 2 * s, 3.5 * s, L.BUTTER, None)
    out += L.path(L.polygon_d(tub), L.WHITE, L.OUTLINE, 3.5 * max(s, 0.6))
    for i in range(3):
        a, b = -26 + 18 * i + 5, -26 + 18 * i + 13
        strip = [p(a, -6), p(b, -6), p(b * 0.7, 36), p(a * 0.7, 36)]
        out += L.path(L.polygon_d(strip), L.ROSE, None)
    out += L.path(L.polygon_d(tub), None, L.OUTLINE, 3.5 * max(s, 0.6))
    x0, y0 = p(-28, -10)
    out += L.rect(x0, y0, 56 * s, 8 * s, 3 * s, L.ROSE_DEEP, L.OUTLINE, 2.5 * max(s, 0.6))
    return out


def icon_flower():
    out = L.path("M50 82 Q46 66 50 52", None, L.OUTLINE, 8) + L.path("M50 82 Q46 66 50 52",
                                                                      None, L.MINT_DEEP, 4)
    out += L.ellipse(40, 70, 9, 5, L.MINT, L.OUTLINE, 2.5, extra='transform="rotate(30 40 70)"')
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out += L.circle(50 + 13 * math.cos(a), 40 + 13 * math.sin(a), 10, L.PINK, L.OUTLINE, 2.5)
    return out + L.circle(50, 40, 8, L.BUTTER, L.OUTLINE, 2.5)


BUTTON_FILLS = (L.PEACH, L.SKY_DEEP, L.PINK, L.BUTTER, L.MINT)


BUTTON_SIZE = 88


def task_button(i):
    icons = (icon_bottles, icon_glasses, icon_card, None, icon_flower)
    icon = icons[i]() if icons[i] else ""
    return L.round_button(icon, BUTTON_SIZE, BUTTON_FILLS[i])


def popcorn(size=72):
    svg = Svg(size, size, (0, 0, 100, 100))
    return svg.add(popcorn_shape(50, 52, 1.05))


# The old name of what moved to `story`, for the scenes still using it.
glow_ring = ST.glow_ring


# --- on the table -------------------------------------------------------------------------

def bottle_full():
    svg = Svg(54, 134, (-27, -132, 54, 134))
    return svg.add(bottle_shape(0, 0, 1.0))


def crumb(colour=L.CREAM):
    svg = Svg(22, 22)
    return svg.add(L.circle(11, 11, 8, colour, L.OUTLINE, 2.5), L.circle(9, 9, 3, L.BUTTER, None))


def heart_small(fill=L.ROSE):
    return K.heart_picture(34, fill)
