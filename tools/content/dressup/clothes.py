"""The sixty pieces of the dress-up wardrobe: twelve dresses, bags, hats, socks and shoes.

Every piece is drawn in body space (figure.py) to boxes centred where the girl's own parts sit,
so a picture dropped on her sprite lines up with her. A piece is a list of pictures: the one
the grid flies onto her ("large") and the further pictures its category dresses; the grid's
small picture is all of them drawn together, so it always shows the same piece.
"""

import math

from .. import figure as F
from .. import look as L
from .patterns import fabric

CHERRY = "#f26b7a"
NAVY = "#7d8fd6"
TEAL = "#7fd1d8"
PURPLE = "#b48ee0"
LEAF = "#9bd67a"
BROWN = "#c98a5a"
STRAW = "#f3d58a"


def _box(centre, w, h):
    cx, cy = centre
    return (cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0)


def _centre(part):
    return F.PARTS[part].centre


# Boxes: each keeps the centre of the part it replaces and is big enough for any piece.
BODICE = _box(_centre("shirt"), 122, 134)
SKIRT = _box(_centre("DressDown"), 176, 132)
SLEEVE = {-1: _box(_centre("ArmleftDress"), 56, 132), 1: _box(_centre("ArmRightDress"), 56, 132)}
BAG = _box(_centre("Bag"), 92, 116)
HAT = _box(_centre("Cap"), 248, 150)
THIGH = {-1: _box(_centre("leftleg1"), 44, 120), 1: _box(_centre("Rightleg1"), 44, 120)}
SHIN = {-1: _box(_centre("leftleg2"), 44, 116), 1: _box(_centre("Rightleg2"), 44, 116)}
SHOE = {-1: _box(_centre("leftleg3"), 78, 96), 1: _box(_centre("Rightleg3"), 78, 96)}


class Piece:
    """One piece of clothing: `pictures` maps a role ("large", "1", "2", "3") to a Part;
    `order` is how they stack when drawn together."""

    def __init__(self, name, pictures, order):
        self.name = name
        self.pictures = pictures
        self.order = order


# --- dresses ------------------------------------------------------------------------------

NECKS = {
    "round": "M-20 -298 Q0 -280 20 -298",
    "v": "M-20 -298 L0 -268 L20 -298",
    "square": "M-20 -298 L-20 -282 L20 -282 L20 -298",
    "sweetheart": "M-22 -298 Q-14 -278 0 -284 Q14 -278 22 -298",
}


def _bodice_path(neck):
    # the neckline runs left to right; the body goes round from the right shoulder
    n = NECKS[neck]
    return (n + " L46 -292 Q56 -284 52 -268 L44 -236 Q40 -214 44 -174 Q0 -166 -44 -174 "
            "Q-40 -214 -44 -236 L-52 -268 Q-56 -284 -46 -292 Z")


def _bow(x, y, colour, s=1.0):
    return (L.path("M%s %s l%s %s q%s %s %s %s Z" % (L.num(x), L.num(y), L.num(-20 * s),
                                                    L.num(-11 * s), L.num(-6 * s),
                                                    L.num(12 * s), L.num(0), L.num(24 * s)),
                   colour, L.OUTLINE, 2.5)
            + L.path("M%s %s l%s %s q%s %s %s %s Z" % (L.num(x), L.num(y), L.num(20 * s),
                                                      L.num(-11 * s), L.num(6 * s),
                                                      L.num(12 * s), L.num(0), L.num(24 * s)),
                     colour, L.OUTLINE, 2.5)
            + L.circle(x, y + 1, 5 * s, L.shade(colour, 0.15), L.OUTLINE, 2.2))


def _bodice(d):
    def draw(k):
        defs, out = fabric("bodice", _bodice_path(d["neck"]), d["colour"], d.get("print"),
                           d.get("accent", L.WHITE), d.get("step", 16), BODICE)
        trim = d.get("trim", L.WHITE)
        if d.get("collar") == "peter":
            for side in (-1, 1):
                out += L.path("M%s -298 Q%s -296 %s -278 Q%s -274 %s -286 Z" % (
                    L.num(20 * side), L.num(40 * side), L.num(30 * side), L.num(14 * side),
                    L.num(2 * side)), trim, L.OUTLINE, 2.5)
        elif d.get("collar") == "sailor":
            out += L.path("M-22 -298 L-46 -290 L-40 -262 L0 -262 L40 -262 L46 -290 L22 -298 "
                          "L0 -268 Z", trim, L.OUTLINE, 2.5)
            out += L.path("M-40 -268 H40", None, L.shade(d["colour"], 0.1), 2.5)
            out += _bow(0, -262, CHERRY, 0.8)
        waist = d.get("waist")
        if waist == "bow":
            out += L.path("M-43 -186 Q0 -178 43 -186 L44 -174 Q0 -166 -44 -174 Z", trim,
                          L.OUTLINE, 2.5)
            out += _bow(0, -184, d.get("bow", L.ROSE))
        elif waist == "belt":
            out += L.path("M-43 -188 Q0 -180 43 -188 L44 -174 Q0 -166 -44 -174 Z",
                          L.shade(d["colour"], 0.3), L.OUTLINE, 2.5)
            out += L.circle(0, -178, 6, L.GOLD, L.OUTLINE, 2)
        elif waist == "buttons":
            for y in (-256, -232, -208):
                out += L.circle(0, y, 4.5, trim, L.OUTLINE, 2)
        mark = d.get("mark")
        if mark == "heart":
            out += L.heart(0, -234, 24, d.get("bow", L.ROSE), L.OUTLINE, 2.5)
        elif mark == "star":
            out += L.star(0, -234, 14, L.BUTTER, L.OUTLINE, 2.5)
        out += L.shine(-24, -262, 8, 4, -30, 0.45)
        return defs, out
    return draw


def _skirt_path(shape):
    if shape == "aline":
        return "M-40 -200 L40 -200 L68 -116 Q0 -104 -68 -116 Z"
    if shape == "pleated":
        hem = " ".join("L%s %s" % (L.num(64 - i * 16), -112 if i % 2 else -120) for i in range(9))
        return "M-40 -200 L40 -200 L64 -120 %s Z" % hem
    if shape == "tutu":
        d = "M-40 -200 L40 -200 L74 -132"
        for i in range(8):
            x = 74 - (i + 1) * 18.5
            d += " Q%s %s %s %s" % (L.num(x + 9.25), -112, L.num(x), -128)
        return d + " Z"
    if shape == "bubble":
        return ("M-40 -200 L40 -200 Q80 -170 64 -128 Q56 -114 40 -116 Q0 -108 -40 -116 "
                "Q-56 -114 -64 -128 Q-80 -170 -40 -200 Z")
    if shape == "tiered":
        return ("M-40 -200 L40 -200 L52 -172 L62 -146 L72 -118 Q0 -106 -72 -118 L-62 -146 "
                "L-52 -172 Z")
    raise ValueError(shape)


def _skirt(d):
    def draw(k):
        shape = d["skirt"]
        colour = d.get("skirt_colour", d["colour"])
        defs, out = "", ""
        if shape == "tutu":
            under = "M-44 -196 L44 -196 L82 -124 Q0 -100 -82 -124 Z"
            out += L.path(under, L.shade(colour, -0.45), L.OUTLINE, L.LINE_THIN)
        defs, body = fabric("skirt", _skirt_path(shape), colour, d.get("print"),
                            d.get("accent", L.WHITE), d.get("step", 16), SKIRT)
        out += body
        if shape == "pleated":
            for x in (-24, -8, 8, 24):
                out += L.path("M%s -196 L%s -120" % (L.num(x * 0.8), L.num(x * 1.5)), None,
                              L.shade(colour, 0.18), 2.5)
        if shape == "tiered":
            for y, w in ((-172, 52), (-146, 62)):
                d2 = "M%s %s" % (-w, y)
                for i in range(6):
                    x = -w + (i + 1) * (2 * w / 6.0)
                    d2 += " Q%s %s %s %s" % (L.num(x - w / 6.0), y + 8, L.num(x), y)
                out += L.path(d2, None, L.OUTLINE, 2.5)
        hem = d.get("hem")
        if hem == "lace":
            for i in range(9):
                x = -60 + i * 15
                out += L.circle(x, -113 + abs(x) * 0.06, 6, L.WHITE, L.OUTLINE, 2)
        elif hem == "ribbon":
            out += L.path("M-62 -136 Q0 -124 62 -136", None, d.get("trim", L.WHITE), 6)
        out += L.rect(-42, -204, 84, 12, 6, L.shade(colour, 0.12), L.OUTLINE, 2.5)
        return defs, out
    return draw


def _sleeve(d, side):
    def draw(k):
        colour = d.get("sleeve_colour", d["colour"])
        x = 56 * side
        style = d["sleeve"]
        if style == "puff":
            out = (L.ellipse(x, -274, 18, 20, colour, L.OUTLINE, L.LINE_THIN)
                   + L.path("M%s -261 Q%s -254 %s -261" % (x - 13, x, x + 13), None,
                            L.shade(colour, 0.15), 2.5)
                   + L.shine(x - 6 * side, -282, 5, 3, -30, 0.5))
        elif style == "cap":
            out = L.path(L.polygon_d([(x - 14 * side, -294), (x + 12 * side, -284),
                                      (x + 13 * side, -256), (x - 10 * side, -258)]),
                         colour, L.OUTLINE, L.LINE_THIN)
        elif style == "frill":
            out = ""
            for i, y in enumerate((-286, -272, -258)):
                w = 14 + i * 3
                out += L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    L.num(x - w), y - 8, L.num(x), y - 16, L.num(x + w), y - 8,
                    L.num(x), y + 10, L.num(x - w), y - 8),
                    L.shade(colour, -0.2 * i), L.OUTLINE, 2.5)
        elif style == "flutter":
            out = L.path("M%s -296 Q%s -290 %s -270 Q%s -262 %s -256 Q%s -250 %s -258 "
                         "Q%s -262 %s -270 Z" % (
                             L.num(x - 12 * side), L.num(x + 14 * side), L.num(x + 22 * side),
                             L.num(x + 20 * side), L.num(x + 12 * side), L.num(x + 2 * side),
                             L.num(x - 8 * side), L.num(x - 14 * side), L.num(x - 12 * side)),
                         colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M%s -276 Q%s -266 %s -262" % (L.num(x + 2 * side), L.num(x + 8 * side),
                                                       L.num(x + 10 * side)), None,
                          L.shade(colour, 0.15), 2.5)
        elif style == "strap":
            out = L.rect(x - 22 * side - 5, -300, 10, 24, 5, colour, L.OUTLINE, 2.5)
        else:
            raise ValueError(style)
        if d.get("sleeve_bow"):
            out += _bow(x, -262, d.get("bow", L.ROSE), 0.55)
        return [], out
    return draw


DRESSES = [
    dict(colour=L.PINK, print="hearts", accent=L.PINK_LIGHT, neck="round", collar="peter",
         waist="bow", bow=L.ROSE, skirt="aline", sleeve="puff", hem="lace"),
    dict(colour=L.LILAC, print="stars", accent=L.BUTTER, neck="sweetheart", waist="belt",
         skirt="tutu", sleeve="cap"),
    dict(colour=L.MINT, print="flowers", accent=L.WHITE, neck="square", waist="bow",
         bow=L.PINK, skirt="tiered", sleeve="frill"),
    dict(colour=L.SKY, print="dots", accent=L.WHITE, neck="round", collar="peter",
         waist="buttons", skirt="pleated", sleeve="puff", sleeve_bow=True, bow=L.SKY_DEEP),
    dict(colour=L.BUTTER, print="gingham", accent=L.GOLD, neck="square", waist="bow",
         bow=L.CORAL, skirt="aline", sleeve="flutter", hem="ribbon", trim=L.CORAL),
    dict(colour=L.CORAL, print="stripes", accent=L.PEACH_LIGHT, neck="v", waist="belt",
         skirt="bubble", sleeve="strap"),
    dict(colour=CHERRY, print="dots", accent=L.WHITE, step=14, neck="sweetheart",
         waist="bow", bow=L.WHITE, skirt="aline", sleeve="puff", hem="lace"),
    dict(colour=NAVY, neck="v", collar="sailor", trim=L.WHITE, waist="buttons",
         skirt="pleated", sleeve="cap", print=None),
    dict(colour=L.CREAM, print="dots", accent=L.PINK_LIGHT, step=12, neck="sweetheart",
         waist="bow", bow=L.PINK, skirt="tutu", skirt_colour=L.PINK_LIGHT, sleeve="strap",
         hem="lace"),
    dict(colour=TEAL, print="waves", accent=L.WHITE, neck="round", waist="belt",
         skirt="tiered", sleeve="flutter"),
    dict(colour=PURPLE, print="stars", accent=L.BUTTER, step=18, neck="round", mark="star",
         skirt="tutu", sleeve="puff", waist="bow", bow=L.BUTTER),
    dict(colour=L.PEACH, print="strawberries", accent=CHERRY, step=18, neck="square",
         collar="peter", waist="bow", bow=CHERRY, skirt="bubble", sleeve="frill"),
]


def dress(i):
    d = DRESSES[i]
    pictures = {"large": F.Part(BODICE, _bodice(d)), "1": F.Part(SKIRT, _skirt(d)),
                "2": F.Part(SLEEVE[-1], _sleeve(d, -1)), "3": F.Part(SLEEVE[1], _sleeve(d, 1))}
    return Piece("dress%d" % (i + 1), pictures, ["1", "large", "2", "3"])


# --- bags (held in the right hand; the handle runs through the fist at (58, -177)) ---------

HX, HY = 58, -177


def _handle(top_y, half=14, colour=L.OUTLINE):
    return (L.path("M%s %s Q%s %s %s %s" % (HX - half, top_y, HX, HY - 16, HX + half, top_y),
                   None, L.OUTLINE, 6.5)
            + L.path("M%s %s Q%s %s %s %s" % (HX - half, top_y, HX, HY - 16, HX + half, top_y),
                     None, colour, 3))


def _bag(kind, colour, accent):
    x, y = HX + 2, -140    # the bag's middle

    def draw(k):
        out = ""
        if kind == "handbag":
            out += _handle(y - 18, 16, L.shade(colour, 0.3))
            out += L.rect(x - 26, y - 20, 52, 40, 12, colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M%s %s Q%s %s %s %s" % (x - 26, y - 6, x, y + 8, x + 26, y - 6),
                          L.shade(colour, 0.12), L.OUTLINE, 2.5)
            out += L.circle(x, y + 2, 5, L.GOLD, L.OUTLINE, 2)
        elif kind == "heart":
            out += _handle(y - 16, 16)
            out += L.heart(x, y + 2, 56, colour, L.OUTLINE, L.LINE_THIN)
            out += L.heart(x, y + 4, 18, accent, None, shine=False)
        elif kind == "star":
            out += _handle(y - 14, 12, L.GOLD)
            out += L.star(x, y + 4, 30, colour, L.OUTLINE, L.LINE_THIN, inner=0.55)
            out += L.circle(x, y + 6, 6, accent, L.OUTLINE, 2)
        elif kind == "round":
            out += _handle(y - 22, 14)
            out += L.circle(x, y + 2, 25, colour, L.OUTLINE, L.LINE_THIN)
            out += L.circle(x, y + 2, 15, L.shade(colour, -0.35), None)
            out += _bow(x, y - 20, accent, 0.6)
            out += L.shine(x - 10, y - 8, 6, 3, -30, 0.6)
        elif kind == "bucket":
            out += _handle(y - 18, 18, L.shade(colour, 0.35))
            out += L.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
                x - 22, y - 18, x + 22, y - 18, x + 28, y + 22, x + 14, y + 24, x - 14, y + 24,
                x - 28, y + 22, x - 22, y - 18), colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M%s %s H%s" % (x - 24, y - 8, x + 24), None, accent, 5)
            for dx in (-10, 0, 10):
                out += L.circle(x + dx, y + 10, 2.5, accent, None)
        elif kind == "tote":
            out += _handle(y - 20, 12, accent)
            out += L.path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 24, y - 20, x + 24, y - 20,
                                                          x + 28, y + 26, x - 28, y + 26),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.heart(x, y + 4, 22, accent, L.OUTLINE, 2)
        elif kind == "bunny":
            out += _handle(y - 16, 14)
            for dx in (-12, 12):
                out += L.ellipse(x + dx, y - 30, 7, 18, colour, L.OUTLINE, L.LINE_THIN)
                out += L.ellipse(x + dx, y - 30, 3, 11, L.PINK, None)
            out += L.ellipse(x, y + 4, 27, 23, colour, L.OUTLINE, L.LINE_THIN)
            for dx in (-9, 9):
                out += L.circle(x + dx, y, 3, L.OUTLINE, None)
            out += L.path("M%s %s l3 3 l3 -3" % (x - 3, y + 8), None, L.OUTLINE, 2)
            out += L.ellipse(x - 16, y + 8, 5, 3, L.CHEEK, None)
            out += L.ellipse(x + 16, y + 8, 5, 3, L.CHEEK, None)
        elif kind == "cat":
            out += _handle(y - 18, 16)
            out += L.path("M%s %s L%s %s L%s %s Z" % (x - 26, y - 8, x - 22, y - 32, x - 8, y - 16),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M%s %s L%s %s L%s %s Z" % (x + 26, y - 8, x + 22, y - 32, x + 8, y - 16),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(x - 27, y - 18, 54, 44, 18, colour, L.OUTLINE, L.LINE_THIN)
            for dx in (-10, 10):
                out += L.path("M%s %s q4 -5 8 0" % (x + dx - 4, y), None, L.OUTLINE, 2.5)
            out += L.path("M%s %s l3 3 l3 -3" % (x - 3, y + 8), None, L.OUTLINE, 2)
            for side in (-1, 1):
                out += L.path("M%s %s h%s M%s %s h%s" % (x + 12 * side, y + 8, 12 * side,
                                                      x + 12 * side, y + 13, 11 * side),
                              None, L.OUTLINE, 1.6)
        elif kind == "strawberry":
            out += _handle(y - 20, 12, L.MINT_DEEP)
            out += L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                x - 26, y - 14, x - 28, y + 14, x, y + 30, x + 28, y + 14, x + 26, y - 14,
                x, y - 24, x - 26, y - 14), colour, L.OUTLINE, L.LINE_THIN)
            for dx, dy in ((-12, -2), (4, -6), (14, 6), (-4, 10), (-14, 14), (8, 18)):
                out += L.ellipse(x + dx, y + dy, 2, 3, L.BUTTER, None)
            out += L.path("M%s %s l8 -10 l4 8 l6 -10 l6 10 l4 -8 l8 10 Z" % (x - 18, y - 16),
                          L.MINT, L.OUTLINE, 2.5)
        elif kind == "basket":
            out += _handle(y - 14, 22, BROWN)
            out += L.path("M%s %s L%s %s Q%s %s %s %s Z" % (x - 30, y - 10, x + 30, y - 10,
                                                         x + 22, y + 26, x - 22, y - 10 + 36),
                          STRAW, L.OUTLINE, L.LINE_THIN)
            for dy in (0, 10, 20):
                out += L.path("M%s %s H%s" % (x - 26 + dy * 0.2, y + dy, x + 26 - dy * 0.2), None,
                              BROWN, 2)
            for dx, c in ((-16, colour), (0, accent), (16, colour)):
                for a in range(5):
                    r = 5
                    ang = math.radians(a * 72)
                    out += L.circle(x + dx + r * math.cos(ang), y - 14 + r * math.sin(ang), 4.5,
                                    c, L.OUTLINE, 1.5)
                out += L.circle(x + dx, y - 14, 3.5, L.BUTTER, None)
        elif kind == "cloud":
            out += _handle(y - 16, 14, L.SKY_DEEP)
            out += L.cloud(x, y, 64, colour, L.OUTLINE, 2.5)
            out += L.cloud(x, y, 64, colour)
            for dx in (-8, 8):
                out += L.circle(x + dx, y + 4, 2.5, L.OUTLINE, None)
            out += L.path("M%s %s q4 4 8 0" % (x - 4, y + 9), None, L.OUTLINE, 2)
        elif kind == "bowclutch":
            out += _handle(y - 14, 20, L.GOLD)
            out += L.rect(x - 30, y - 14, 60, 34, 9, colour, L.OUTLINE, L.LINE_THIN)
            out += _bow(x, y - 4, accent, 0.9)
        else:
            raise ValueError(kind)
        return [], out
    return draw


BAGS = [("handbag", L.ROSE, None), ("heart", L.PINK, L.ROSE), ("star", L.BUTTER, L.CORAL),
        ("round", L.MINT, L.PINK), ("bucket", L.LILAC, L.WHITE), ("tote", L.CREAM, L.ROSE),
        ("bunny", L.WHITE, None), ("cat", L.LILAC_LIGHT, None), ("strawberry", CHERRY, None),
        ("basket", L.PINK, L.LILAC), ("cloud", L.SKY, None), ("bowclutch", L.PEACH, L.ROSE)]


def bag(i):
    kind, colour, accent = BAGS[i]
    return Piece("bag%d" % (i + 1), {"large": F.Part(BAG, _bag(kind, colour, accent))},
                 ["large"])


# --- hats (the head's top is about y -470, the brow line about -410) ------------------------

def _hat(kind, colour, accent):
    def draw(k):
        out = ""
        if kind in ("capheart", "capstar"):
            out += L.path("M-76 -424 Q-80 -496 0 -500 Q80 -496 76 -424 Z", colour, L.OUTLINE,
                          L.LINE_THIN)
            out += L.path("M14 -428 Q96 -436 126 -418 Q96 -406 14 -414 Z", L.shade(colour, 0.2),
                          L.OUTLINE, L.LINE_THIN)
            out += L.path("M0 -500 Q-6 -462 -2 -426", None, L.shade(colour, 0.15), 2.5)
            out += L.circle(0, -498, 6, L.shade(colour, 0.2), L.OUTLINE, 2.5)
            if kind == "capheart":
                out += L.heart(-34, -456, 30, accent, L.OUTLINE, 2.5)
            else:
                out += L.star(-34, -456, 17, accent, L.OUTLINE, 2.5)
            out += L.shine(-48, -480, 9, 4, -30, 0.5)
        elif kind == "beret":
            out += L.ellipse(6, -452, 90, 32, colour, L.OUTLINE, L.LINE_THIN,
                             extra='transform="rotate(-8 6 -452)"')
            out += L.path("M-70 -440 Q0 -424 76 -452", None, L.shade(colour, 0.2), 5)
            out += L.path("M6 -484 q2 -12 8 -14", None, L.OUTLINE, 4)
            out += L.shine(-30, -470, 14, 5, -15, 0.45)
        elif kind == "sunhat":
            out += L.ellipse(0, -428, 104, 20, colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M-58 -430 Q-62 -494 0 -498 Q62 -494 58 -430 Z", colour, L.OUTLINE,
                          L.LINE_THIN)
            out += L.path("M-58 -446 Q0 -436 58 -446 L58 -432 Q0 -422 -58 -432 Z", accent, None)
            for dx, c in ((34, L.ROSE), (50, L.PINK)):
                for a in range(5):
                    ang = math.radians(a * 72 - 90)
                    out += L.circle(dx + 8 * math.cos(ang), -444 + 8 * math.sin(ang), 7, c,
                                    L.OUTLINE, 2)
                out += L.circle(dx, -444, 5, L.BUTTER, L.OUTLINE, 1.5)
        elif kind == "beanie":
            out += L.path("M-74 -426 Q-78 -500 0 -504 Q78 -500 74 -426 Z", colour, L.OUTLINE,
                          L.LINE_THIN)
            for x in range(-60, 70, 15):
                out += L.path("M%s -440 Q%s -470 %s -494" % (x, x * 0.9, x * 0.6), None,
                              L.shade(colour, 0.12), 2.5)
            out += L.rect(-78, -444, 156, 24, 12, accent, L.OUTLINE, L.LINE_THIN)
            out += L.circle(0, -508, 16, L.WHITE, L.OUTLINE, L.LINE_THIN)
        elif kind == "catbeanie":
            out += L.path("M-74 -426 Q-78 -500 0 -502 Q78 -500 74 -426 Z", colour, L.OUTLINE,
                          L.LINE_THIN)
            for side in (-1, 1):
                out += L.path("M%s -476 L%s -514 L%s -494 Z" % (62 * side, 52 * side, 22 * side),
                              colour, L.OUTLINE, L.LINE_THIN)
                out += L.path("M%s -484 L%s -504 L%s -494 Z" % (54 * side, 50 * side, 32 * side),
                              L.PINK, None)
            out += L.rect(-78, -444, 156, 22, 11, accent, L.OUTLINE, L.LINE_THIN)
        elif kind == "bunnyband":
            out += L.path("M-72 -420 Q-70 -478 0 -482 Q70 -478 72 -420", None, L.OUTLINE, 12)
            out += L.path("M-72 -420 Q-70 -478 0 -482 Q70 -478 72 -420", None, colour, 6)
            for side, tilt in ((-1, -12), (1, 14)):
                cx = 26 * side
                out += L.ellipse(cx, -510, 14, 34, colour, L.OUTLINE, L.LINE_THIN,
                                 extra='transform="rotate(%s %s -480)"' % (tilt, cx))
                out += L.ellipse(cx, -508, 6, 24, accent, None,
                                 extra='transform="rotate(%s %s -480)"' % (tilt, cx))
        elif kind == "crown":
            pts = [(-46, -434), (-50, -492), (-26, -466), (0, -504), (26, -466), (50, -492),
                   (46, -434)]
            out += L.path(L.polygon_d(pts), colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(-48, -444, 96, 14, 5, L.shade(colour, 0.12), L.OUTLINE, 2.5)
            for x, c in ((-26, L.ROSE), (0, L.SKY_DEEP), (26, L.MINT_DEEP)):
                out += L.circle(x, -437, 4.5, c, L.OUTLINE, 1.6)
            for x, y in ((-50, -492), (0, -504), (50, -492)):
                out += L.circle(x, y, 6, accent, L.OUTLINE, 2)
            out += L.shine(-20, -470, 6, 3, -30, 0.6)
        elif kind == "flowercrown":
            out += L.path("M-80 -428 Q0 -470 80 -428", None, L.MINT_DEEP, 7)
            flowers = [(-76, -430), (-50, -450), (-22, -460), (8, -462), (36, -456),
                       (62, -442), (82, -424)]
            for i, (x, y) in enumerate(flowers):
                c = (colour, accent, L.BUTTER)[i % 3]
                out += L.ellipse(x + 10, y + 6, 8, 4, L.MINT, L.OUTLINE, 1.5)
                for a in range(5):
                    ang = math.radians(a * 72 - 90)
                    out += L.circle(x + 8 * math.cos(ang), y + 8 * math.sin(ang), 7, c,
                                    L.OUTLINE, 1.8)
                out += L.circle(x, y, 4.5, L.GOLD if c != L.BUTTER else L.CORAL, None)
        elif kind == "bucket":
            out += L.path("M-52 -456 Q-54 -500 0 -502 Q54 -500 52 -456 Z", colour, L.OUTLINE,
                          L.LINE_THIN)
            out += L.path("M-54 -458 L54 -458 L86 -420 Q0 -406 -86 -420 Z",
                          L.shade(colour, 0.1), L.OUTLINE, L.LINE_THIN)
            out += L.path("M-62 -448 Q0 -440 62 -448", None, L.shade(colour, 0.25), 2)
            out += L.circle(-26, -482, 4, accent, None)
            out += L.circle(12, -490, 4, accent, None)
            out += L.circle(30, -472, 4, accent, None)
            out += L.circle(-6, -468, 4, accent, None)
        elif kind == "boater":
            out += L.ellipse(0, -430, 100, 18, colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(-56, -486, 112, 56, 10, colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(-57, -454, 114, 16, 0, accent, L.OUTLINE, 2.5)
            for x in range(-44, 50, 14):
                out += L.path("M%s -482 V-458" % x, None, L.shade(colour, 0.12), 2)
            out += _bow(60, -446, accent, 0.7)
        elif kind == "bigbow":
            out += L.path("M-70 -418 Q-68 -474 0 -478 Q68 -474 70 -418", None, L.OUTLINE, 12)
            out += L.path("M-70 -418 Q-68 -474 0 -478 Q68 -474 70 -418", None, colour, 6)
            out += _bow(34, -470, colour, 1.9)
            out += L.circle(34, -468, 4, accent, None)
        else:
            raise ValueError(kind)
        return [], out
    return draw


HATS = [("capheart", L.PINK, L.ROSE), ("capstar", L.SKY, L.BUTTER), ("beret", CHERRY, None),
        ("sunhat", STRAW, L.PINK), ("beanie", L.MINT, L.MINT_LIGHT),
        ("catbeanie", L.LILAC, L.LILAC_LIGHT), ("bunnyband", L.WHITE, L.PINK),
        ("crown", L.GOLD, L.BUTTER), ("flowercrown", L.PINK, L.LILAC),
        ("bucket", L.BUTTER, L.CORAL), ("boater", L.CREAM, NAVY), ("bigbow", L.ROSE, L.WHITE)]


def hat(i):
    kind, colour, accent = HATS[i]
    return Piece("hat%d" % (i + 1), {"large": F.Part(HAT, _hat(kind, colour, accent))},
                 ["large"])


# --- socks and tights (the legs: thigh x +-20 from -178 to -102, shin to -28) ---------------

def _leg_d(x, top, bottom, w):
    """A leg segment: a bar with rounded ends, `w` wide, from `top` to `bottom`."""
    return "M%s %s Q%s %s %s %s V%s Q%s %s %s %s Z" % (
        L.num(x - w / 2), L.num(top), L.num(x), L.num(top - w * 0.5), L.num(x + w / 2),
        L.num(top), L.num(bottom), L.num(x), L.num(bottom + w * 0.5), L.num(x - w / 2),
        L.num(bottom))


def _socks(s, side, segment):
    """`segment` "thigh" or "shin" of the leg on `side`."""
    x = 20 * side
    if segment == "thigh":
        top, bottom, w = -176, -104, 24
    else:
        top, bottom, w = -100, -30, 22

    def draw(k):
        skin = L.path(_leg_d(x, top, bottom, w), k.skin, L.OUTLINE, L.LINE_THIN)
        covered_from = s["from"]            # the sock's top, in body space
        if covered_from > bottom + 4:       # this segment shows bare skin only
            return [], skin
        cover_top = max(top, covered_from)
        cloth = _leg_d(x, cover_top, bottom, w + 2) if cover_top > top else _leg_d(x, top, bottom, w + 2)
        defs, body = fabric("sock%s%d" % (segment, side), cloth, s["colour"], s.get("print"),
                            s.get("accent", L.WHITE), s.get("step", 10),
                            (x - 20, cover_top - 20, x + 20, bottom + 20))
        out = skin + body if cover_top > top else body
        band = s.get("band")
        if band and cover_top > top:
            out += L.rect(x - w / 2 - 2, cover_top - 2, w + 4, 8, 4, band, L.OUTLINE, 2)
        if s.get("bow") and cover_top > top:
            out += _bow(x + 6 * side, cover_top + 2, s["bow"], 0.45)
        if s.get("frill") and cover_top > top:
            for i in range(4):
                fx = x - w / 2 + 1 + i * (w / 3.0)
                out += L.circle(fx, cover_top, 4.5, s["frill"], L.OUTLINE, 1.6)
        if s.get("ribbed"):
            for dx in (-6, 0, 6):
                out += L.path("M%s %s V%s" % (L.num(x + dx), cover_top + 8, bottom - 2), None,
                              L.shade(s["colour"], 0.15), 2)
        return defs, out
    return draw


SOCKS = [
    dict(colour=L.WHITE, **{"from": -46}, frill=L.PINK_LIGHT),                      # frilly ankle socks
    dict(colour=L.PINK, print="stripes", accent=L.WHITE, **{"from": -96}, band=L.ROSE),  # knee stripes
    dict(colour=L.LILAC, print="dots", accent=L.WHITE, step=9, **{"from": -200}),   # dotted tights
    dict(colour=L.CREAM, **{"from": -140}, band=L.PINK, bow=L.ROSE),                # over the knee
    dict(colour=L.SKY, **{"from": -94}, bow=L.SKY_DEEP, band=L.WHITE),              # knee socks, bows
    dict(colour=L.PINK_LIGHT, print="hearts", accent=L.ROSE, step=12, **{"from": -200}),  # heart tights
    dict(colour=L.WHITE, print="rainbow", step=8, **{"from": -94}),                 # rainbow knee socks
    dict(colour=L.WHITE, print="dots", accent=L.PINK_LIGHT, step=6, **{"from": -50},
         frill=L.WHITE),                                                            # lace ankle socks
    dict(colour=L.PEACH, **{"from": -90}, ribbed=True, band=L.CORAL),               # leg warmers
    dict(colour=NAVY, print="stars", accent=L.BUTTER, step=12, **{"from": -200}),   # starry tights
    dict(colour=L.MINT, print="diamonds", accent=L.MINT_LIGHT, step=12, **{"from": -96},
         band=L.MINT_DEEP),                                                         # argyle knee socks
    dict(colour=L.BUTTER, print="vstripes", accent=L.WHITE, step=7, **{"from": -60},
         band=L.GOLD),                                                              # crew socks
]


def socks(i):
    s = SOCKS[i]
    pictures = {"large": F.Part(SHIN[1], _socks(s, 1, "shin")),
                "1": F.Part(THIGH[-1], _socks(s, -1, "thigh")),
                "2": F.Part(SHIN[-1], _socks(s, -1, "shin")),
                "3": F.Part(THIGH[1], _socks(s, 1, "thigh"))}
    return Piece("socks%d" % (i + 1), pictures, ["1", "2", "3", "large"])


# --- shoes (the sole on y 0; the toe points outwards) ---------------------------------------

def _shoe(kind, colour, accent, side):
    x = 22 * side

    def p(dx, y):
        return "%s %s" % (L.num(x + dx * side), L.num(y))

    def draw(k):
        out = ""
        sole = L.shade(colour, 0.35)
        if kind == "rainboot":
            out += L.path("M%s L%s L%s Q%s %s L%s Z" % (p(-14, -64), p(12, -64), p(14, -22),
                                                       p(30, -16), p(28, 0), p(-16, 0)),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(x - 16, -68, 32, 10, 4, L.shade(colour, 0.15), L.OUTLINE, 2.5)
            out += L.shine(x - 4 * side, -44, 3, 10, 0, 0.55)
        elif kind == "boot":
            out += L.path("M%s L%s L%s Q%s %s L%s Z" % (p(-14, -52), p(12, -52), p(12, -24),
                                                       p(30, -18), p(28, 0), p(-16, 0)),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.path("M%s L%s" % (p(-14, -46), p(12, -46)), None, accent, 5)
            out += L.circle(x + 2 * side, -38, 3, L.GOLD, L.OUTLINE, 1.5)
        elif kind == "hightop":
            out += L.path("M%s L%s L%s Q%s %s L%s Z" % (p(-14, -46), p(10, -46), p(12, -22),
                                                       p(30, -18), p(30, -6), p(-16, -6)),
                          colour, L.OUTLINE, L.LINE_THIN)
            out += L.rect(x - 18, -8, 50 if side > 0 else 50, 9, 4, L.WHITE, L.OUTLINE, 2.5,
                          extra='transform="translate(%s 0)"' % (0 if side > 0 else -14))
            out += L.star(x - 2 * side, -32, 8, accent, L.OUTLINE, 2)
            for y in (-40, -26):
                out += L.path("M%s L%s" % (p(4, y), p(12, y + 4)), None, L.WHITE, 2.5)
        else:
            # low shoes share one body: heel at -16, toe at +30
            top = -30 if kind != "platform" else -30
            base = 0 if kind != "platform" else -10
            out += L.path("M%s Q%s %s Q%s %s L%s Q%s %s Z" % (
                p(-14, top), p(8, top - 4), p(22, top + 8), p(32, base - 2), p(24, base),
                p(-14, base), p(-18, base), p(-16, top + 12)), colour, L.OUTLINE, L.LINE_THIN)
            if kind == "platform":
                out += L.rect(min(x - 18 * side, x + 28 * side), -12, 46, 12, 4, accent,
                              L.OUTLINE, 2.5)
            if kind == "maryjane":
                out += L.path("M%s L%s" % (p(-10, -26), p(14, -22)), None, L.OUTLINE, 6)
                out += L.path("M%s L%s" % (p(-10, -26), p(14, -22)), None, accent, 3)
                out += L.circle(x + 12 * side, -22, 3, L.WHITE, L.OUTLINE, 1.4)
            elif kind == "sneaker":
                out += L.path("M%s L%s" % (p(-16, -4), p(30, -4)), None, L.WHITE, 5)
                for dx in (0, 7, 14):
                    out += L.path("M%s L%s" % (p(dx, -28 + dx * 0.3), p(dx + 6, -20 + dx * 0.3)),
                                  None, accent, 2.5)
            elif kind == "flat":
                out += _bow(x + 16 * side, -20, accent, 0.45)
            elif kind == "sandal":
                out += L.path("M%s Q%s %s" % (p(-12, -22), p(6, -30), p(24, -14)), None,
                              accent, 4)
                out += L.circle(x + 14 * side, -24, 4, L.BUTTER, L.OUTLINE, 1.5)
            elif kind == "heel":
                out += L.rect(min(x - 16 * side, x - 7 * side), -3, 9, 10, 2, L.shade(colour, 0.3),
                              L.OUTLINE, 2)
                out += L.heart(x + 10 * side, -20, 12, accent, L.OUTLINE, 1.6)
            elif kind == "slipper":
                out += L.ellipse(x + 8 * side, -20, 22, 14, colour, L.OUTLINE, L.LINE_THIN)
                for dx in (-4, 6):
                    out += L.ellipse(x + (dx + 8) * side, -38, 5, 11, colour, L.OUTLINE, 2.5)
                    out += L.ellipse(x + (dx + 8) * side, -38, 2, 6, L.PINK, None)
                out += L.circle(x + 14 * side, -20, 2.5, L.OUTLINE, None)
                out += L.circle(x + 4 * side, -20, 2.5, L.OUTLINE, None)
                out += L.circle(x + 9 * side, -14, 2.5, L.ROSE, None)
            elif kind == "loafer":
                out += L.path("M%s L%s" % (p(2, -24), p(18, -22)), None, accent, 6)
                out += L.heart(x + 10 * side, -18, 10, L.ROSE, L.OUTLINE, 1.5)
            elif kind == "glitter":
                for dx, dy in ((0, -20), (10, -14), (-8, -12), (18, -10), (4, -8)):
                    out += L.sparkle(x + dx * side, dy, 4, L.WHITE)
                out += L.path("M%s L%s" % (p(-12, -28), p(10, -32)), None, accent, 4)
            out += L.path("M%s L%s" % (p(-14, base - 4), p(26, base - 4)), None, sole, 3)
            out += L.shine(x + 8 * side, -20, 5, 2.5, -20 * side, 0.6)
        return [], out
    return draw


SHOES = [("maryjane", L.ROSE, L.ROSE_DEEP), ("sneaker", L.SKY, L.WHITE),
         ("boot", BROWN, L.CREAM), ("flat", L.PINK_LIGHT, L.ROSE), ("sandal", L.PEACH, L.CORAL),
         ("heel", L.LILAC, L.PINK), ("rainboot", L.BUTTER, None), ("slipper", L.WHITE, None),
         ("platform", L.MINT, L.MINT_DEEP), ("loafer", CHERRY, L.GOLD),
         ("hightop", PURPLE, L.BUTTER), ("glitter", L.GOLD, L.ROSE)]


def shoes(i):
    kind, colour, accent = SHOES[i]
    pictures = {"large": F.Part(SHOE[1], _shoe(kind, colour, accent, 1)),
                "1": F.Part(SHOE[-1], _shoe(kind, colour, accent, -1))}
    return Piece("shoes%d" % (i + 1), pictures, ["1", "large"])


CATEGORIES = (dress, bag, hat, socks, shoes)
COUNT = 12
