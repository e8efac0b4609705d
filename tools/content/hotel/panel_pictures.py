"""Pictures of the hotel's two panels: the broken guitar and its four parts, the ring's three
parts, its shine and the polishing cloth. Parts are `Piece`s (centred on (0, 0)), so one
drawing makes the loose part, the part fixed in place, its drop outline and the board's faint
template."""

import math

from .. import look as L
from ..look import Svg
from ..story import Piece
from . import layout as Y

WOOD = "#f2b98c"
WOOD_DEEP = "#c98a5a"
NECK = "#a8714f"
STRING = "#fff7ef"

# --- the guitar (board space, y up: the guitar stands neck up) ------------------------------

GUITAR_AT = (Y.PANEL_X, 316)        # the centre of the guitar picture on the board
GUITAR_SIZE = (220, 400)


def guitar():
    """The guitar without its bridge, strings, pegs or rosette: body, neck and headstock."""
    w, h = GUITAR_SIZE
    svg = Svg(w, h)
    cx = w / 2.0
    body = [(cx, 212), (cx + 62, 222), (cx + 80, 258), (cx + 62, 292), (cx + 96, 334),
            (cx + 78, 384), (cx, 396), (cx - 78, 384), (cx - 96, 334), (cx - 62, 292),
            (cx - 80, 258), (cx - 62, 222)]
    svg.add(L.soft_shadow(cx, 394, 90, 6, 0.2),
            L.rect(cx - 15, 40, 30, 200, 6, NECK, L.OUTLINE, 3),
            L.blob(body, WOOD, L.OUTLINE, 4),
            L.circle(cx, 282, 26, "#6b4a3a", L.OUTLINE, 3),
            L.shine(cx - 52, 262, 14, 28, 20, 0.4))
    for y in range(66, 212, 24):
        svg.add(L.path("M%s %s H%s" % (cx - 14, y, cx + 14), None, L.CREAM, 2))
    svg.add(L.rect(cx - 26, 4, 52, 48, 12, WOOD_DEEP, L.OUTLINE, 3),
            L.rect(cx - 18, 48, 36, 8, 3, L.CREAM, L.OUTLINE, 2))
    return svg


def _y(picture_y):
    """Board y of a picture y of the guitar."""
    return GUITAR_AT[1] + GUITAR_SIZE[1] / 2.0 - picture_y


PEGS_AT = (GUITAR_AT[0], _y(28))


def pegs(tuned):
    """The six pegs on the headstock: crooked and loose, or turned straight by the key."""
    svg = Svg(110, 60)
    for i, y in enumerate((12, 28, 44)):
        for side in (-1, 1):
            px = 55 + side * 36
            turn = 0 if tuned else (35 + 12 * i) * side
            svg.add(L.group(L.rect(px - 10, y - 6, 20, 12, 5, L.CREAM, L.OUTLINE, 2.5)
                            + L.circle(px - side * 12, y, 4, L.GOLD, L.OUTLINE, 2),
                            "rotate(%s %s %s)" % (turn, px, y)))
    return svg


def _bridge():
    return (L.rect(-40, -12, 80, 24, 8, NECK, L.OUTLINE, 3.5)
            + "".join(L.circle(x, 0, 3.5, L.CREAM, None) for x in (-25, -15, -5, 5, 15, 25)))


def _strings():
    out = ""
    for i, x in enumerate((-15, -9, -3, 3, 9, 15)):
        out += L.path("M%s -144 V144" % x, None, L.OUTLINE, 4.2)
        out += L.path("M%s -144 V144" % x, None, STRING, 2.2 - i * 0.15)
    return out


def _key():
    """The tuning key: a little winder that turns the pegs."""
    return (L.circle(0, -6, 18, L.GOLD, L.OUTLINE, 3.5) + L.circle(0, -6, 7, L.CREAM, L.OUTLINE, 2.5)
            + L.rect(-6, 10, 12, 20, 4, L.GOLD, L.OUTLINE, 3)
            + L.shine(-6, -14, 5, 3, -30, 0.8))


def _rosette():
    out = L.circle(0, 0, 34, None, L.OUTLINE, 14) + L.circle(0, 0, 34, None, L.PINK, 9)
    for i in range(8):
        a = math.radians(i * 45)
        out += L.circle(34 * math.cos(a), 34 * math.sin(a), 4, L.WHITE, None)
    return out + L.heart(0, -40, 20, L.ROSE, L.OUTLINE, 2.5)


GUITAR_PARTS = (Piece(80, 24, _bridge), Piece(40, 288, _strings), Piece(36, 60, _key),
                Piece(90, 96, _rosette))
# where each part goes on the guitar
GUITAR_SLOTS = ((GUITAR_AT[0], _y(344)), (GUITAR_AT[0], _y(196)), PEGS_AT,
                (GUITAR_AT[0], _y(282)))


# --- the ring -----------------------------------------------------------------------------------

RING_AT = (Y.PANEL_X, 330)        # the centre of the shine over the whole ring


def _band():
    return (L.circle(0, 0, 60, None, L.OUTLINE, 26) + L.circle(0, 0, 60, None, L.GOLD, 19)
            + L.path("M-44 -30 A54 54 0 0 1 -10 -56", None, L.BUTTER, 6))


def _setting():
    return (L.path("M-36 16 L-30 -14 L-14 4 L0 -22 L14 4 L30 -14 L36 16 Z", L.GOLD, L.OUTLINE,
                   3.5)
            + L.rect(-38, 10, 76, 14, 6, L.shade(L.GOLD, 0.15), L.OUTLINE, 3))


def _gem():
    return (L.path(L.heart_d(0, 0, 56), L.PINK, L.OUTLINE, 3.5)
            + L.path("M-14 -10 L0 6 L14 -10", None, L.ROSE, 2.5)
            + L.shine(-10, -8, 7, 4, -35, 0.85))


RING_PARTS = (Piece(150, 150, _band), Piece(76, 44, _setting), Piece(60, 56, _gem))
# where each part sits on the ring
RING_SLOTS = ((RING_AT[0], 300), (RING_AT[0], 387), (RING_AT[0], 415))


def shine():
    """The ring's shine: a bright glow and twinkles over the whole ring."""
    w, h = 260, 300
    svg = Svg(w, h)
    svg.define('<radialGradient id="s"><stop offset="0" stop-color="#fffbe0" '
               'stop-opacity="0.9"/><stop offset="0.55" stop-color="#fff0a8" stop-opacity="0.45"/>'
               '<stop offset="1" stop-color="#fff0a8" stop-opacity="0"/></radialGradient>')
    svg.add(L.ellipse(w / 2, h / 2, w / 2, h / 2, "url(#s)", None))
    for x, y, r in ((60, 70, 22), (200, 96, 16), (86, 228, 14), (206, 220, 24), (130, 40, 12)):
        svg.add(L.sparkle(x, y, r, L.WHITE, L.GOLD, 2))
    return svg


POLISH_CLOTH = (160, 160)


def polish_cloth():
    w, h = POLISH_CLOTH
    svg = Svg(w, h)
    d = "M20 40 Q80 10 140 36 Q150 90 132 136 Q80 150 26 130 Q12 86 20 40 Z"
    svg.add(L.path(d, L.SKY, L.OUTLINE, 4),
            L.path("M30 60 Q80 40 130 58 M28 96 Q80 78 134 92", None, L.WHITE, 5, opacity=0.8),
            L.sparkle(120, 30, 14, L.WHITE, L.OUTLINE, 2),
            L.shine(50, 50, 16, 6, -20, 0.6))
    return svg
