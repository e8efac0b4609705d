"""Pictures of the hotel dining room: the evening wall, the carpet, the lamp, the table and its
eight cloths, the dirt, the candles, the task buttons and the cloth grid. The panels' pictures
are in `panel_pictures`."""

import math
import random

from .. import cards as K
from .. import look as L
from ..breakup import pictures as BP
from ..look import Svg
from . import layout as Y

WALL = "#f3e3f4"
WALL_STRIPE = "#ead3ef"
CARPET = "#d98ca6"
CARPET_DEEP = "#c46f8e"
WOOD = BP.WOOD
WOOD_DEEP = BP.WOOD_DEEP
NIGHT = "#6f5a9e"
NIGHT_LOW = "#c28fc0"
WAX = "#fff3e0"
FLAME = "#ffb347"


# --- the room -----------------------------------------------------------------------------

def wall():
    """The back wall above the floor line: lilac striped paper, a wainscot, two tall windows
    on an evening sky with the moon and a little stage for the musician."""
    w, h = 960, 640 - Y.FLOOR_Y + 20
    base = h - 20
    svg = Svg(w, h)
    svg.add(L.rect(0, 0, w, h, 0, WALL, None))
    for x in range(0, w, 56):
        svg.add(L.rect(x, 0, 26, base, 0, WALL_STRIPE, None, opacity=0.8))
    for x in range(28, w, 112):
        for y in range(44, base - 130, 96):
            svg.add(L.star(x + 13, y, 7, L.LILAC_LIGHT, None, points=4, inner=0.4))
    svg.add(L.rect(0, base - 120, w, 120, 0, L.LILAC_LIGHT, None),
            L.rect(-4, base - 128, w + 8, 14, 4, L.CREAM, L.OUTLINE, 3))
    for x in range(20, w, 80):
        svg.add(L.rect(x, base - 100, 60, 84, 8, None, L.shade(L.LILAC_LIGHT, 0.12), 3))
    svg.add(L.rect(-4, base - 8, w + 8, 16, 0, L.LILAC_DEEP, L.OUTLINE, 3))
    svg.add(_window(150, 60, 170, 250, 0), _window(640, 60, 170, 250, 1), _stage(872, base))
    return svg


def _window(x, y, w, h, seed):
    ident = "night%d" % seed
    sky = L.linear_gradient(ident, [(0, NIGHT), (1, NIGHT_LOW)])
    rnd = random.Random(40 + seed)
    stars = "".join(L.sparkle(x + rnd.uniform(14, w - 14), y + rnd.uniform(14, h * 0.55),
                              rnd.uniform(4, 8), L.BUTTER) for _ in range(7))
    moon = (L.circle(x + w * 0.68, y + 58, 26, L.BUTTER, L.OUTLINE, 3)
            + L.circle(x + w * 0.68 + 12, y + 50, 22, NIGHT, None)) if seed == 0 else ""
    city = ""
    for i in range(6):
        bx = x + i * w / 6.0
        bh = rnd.uniform(40, 90)
        city += L.rect(bx, y + h - bh, w / 6.0 + 1, bh, 0, "#8a6fb0", None)
        for wy in range(int(y + h - bh + 10), int(y + h - 6), 18):
            city += L.rect(bx + 8, wy, 6, 8, 1, L.BUTTER, None, opacity=0.8)
    out = ('<defs>%s</defs>' % sky
           + L.rect(x - 12, y - 12, w + 24, h + 24, 20, L.CREAM, L.OUTLINE, 4)
           + L.rect(x, y, w, h, 14, "url(#%s)" % ident, L.OUTLINE, 3)
           + stars + moon + city
           + L.rect(x, y, w, h, 14, None, L.OUTLINE, 3)
           + L.rect(x + w / 2 - 4, y, 8, h, 2, L.CREAM, L.OUTLINE, 2.5)
           + L.rect(x, y + h * 0.42, w, 8, 2, L.CREAM, L.OUTLINE, 2.5))
    for side in (-1, 1):
        cx = x - 10 if side < 0 else x + w + 10
        d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Z"
             % (cx, y - 22, cx + side * 44, y + h * 0.45, cx + side * 8, y + h + 26,
                cx + side * 46, y + h * 0.5, cx + side * 40, y - 22))
        out += L.path(d, L.ROSE, L.OUTLINE, 3)
        out += L.circle(cx + side * 30, y + h * 0.5, 7, L.GOLD, L.OUTLINE, 2.5)
    out += L.rect(x - 40, y - 30, w + 80, 16, 8, L.ROSE_DEEP, L.OUTLINE, 3)
    return out


def _stage(x, base):
    """The musician's little round stage by the wall, with a music note sign."""
    return (L.ellipse(x, base - 6, 96, 18, L.ROSE_DEEP, L.OUTLINE, 3)
            + L.rect(x - 96, base - 26, 192, 20, 6, L.ROSE, L.OUTLINE, 3)
            + L.ellipse(x, base - 26, 96, 16, L.PINK, L.OUTLINE, 3)
            + _note(x - 50, base - 330) + _note(x + 44, base - 300, 0.8))


def _note(x, y, s=1.0):
    return (L.path("M%s %s V%s L%s %s V%s" % (x + 10 * s, y + 30 * s, y - 4 * s, x + 34 * s,
                                            y - 12 * s, y + 22 * s), None, L.OUTLINE, 4)
            + L.ellipse(x + 4 * s, y + 32 * s, 9 * s, 7 * s, L.LILAC_DEEP, L.OUTLINE, 3)
            + L.ellipse(x + 28 * s, y + 24 * s, 9 * s, 7 * s, L.LILAC_DEEP, L.OUTLINE, 3))


def floor():
    w, h = 960, Y.FLOOR_Y + 4
    svg = Svg(w, h)
    svg.add(L.rect(0, 0, w, h, 0, CARPET, None))
    for y in range(16, h, 34):
        for x in range(20 + (y // 34 % 2) * 40, w, 80):
            svg.add(L.path(L.heart_d(x, y, 14), CARPET_DEEP, None, opacity=0.7))
    svg.add(L.ellipse(480, 72, 320, 52, L.PINK_LIGHT, L.OUTLINE, 3),
            L.ellipse(480, 72, 290, 40, None, L.PINK, 4, extra='stroke-dasharray="10 8"'))
    return svg


def lamp():
    """The chandelier, drawn from its hook at the top (the node's anchor) down."""
    w, h = 180, 150
    svg = Svg(w, h)
    cx = w / 2.0
    svg.add(L.ellipse(cx, 132, 80, 16, L.BUTTER, None, opacity=0.35),
            L.path("M%s 0 V52" % cx, None, L.OUTLINE, 3.5),
            L.path("M%s 74 Q%s 100 %s 92 M%s 74 Q%s 100 %s 92" % (cx, cx - 40, cx - 62, cx,
                                                                  cx + 40, cx + 62),
                   None, L.GOLD, 6),
            L.path("M%s 74 Q%s 100 %s 92 M%s 74 Q%s 100 %s 92" % (cx, cx - 40, cx - 62, cx,
                                                                  cx + 40, cx + 62),
                   None, L.OUTLINE, 2, opacity=0.5),
            L.circle(cx, 66, 16, L.GOLD, L.OUTLINE, 3))
    for dx in (-62, 0, 62):
        y = 92 if dx else 60
        svg.add(L.rect(cx + dx - 9, y - 8, 18, 22, 4, WAX, L.OUTLINE, 2.5),
                L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    cx + dx, y - 30, cx + dx + 8, y - 16, cx + dx, y - 9, cx + dx - 8, y - 16,
                    cx + dx, y - 30), FLAME, L.OUTLINE, 2))
    svg.add(L.path("M%s 92 Q%s 124 %s 118 Q%s 132 %s 92" % (cx - 30, cx - 10, cx, cx + 10,
                                                           cx + 30), None, L.PINK, 3),
            L.heart(cx, 128, 16, L.ROSE, L.OUTLINE, 2.2))
    return svg


def table():
    w, h = Y.TABLE_SIZE
    svg = Svg(w, h)
    top = 26
    return svg.add(L.soft_shadow(w / 2, h - 8, w * 0.4, 9, 0.2),
                   L.rect(40, top + 10, 18, h - top - 22, 5, WOOD_DEEP, L.OUTLINE, 3),
                   L.rect(w - 58, top + 10, 18, h - top - 22, 5, WOOD_DEEP, L.OUTLINE, 3),
                   L.rect(6, top, w - 12, 30, 12, WOOD_DEEP, L.OUTLINE, 3),
                   L.ellipse(w / 2, top, w / 2 - 6, 20, WOOD, L.OUTLINE, 3.5),
                   L.ellipse(w / 2 - 70, top - 5, 40, 5, L.WHITE, None, opacity=0.4))


# --- the eight table cloths -----------------------------------------------------------------

CLOTHS = (  # (fill, pattern colour, pattern)
    (L.PINK_LIGHT, L.ROSE, "hearts"),
    (L.MINT_LIGHT, L.MINT_DEEP, "check"),
    (L.CREAM, L.GOLD, "stars"),
    (L.SKY, L.WHITE, "dots"),
    (L.LILAC_LIGHT, L.LILAC_DEEP, "stripes"),
    (L.PEACH_LIGHT, L.CORAL, "flowers"),
    (L.WHITE, L.ROSE_DEEP, "lace"),
    (L.ROSE, L.PINK_LIGHT, "hearts"),
)
CLOTH_SIZE = (352, 120)


def _cloth_shape(w, h):
    """A cloth over the table top, hanging in soft folds at the front."""
    top = 34
    d = ("M10 %s Q%s 0 %s %s" % (top, w / 2, w - 10, top)
         + " L%s %s" % (w - 4, h - 26))
    for i in range(6, -1, -1):
        x = 4 + (w - 8) * i / 6.0
        d += " Q%s %s %s %s" % (x + (w - 8) / 12.0, h - 4 - (i % 2) * 6, x, h - 26)
    return d + " Z"


def _pattern(kind, colour, w, h):
    out = ""
    if kind == "hearts":
        for y in range(40, h - 20, 30):
            for x in range(30 + (y // 30 % 2) * 24, w - 20, 48):
                out += L.path(L.heart_d(x, y, 15), colour, None)
    elif kind == "check":
        for x in range(14, w, 36):
            out += L.rect(x, 10, 16, h, 0, colour, None, opacity=0.45)
        for y in range(28, h, 30):
            out += L.rect(0, y, w, 14, 0, colour, None, opacity=0.45)
    elif kind == "stars":
        for y in range(42, h - 20, 32):
            for x in range(28 + (y // 32 % 2) * 22, w - 20, 44):
                out += L.star(x, y, 9, colour, None)
    elif kind == "dots":
        for y in range(38, h - 16, 22):
            for x in range(20 + (y // 22 % 2) * 16, w - 10, 32):
                out += L.circle(x, y, 5, colour, None)
    elif kind == "stripes":
        for x in range(0, w, 40):
            out += L.rect(x, 0, 18, h, 0, colour, None, opacity=0.5)
    elif kind == "flowers":
        for y in range(44, h - 20, 36):
            for x in range(30 + (y // 36 % 2) * 30, w - 20, 60):
                for i in range(5):
                    a = math.radians(i * 72)
                    out += L.circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, colour, None)
                out += L.circle(x, y, 3.5, L.BUTTER, None)
    elif kind == "lace":
        for x in range(10, w, 26):
            out += L.circle(x, h - 26, 10, None, colour, 2)
        for y in range(46, h - 40, 28):
            for x in range(40, w - 30, 56):
                out += L.path(L.heart_d(x, y, 12), None, colour, 2)
    return out


def cloth(i):
    w, h = CLOTH_SIZE
    fill, colour, kind = CLOTHS[i]
    svg = Svg(w, h)
    clip = '<clipPath id="c"><path d="%s"/></clipPath>' % _cloth_shape(w, h)
    svg.define(clip)
    svg.add(L.path(_cloth_shape(w, h), fill, None),
            L.group(_pattern(kind, colour, w, h), extra='clip-path="url(#c)"'),
            L.path("M60 %s Q%s %s %s %s" % (h - 30, w / 2, h - 18, w - 60, h - 30), None,
                   L.shade(fill, 0.12), 3),
            L.path(_cloth_shape(w, h), None, L.OUTLINE, 3.5))
    return svg


def cloth_thumb(i):
    """A cloth on a little round card, as the grid offers it."""
    w, h = 200, 120
    fill, colour, kind = CLOTHS[i]
    svg = Svg(w, h)
    svg.define('<clipPath id="t"><rect x="14" y="12" width="%s" height="%s" rx="14"/>'
               '</clipPath>' % (w - 28, h - 26))
    svg.add(L.rect(6, 8, w - 12, h - 12, 20, L.SHADOW, None, opacity=0.2),
            L.rect(6, 4, w - 12, h - 12, 20, L.WHITE, L.OUTLINE, 3.5),
            L.rect(14, 12, w - 28, h - 26, 14, fill, None),
            L.group(_pattern(kind, colour, w, h + 20), extra='clip-path="url(#t)"'),
            L.rect(14, 12, w - 28, h - 26, 14, None, L.OUTLINE, 2.5),
            L.shine(40, 26, 14, 5, -15, 0.55))
    return svg


# --- dirt and the cleaning tool -------------------------------------------------------------

def dust(seed):
    w, h = 96, 56
    svg = Svg(w, h)
    rnd = random.Random(70 + seed)
    pts = [(w / 2 + math.cos(a) * (38 + rnd.uniform(-6, 6)),
            h / 2 + math.sin(a) * (18 + rnd.uniform(-4, 4)))
           for a in [i * math.pi / 6 for i in range(12)]]
    svg.add(L.blob(pts, "#9b7a62", None, opacity=0.75))
    for _ in range(9):
        svg.add(L.circle(rnd.uniform(16, w - 16), rnd.uniform(10, h - 10), rnd.uniform(2.5, 6),
                         "#7a5a46", None, opacity=0.85))
    svg.add(L.path("M20 30 q10 -8 20 0 t20 0", None, "#6e4f3c", 2.5, opacity=0.6))
    return svg


SPONGE = (176, 176)
# the drawing's space around the sponge's face: the finger holds the face, so what it rubs is
# under the finger, and the box stays clear of the other spot
SPONGE_VIEW = (20, 40, 160, 160)


def sponge():
    """The cleaning tool: a soft sponge brush with a short handle."""
    w, h = SPONGE
    svg = Svg(w, h, SPONGE_VIEW)
    svg.add(L.capsule(148, 60, 114, 98, 22, L.LILAC, L.OUTLINE),
            L.circle(152, 56, 12, L.LILAC_DEEP, L.OUTLINE, 3),
            L.rect(30, 96, 140, 70, 24, L.BUTTER, L.OUTLINE, 4),
            L.rect(30, 140, 140, 26, 12, L.MINT, L.OUTLINE, 4))
    rnd = random.Random(8)
    for _ in range(10):
        svg.add(L.circle(rnd.uniform(46, 154), rnd.uniform(106, 134), rnd.uniform(3, 6),
                         L.shade(L.BUTTER, 0.18), None))
    svg.add(L.shine(60, 108, 16, 6, -10, 0.7),
            L.circle(44, 80, 8, L.WHITE, L.OUTLINE, 2.5), L.circle(62, 66, 5, L.WHITE,
                                                                   L.OUTLINE, 2))
    return svg


def sponge_dirt():
    """Grime on the sponge's face while it rubs."""
    w, h = SPONGE
    svg = Svg(w, h, SPONGE_VIEW)
    rnd = random.Random(9)
    svg.add(L.rect(36, 140, 128, 22, 10, "#8d6b55", None, opacity=0.8))
    for _ in range(12):
        svg.add(L.circle(rnd.uniform(40, 160), rnd.uniform(118, 160), rnd.uniform(3, 7),
                         "#7a5a46", None, opacity=0.85))
    return svg


# --- candles --------------------------------------------------------------------------------

def candles(lit):
    """Two candles on a little heart holder; `lit` adds the flames and their glow."""
    w, h = 120, 130
    svg = Svg(w, h)
    if lit:
        svg.define('<radialGradient id="glow"><stop offset="0" stop-color="#fff3b0" '
                   'stop-opacity="0.9"/><stop offset="1" stop-color="#fff3b0" '
                   'stop-opacity="0"/></radialGradient>')
        for x, top in ((42, 36), (80, 50)):
            svg.add(L.circle(x, top - 16, 26, "url(#glow)", None))
    for x, top in ((42, 36), (80, 50)):
        svg.add(L.rect(x - 12, top, 24, 104 - top, 6, WAX, L.OUTLINE, 3),
                L.path("M%s %s q6 10 0 18" % (x - 6, top + 2), None, L.PINK, 3),
                L.path("M%s %s v-8" % (x, top), None, L.OUTLINE, 2.5))
        if lit:
            svg.add(L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                x, top - 32, x + 10, top - 16, x, top - 8, x - 10, top - 16, x, top - 32),
                FLAME, L.OUTLINE, 2.2),
                L.ellipse(x, top - 15, 3.5, 6, L.BUTTER, None))
    svg.add(L.path("M10 104 H110 Q104 124 60 124 Q16 124 10 104 Z", L.GOLD, L.OUTLINE, 3),
            L.heart(60, 112, 16, L.ROSE, L.OUTLINE, 2))
    return svg


def flame_glow():
    svg = Svg(160, 120)
    svg.define('<radialGradient id="g"><stop offset="0" stop-color="#fff0a8" '
               'stop-opacity="0.75"/><stop offset="1" stop-color="#ffd98a" stop-opacity="0"/>'
               '</radialGradient>')
    return svg.add(L.ellipse(80, 60, 80, 60, "url(#g)", None))


def candles_place():
    """Where the candles go: a glowing outline on the table."""
    svg = Svg(140, 70)
    return svg.add(L.ellipse(70, 35, 62, 26, L.WHITE, L.LILAC_DEEP, 4, opacity=0.75,
                             extra='stroke-dasharray="10 7"'),
                   L.heart(70, 36, 22, L.PINK, None))


# --- task buttons -----------------------------------------------------------------------------

def icon_sponge():
    return (L.rect(26, 44, 48, 30, 10, L.BUTTER, L.OUTLINE, 3.5)
            + L.rect(26, 62, 48, 12, 6, L.MINT, L.OUTLINE, 3.5)
            + L.sparkle(72, 34, 9, L.WHITE, L.OUTLINE, 2))


def icon_cloth():
    return (L.path("M22 42 Q50 30 78 42 L80 70 Q65 78 50 70 Q35 78 20 70 Z", L.PINK_LIGHT,
                   L.OUTLINE, 3.5)
            + L.path(L.heart_d(50, 54, 14), L.ROSE, None))


def icon_candles():
    return (L.rect(34, 42, 12, 34, 4, WAX, L.OUTLINE, 3)
            + L.rect(54, 48, 12, 28, 4, WAX, L.OUTLINE, 3)
            + L.path("M40 26 q6 8 0 14 q-6 -6 0 -14 Z", FLAME, L.OUTLINE, 2)
            + L.path("M60 32 q6 8 0 14 q-6 -6 0 -14 Z", FLAME, L.OUTLINE, 2)
            + L.rect(26, 74, 48, 8, 4, L.GOLD, L.OUTLINE, 2.5))


def icon_guitar():
    return (L.path("M50 30 L72 14", None, L.OUTLINE, 9) + L.path("M50 30 L72 14", None,
                                                                 L.shade(L.PEACH, 0.45), 5)
            + L.blob([(38, 38), (54, 36), (58, 50), (66, 62), (56, 82), (34, 82), (26, 64),
                      (34, 52)], L.PEACH, L.OUTLINE, 3.5)
            + L.circle(44, 58, 6, L.shade(L.PEACH, 0.5), L.OUTLINE, 2.5))


def icon_ring():
    return (L.circle(50, 60, 20, None, L.OUTLINE, 11) + L.circle(50, 60, 20, None, L.GOLD, 6)
            + L.path("M40 36 L50 24 L60 36 L50 44 Z", L.PINK, L.OUTLINE, 3)
            + L.sparkle(70, 28, 8, L.WHITE, L.OUTLINE, 1.5))


BUTTON_FILLS = (L.MINT, L.PINK, L.BUTTER, L.PEACH, L.LILAC)


def task_button(i):
    icons = (None, icon_cloth, None, icon_guitar, icon_ring)
    return L.round_button(icons[i]() if icons[i] else "", 88, BUTTON_FILLS[i])


# --- the cloth grid -----------------------------------------------------------------------------

def grid_board():
    w, h = Y.GRID_SIZE
    svg = Svg(w + 8, h + 14)
    svg.add(K.card_shape(0, 0, w, h, L.CREAM, L.PINK, 36))
    title = "Pick a table cloth"
    tw = len(title) * 17 + 60
    svg.add(L.rect(w / 2 - tw / 2, 16, tw, 44, 22, L.ROSE, L.OUTLINE, 4),
            L.text(w / 2, 48, title, 25, L.WHITE, L.OUTLINE, 6))
    return svg


def page_button(n):
    icon = L.text(50, 64, str(n), 44, L.WHITE, L.OUTLINE, 7)
    return L.round_button(icon, 60, L.LILAC_DEEP if n == 1 else L.ROSE)


def done_button():
    return K.pill(160, 64, L.MINT_DEEP, "Done!", 30)


def kiss_heart():
    svg = Svg(90, 84)
    return svg.add(L.heart(45, 44, 76, L.ROSE, L.OUTLINE, 4),
                   L.sparkle(74, 16, 10, L.WHITE, L.OUTLINE, 2))
