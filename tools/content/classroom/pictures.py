"""Pictures of the classroom: the wall with its blackboard, windows and clock, the floor, the
task buttons' icons, the thrown paper ball and the wrapped gift. The task
panels' pictures are in `panel_pictures`."""

import math
import random

from .. import look as L
from ..breakup import pictures as BP
from ..look import Svg
from . import layout as Y

WALL = "#fdf3dc"
WALL_STRIPE = "#f8e7c4"
BOARD_GREEN = "#5f9e84"
BOARD_DEEP = "#4b826b"
CHALK = "#f4fbf6"
WOOD, WOOD_DEEP = BP.WOOD, BP.WOOD_DEEP
PAPER = "#fbfbf4"


# --- the wall -------------------------------------------------------------------------------

def wall():
    """The back wall above the floor line: soft stripes, a mint wainscot, the blackboard with a
    chalk heart, a window each side, the clock (its hand is a sprite of its own), a pin board
    and a paper garland."""
    w, h = 960, 640 - Y.FLOOR_Y + 20
    base = h - 20
    svg = Svg(w, h)
    svg.define('<pattern id="stripes" width="56" height="%s" patternUnits="userSpaceOnUse">%s'
               '</pattern>' % (base, L.rect(0, 0, 26, base, 0, WALL_STRIPE, None, opacity=0.8)))
    svg.add(L.rect(0, 0, w, h, 0, WALL, None), L.rect(0, 0, w, base, 0, "url(#stripes)", None))
    svg.add(L.rect(0, base - 100, w, 100, 0, L.MINT_LIGHT, None),
            L.rect(-4, base - 108, w + 8, 14, 4, L.CREAM, L.OUTLINE, 3))
    for x in range(16, w, 76):
        svg.add(L.rect(x, base - 84, 56, 66, 8, None, L.shade(L.MINT_LIGHT, 0.1), 3))
    svg.add(L.rect(-4, base - 8, w + 8, 16, 0, L.MINT_DEEP, L.OUTLINE, 3))
    svg.add(_window(40, 110, 150, 190), _window(770, 110, 150, 190),
            _blackboard(300, 96, 360, 200), _pin_board(690, 330))
    svg.add(_garland(0, 40, w))
    return svg


def _window(x, y, w, h):
    ident = "view%d" % x
    sky = L.linear_gradient(ident, [(0, L.SKY), (1, L.PINK_LIGHT)])
    out = ('<defs>%s</defs>' % sky
           + L.rect(x - 10, y - 10, w + 20, h + 20, 16, L.CREAM, L.OUTLINE, 4)
           + L.rect(x, y, w, h, 10, "url(#%s)" % ident, L.OUTLINE, 3)
           + L.cloud(x + 50, y + 52, 60, L.WHITE, None, opacity=0.9)
           + L.path("M%s %s Q%s %s %s %s V%s H%s Z" % (x, y + h - 36, x + w / 2, y + h - 80,
                                                     x + w, y + h - 44, y + h, x),
                    L.MINT, L.OUTLINE, 3)
           + L.rect(x + w / 2 - 4, y, 8, h, 2, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(x, y + h / 2 - 4, w, 8, 2, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(x - 18, y + h + 8, w + 36, 12, 5, L.CREAM, L.OUTLINE, 3))
    return out


def _blackboard(x, y, w, h):
    out = (L.rect(x - 14, y - 14, w + 28, h + 28, 14, WOOD, L.OUTLINE, 4)
           + L.rect(x, y, w, h, 8, BOARD_GREEN, L.OUTLINE, 3)
           + L.rect(x + 8, y + 8, w - 16, h - 16, 6, None, BOARD_DEEP, 3, opacity=0.6))
    # chalk: a heart with a plaster on it, and a sum with its answer
    cx, cy = x + 110, y + 96
    out += L.path(L.heart_d(cx, cy, 110), None, CHALK, 5, opacity=0.9)
    out += L.rect(cx - 30, cy - 12, 60, 20, 6, None, CHALK, 3.5, opacity=0.9,
                  extra='transform="rotate(-30 %s %s)"' % (cx, cy))
    out += L.text(x + 262, y + 80, "2 + 3 = 5", 30, CHALK, None, weight="bold")
    out += L.text(x + 262, y + 130, "Be kind!", 28, L.BUTTER, None, weight="bold")
    # the chalk ledge with chalk and a sponge
    out += (L.rect(x - 4, y + h + 10, w + 8, 12, 5, WOOD_DEEP, L.OUTLINE, 3)
            + L.rect(x + 40, y + h + 2, 34, 10, 5, CHALK, L.OUTLINE, 2.5)
            + L.rect(x + w - 90, y + h - 2, 50, 14, 5, L.SKY_DEEP, L.OUTLINE, 2.5))
    return out


def _pin_board(x, y):
    out = L.rect(x - 50, y - 70, 100, 110, 10, "#e8c39c", L.OUTLINE, 3.5)
    notes = ((-26, -44, L.PINK_LIGHT, -6), (18, -48, L.BUTTER, 5), (-20, 0, L.SKY, 4),
             (22, -6, L.MINT_LIGHT, -8))
    for dx, dy, fill, a in notes:
        nx, ny = x + dx, y + dy
        out += L.rect(nx - 18, ny - 16, 36, 32, 3, fill, L.OUTLINE, 2.5,
                      extra='transform="rotate(%s %s %s)"' % (a, nx, ny))
        out += L.circle(nx, ny - 12, 3.5, L.ROSE, L.OUTLINE, 1.5)
    return out


def _garland(x0, y, w):
    out = L.path("M%s %s Q%s %s %s %s" % (x0, y, x0 + w / 2, y + 40, x0 + w, y), None,
                 L.OUTLINE, 2.5)
    colours = (L.PINK, L.BUTTER, L.SKY, L.MINT, L.LILAC)
    for i in range(15):
        t = (i + 0.5) / 15.0
        px = x0 + w * t
        py = y + 40 * 4 * t * (1 - t) * 0.5 * 2 * 0.5 + 2
        out += L.path(L.polygon_d([(px - 16, py), (px + 16, py), (px, py + 30)]),
                      colours[i % 5], L.OUTLINE, 2.5)
    return out


def clock():
    """The clock face; its hand turns on a sprite of its own."""
    svg = Svg(92, 92)
    out = L.circle(46, 46, 42, L.WHITE, L.OUTLINE, 4) + L.circle(46, 46, 34, None, L.PINK, 3)
    for i in range(12):
        a = math.radians(i * 30)
        out += L.circle(46 + 28 * math.sin(a), 46 - 28 * math.cos(a), 2.6 if i % 3 else 4,
                        L.OUTLINE, None)
    out += L.path("M46 46 L46 24", None, L.OUTLINE, 4.5)   # the short hand, at twelve
    return svg.add(out, L.shine(30, 28, 9, 4, -35, 0.6))


def clock_hand():
    """The long hand, pointing up from the picture's centre (anchor at the middle)."""
    svg = Svg(12, 70)
    return svg.add(L.path("M6 35 L6 6", None, L.ROSE_DEEP, 3.5), L.circle(6, 35, 4.5, L.ROSE_DEEP,
                                                                           L.OUTLINE, 2))


def floor():
    """The boards with a sky-blue rug under the three children."""
    return BP.floor((520, 80, 360, 52, L.SKY, L.WHITE), 23, Y.FLOOR_Y)


def desk():
    """A pupil's desk in front of the wall, seen from the front."""
    svg = Svg(200, 120)
    return svg.add(L.soft_shadow(100, 112, 80, 6, 0.2),
                   L.rect(24, 30, 14, 82, 5, WOOD_DEEP, L.OUTLINE, 3),
                   L.rect(162, 30, 14, 82, 5, WOOD_DEEP, L.OUTLINE, 3),
                   L.rect(30, 34, 140, 34, 6, L.shade(WOOD, 0.08), L.OUTLINE, 3),
                   L.rect(6, 10, 188, 26, 8, WOOD, L.OUTLINE, 3.5),
                   L.rect(16, 14, 60, 5, 3, L.WHITE, None, opacity=0.45),
                   L.rect(120, 0, 44, 12, 3, L.SKY, L.OUTLINE, 2.5))


# --- the thrown ball and the bubbles ---------------------------------------------------------

def paper_ball(size=44):
    """A crumpled sheet: a lumpy pale ball with creases."""
    svg = Svg(size, size, (0, 0, 50, 50))
    rnd = random.Random(4)
    pts = []
    for i in range(11):
        a = i * 2 * math.pi / 11
        r = 19 + rnd.uniform(-3, 2.5)
        pts.append((25 + r * math.cos(a), 25 + r * math.sin(a)))
    out = L.blob(pts, PAPER, L.OUTLINE, 3)
    for d in ("M14 20 L22 25 L18 33", "M28 12 L30 22 L38 26", "M25 30 L33 36"):
        out += L.path(d, None, "#b9b2c9", 2)
    return svg.add(out, L.shine(17, 16, 5, 3, -30, 0.8))


# --- task buttons (icons in 100 x 100 boxes) ------------------------------------------------

BOOK_COLOURS = (L.ROSE, L.SKY_DEEP, L.MINT_DEEP)


def book_shape(cx, cy, w, h, fill, label="", angle=0):
    """An upright book seen from the front: cover, spine band, pages at the top edge."""
    x, y = cx - w / 2.0, cy - h / 2.0
    out = (L.rect(x + w * 0.1, y - 3, w * 0.86, 8, 2, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(x, y, w, h, w * 0.14, fill, L.OUTLINE, 3.5)
           + L.rect(x, y, w * 0.2, h, w * 0.1, L.shade(fill, 0.15), L.OUTLINE, 2.5)
           + L.rect(x + w * 0.32, y + h * 0.22, w * 0.54, h * 0.22, 4, L.CREAM, L.OUTLINE, 2))
    if label:
        out += L.text(x + w * 0.59, y + h * 0.39, label, h * 0.14, L.OUTLINE, None)
    out += L.path(L.heart_d(x + w * 0.59, y + h * 0.7, w * 0.3), L.WHITE, None, opacity=0.85)
    if angle:
        out = L.group(out, "rotate(%s %s %s)" % (angle, cx, cy))
    return out


def icon_books():
    return (book_shape(34, 52, 24, 52, BOOK_COLOURS[0], angle=-8)
            + book_shape(52, 50, 24, 56, BOOK_COLOURS[1])
            + book_shape(70, 52, 24, 50, BOOK_COLOURS[2], angle=8))


def key_shape(cx, cy, s=1.0, fill=L.GOLD):
    """A key pointing left: its bow (ring) on the right, the bit on the left."""
    def p(x, y):
        return cx + x * s, cy + y * s
    bx, by = p(34, 0)
    out = L.circle(bx, by, 22 * s, fill, L.OUTLINE, 3.5 * max(s, 0.6))
    out += L.circle(bx, by, 9 * s, L.CREAM, L.OUTLINE, 3 * max(s, 0.6))
    sx, sy = p(-44, -6)
    out += L.rect(sx, sy, 62 * s, 12 * s, 5 * s, fill, L.OUTLINE, 3 * max(s, 0.6))
    for tx in (-40, -26):
        qx, qy = p(tx, 4)
        out += L.rect(qx, qy, 9 * s, 14 * s, 2 * s, fill, L.OUTLINE, 2.5 * max(s, 0.6))
    hx, hy = p(26, -10)
    out += L.shine(hx, hy, 6 * s, 3 * s, -30, 0.8)
    return out


def icon_key():
    return key_shape(48, 50, 0.78)


def heart_curve(n=120, size=1.0):
    """Points of the heart outline, centred on (0, 0), about 200 * size wide, SVG y down.
    t runs from the dip at the top (t = 0) clockwise round the right lobe to the tip (t = pi)
    and up the left side back to the dip."""
    out = []
    for i in range(n + 1):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((x * 6.2 * size, -(y + 3) * 6.2 * size))
    return out


def heart_path(cx, cy, size):
    pts = heart_curve(96, size)
    return L.polygon_d([(cx + x, cy + y) for x, y in pts])


def icon_heart():
    return (L.path(heart_path(50, 50, 0.3), L.ROSE, L.OUTLINE, 3.5)
            + L.shine(38, 38, 6, 3, -35, 0.7)
            + pen_shape(70, 70, 0.4, 35))


def pen_shape(tipx, tipy, s=1.0, angle=30, body=L.LILAC_DEEP):
    """A felt pen whose tip is at (tipx, tipy), leaning `angle` degrees to the right."""
    out = (L.path(L.polygon_d([(-5, -18), (5, -18), (1.5, -2), (-1.5, -2)]), L.ROSE_DEEP,
                  L.OUTLINE, 2.5)
           + L.rect(-9, -42, 18, 26, 4, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(-10, -132, 20, 94, 8, body, L.OUTLINE, 3)
           + L.rect(-11, -140, 22, 26, 7, L.ROSE, L.OUTLINE, 3)
           + L.rect(-6, -124, 4, 70, 2, L.WHITE, None, opacity=0.5))
    return L.group(out, "translate(%s %s) rotate(%s) scale(%s)" % (L.num(tipx), L.num(tipy),
                                                                   L.num(angle), L.num(s)))


def icon_card():
    return (L.rect(22, 28, 56, 44, 6, L.WHITE, L.OUTLINE, 3.5,
                   extra='transform="rotate(-6 50 50)"')
            + L.path("M30 58 q8 -10 16 0 t16 0", None, L.LILAC_DEEP, 3.5)
            + L.star(64, 40, 8, L.BUTTER, L.OUTLINE, 2))


def gift_shape(cx, cy, w, h, fill=L.LILAC, ribbon=L.ROSE, bow=True):
    """A wrapped box whose centre is (cx, cy)."""
    x, y = cx - w / 2.0, cy - h / 2.0
    lid = h * 0.26
    out = (L.rect(x + w * 0.05, y + lid * 0.7, w * 0.9, h - lid * 0.7, 6, fill, L.OUTLINE, 3.5)
           + L.rect(cx - w * 0.08, y + lid * 0.7, w * 0.16, h - lid * 0.7, 0, ribbon, L.OUTLINE,
                    2.5)
           + L.rect(x, y, w, lid, 6, L.shade(fill, -0.1), L.OUTLINE, 3.5)
           + L.rect(cx - w * 0.09, y, w * 0.18, lid, 0, ribbon, L.OUTLINE, 2.5))
    if bow:
        r = w * 0.17
        out += (L.ellipse(cx - r, y - r * 0.4, r, r * 0.62, ribbon, L.OUTLINE, 3,
                          extra='transform="rotate(-20 %s %s)"' % (cx - r, y - r * 0.4))
                + L.ellipse(cx + r, y - r * 0.4, r, r * 0.62, ribbon, L.OUTLINE, 3,
                            extra='transform="rotate(20 %s %s)"' % (cx + r, y - r * 0.4))
                + L.circle(cx, y - r * 0.2, r * 0.42, L.shade(ribbon, 0.1), L.OUTLINE, 3))
    return out + L.shine(x + w * 0.2, y + lid + h * 0.12, w * 0.06, h * 0.1, 0, 0.5)


def icon_gift():
    return gift_shape(50, 56, 52, 44)


BUTTON_FILLS = (L.PEACH, L.BUTTER, L.PINK, L.SKY, L.MINT)


def task_button(i):
    icons = (icon_books, icon_key, icon_heart, icon_card, icon_gift)
    return L.round_button(icons[i](), 88, BUTTON_FILLS[i])


def gift_wrapped():
    svg = Svg(150, 150, (-75, -85, 150, 150))
    return svg.add(L.soft_shadow(0, 56, 56, 8, 0.2), gift_shape(0, 8, 120, 96))


def heart_pop():
    return BP.heart_small(L.ROSE)
