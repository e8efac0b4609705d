"""Pictures of the make-up room and its bar: the dressing-room wall and vanity, the shelf the
tools rest on, the blush brush, the lipstick and the dye brush, the category and hair buttons,
the grid panels, the page arrows, the done button and the butterfly."""

import math

from .. import cards as K
from .. import look as L
from ..look import Svg

WALL = "#fde8ef"
WALL_STRIPE = "#fbd9e6"
WOOD = "#f3c9a8"
WOOD_DEEP = "#d99f7a"
MIRROR = "#e3f3fb"


# --- the room -----------------------------------------------------------------------------

def wall():
    """The dressing room: striped wallpaper with little stars, a round mirror ringed with
    bulbs behind the girl, a shelf for the tools at the left, a lamp and a plant."""
    svg = Svg(960, 640)
    svg.add(L.rect(0, 0, 960, 640, 0, WALL, None))
    for x in range(0, 960, 56):
        svg.add(L.rect(x, 0, 26, 640, 0, WALL_STRIPE, None, opacity=0.8))
    for i, x in enumerate(range(28, 960, 112)):
        for y in range(60 + (i % 2) * 45, 520, 90):
            svg.add(L.star(x, y, 6, L.PINK_LIGHT, None))
    # the mirror: a frame of bulbs around a pale glass, centred behind her head
    cx, cy = 480, 262
    svg.add(L.ellipse(cx, cy + 8, 232, 222, L.SHADOW, None, opacity=0.12),
            L.ellipse(cx, cy, 226, 216, L.LILAC, L.OUTLINE, 5),
            L.ellipse(cx, cy, 196, 186, MIRROR, L.OUTLINE, 4))
    svg.add(L.path("M%s %s Q%s %s %s %s" % (cx - 140, cy - 60, cx - 120, cy - 140, cx - 40,
                                          cy - 166), None, L.WHITE, 14, opacity=0.7),
            L.path("M%s %s Q%s %s %s %s" % (cx - 150, cy + 10, cx - 146, cy - 20, cx - 136,
                                          cy - 40), None, L.WHITE, 8, opacity=0.6))
    for k in range(16):
        a = math.radians(k * 360 / 16.0 - 90)
        x, y = cx + 211 * math.cos(a), cy + 201 * math.sin(a)
        svg.add(L.circle(x, y, 11, L.BUTTER, L.OUTLINE, 3), L.circle(x - 3, y - 3, 3.5, L.WHITE,
                                                                      None))
    # the shelf where the brush and the lipstick wait (tools rest at about y 368 and 413)
    svg.add(_shelf(200, 640 - 330), _perfumes(200, 640 - 338), _lamp(860, 0),
            _frame_picture(840, 250))
    return svg


def _shelf(x, y):
    return (L.rect(x - 86, y + 4, 172, 16, 6, L.SHADOW, None, opacity=0.2)
            + L.rect(x - 90, y - 6, 180, 16, 6, WOOD, L.OUTLINE, 3.5)
            + L.path("M%s %s l20 26 h-10 z" % (x - 70, y + 10), WOOD_DEEP, L.OUTLINE, 3)
            + L.path("M%s %s l-20 26 h10 z" % (x + 70, y + 10), WOOD_DEEP, L.OUTLINE, 3))


def _perfumes(x, y):
    out = ""
    for dx, colour, h in ((-66, L.MINT, 34), (62, L.LILAC, 42)):
        bx = x + dx
        out += (L.rect(bx - 14, y - h, 28, h, 9, colour, L.OUTLINE, 3)
                + L.rect(bx - 6, y - h - 10, 12, 11, 3, L.GOLD, L.OUTLINE, 2.5)
                + L.shine(bx - 5, y - h + 10, 3, 7, 0, 0.7))
    return out


def _lamp(x, y):
    return (L.path("M%s %s V%s" % (x, y, y + 60), None, L.OUTLINE, 4)
            + L.path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 48, y + 118, x - 26, y + 60, x + 26,
                                                       y + 60, x + 48, y + 118), L.PINK, L.OUTLINE,
                     4)
            + L.circle(x, y + 126, 12, L.BUTTER, L.OUTLINE, 3))


def _frame_picture(x, y):
    return (L.rect(x - 56, y - 46, 112, 92, 14, L.CREAM, L.OUTLINE, 4)
            + L.rect(x - 44, y - 34, 88, 68, 8, L.SKY, L.OUTLINE, 3)
            + L.heart(x, y + 2, 38, L.ROSE, L.OUTLINE, 3))


def vanity():
    """The dressing table across the front: a top with powder, a brush cup and a comb."""
    svg = Svg(960, 170, (0, -40, 960, 170))
    svg.add(L.rect(-10, 36, 980, 110, 0, WOOD, L.OUTLINE, 4),
            L.rect(-10, 22, 980, 28, 12, L.shade(WOOD, -0.25), L.OUTLINE, 4))
    for x in (120, 480, 840):
        svg.add(L.rect(x - 100, 66, 200, 50, 14, L.shade(WOOD, 0.06), L.OUTLINE, 3),
                L.circle(x, 91, 8, L.GOLD, L.OUTLINE, 2.5))
    svg.add(L.ellipse(712, 20, 34, 12, L.PINK, L.OUTLINE, 3),
            L.ellipse(712, 16, 24, 7, L.PINK_LIGHT, None),
            L.rect(250, 0, 30, 26, 8, L.MINT, L.OUTLINE, 3),
            L.capsule(258, 2, 250, -30, 4, L.LILAC_DEEP, L.OUTLINE),
            L.capsule(270, 2, 278, -26, 4, L.ROSE, L.OUTLINE))
    return svg


def butterfly():
    svg = Svg(70, 56, (-35, -28, 70, 56))
    return svg.add(L.blob([(-4, -4), (-26, -24), (-33, -8), (-22, 4)], L.PINK, L.OUTLINE, 3),
                   L.blob([(-4, 2), (-20, 8), (-22, 22), (-8, 16)], L.LILAC, L.OUTLINE, 3),
                   L.blob([(4, -4), (26, -24), (33, -8), (22, 4)], L.PINK, L.OUTLINE, 3),
                   L.blob([(4, 2), (20, 8), (22, 22), (8, 16)], L.LILAC, L.OUTLINE, 3),
                   L.circle(-18, -10, 4, L.BUTTER, None), L.circle(18, -10, 4, L.BUTTER, None),
                   L.capsule(0, -12, 0, 16, 5, L.OUTLINE, L.OUTLINE, 1),
                   L.path("M-2 -12 q-6 -10 -10 -12 M2 -12 q6 -10 10 -12", None, L.OUTLINE, 2))


# --- tools --------------------------------------------------------------------------------

def brush():
    """The blush brush, bristles at the lower left (its anchor), handle up to the right."""
    svg = Svg(96, 96, (0, 0, 96, 96))
    return svg.add(L.capsule(40, 56, 84, 12, 12, L.LILAC_DEEP, L.OUTLINE),
                   L.circle(84, 12, 5, L.GOLD, None),
                   L.path("M30 52 L44 66 L52 58 L38 44 Z", L.GOLD, L.OUTLINE, 3),
                   L.blob([(36, 50), (46, 60), (34, 84), (14, 88), (8, 76), (12, 58)],
                          L.PINK, L.OUTLINE, 3),
                   L.path("M18 64 Q24 76 20 84", None, L.ROSE, 2.5, opacity=0.8),
                   L.shine(22, 64, 6, 3, -45, 0.6))


BRUSH_ANCHOR = (0.2, 0.16)


def lipstick():
    """A lipstick tube standing, the bullet (its anchor) on top."""
    svg = Svg(44, 110, (0, 0, 44, 110))
    return svg.add(L.rect(6, 58, 32, 48, 7, L.LILAC_DEEP, L.OUTLINE, 3),
                   L.rect(9, 42, 26, 20, 4, L.GOLD, L.OUTLINE, 3),
                   L.path("M12 44 V20 Q12 6 30 4 Q33 4 33 12 V44 Z", L.ROSE, L.OUTLINE, 3),
                   L.shine(17, 26, 2.5, 9, 0, 0.7),
                   L.shine(16, 80, 3, 12, 0, 0.45))


LIPSTICK_ANCHOR = (0.55, 0.93)


def dye_disc():
    """The round button the dye brush rests in; it stays on the bar while the brush works."""
    svg = Svg(100, 100, (0, 0, 100, 100))
    return svg.add(L.circle(50, 54, 46, L.SHADOW, None, opacity=0.2),
                   L.circle(50, 50, 46, L.WHITE, L.OUTLINE, 4),
                   L.circle(50, 50, 38, L.MINT_LIGHT, L.OUTLINE, 3))


def dye_brush():
    """The dye brush: a wide tinting brush with rainbow bristles (drawn to sit in its disc)."""
    svg = Svg(100, 100, (0, 0, 100, 100))
    return svg.add(L.capsule(58, 58, 78, 78, 12, L.LILAC_DEEP, L.OUTLINE),
                   L.rect(30, 34, 34, 26, 5, L.GOLD, L.OUTLINE, 3,
                          extra='transform="rotate(45 47 47)"'),
                   L.path("M20 46 L46 20 L34 14 L14 34 Z", L.ROSE, L.OUTLINE, 3),
                   L.path("M24 30 L30 24", None, L.BUTTER, 4),
                   L.path("M20 38 L38 20", None, L.SKY, 3),
                   L.shine(34, 26, 10, 4, -35, 0.5))


# --- buttons ------------------------------------------------------------------------------

def _icon_eye(lens=None, lashes=False, lower=False):
    out = L.path("M18 52 Q50 18 82 52 Q50 82 18 52 Z", L.WHITE, L.OUTLINE, 4)
    out += L.circle(50, 52, 17, lens or L.LILAC_DEEP, L.OUTLINE, 3)
    out += L.circle(50, 53, 8, L.OUTLINE, None) + L.circle(44, 46, 5, L.WHITE, None)
    if lens:
        out += L.circle(50, 52, 12, None, L.shade(lens, -0.4), 2.5)
    if lashes:
        for x, y, dx, dy in ((30, 36, -8, -12), (42, 30, -3, -14), (56, 30, 3, -14),
                             (70, 36, 8, -12)):
            out += L.path("M%s %s l%s %s" % (x, y, dx, dy), None, L.OUTLINE, 4)
    if lower:
        for x, y, dx in ((34, 66, -5), (46, 71, -2), (58, 71, 2), (70, 66, 5)):
            out += L.path("M%s %s l%s 9" % (x, y, dx), None, L.OUTLINE, 3.5)
        out += L.path("M26 64 Q50 86 74 64", None, L.ROSE, 4, opacity=0.8)
    return out


def _icon_blush():
    return (L.circle(50, 52, 28, L.PINK_LIGHT, L.OUTLINE, 3.5)
            + L.circle(50, 52, 19, L.CHEEK, None)
            + L.shine(42, 44, 6, 3, -30, 0.8)
            + L.capsule(62, 40, 84, 16, 7, L.LILAC_DEEP, L.OUTLINE)
            + L.blob([(60, 44), (66, 36), (58, 30), (50, 38)], L.PINK, L.OUTLINE, 2.5))


def _icon_lipstick():
    return (L.rect(38, 56, 24, 28, 5, L.LILAC_DEEP, L.OUTLINE, 3)
            + L.rect(40, 46, 20, 12, 3, L.GOLD, L.OUTLINE, 3)
            + L.path("M43 47 V28 Q43 18 57 16 V47 Z", L.ROSE, L.OUTLINE, 3))


CATEGORY_FILLS = (L.SKY, L.LILAC, L.MINT, L.PINK, L.PEACH)


def category_button(i):
    icons = (lambda: _icon_eye("#49d3d0"), lambda: _icon_eye(lashes=True),
             lambda: _icon_eye(lower=True), _icon_blush, _icon_lipstick)
    return L.round_button(icons[i](), 88, CATEGORY_FILLS[i])


def style_button():
    """Opens the hair styles: a comb over a lock of hair."""
    icon = (L.blob([(30, 24), (58, 20), (74, 40), (70, 76), (50, 82), (36, 60)], L.HAIR_BROWN,
                   L.OUTLINE, 3)
            + L.path("M40 36 Q50 50 44 72", None, L.shade(L.HAIR_BROWN, -0.3), 3)
            + L.rect(22, 58, 56, 14, 4, L.ROSE, L.OUTLINE, 3,
                     extra='transform="rotate(-20 50 65)"'))
    for k in range(6):
        icon += L.path("M%s %s l-2 10" % (28 + k * 9, 68 - k * 3.2), None, L.OUTLINE, 2.5)
    return L.round_button(icon, 100, L.BUTTER)


def bar_back(height=486):
    """The soft column behind the category buttons."""
    svg = Svg(116, height + 10)
    return svg.add(L.rect(6, 10, 104, height - 4, 52, L.SHADOW, None, opacity=0.2),
                   L.rect(4, 4, 108, height - 4, 52, L.WHITE, L.OUTLINE, 4),
                   L.rect(14, 14, 88, height - 24, 44, L.PINK_LIGHT, None))


def grid_panel(size, ring=L.PINK):
    """The panel the grid pictures sit on: a tall card with a ribbon at its top."""
    w, h = size
    svg = Svg(w, h)
    return svg.add(K.card_shape(6, 8, w - 16, h - 22, L.CREAM, ring, 40))


def arrow(up, fill=L.MINT):
    icon = L.path("M34 58 L50 40 L66 58" if up else "M34 44 L50 62 L66 44", None, L.WHITE, 12)
    icon = L.path("M34 58 L50 40 L66 58" if up else "M34 44 L50 62 L66 44", None, L.OUTLINE,
                  19) + icon
    return L.round_button(icon, 58, fill)


def done_button():
    return K.pill(150, 64, L.MINT_DEEP, "Done!", 28,
                  L.path("M22 34 L32 44 L48 24", None, L.WHITE, 7))
