"""Body-part pictures of the cast, drawn in one shared body space.

Body space is SVG space (y down) with the origin between the feet; a standing figure is about
470 points tall. Every part is drawn at its place in that space and cropped to its box, so a
part's picture lines up with the others when the rig puts its sprite at the box centre. A
`Look` says how a character is dressed and coloured; parts read what they need from it.
"""

import math

from . import look as L
from .look import Svg

# Joint positions in body space (x, y), shared by every figure.
JOINTS = {
    "MainBone": (0, -180),
    "LeftlegBone1": (-20, -182), "LeftlegBone2": (-20, -100),
    "RightlegBone1": (20, -182), "RightlegBone2": (20, -100),
    "DressDownBone": (0, -192),
    "BodyBone": (0, -188),
    "ShirtBone": (0, -240),
    "LeftHandBone1": (-52, -282), "LeftHandBone2": (-56, -232), "LeftHandBone3": (-58, -186),
    "RightHandBone1": (52, -282), "RightHandBone2": (56, -232), "RightHandBone3": (58, -186),
    "FaceBone": (0, -306),
    "WhiteBone": (0, -372),
    "HairBone": (0, -420),
    "glassesBone": (0, -372),
    "mouthBone": (0, -334),
}

FACE = (0, -374, 66, 68)      # centre x, y and radii of the face
EYES_Y = -372
EYE_DX = 27


class Look:
    """Colours and styles of one character. `variant(**changes)` makes a dressed-up copy."""

    FIELDS = dict(skin=L.SKIN, skin_shade=L.SKIN_SHADE, hair=L.HAIR_BROWN, hair_style="bob",
                  eyes="#7b5ea7", lashes=True, brows=None, shirt=L.LILAC, shirt_style="blouse",
                  shirt_mark="heart", collar=L.WHITE, sleeve="puff", bottom=L.PINK,
                  bottom_style="skirt", legs="skin", socks=L.WHITE, shoes=L.ROSE,
                  bow=L.PINK, hat=None, cheeks=0.6, beard=False)

    def __init__(self, name, **values):
        unknown = set(values) - set(self.FIELDS)
        if unknown:
            raise ValueError("unknown look fields %s" % sorted(unknown))
        self.name = name
        self.values = dict(self.FIELDS, **values)
        if self.values["brows"] is None:
            self.values["brows"] = L.shade(self.values["hair"], 0.25)

    def __getattr__(self, key):
        try:
            return self.__dict__["values"][key]
        except KeyError:
            raise AttributeError(key)

    def variant(self, name, **changes):
        return Look(name, **dict(self.values, **changes))


class Part:
    """A picture of the figure: `box` (x0, y0, x1, y1) in body space, `draw(look)` the SVG."""

    def __init__(self, box, draw):
        self.box = box
        self.draw = draw

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return ((x0 + x1) / 2.0, (y0 + y1) / 2.0)

    def svg(self, look):
        x0, y0, x1, y1 = self.box
        svg = Svg(x1 - x0, y1 - y0, (x0, y0, x1 - x0, y1 - y0))
        defs, body = self.draw(look)
        for d in defs:
            svg.define(d)
        return svg.add(body)


def _ellipse_points(cx, cy, rx, ry, a0, a1, steps=40):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


# --- head ---------------------------------------------------------------------------------

def draw_head(k):
    cx, cy, rx, ry = FACE
    out = (L.circle(-rx + 2, cy + 2, 13, k.skin, L.OUTLINE, L.LINE_THIN)
           + L.circle(rx - 2, cy + 2, 13, k.skin, L.OUTLINE, L.LINE_THIN)
           + L.circle(-rx + 2, cy + 2, 6, k.skin_shade, None)
           + L.circle(rx - 2, cy + 2, 6, k.skin_shade, None)
           + L.ellipse(cx, cy, rx, ry, k.skin, L.OUTLINE, L.LINE_THIN)
           + L.path("M-4 -351 Q0 -347 4 -351", None, L.shade(k.skin_shade, 0.2), 2.5))
    if k.cheeks:
        out += (L.ellipse(-40, -344, 12, 7, L.CHEEK, None, opacity=k.cheeks)
                + L.ellipse(40, -344, 12, 7, L.CHEEK, None, opacity=k.cheeks))
    if k.beard:
        out += L.path("M-40 -340 Q0 -290 40 -340 Q0 -318 -40 -340 Z", L.shade(k.hair, 0.1),
                      None, opacity=0.45)
    return [], out


def _eye(x, k):
    y = EYES_Y
    out = (L.ellipse(x, y, 15, 18, L.WHITE, L.OUTLINE, L.LINE_THIN)
           + L.ellipse(x, y + 2, 11, 14, k.eyes, None)
           + L.ellipse(x, y + 3, 6, 8, L.OUTLINE, None)
           + L.circle(x - 4, y - 4, 4.5, L.WHITE, None)
           + L.circle(x + 4, y + 8, 2, L.WHITE, None))
    if k.lashes:
        side = 1 if x > 0 else -1
        out += L.path("M%s %s Q%s %s %s %s" % (x - 16, y - 6, x, y - 22, x + 16, y - 6), None,
                      L.OUTLINE, 4.5)
        out += L.path("M%s %s L%s %s" % (x + side * 15, y - 9, x + side * 22, y - 15), None,
                      L.OUTLINE, 3.5)
    else:
        out += L.path("M%s %s Q%s %s %s %s" % (x - 15, y - 8, x, y - 22, x + 15, y - 8), None,
                      L.OUTLINE, 3.5)
    return out


def draw_eyes(k):
    return [], _eye(-EYE_DX, k) + _eye(EYE_DX, k)


def draw_red_eyes(k):
    """Tired red veins over the whites."""
    out = ""
    for x in (-EYE_DX, EYE_DX):
        out += L.ellipse(x, EYES_Y, 13.5, 16.5, "#ff8f8f", None, opacity=0.45)
        for dx, dy in ((-11, -2), (10, 3), (-9, 8)):
            out += L.path("M%s %s l%s %s" % (x + dx, EYES_Y + dy, -dx * 0.35, 2), None,
                          "#e05a5a", 1.6)
    return [], out


def draw_brows(k):
    w = 3.5 if k.lashes else 5
    return [], (L.path("M-40 -407 Q-27 -416 -14 -411", None, k.brows, w)
                + L.path("M14 -411 Q27 -416 40 -407", None, k.brows, w))


def draw_mouth(k):
    return [], L.path("M-10 -337 Q0 -327 10 -337", None, L.OUTLINE, 3.2)


def draw_mouth_open(k):
    return [], (L.path("M-11 -339 Q0 -319 11 -339 Q0 -336 -11 -339 Z", L.ROSE_DEEP, L.OUTLINE,
                       2.8)
                + L.ellipse(0, -328, 5, 3, L.PINK, None))


# --- hair ---------------------------------------------------------------------------------

HAIR_OUTLINES = {
    # outer silhouettes (smooth closed curves) per style
    "bob": [(0, -470), (52, -461), (86, -426), (94, -372), (90, -318), (80, -294), (62, -298),
            (0, -300), (-62, -298), (-80, -294), (-90, -318), (-94, -372), (-86, -426),
            (-52, -461)],
    "long": [(0, -472), (54, -462), (88, -424), (96, -360), (98, -290), (92, -246), (70, -252),
             (0, -300), (-70, -252), (-92, -246), (-98, -290), (-96, -360), (-88, -424),
             (-54, -462)],
    "bun": [(0, -470), (52, -461), (84, -428), (88, -380), (76, -350), (0, -380), (-76, -350),
            (-88, -380), (-84, -428), (-52, -461)],
    "short": [(0, -474), (40, -470), (72, -446), (84, -404), (80, -372), (70, -366), (0, -400),
              (-70, -366), (-80, -372), (-84, -404), (-72, -446), (-40, -470)],
    "curly": [(0, -476), (46, -468), (80, -440), (90, -400), (84, -366), (72, -360), (0, -400),
              (-72, -360), (-84, -366), (-90, -400), (-80, -440), (-46, -468)],
    # the make-up scene's new styles (their pieces beyond the outline are in HAIR_PIECES)
    "waves": [(0, -472), (56, -462), (90, -424), (98, -372), (92, -330), (104, -296), (94, -262),
              (104, -230), (80, -214), (60, -240), (0, -300), (-60, -240), (-80, -214),
              (-104, -230), (-94, -262), (-104, -296), (-92, -330), (-98, -372), (-90, -424),
              (-56, -462)],
    "ponytail": [(0, -470), (52, -461), (86, -426), (92, -380), (84, -340), (70, -330), (0, -360),
                 (-70, -330), (-84, -340), (-92, -380), (-86, -426), (-52, -461)],
    "pigtails": [(0, -470), (52, -461), (84, -428), (90, -380), (80, -350), (0, -380), (-80, -350),
                 (-90, -380), (-84, -428), (-52, -461)],
    "pixie": [(0, -476), (44, -472), (78, -448), (90, -406), (86, -366), (74, -352), (0, -400),
              (-74, -352), (-86, -366), (-90, -406), (-80, -446), (-46, -472)],
    "braid": [(0, -470), (52, -461), (86, -426), (94, -372), (90, -326), (78, -304), (0, -330),
              (-78, -304), (-90, -326), (-94, -372), (-86, -426), (-52, -461)],
    "updo": [(0, -468), (50, -460), (82, -430), (88, -388), (80, -356), (0, -390), (-80, -356),
             (-88, -388), (-82, -430), (-50, -460)],
}
SWEPT_FRINGE = {"short", "curly", "pixie"}


def _tail(points, k):
    return L.blob(points, k.hair, L.OUTLINE, L.LINE_THIN)


def _tie(x, y, k):
    return L.circle(x, y, 9, k.bow or L.ROSE, L.OUTLINE, L.LINE_THIN) + L.shine(x - 3, y - 3, 3, 2)


def _braid(k):
    out = ""
    for i in range(6):
        x, y = 74 + i * 3.5, -318 + i * 17
        out += L.ellipse(x, y, 15 - i * 0.8, 11, k.hair, L.OUTLINE, L.LINE_THIN)
        out += L.path("M%s %s q6 4 12 -2" % (L.num(x - 8), L.num(y - 2)), None,
                      L.shade(k.hair, -0.25), 2.5)
    return out + _tie(93, -214, k)


def _mirror(points):
    return [(-x, y) for x, y in points]


PIGTAIL = [(70, -420), (112, -410), (130, -360), (124, -300), (108, -276), (104, -320),
           (100, -370), (80, -392)]
PONYTAIL = [(52, -452), (96, -442), (124, -400), (128, -340), (114, -286), (100, -298),
            (104, -350), (92, -402), (60, -424)]

# style -> draw(look) -> (behind, over): pieces drawn under and over the outline's fill
HAIR_PIECES = {
    "ponytail": lambda k: (_tail(PONYTAIL, k), _tie(70, -446, k)),
    "pigtails": lambda k: (_tail(PIGTAIL, k) + _tail(_mirror(PIGTAIL), k),
                           _tie(84, -412, k) + _tie(-84, -412, k)),
    "pixie": lambda k: ("", L.star(-58, -444, 11, L.BUTTER, L.OUTLINE, 2.5)),
    "braid": lambda k: ("", _braid(k)),
    "updo": lambda k: (L.circle(0, -494, 34, k.hair, L.OUTLINE, L.LINE_THIN)
                       + L.path("M-18 -500 q18 -22 36 0", None, L.shade(k.hair, -0.25), 3),
                       _bow(56, -452, k.bow or L.PINK)),
}


def _fringe(style):
    """The lower edge of the hair over the forehead, left to right, in body space."""
    cx, cy, rx, ry = FACE
    if style in SWEPT_FRINGE:
        # a swept fringe, higher on one side
        return [(-60, -400), (-36, -394), (-12, -406), (10, -398), (34, -412), (60, -408)]
    # three soft locks, each bulging down over the forehead
    return [(-57, -410), (-19, -409), (19, -409), (57, -410)]


def _window(style):
    """The face left free by the hair: the face below the fringe."""
    cx, cy, rx, ry = FACE
    fringe = _fringe(style)
    left_y = fringe[0][1]
    right_y = fringe[-1][1]
    a_right = math.degrees(math.asin(max(-1, min(1, (right_y - cy) / ry))))
    a_left = 180 - math.degrees(math.asin(max(-1, min(1, (left_y - cy) / ry))))
    arc = _ellipse_points(cx, cy, rx + 1, ry + 1, a_right, a_left)
    d = "M%s %s " % (L.num(fringe[0][0]), L.num(fringe[0][1]))
    bulge = 4 if style in SWEPT_FRINGE else 13
    for i in range(1, len(fringe)):
        px, py = fringe[i]
        qx, qy = (fringe[i - 1][0] + px) / 2.0, max(fringe[i - 1][1], py) + bulge
        d += "Q%s %s %s %s " % (L.num(qx), L.num(qy), L.num(px), L.num(py))
    d += " ".join("L%s %s" % (L.num(x), L.num(y)) for x, y in arc) + " Z"
    return d


def draw_hair(k):
    style = k.hair_style
    outer = L.smooth_d(HAIR_OUTLINES[style])
    window = _window(style)
    mask_id = "face"
    defs = ['<mask id="%s" maskUnits="userSpaceOnUse" x="-200" y="-600" width="400" height="600">'
            '<rect x="-200" y="-600" width="400" height="600" fill="#ffffff"/>'
            '<path d="%s" fill="#000000"/></mask>' % (mask_id, window)]
    light = L.shade(k.hair, -0.3)
    behind, over = HAIR_PIECES[style](k) if style in HAIR_PIECES else ("", "")
    body = behind + L.path(outer, k.hair, L.OUTLINE, L.LINE_THIN)
    body += L.path("M-50 -446 Q0 -470 50 -446", None, light, 7, opacity=0.8)
    if style == "curly":
        for x, y in ((-66, -432), (-36, -456), (0, -462), (36, -456), (66, -432), (80, -398),
                     (-80, -398)):
            body += L.circle(x, y, 19, k.hair, L.OUTLINE, L.LINE_THIN)
        for x, y in ((-50, -440), (-14, -452), (22, -450), (54, -438)):
            body += L.path("M%s %s q6 -8 12 0" % (x, y), None, L.shade(k.hair, -0.25), 3)
    out = L.group(body + over, extra='mask="url(#%s)"' % mask_id)
    out += L.path(window, None, L.OUTLINE, L.LINE_THIN)
    if style == "bun":
        out = L.circle(0, -478, 28, k.hair, L.OUTLINE, L.LINE_THIN) + out
    if k.bow and style in ("bob", "long", "bun"):
        out += _bow(58, -450, k.bow)
    return defs, out


def _bow(x, y, colour):
    return (L.path("M%s %s L%s %s Q%s %s %s %s Z" % (x, y, x - 24, y - 14, x - 28, y + 4,
                                                    x - 22, y + 16), colour, L.OUTLINE, 3)
            + L.path("M%s %s L%s %s Q%s %s %s %s Z" % (x, y, x + 24, y - 14, x + 28, y + 4,
                                                      x + 22, y + 16), colour, L.OUTLINE, 3)
            + L.circle(x, y, 7, L.shade(colour, 0.12), L.OUTLINE, 3))


def draw_hat(k):
    brim = L.ellipse(0, -432, 98, 16, k.hat, L.OUTLINE, L.LINE_THIN)
    crown = L.path("M-58 -432 Q-62 -492 -30 -500 Q0 -490 30 -500 Q62 -492 58 -432 Z", k.hat,
                   L.OUTLINE, L.LINE_THIN)
    band = L.path("M-58 -446 Q0 -436 58 -446 L58 -434 Q0 -424 -58 -434 Z",
                  L.shade(k.hat, 0.35), None)
    return [], brim + crown + band


def draw_cap(k):
    """A baseball cap: dress-up puts its own pictures here."""
    return [], (L.path("M-78 -420 Q-80 -490 0 -494 Q80 -490 78 -420 Z", L.MINT, L.OUTLINE,
                       L.LINE_THIN)
                + L.path("M20 -424 Q90 -430 118 -414 Q90 -404 20 -410 Z", L.MINT_DEEP,
                         L.OUTLINE, L.LINE_THIN)
                + L.circle(0, -492, 6, L.MINT_DEEP, L.OUTLINE, 2.5))


def draw_glasses(k):
    lens = L.shade(L.SKY, -0.4)
    out = ""
    for x in (-EYE_DX, EYE_DX):
        out += L.rect(x - 21, EYES_Y - 17, 42, 34, 14, lens, L.OUTLINE, 4, opacity=None)
    out = L.group(out, opacity=0.9)
    out += L.path("M-6 -374 Q0 -380 6 -374", None, L.OUTLINE, 4)
    out += (L.path("M-48 -378 L-58 -384", None, L.OUTLINE, 4)
            + L.path("M48 -378 L58 -384", None, L.OUTLINE, 4))
    for x in (-EYE_DX, EYE_DX):
        out += L.path("M%s %s l10 -8" % (x - 12, EYES_Y + 4), None, L.WHITE, 3, opacity=0.8)
    return [], out


# --- body ---------------------------------------------------------------------------------

def draw_body(k):
    neck = L.rect(-11, -318, 22, 32, 6, k.skin, L.OUTLINE, L.LINE_THIN)
    torso = L.blob([(-44, -290), (0, -296), (44, -290), (40, -240), (34, -190), (0, -186),
                    (-34, -190), (-40, -240)], k.skin, L.OUTLINE, L.LINE_THIN)
    return [], torso + neck + L.rect(-9, -300, 18, 8, 4, k.skin_shade, None)


SHIRT_SHAPES = {
    "blouse": [(-20, -298), (-46, -292), (-56, -272), (-48, -238), (-44, -200), (-48, -182),
               (0, -178), (48, -182), (44, -200), (48, -238), (56, -272), (46, -292), (20, -298),
               (0, -286)],
    "tee": [(-18, -300), (-50, -292), (-58, -270), (-50, -236), (-46, -196), (-46, -176),
            (0, -172), (46, -176), (46, -196), (50, -236), (58, -270), (50, -292), (18, -300),
            (0, -290)],
}


def draw_shirt(k, colour=None):
    colour = colour or k.shirt
    shape = SHIRT_SHAPES["tee" if k.shirt_style in ("tee", "jacket") else "blouse"]
    out = L.path(L.polygon_d(shape), colour, L.OUTLINE, L.LINE_THIN)
    out += L.path("M-40 -200 Q0 -192 40 -200", None, L.shade(colour, 0.12), 3, opacity=0.7)
    if k.shirt_style == "blouse":
        out += (L.path("M-20 -298 L0 -286 L-6 -272 L-24 -284 Z", k.collar, L.OUTLINE, 2.5)
                + L.path("M20 -298 L0 -286 L6 -272 L24 -284 Z", k.collar, L.OUTLINE, 2.5))
    elif k.shirt_style == "jacket":
        out += (L.path("M-18 -300 L-4 -250 L-4 -176", None, L.OUTLINE, 2.5)
                + L.path("M18 -300 L4 -250 L4 -176", None, L.OUTLINE, 2.5)
                + L.path("M-4 -250 L4 -250 L4 -176 L-4 -176 Z", k.collar, None))
    else:
        out += L.path("M-18 -300 Q0 -284 18 -300", None, L.shade(colour, 0.25), 4)
    if k.shirt_mark == "heart":
        out += L.heart(0, -236, 26, L.ROSE, L.OUTLINE, 2.5)
    elif k.shirt_mark == "star":
        out += L.star(0, -236, 16, L.BUTTER, L.OUTLINE, 2.5)
    elif k.shirt_mark == "note":
        out += (L.path("M-4 -222 V-250 L10 -254 V-228", None, L.OUTLINE, 3)
                + L.circle(-8, -222, 5, L.OUTLINE, None) + L.circle(6, -228, 5, L.OUTLINE, None))
    return [], out


def draw_sleeve(side, k, colour=None):
    colour = colour or k.shirt
    x = 56 * side
    if k.sleeve == "puff":
        return [], (L.ellipse(x, -274, 17, 19, colour, L.OUTLINE, L.LINE_THIN)
                    + L.path("M%s -262 Q%s -256 %s -262" % (x - 12, x, x + 12), None,
                             L.shade(colour, 0.15), 2.5))
    bottom = -240 if k.sleeve == "long" else -252
    return [], L.path(L.polygon_d([(x - 14 * side, -294), (x + 14 * side, -282),
                                   (x + 13 * side, bottom), (x - 11 * side, bottom)]),
                      colour, L.OUTLINE, L.LINE_THIN)


def draw_upper_arm(side, k):
    return [], L.capsule(53 * side, -284, 57 * side, -232, 19, k.skin, L.OUTLINE)


def draw_forearm(side, k):
    out = L.capsule(57 * side, -232, 58 * side, -190, 17, k.skin, L.OUTLINE)
    if k.sleeve == "long":
        out += L.capsule(57 * side, -232, 58 * side, -196, 21, k.shirt, L.OUTLINE)
    return [], out


def draw_hand(side, k):
    x = 58 * side
    return [], (L.circle(x, -177, 12, k.skin, L.OUTLINE, L.LINE_THIN)
                + L.ellipse(x - 9 * side, -182, 5, 7, k.skin, L.OUTLINE, 2.5))


def draw_bottom(k, colour=None):
    colour = colour or k.bottom
    if k.bottom_style == "skirt":
        hem = []
        for i in range(9):
            x = -66 + i * 16.5
            hem.append((x, -118 if i % 2 == 0 else -124))
        shape = [(-40, -198), (40, -198), (66, -118)] + hem[::-1][1:] + [(-66, -118)]
        out = L.path(L.polygon_d(shape), colour, L.OUTLINE, L.LINE_THIN)
        for x in (-20, 0, 20):
            out += L.path("M%s -194 L%s -126" % (x * 0.9, x * 1.5), None, L.shade(colour, 0.15),
                          2.5)
        out += L.rect(-42, -202, 84, 12, 6, L.shade(colour, 0.12), L.OUTLINE, 2.5)
        return [], out
    # trousers or shorts: the hips and the belt
    out = L.path(L.polygon_d([(-42, -200), (42, -200), (46, -160), (2, -156), (0, -168),
                              (-2, -156), (-46, -160)]), colour, L.OUTLINE, L.LINE_THIN)
    out += L.rect(-44, -204, 88, 12, 5, L.shade(colour, 0.35), L.OUTLINE, 2.5)
    out += L.rect(-7, -203, 14, 10, 3, L.GOLD, L.OUTLINE, 2)
    return [], out


def _leg_colour(k):
    if k.bottom_style in ("trousers",):
        return k.bottom
    return k.skin


def draw_thigh(side, k, colour=None):
    x = 20 * side
    c = colour or _leg_colour(k)
    width = 30 if k.bottom_style != "skirt" else 24
    return [], L.capsule(x, -178, x, -102, width, c, L.OUTLINE)


def draw_shin(side, k, colour=None):
    x = 20 * side
    c = colour or _leg_colour(k)
    width = 28 if k.bottom_style == "trousers" else 22
    out = L.capsule(x, -102, x, -28, width, c, L.OUTLINE)
    if k.bottom_style == "trousers":
        out += L.path("M%s -44 H%s" % (x - 14, x + 14), None, L.shade(c, 0.2), 3)
    elif k.socks:
        out += L.capsule(x, -54, x, -28, width + 2, k.socks, L.OUTLINE)
        out += L.path("M%s -54 H%s" % (x - 11, x + 11), None, L.PINK, 3)
    return [], out


def draw_shoe(side, k, colour=None):
    c = colour or k.shoes
    x = 22 * side
    out = L.path("M%s -30 Q%s -34 %s -22 Q%s -2 %s -2 L%s -2 Q%s -2 %s -18 Z" % (
        x - 14 * side, x + 6 * side, x + 20 * side, x + 26 * side, x + 18 * side, x - 14 * side,
        x - 18 * side, x - 16 * side), c, L.OUTLINE, L.LINE_THIN)
    out += L.path("M%s -6 H%s" % (x - 14 * side, x + 20 * side), None, L.shade(c, 0.3), 3)
    out += L.shine(x + 6 * side, -20, 5, 2.5, -20 * side, 0.6)
    return [], out


# --- props the cast hold ------------------------------------------------------------------

def draw_flower(k):
    # held in the fist, leaning out so the bloom clears the arm
    x, y = 62, -178
    hx, hy = x + 30, y - 44
    out = L.path("M%s %s Q%s %s %s %s" % (x - 6, y + 10, x + 14, y - 14, hx - 4, hy + 8), None,
                 L.OUTLINE, 8)
    out += L.path("M%s %s Q%s %s %s %s" % (x - 6, y + 10, x + 14, y - 14, hx - 4, hy + 8), None,
                  L.MINT_DEEP, 4)
    out += L.ellipse(x + 18, y - 16, 9, 5, L.MINT, L.OUTLINE, 2.5,
                     extra='transform="rotate(-50 %s %s)"' % (x + 18, y - 16))
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out += L.circle(hx + 11 * math.cos(a), hy + 11 * math.sin(a), 9, L.PINK, L.OUTLINE, 2.5)
    out += L.circle(hx, hy, 7, L.BUTTER, L.OUTLINE, 2.5)
    return [], out


def draw_bag(k):
    x, y = 62, -160
    return [], (L.path("M%s %s Q%s %s %s %s" % (x - 12, y - 6, x, y - 34, x + 12, y - 6), None,
                       L.OUTLINE, 4)
                + L.rect(x - 22, y - 8, 44, 34, 10, L.LILAC, L.OUTLINE, L.LINE_THIN)
                + L.path("M%s %s H%s" % (x - 22, y + 4, x + 22), None, L.LILAC_DEEP, 3)
                + L.heart(x, y + 14, 14, L.ROSE, L.OUTLINE, 2))


def draw_guitar(k):
    """An acoustic guitar held across the body, neck to the upper left."""
    body = (L.blob([(10, -248), (32, -246), (44, -228), (38, -212), (50, -196), (46, -170),
                    (22, -160), (0, -168), (-8, -190), (4, -210), (-2, -232)],
                   L.PEACH, L.OUTLINE, L.LINE_THIN)
            + L.circle(22, -205, 9, L.shade(L.PEACH, 0.5), L.OUTLINE, 2.5)
            + L.rect(22, -188, 20, 6, 2, L.shade(L.PEACH, 0.45), None,
                     extra='transform="rotate(-35 32 -185)"'))
    neck = (L.path("M18 -212 L-78 -286 L-72 -294 L24 -220 Z", L.shade(L.PEACH, 0.45), L.OUTLINE,
                   2.5)
            + L.rect(-96, -306, 26, 16, 4, L.shade(L.PEACH, 0.55), L.OUTLINE, 2.5,
                     extra='transform="rotate(37 -83 -298)"'))
    strings = L.path("M30 -196 L-76 -290", None, L.WHITE, 1.4, opacity=0.8)
    return [], neck + body + strings


PARTS = {
    "head": Part((-82, -447, 82, -301), draw_head),
    "eyes": Part((-50, -400, 50, -350), draw_eyes),
    "red": Part((-44, -392, 44, -352), draw_red_eyes),
    "brows": Part((-46, -422, 46, -402), draw_brows),
    "mouth": Part((-14, -342, 14, -327), draw_mouth),
    "mouthOpen": Part((-15, -343, 15, -322), draw_mouth_open),
    "hair": Part((-104, -512, 104, -240), draw_hair),
    "hat": Part((-102, -506, 102, -412), draw_hat),
    "Cap": Part((-82, -500, 122, -398), draw_cap),
    "Glasses": Part((-62, -394, 62, -350), draw_glasses),
    "body": Part((-48, -320, 48, -184), draw_body),
    "shirt": Part((-61, -303, 61, -169), draw_shirt),
    "ArmleftDress": Part((-76, -298, -36, -182), lambda k: draw_sleeve(-1, k)),
    "ArmRightDress": Part((36, -298, 76, -182), lambda k: draw_sleeve(1, k)),
    "leftArm1": Part((-70, -298, -40, -218), lambda k: draw_upper_arm(-1, k)),
    "rightArm1": Part((40, -298, 70, -218), lambda k: draw_upper_arm(1, k)),
    "leftArm2": Part((-72, -246, -44, -176), lambda k: draw_forearm(-1, k)),
    "rightArm2": Part((44, -246, 72, -176), lambda k: draw_forearm(1, k)),
    "leftHand": Part((-74, -193, -40, -162), lambda k: draw_hand(-1, k)),
    "rightHand": Part((40, -193, 74, -162), lambda k: draw_hand(1, k)),
    "DressDown": Part((-70, -206, 70, -114), draw_bottom),
    "leftleg1": Part((-40, -198, 0, -82), lambda k: draw_thigh(-1, k)),
    "Rightleg1": Part((0, -198, 40, -82), lambda k: draw_thigh(1, k)),
    "leftleg2": Part((-40, -122, 0, -10), lambda k: draw_shin(-1, k)),
    "Rightleg2": Part((0, -122, 40, -10), lambda k: draw_shin(1, k)),
    "leftleg3": Part((-50, -38, 4, 2), lambda k: draw_shoe(-1, k)),
    "Rightleg3": Part((-4, -38, 50, 2), lambda k: draw_shoe(1, k)),
    "flower2": Part((48, -244, 114, -160), draw_flower),
    "Bag": Part((36, -198, 88, -122), draw_bag),
    "guitar": Part((-104, -312, 56, -154), draw_guitar),
}


def part_svg(look, part):
    """The picture of `part` for `look` (also for screens that draw outfits to fit)."""
    return PARTS[part].svg(look)
