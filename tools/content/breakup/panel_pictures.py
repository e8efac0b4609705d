"""Pictures of the breakup scene's task panels. Each piece the player handles is drawn by a
function centred on (0, 0) with its half size, so the same drawing makes the loose item, the
piece fixed in its slot, its glowing drop outline and the faint template on the board."""

import math

from .. import look as L
from .. import story as ST
from ..look import Svg
from . import pictures as P

# The old names of what moved to `story`, for the scenes still using them.
Piece = ST.Piece
template = ST.template
board = ST.board_picture


# --- juice machine ------------------------------------------------------------------------

MACHINE = (260, 340)
SPOUT_Y = 140          # picture y of the spout's tip (machine picture, y down)


def machine():
    w, h = MACHINE
    svg = Svg(w, h)
    svg.add(L.soft_shadow(w / 2, h - 6, 120, 10, 0.2),
            # body and the recess the bottle stands in
            L.rect(20, 96, w - 40, h - 110, 26, L.PINK, L.OUTLINE, 4),
            L.rect(58, 150, w - 116, 176, 20, L.shade(L.PINK, 0.25), L.OUTLINE, 3),
            L.rect(66, 156, w - 132, 40, 14, L.shade(L.PINK, 0.35), None, opacity=0.6),
            # drip tray
            L.rect(50, 322, w - 100, 14, 6, L.LILAC_LIGHT, L.OUTLINE, 3),
            # tank with juice and an orange slice
            L.rect(40, 8, w - 80, 102, 28, L.WHITE, L.OUTLINE, 4, extra='fill-opacity="0.6"'),
            L.rect(48, 40, w - 96, 64, 22, P.JUICE, None),
            L.rect(48, 40, w - 96, 10, 5, P.JUICE_LIGHT, None),
            L.circle(w / 2, 68, 22, P.JUICE_LIGHT, L.OUTLINE, 3),
            L.circle(w / 2, 68, 16, L.GOLD, None),
            L.shine(68, 30, 14, 6, -20, 0.7),
            # spout
            L.rect(w / 2 - 22, 106, 44, 22, 8, L.ROSE, L.OUTLINE, 3),
            L.path("M%s 126 L%s %s L%s %s L%s 126 Z" % (w / 2 - 12, w / 2 - 7, SPOUT_Y,
                                                       w / 2 + 7, SPOUT_Y, w / 2 + 12),
                   L.ROSE_DEEP, L.OUTLINE, 3),
            L.heart(w / 2 + 80, 250, 26, L.WHITE, L.OUTLINE, 2.5),
            L.shine(46, 120, 8, 14, 0, 0.5),
            # the lever's hub, on the body's side
            L.rect(w - LEVER_HUB - 14, HANDLE_PIVOT_Y - 16, 28, 32, 10, L.ROSE, L.OUTLINE, 3))
    return svg


# where the lever turns, in the machine picture (x from the right edge, y down)
LEVER_HUB = 16
HANDLE_PIVOT_Y = 108


HANDLE = (56, 120)
HANDLE_PIVOT = 108     # picture y of the pivot


def handle():
    w, h = HANDLE
    svg = Svg(w, h)
    return svg.add(L.capsule(w / 2, 28, w / 2, HANDLE_PIVOT, 12, L.WHITE, L.OUTLINE),
                   L.circle(w / 2, 20, 16, L.ROSE, L.OUTLINE, 3.5),
                   L.shine(w / 2 - 5, 14, 5, 3, -30, 0.8),
                   L.circle(w / 2, HANDLE_PIVOT, 10, L.LILAC, L.OUTLINE, 3))


def stream():
    svg = Svg(14, 74)
    return svg.add(L.rect(2, 0, 10, 74, 5, P.JUICE, None),
                   L.rect(4, 0, 3, 74, 1.5, P.JUICE_LIGHT, None, opacity=0.9))


def bottle_glass():
    svg = Svg(54, 134, (-27, -132, 54, 134))
    return svg.add(P.bottle_shape(0, 0, 1.0, juice=False))


def bottle_juice():
    svg = Svg(36, 70)
    return svg.add(L.rect(0, 0, 36, 70, 8, P.JUICE, None), L.rect(0, 0, 36, 8, 4, P.JUICE_LIGHT,
                                                                  None))


# --- glasses ------------------------------------------------------------------------------

# The pieces are the worn glasses drawn large (they fly onto the faces at about a third of
# this size): thin plum frames and pale lenses, as the characters then wear them.
FRAME_LINE = 11
LENS = L.shade(L.SKY, -0.4)


def _ring(side):
    def draw():
        hinge = 56 * side
        return (L.rect(-52, -42, 104, 84, 34, None, L.OUTLINE, FRAME_LINE)
                + L.path("M%s -14 L%s -26" % (hinge, hinge + 22 * side), None, L.OUTLINE,
                         FRAME_LINE)
                + L.path("M-34 -30 Q-16 -36 2 -34", None, L.WHITE, 3, opacity=0.6))
    return Piece(132, 106, draw)


def _bridge():
    def draw():
        return L.path("M-22 6 Q0 -12 22 6", None, L.OUTLINE, FRAME_LINE)
    return Piece(78, 40, draw)


def _lens():
    def draw():
        return (L.rect(-46, -36, 92, 72, 28, LENS, None, opacity=0.9)
                + L.path("M-20 8 L8 -16", None, L.WHITE, 7, opacity=0.8))
    return Piece(100, 80, draw)


# frame left, frame right, bridge, lens left, lens right
GLASSES = (_ring(-1), _ring(1), _bridge(), _lens(), _lens())


# --- card ---------------------------------------------------------------------------------

def card_paper():
    w, h = 300, 210
    svg = Svg(w + 8, h + 10, (-4, -4, w + 8, h + 10))
    svg.add(L.rect(4, 8, w, h, 20, L.SHADOW, None, opacity=0.2),
            L.rect(0, 0, w, h, 20, L.PINK_LIGHT, L.OUTLINE, 4),
            L.rect(14, 14, w - 28, h - 28, 12, L.WHITE, L.ROSE, 2.5,
                   extra='stroke-dasharray="8 6"'))
    for x in range(30, w - 20, 30):
        svg.add(L.circle(x, 7, 3, L.WHITE, None), L.circle(x, h - 7, 3, L.WHITE, None))
    return svg


def _sticker():
    def draw():
        return (L.path(L.heart_d(0, 0, 64), L.WHITE, L.OUTLINE, 3)
                + L.heart(0, 0, 52, L.ROSE, L.OUTLINE, 2.5))
    return Piece(70, 64, draw)


def _ribbon():
    def draw():
        out = ""
        for side in (-1, 1):
            out += L.path("M0 0 Q%s -30 %s -8 Q%s 18 0 0 Z" % (side * 30, side * 40, side * 30),
                          L.LILAC, L.OUTLINE, 3)
            out += L.path("M0 4 L%s 30 L%s 24 Z" % (side * 14, side * 26), L.LILAC_DEEP,
                          L.OUTLINE, 3)
        return out + L.circle(0, 0, 9, L.LILAC_DEEP, L.OUTLINE, 3)
    return Piece(92, 66, draw)


CARD_ITEMS = (_sticker(), _ribbon())


# short enough that, drawing anywhere on the card, it stays below the panel's title
PENCIL = (42, 150)


def pencil():
    w, h = PENCIL
    body_end = h - 40
    svg = Svg(w, h)
    return svg.add(L.rect(6, 4, w - 12, 26, 8, L.PINK, L.OUTLINE, 3),
                   L.rect(6, 26, w - 12, 12, 2, "#c9c9d6", L.OUTLINE, 3),
                   L.rect(6, 38, w - 12, body_end - 38, 0, L.GOLD, L.OUTLINE, 3),
                   L.rect(w / 2 - 4, 38, 8, body_end - 38, 0, L.BUTTER, None),
                   L.path("M6 %s L%s %s L%s %s Z" % (body_end, w / 2, h - 4, w - 6, body_end),
                          L.PEACH_LIGHT, L.OUTLINE, 3),
                   L.path("M%s %s L%s %s L%s %s Z" % (w / 2 - 7, h - 20, w / 2, h - 3, w / 2 + 7,
                                                    h - 20), L.ROSE_DEEP, L.OUTLINE, 2))


DRAWING = (220, 124)


def drawing():
    """What the pencil brings out on the card: a heart and a line for him."""
    w, h = DRAWING
    svg = Svg(w, h)
    d = L.heart_d(52, 62, 76)
    return svg.add(L.path(d, L.PINK_LIGHT, L.ROSE_DEEP, 4, extra='stroke-dasharray="2 0"'),
                   L.path("M30 40 l12 14 M44 32 l8 16", None, L.ROSE, 3),
                   L.text(150, 58, "For you", 28, L.ROSE_DEEP, None, weight="bold",
                          extra='font-style="italic"'),
                   L.path("M98 74 Q150 90 204 70", None, L.ROSE, 3.5),
                   L.heart(198, 26, 20, L.ROSE, L.OUTLINE, 2),
                   L.heart(112, 104, 16, L.PINK, L.OUTLINE, 2))


def draw_area():
    w, h = DRAWING
    svg = Svg(w + 12, h + 12)
    return svg.add(L.rect(4, 4, w + 4, h + 4, 16, L.BUTTER, L.GOLD, 4,
                          extra='fill-opacity="0.35" stroke-dasharray="12 8"'))


def draw_label():
    """"draw here" and an arrow up at the area, under the card: never over the drawing."""
    svg = Svg(200, 60)
    return svg.add(L.path("M100 4 L88 20 L96 20 L96 30 L104 30 L104 20 L112 20 Z", L.GOLD,
                          L.OUTLINE, 2),
                   L.text(100, 54, "draw here", 22, L.GOLD, L.WHITE, 5))


# --- flower -------------------------------------------------------------------------------

def _stem():
    def draw():
        return (L.path("M0 92 Q-10 30 0 -30 Q6 -70 0 -92", None, L.OUTLINE, 16)
                + L.path("M0 92 Q-10 30 0 -30 Q6 -70 0 -92", None, L.MINT_DEEP, 10)
                + L.path("M-2 70 Q-7 30 -2 -20", None, L.MINT, 3))
    return Piece(34, 196, draw)


def _leaf():
    def draw():
        return (L.path("M-34 6 Q-4 -30 34 -8 Q4 26 -34 6 Z", L.MINT, L.OUTLINE, 3)
                + L.path("M-30 5 Q0 -4 30 -7", None, L.MINT_DEEP, 2.5))
    return Piece(74, 46, draw)


def _petals(count, radius, petal, fill, turn):
    def draw():
        out = ""
        for i in range(count):
            a = i * 360.0 / count + turn
            x = radius * math.cos(math.radians(a - 90))
            y = radius * math.sin(math.radians(a - 90))
            out += L.ellipse(x, y, petal * 0.62, petal, fill, L.OUTLINE, 3,
                             extra='transform="rotate(%s %s %s)"' % (L.num(a), L.num(x),
                                                                     L.num(y)))
            out += L.ellipse(x * 0.8, y * 0.8, petal * 0.15, petal * 0.4, L.WHITE, None,
                             opacity=0.45, extra='transform="rotate(%s %s %s)"' % (
                                 L.num(a), L.num(x * 0.8), L.num(y * 0.8)))
        return out
    size = 2 * (radius + petal) + 4
    return Piece(size, size, draw)


def _centre():
    def draw():
        out = L.circle(0, 0, 24, L.BUTTER, L.OUTLINE, 3)
        for i in range(6):
            a = math.radians(i * 60)
            out += L.circle(11 * math.cos(a), 11 * math.sin(a), 3, L.GOLD, None)
        return out + L.shine(-8, -9, 6, 3, -30, 0.8)
    return Piece(52, 52, draw)


# stem, leaf, outer petals, inner petals, the heart of the flower
FLOWER = (_stem(), _leaf(), _petals(6, 42, 30, L.PINK, 0), _petals(5, 24, 21, L.ROSE, 36),
          _centre())
