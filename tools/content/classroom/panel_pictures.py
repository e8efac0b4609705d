"""Pictures of the classroom's task panels. A piece the player handles is a `Piece` (drawn
centred on (0, 0)), so one drawing makes the loose item, the copy that appears where it was
put and its glowing drop outline. Drawn strokes and writing come as a row of pictures, each a
little further along, for the timelines to step through while the pen moves."""

import math

from .. import look as L
from ..breakup.panel_pictures import Piece
from ..look import Svg
from . import pictures as P

SHEET = (300, 270)
HEART_SIZE = 0.95          # the heart curve's scale on the sheet (about 190 wide)
HEART_BOX = (220, 200)
HEART_CENTRE = (0, -6)     # the heart pictures' middle, in their drawing space (y down)
STROKE_STEPS = 8           # pictures a stroke is drawn in
WRITING_STEPS = 10


# --- books and the cabinet ------------------------------------------------------------------

BOOK = (54, 96)
BOOK_LABELS = ("ABC", "123", "Art")


def _book(i):
    return Piece(BOOK[0], BOOK[1] + 6, lambda: P.book_shape(0, 2, BOOK[0], BOOK[1],
                                                             P.BOOK_COLOURS[i], BOOK_LABELS[i]))


BOOKS = tuple(_book(i) for i in range(3))
CABINET = (250, 330)
SHELF_YS = (104, 0, -104)  # shelf centres from the cabinet's centre (scene y up)


def cabinet():
    """An open book cabinet: frame, three empty shelves, little legs."""
    w, h = CABINET
    svg = Svg(w + 8, h + 30)
    out = (L.rect(8, 14, w - 8, h, 16, L.SHADOW, None, opacity=0.2)
           + L.rect(4, 4, w - 8, h, 16, P.WOOD, L.OUTLINE, 4)
           + L.rect(20, 20, w - 40, h - 32, 8, "#f3dcc4", L.OUTLINE, 3))
    for dy in SHELF_YS:
        y = h / 2.0 - dy + BOOK[1] / 2.0 + 8
        out += L.rect(16, y, w - 32, 12, 4, P.WOOD_DEEP, L.OUTLINE, 3)
    for x in (30, w - 46):
        out += L.rect(x, h, 16, 22, 4, P.WOOD_DEEP, L.OUTLINE, 3)
    out += L.rect(24, 8, 70, 6, 3, L.WHITE, None, opacity=0.4)
    return svg.add(out)


def cabinet_door(open_):
    """The glass door: folded back at the right hinge (open) or over the front (shut)."""
    w, h = CABINET
    if open_:
        svg = Svg(44, h - 16)
        return svg.add(L.path(L.polygon_d([(4, 4), (40, 20), (40, h - 36), (4, h - 20)]),
                              L.SKY, L.OUTLINE, 3.5, opacity=0.95),
                       L.path(L.polygon_d([(12, 18), (32, 28), (32, h - 44), (12, h - 32)]),
                              L.WHITE, None, opacity=0.35))
    svg = Svg(w - 24, h - 16)
    return svg.add(L.rect(3, 3, w - 30, h - 22, 10, L.SKY, L.OUTLINE, 4, opacity=0.55),
                   L.rect(16, 16, w - 56, h - 48, 8, None, L.WHITE, 3, opacity=0.7),
                   L.path("M40 40 L90 90 M50 30 L120 100", None, L.WHITE, 5, opacity=0.6),
                   L.circle(22, h / 2.0 - 8, 7, L.GOLD, L.OUTLINE, 3))


# --- the locker, its lock and the key -------------------------------------------------------

LOCKER = (220, 340)


def locker(open_):
    """The pupil's locker: shut with a hasp for the lock, or open with the art box inside."""
    w, h = LOCKER
    svg = Svg(w + 10, h + 12)
    out = (L.rect(8, 10, w - 4, h, 14, L.SHADOW, None, opacity=0.2)
           + L.rect(4, 4, w, h, 14, L.LILAC_DEEP, L.OUTLINE, 4))
    if open_:
        out += L.rect(18, 18, w - 28, h - 28, 8, "#7c5a78", L.OUTLINE, 3)
        # the art box on the shelf: crayons and a brush
        out += L.rect(40, h / 2.0 + 40, w - 70, 60, 8, L.BUTTER, L.OUTLINE, 3)
        for i, c in enumerate((L.ROSE, L.SKY_DEEP, L.MINT_DEEP, L.GOLD, L.LILAC)):
            x = 58 + i * 26
            out += L.rect(x, h / 2.0 + 6, 14, 44, 4, c, L.OUTLINE, 2.5)
        out += L.rect(30, h / 2.0 + 100, w - 50, 10, 4, L.LILAC, L.OUTLINE, 3)
        out += L.path(L.heart_d(w / 2.0, 80, 60), L.PINK, L.OUTLINE, 3)
        # the door swung open to the left
        out += L.path(L.polygon_d([(4, 4), (-2, 24), (-2, h - 16), (4, h + 4)]), L.LILAC,
                      L.OUTLINE, 3)
    else:
        out += L.rect(18, 18, w - 28, h - 28, 8, L.LILAC, L.OUTLINE, 3)
        for y in (40, 56, 72):
            out += L.rect(50, y, w - 90, 8, 4, L.LILAC_DEEP, L.OUTLINE, 2)
        out += L.rect(w - 46, h / 2.0 - 24, 24, 48, 8, L.GOLD, L.OUTLINE, 3)
        out += L.path(L.heart_d(w / 2.0 - 10, h - 80, 46), L.PINK, L.OUTLINE, 3)
    return svg.add(out, L.shine(40, 30, 14, 5, -15, 0.4))


LOCK = (84, 100)


def lock_body():
    """The padlock's body with its keyhole (the shackle is its own picture)."""
    w, h = LOCK
    svg = Svg(w, 70, (-w / 2.0, -30, w, 70))
    return svg.add(L.rect(-38, -26, 76, 62, 14, L.GOLD, L.OUTLINE, 4),
                   L.rect(-30, -18, 60, 8, 4, L.BUTTER, None, opacity=0.8),
                   L.circle(0, 4, 7, L.OUTLINE, None),
                   L.path("M-3 6 L3 6 L4 20 L-4 20 Z", L.OUTLINE, None),
                   L.shine(-22, -8, 6, 3, -20, 0.7))


def shackle():
    svg = Svg(70, 56, (-35, -52, 70, 56))
    return svg.add(L.path("M-22 4 V-20 A22 22 0 0 1 22 -20 V4", None, L.OUTLINE, 16),
                   L.path("M-22 4 V-20 A22 22 0 0 1 22 -20 V4", None, "#cfd6e6", 9))


KEY = Piece(136, 52, lambda: P.key_shape(0, 0, 1.0))
KEY_REACH = 20             # how far the key's stem goes into the keyhole


def key_in_lock():
    """The key with its bit inside the lock: only the stem from the keyhole out shows."""
    w, h = KEY.w + 12, KEY.h + 12
    svg = Svg(w, h, (-w / 2.0, -h / 2.0, w, h))
    svg.define('<clipPath id="k"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>'
               % (-KEY_REACH, -h / 2.0, w, h))
    return svg.add(L.group(P.key_shape(0, 0, 1.0), extra='clip-path="url(#k)"'))


# --- the heart ------------------------------------------------------------------------------

def sheet():
    w, h = SHEET
    svg = Svg(w + 10, h + 14)
    out = (L.rect(6, 10, w, h, 10, L.SHADOW, None, opacity=0.2)
           + L.rect(2, 2, w, h, 10, L.WHITE, L.OUTLINE, 4))
    for y in range(40, h, 32):
        out += L.path("M16 %d H%d" % (y, w - 12), None, L.SKY, 2, opacity=0.8)
    out += L.path("M44 10 V%d" % (h - 6), None, L.PINK, 2.5, opacity=0.8)
    return svg.add(out)


def _heart_svg(body, defs=""):
    w, h = HEART_BOX
    svg = Svg(w, h, (-w / 2.0, -h / 2.0 - 6, w, h))
    if defs:
        svg.define(defs)
    return svg.add(body)


def heart_fill(style=0):
    """The heart's colouring: plain rose (as first coloured), or one of the six styles."""
    d = P.heart_path(0, 0, HEART_SIZE)
    clip = '<clipPath id="h"><path d="%s"/></clipPath>' % d
    base, pattern = HEART_STYLES[style]
    out = L.path(d, base, None)
    out += L.group(pattern(), extra='clip-path="url(#h)"')
    out += L.shine(-48, -52, 18, 9, -35, 0.55)
    return _heart_svg(out, clip)


def _none():
    return ""


def _stars():
    return "".join(L.star(x, y, 11, L.WHITE, None, opacity=0.9)
                   for x, y in ((-50, -40), (20, -60), (55, -10), (-10, 20), (-45, 40),
                                (30, 50), (0, -20)))


def _dots():
    return "".join(L.circle(x, y, 9, L.WHITE, None, opacity=0.85)
                   for x in range(-90, 100, 34) for y in range(-90, 100, 34)
                   if (x // 34 + y // 34) % 2 == 0)


def _shine_band():
    return (L.path("M-110 20 L20 -110 L50 -110 L-110 50 Z", L.WHITE, None, opacity=0.45)
            + L.path("M-60 110 L110 -60 L110 -30 L-30 110 Z", L.BUTTER, None, opacity=0.7))


def _stripes():
    return "".join(L.rect(-110, y, 220, 14, 0, L.WHITE, None, opacity=0.7)
                   for y in range(-100, 110, 32))


def _rainbow():
    colours = (L.ROSE, L.CORAL, L.GOLD, L.MINT_DEEP, L.SKY_DEEP, L.LILAC_DEEP)
    return "".join(L.rect(-110, -110 + i * 36, 220, 37, 0, c, None)
                   for i, c in enumerate(colours))


def _little_hearts():
    return "".join(L.path(L.heart_d(x, y, 26), L.WHITE, None, opacity=0.8)
                   for x, y in ((-50, -50), (10, -62), (52, -20), (-20, -4), (-52, 30),
                                (26, 36), (0, 70)))


HEART_STYLES = ((L.ROSE, _none), (L.PINK, _little_hearts), (L.LILAC_DEEP, _stars), (L.MINT_DEEP, _dots),
                (L.GOLD, _shine_band), (L.SKY_DEEP, _stripes), (L.ROSE, _rainbow))
HEART_STYLE_NAMES = ("pink hearts", "lilac stars", "mint dots", "gold", "sky stripes", "rainbow")


def strokes():
    """The heart's outline as four strokes, in drawing order, each a list of points (SVG
    space, centred on the heart): the left lobe, the left side down to the tip, the right
    lobe, the right side down to the tip."""
    pts = P.heart_curve(120, HEART_SIZE)
    q = 30
    left_lobe = list(reversed(pts[3 * q:4 * q + 1]))
    left_side = list(reversed(pts[2 * q:3 * q + 1]))
    right_lobe = pts[0:q + 1]
    right_side = pts[q:2 * q + 1]
    return [left_lobe, left_side, right_lobe, right_side]


def stroke(points, fraction):
    """The stroke drawn as far as `fraction` (0..1) of its points."""
    n = max(2, int(round(len(points) * fraction)))
    d = L.polygon_d(points[:n], closed=False)
    return _heart_svg(L.path(d, None, L.OUTLINE, 9) + L.path(d, None, L.ROSE_DEEP, 4))


def heart_guide():
    """Dots where the heart will be drawn."""
    d = P.heart_path(0, 0, HEART_SIZE)
    return _heart_svg(L.path(d, None, L.LILAC, 3, extra='stroke-dasharray="2 12"'))


PEN_TIP = [0.5, 4 / 150.0]


PEN = (60, 150)


def pen():
    """The drawing pen, tip at the bottom of the picture (PEN_TIP as anchor)."""
    svg = Svg(PEN[0], PEN[1], (-30, -146, 60, 150))
    return svg.add(P.pen_shape(0, 0, 1.0, 0))


BRUSH = (60, 220)
BRUSH_TIP = [0.5, 6 / 220.0]


def brush():
    """A fat paint brush, bristles down, wet with rose paint."""
    w, h = BRUSH
    svg = Svg(w, h, (-w / 2.0, -h / 2.0, w, h))
    return svg.add(L.rect(-9, -106, 18, 120, 8, L.SKY_DEEP, L.OUTLINE, 3.5),
                   L.rect(-5, -98, 4, 100, 2, L.WHITE, None, opacity=0.5),
                   L.rect(-15, 10, 30, 28, 5, "#cfd6e6", L.OUTLINE, 3.5),
                   L.path("M-17 36 Q-20 80 0 104 Q20 80 17 36 Z", L.CREAM, L.OUTLINE, 3.5),
                   L.path("M-14 64 Q-10 88 0 100 Q10 88 14 64 Z", L.ROSE, None),
                   L.path("M-6 42 V80 M6 42 V80", None, L.shade(L.CREAM, 0.15), 2.5))


def palette_button():
    pal = L.blob([(20, 50), (30, 24), (60, 18), (84, 36), (82, 62), (62, 66), (56, 80),
                  (32, 80)], L.CREAM, L.OUTLINE, 3.5)
    spots = "".join(L.circle(x, y, 7, c, L.OUTLINE, 2)
                    for (x, y), c in zip(((36, 36), (56, 30), (72, 44), (34, 62)),
                                         (L.ROSE, L.GOLD, L.MINT_DEEP, L.SKY_DEEP)))
    return L.round_button(pal + spots, 96, L.LILAC)


GRID = (170, 470)
STYLE_YS = (160, 46, -68)      # the three styles of a page, from the grid's centre
PAGE_Y = -178                  # the page buttons, from the grid's centre


def grid_back():
    w, h = GRID
    svg = Svg(w + 8, h + 14)
    return svg.add(L.rect(4, 10, w, h, 26, L.SHADOW, None, opacity=0.22),
                   L.rect(0, 0, w, h, 26, L.LILAC, L.OUTLINE, 5),
                   L.rect(12, 12, w - 24, h - 24, 18, L.LILAC_LIGHT, L.OUTLINE, 3))


def paint_pot():
    """A little pot of rose paint the brush stands in."""
    svg = Svg(70, 56, (-35, -16, 70, 56))
    return svg.add(L.ellipse(0, 0, 26, 8, L.ROSE_DEEP, L.OUTLINE, 3),
                   L.path("M-28 0 L-22 34 Q0 42 22 34 L28 0 Q0 10 -28 0 Z", L.SKY, L.OUTLINE,
                          3.5),
                   L.path("M-24 4 Q-20 14 -12 12", None, L.ROSE, 4),
                   L.shine(-14, 18, 5, 8, 0, 0.5))


def style_tile(style):
    svg = Svg(104, 104, (4, 4, 104, 104))
    d = P.heart_path(0, 0, 0.36)
    clip = '<clipPath id="t"><path d="%s"/></clipPath>' % d
    base, pattern = HEART_STYLES[style]
    svg.define(clip)
    heart = (L.path(d, base, None) + L.group(pattern(), "scale(0.38)", extra='clip-path="url(#t)"')
             + L.path(d, None, L.OUTLINE, 3.5))
    return svg.add(L.rect(6, 10, 100, 98, 20, L.SHADOW, None, opacity=0.2),
                   L.rect(4, 4, 100, 98, 20, L.WHITE, L.OUTLINE, 4),
                   L.group(heart, "translate(54 56)"))


def page_button(n):
    svg = Svg(64, 64, (0, 0, 64, 64))
    return svg.add(L.circle(32, 34, 26, L.SHADOW, None, opacity=0.2),
                   L.circle(32, 30, 26, L.WHITE, L.OUTLINE, 4),
                   L.circle(32, 30, 19, L.ROSE if n == 1 else L.LILAC_DEEP, L.OUTLINE, 3),
                   L.text(32, 39, str(n), 24, L.WHITE, L.OUTLINE, 5))


def done_button():
    from .. import cards as K
    return K.pill(150, 60, L.MINT_DEEP, "Done", 28)


# --- the card -------------------------------------------------------------------------------

CARD = (320, 230)


def card_paper():
    w, h = CARD
    svg = Svg(w + 10, h + 14)
    return svg.add(L.rect(6, 10, w, h, 14, L.SHADOW, None, opacity=0.2),
                   L.rect(2, 2, w, h, 14, L.PINK_LIGHT, L.OUTLINE, 4),
                   L.rect(16, 16, w - 28, h - 28, 10, None, L.WHITE, 3,
                          extra='stroke-dasharray="8 8"'),
                   L.path("M%s 6 V%s" % (w / 2.0 + 2, h - 2), None, L.PINK, 2.5, opacity=0.7))


def _rainbow_piece():
    out = ""
    for i, c in enumerate((L.ROSE, L.GOLD, L.MINT_DEEP, L.SKY_DEEP)):
        r = 40 - i * 8
        out += L.path("M%s 14 A%s %s 0 0 1 %s 14" % (-r, r, r, r), None, L.OUTLINE, 9.5)
        out += L.path("M%s 14 A%s %s 0 0 1 %s 14" % (-r, r, r, r), None, c, 6)
    return out + L.cloud(-36, 14, 30, L.WHITE, L.OUTLINE, 2.5) + L.cloud(36, 14, 30, L.WHITE,
                                                                             L.OUTLINE, 2.5)


def _flower_piece():
    out = L.path("M0 10 Q-4 30 0 42", None, L.MINT_DEEP, 5)
    for i in range(6):
        a = math.radians(i * 60)
        out += L.circle(17 * math.cos(a), -6 + 17 * math.sin(a), 12, L.PINK, L.OUTLINE, 3)
    return out + L.circle(0, -6, 10, L.GOLD, L.OUTLINE, 3)


def _star_piece():
    return L.star(0, 0, 34, L.BUTTER, L.OUTLINE, 3.5) + L.shine(-9, -10, 6, 3, -30, 0.7)


CARD_ITEMS = (Piece(104, 64, _rainbow_piece), Piece(70, 90, _flower_piece),
              Piece(70, 68, _star_piece))
WRITING = (200, 60)


def writing(fraction):
    """"For you!" as far as `fraction` of its width has been written."""
    w, h = WRITING
    svg = Svg(w, h, (0, 0, w, h))
    svg.define('<clipPath id="w"><rect x="0" y="0" width="%s" height="%s"/></clipPath>'
               % (L.num(w * fraction), h))
    return svg.add(L.group(L.text(w / 2.0, 44, "For you!", 40, L.LILAC_DEEP, L.WHITE, 4,
                                  family="DejaVu Sans", extra='font-style="oblique"'),
                           extra='clip-path="url(#w)"'))


# --- the gift -------------------------------------------------------------------------------

BOX = (240, 150)


def box_back():
    """The open box's inside wall, drawn behind the things put in it."""
    w, h = BOX
    svg = Svg(w + 10, 60, (-5, -5, w + 10, 60))
    return svg.add(L.path(L.polygon_d([(0, 50), (24, 4), (w - 24, 4), (w, 50)]),
                          L.shade(L.LILAC, 0.2), L.OUTLINE, 4))


def box_front():
    w, h = BOX
    svg = Svg(w + 10, h + 14, (-5, -5, w + 10, h + 14))
    return svg.add(L.rect(4, 10, w - 4, h - 4, 10, L.SHADOW, None, opacity=0.2),
                   L.rect(0, 0, w, h, 10, L.LILAC, L.OUTLINE, 4),
                   L.rect(w / 2.0 - 16, 0, 32, h, 0, L.ROSE, L.OUTLINE, 3),
                   L.path(L.heart_d(52, h / 2.0 + 6, 36), L.PINK_LIGHT, L.OUTLINE, 2.5),
                   L.path(L.heart_d(w - 52, h / 2.0 + 6, 36), L.PINK_LIGHT, L.OUTLINE, 2.5),
                   L.shine(24, 24, 10, 5, -15, 0.5))


def _teddy():
    b = "#d9a57a"
    return (L.circle(-22, -34, 12, b, L.OUTLINE, 3) + L.circle(22, -34, 12, b, L.OUTLINE, 3)
            + L.ellipse(0, 22, 28, 26, b, L.OUTLINE, 3)
            + L.circle(0, -16, 26, b, L.OUTLINE, 3)
            + L.ellipse(0, -8, 11, 8, L.CREAM, L.OUTLINE, 2.5)
            + L.circle(0, -11, 3.5, L.OUTLINE, None)
            + L.circle(-9, -22, 3.2, L.OUTLINE, None) + L.circle(9, -22, 3.2, L.OUTLINE, None)
            + L.path(L.heart_d(0, 24, 20), L.ROSE, L.OUTLINE, 2))


def _chocolates():
    out = L.path(L.heart_d(0, 0, 86), L.ROSE_DEEP, L.OUTLINE, 3.5)
    for x, y in ((-16, -10), (14, -10), (0, 12)):
        out += L.circle(x, y, 9, "#8a5a44", L.OUTLINE, 2.5) + L.circle(x - 3, y - 3, 2.5,
                                                                         L.PEACH_LIGHT, None)
    return out


def _letter():
    return (L.rect(-40, -26, 80, 52, 6, L.WHITE, L.OUTLINE, 3.5)
            + L.path("M-40 -26 L0 6 L40 -26", None, L.OUTLINE, 3)
            + L.path(L.heart_d(0, 8, 22), L.ROSE, L.OUTLINE, 2.5))


def _lid():
    w = BOX[0] + 16
    return (L.rect(-w / 2.0, -20, w, 40, 8, L.shade(L.LILAC, -0.1), L.OUTLINE, 4)
            + L.rect(-18, -20, 36, 40, 0, L.ROSE, L.OUTLINE, 3)
            + L.shine(-w / 2.0 + 26, -10, 12, 4, 0, 0.5))


GIFT_ITEMS = (Piece(76, 100, _teddy), Piece(92, 84, _chocolates), Piece(84, 56, _letter),
              Piece(BOX[0] + 20, 44, _lid))


def bow():
    svg = Svg(120, 80, (-60, -50, 120, 80))
    return svg.add(L.ellipse(-28, -14, 28, 18, L.ROSE, L.OUTLINE, 3.5,
                             extra='transform="rotate(-20 -28 -14)"'),
                   L.ellipse(28, -14, 28, 18, L.ROSE, L.OUTLINE, 3.5,
                             extra='transform="rotate(20 28 -14)"'),
                   L.path("M-8 0 L-22 26 L-8 22 Z M8 0 L22 26 L8 22 Z", L.ROSE_DEEP, L.OUTLINE,
                          3),
                   L.circle(0, -8, 12, L.ROSE_DEEP, L.OUTLINE, 3.5))
