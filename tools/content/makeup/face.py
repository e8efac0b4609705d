"""The girl's make-up: twelve looks in each of the five categories, drawn in body space (y
down, origin between the feet) to the box of the face sprite that wears them, so a picture
lines up wherever the game puts it; and the round thumbnails the grid shows.

  0 lenses          "len"             coloured irises over her own
  1 lashes          "EyeLashes"       upper lashes and liner
  2 lower lashes    "EyelashesBack"   lower lashes and a line of colour under the eyes
  3 blush           "chickshade"      cheeks
  4 lipstick        "lipNew"/"lip1"   lips
"""

import math

from .. import figure as F
from .. import look as L
from ..look import Svg

EY = F.EYES_Y
DX = F.EYE_DX
EYES_AT = (-DX, DX)

# boxes centred on the eyes' line, so the blink (a y squash about that line) closes them too
LENS_BOX = (-44, -392, 44, -352)
LASH_BOX = (-62, -402, 62, -342)
BLUSH_BOX = (-68, -364, 68, -324)
LIPS_BOX = (-24, -348, 24, -322)
BOXES = (LENS_BOX, LASH_BOX, LASH_BOX, BLUSH_BOX, LIPS_BOX)


# --- lenses -------------------------------------------------------------------------------

# (iris, ring, pupil shape)
LENSES = (("#5fb4ec", "#2f6fae", "round"), ("#4fc28a", "#24804f", "round"),
          ("#a682e8", "#6a48b4", "round"), ("#aeb8c8", "#626e84", "round"),
          ("#e7a93c", "#a0631c", "round"), ("#f48fb8", "#c1497a", "round"),
          ("#49d3d0", "#1f8b8f", "flower"), ("#b88454", "#6d4626", "round"),
          ("#3f62d6", "#1e2f8a", "star"), ("#c9a0f4", "#8456c6", "heart"),
          ("#f5c451", "#c0832a", "star"), ("#e86a7a", "#a3324a", "heart"))


def _pupil(x, y, shape):
    if shape == "heart":
        return L.path(L.heart_d(x, y + 0.5, 11), L.OUTLINE, None)
    if shape == "star":
        return L.star(x, y, 6.5, L.OUTLINE, None, inner=0.45)
    if shape == "flower":
        out = "".join(L.circle(x + 3.2 * math.cos(a), y + 3.2 * math.sin(a), 2.6, L.OUTLINE, None)
                      for a in (math.radians(i * 72 - 90) for i in range(5)))
        return out + L.circle(x, y, 3, L.OUTLINE, None)
    return L.ellipse(x, y, 5.5, 7.5, L.OUTLINE, None)


def lens(i):
    iris, ring, shape = LENSES[i]
    out = ""
    for x in EYES_AT:
        y = EY + 3
        out += L.ellipse(x, y, 11.5, 13.5, iris, ring, 2.4)
        for k in range(8):
            a = math.radians(k * 45 + 22)
            out += L.path("M%s %s L%s %s" % (L.num(x + 4.5 * math.cos(a)), L.num(y + 5.5 * math.sin(a)),
                                           L.num(x + 9.5 * math.cos(a)), L.num(y + 11.5 * math.sin(a))),
                          None, L.shade(iris, -0.35), 1.6, opacity=0.8)
        out += _pupil(x, y, shape)
        out += L.circle(x - 4, y - 5, 4.2, L.WHITE, None) + L.circle(x + 4, y + 6, 1.8, L.WHITE, None)
    return [], out


# --- lashes -------------------------------------------------------------------------------

# (colour, lashes per eye, lash length, wing)
LASHES = (("#4a3046", 3, 7, False), ("#4a3046", 5, 10, False), ("#2c2f6e", 4, 9, True),
          ("#7a3b8f", 5, 11, False), ("#c9507a", 4, 9, True), ("#1f6f72", 5, 10, False),
          ("#4a3046", 6, 13, True), ("#9e4a2e", 4, 8, False), ("#3a2a35", 7, 12, True),
          ("#6a48b4", 6, 12, True), ("#b8326a", 7, 13, True), ("#203a7a", 6, 14, True))
GLITTER = {5: L.BUTTER, 9: L.PINK_LIGHT, 10: L.GOLD, 11: L.SKY}


def lashes(i):
    colour, count, length, wing = LASHES[i]
    out = ""
    for x in EYES_AT:
        side = 1 if x > 0 else -1
        out += L.path("M%s %s Q%s %s %s %s" % (x - 17, EY - 4, x, EY - 27, x + 17, EY - 4), None,
                      colour, 5.5)
        for k in range(count):
            # lashes spread over the outer two thirds of the lid, longer towards the corner
            t = 0.1 + 0.9 * k / max(1, count - 1)
            a = math.radians(90 - side * (20 + 62 * t))
            bx, by = x + 14 * math.cos(a), EY - 4 - 13.5 * math.sin(a)
            ln = length * (0.7 + 0.5 * t)
            tx, ty = bx + ln * math.cos(a) * 1.05, by - ln * math.sin(a) * 1.05
            cx, cy = bx + ln * 0.5 * math.cos(a) + side * 2, by - ln * 0.7 * math.sin(a) - 3
            out += L.path("M%s %s Q%s %s %s %s" % tuple(L.num(v) for v in (bx, by, cx, cy, tx, ty)),
                          None, colour, 2.6)
        if wing:
            out += L.path("M%s %s Q%s %s %s %s" % (x + side * 16, EY - 5, x + side * 24, EY - 9,
                                                   x + side * 31, EY - 17), None, colour, 4)
        if i in GLITTER:
            for k, (dx, dy) in enumerate(((-8, -22), (2, -25), (11, -21))):
                out += L.sparkle(x + dx * side, EY + dy, 3.2 + k % 2, GLITTER[i], L.OUTLINE, 0.8)
    return [], out


# --- lower lashes -------------------------------------------------------------------------

# (lash colour, liner colour, liner opacity, gems)
LOWER = (("#4a3046", "#9e86d8", 0.0, None), ("#4a3046", "#9e86d8", 0.6, None),
         ("#2c2f6e", "#5fb4ec", 0.7, None), ("#7a3b8f", "#c9b3f0", 0.8, None),
         ("#c9507a", "#f7a8c4", 0.8, L.WHITE), ("#1f6f72", "#6cc4a1", 0.7, None),
         ("#4a3046", "#f5c451", 0.8, L.GOLD), ("#9e4a2e", "#ff9f8a", 0.7, None),
         ("#3a2a35", "#e9739b", 0.85, L.PINK_LIGHT), ("#6a48b4", "#a682e8", 0.8, L.LILAC_LIGHT),
         ("#b8326a", "#ff8fb8", 0.85, L.BUTTER), ("#203a7a", "#49d3d0", 0.85, L.SKY))


def lower_lashes(i):
    lash, liner, strength, gems = LOWER[i]
    out = ""
    for x in EYES_AT:
        side = 1 if x > 0 else -1
        if strength:
            out += L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                x - 16, EY + 8, x, EY + 30, x + 16, EY + 8, x, EY + 22, x - 16, EY + 8), liner, None,
                opacity=strength)
        out += L.path("M%s %s Q%s %s %s %s" % (x - 14, EY + 11, x, EY + 23, x + 14, EY + 11), None,
                      lash, 2.4)
        for k in range(4):
            t = -0.6 + 0.5 * k
            bx = x + side * 12 * t
            by = EY + 17 + 2.5 * abs(t) * -1
            out += L.path("M%s %s l%s %s" % (L.num(bx), L.num(by), L.num(side * 2.2 * (1 + t)), 5.5),
                          None, lash, 1.8)
        if gems:
            for k, dx in enumerate((-4, 5, 13)):
                out += L.circle(x + dx * side, EY + 27 - k % 2 * 2, 1.9 + (k == 1), gems,
                                L.OUTLINE, 0.8)
    return [], out


# --- blush --------------------------------------------------------------------------------

BLUSH = (("#ff8fae", "oval"), ("#ff9f8a", "oval"), ("#ffb27a", "oval"), ("#f26d9a", "round"),
         ("#ff7f9f", "heart"), ("#ffb0c8", "star"), ("#f59a82", "freckles"),
         ("#c9a0f4", "shimmer"), ("#ff6f8f", "hearts"), ("#ff9fb2", "swirl"),
         ("#f78fa7", "doll"), ("#ffa07a", "band"))


def blush(i):
    colour, shape = BLUSH[i]
    out = ""
    cy = -343
    if shape == "band":
        out += L.path("M-54 %s Q0 %s 54 %s Q0 %s -54 %s Z" % (cy - 4, cy - 16, cy - 4, cy + 8,
                                                          cy - 4), colour, None, opacity=0.6)
    for x in EYES_AT:
        cx = x * 1.5
        if shape in ("oval", "band", "freckles", "shimmer"):
            out += L.ellipse(cx, cy, 15, 8.5, colour, None, opacity=0.75)
            out += L.ellipse(cx, cy, 9, 5, colour, None, opacity=0.6)
        elif shape in ("round", "doll"):
            r = 12 if shape == "round" else 14
            out += L.circle(cx, cy, r, colour, None, opacity=0.7)
            out += L.circle(cx, cy, r * 0.55, L.shade(colour, 0.08), None, opacity=0.6)
        elif shape == "heart":
            out += L.path(L.heart_d(cx, cy, 24), colour, None, opacity=0.8)
        elif shape == "star":
            out += L.star(cx, cy, 12, colour, None)
        elif shape == "hearts":
            out += L.ellipse(cx, cy, 14, 8, colour, None, opacity=0.45)
            for dx, dy, s in ((-6, -2, 10), (6, 3, 8)):
                out += L.path(L.heart_d(cx + dx, cy + dy, s), colour, None)
        elif shape == "swirl":
            out += L.ellipse(cx, cy, 14, 8, colour, None, opacity=0.55)
            out += L.path("M%s %s q5 -6 9 0 q-2 6 -7 3" % (L.num(cx - 5), L.num(cy)), None,
                          L.shade(colour, 0.2), 2)
        if shape == "freckles":
            for dx, dy in ((-7, -2), (0, 3), (7, -1), (3, -5)):
                out += L.circle(cx + dx, cy + dy, 1.4, L.SKIN_TAN_SHADE, None)
        if shape == "shimmer":
            out += L.sparkle(cx + 6, cy - 3, 4, L.WHITE) + L.sparkle(cx - 7, cy + 2, 3, L.WHITE)
        if shape == "doll":
            out += L.shine(cx - 4, cy - 5, 4, 2, -20, 0.8)
    return [], out


# --- lips ---------------------------------------------------------------------------------

# every shade far darker or stronger than her own lips, so that each pick shows on her face
LIPS = (("#d3203f", "matte"), ("#c2185b", "gloss"), ("#f04a24", "matte"), ("#8e2a6e", "matte"),
        ("#e0307a", "gloss"), ("#7a1f3d", "gloss"), ("#9a4a2a", "matte"), ("#8f5ad8", "gloss"),
        ("#ff2d55", "sparkle"), ("#f0288c", "heart"), ("#b0002a", "gloss"), ("#e8552c", "sparkle"))
NATURAL_LIPS = "#f2a0a4"


def _lip_shapes():
    upper = ("M-14 -337 Q-9 -343.5 -3 -341.5 Q0 -340 3 -341.5 Q9 -343.5 14 -337 "
             "Q0 -335 -14 -337 Z")
    lower = "M-14 -337 Q0 -335 14 -337 Q9 -327.5 0 -327 Q-9 -327.5 -14 -337 Z"
    return upper, lower


def lips_picture(colour, finish="matte"):
    upper, lower = _lip_shapes()
    out = (L.path(lower, colour, L.OUTLINE, 2.2) + L.path(upper, L.shade(colour, 0.1), L.OUTLINE, 2.2)
           + L.path("M-13 -337 Q0 -334.5 13 -337", None, L.shade(colour, 0.45), 1.6))
    if finish in ("gloss", "sparkle", "heart"):
        out += L.ellipse(-4, -331.5, 4.5, 1.8, L.WHITE, None, opacity=0.75)
    if finish == "sparkle":
        out += L.sparkle(6, -332, 2.6, L.WHITE) + L.sparkle(-8, -339.5, 2, L.WHITE)
    if finish == "heart":
        out += L.path(L.heart_d(6, -331.5, 4.5), L.WHITE, None, opacity=0.85)
    return [], out


def lips(i):
    return lips_picture(*LIPS[i])


def natural_lips(k):
    return lips_picture(NATURAL_LIPS)


DRAW = (lens, lashes, lower_lashes, blush, lips)


def part(category, i):
    """Item i (0-based) of a category as a figure part."""
    return F.Part(BOXES[category], lambda k, c=category, n=i: DRAW[c](n))


# --- thumbnails ---------------------------------------------------------------------------

# what each thumbnail zooms in on: (centre, width of the view) in body space
THUMB_VIEW = ((DX, EY + 2, 46), (DX, EY - 6, 60), (DX, EY + 6, 56), (DX * 1.5, -343, 46),
              (0, -335, 38))
THUMB = 88


def thumbnail(category, i, look):
    """A round tile showing the item on a bit of the girl's face."""
    cx, cy, w = THUMB_VIEW[category]
    k = w / 84.0          # one tile pixel in body units
    x0, y0 = cx - w / 2.0 - 2 * k, cy - w / 2.0 - 2 * k
    size = w + 4 * k
    svg = Svg(THUMB, THUMB, (x0, y0, size, size))
    r = w / 2.0
    clip = "thumb%d" % category
    svg.define('<clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath>'
               % (clip, L.num(cx), L.num(cy), L.num(r - 3 * k)))
    face = L.rect(x0, y0, size, size, 0, look.skin, None)
    if category in (0, 1, 2):
        face += F.draw_eyes(look)[1]
    elif category == 3:
        face += L.ellipse(0, -374, 66, 68, look.skin, L.OUTLINE, L.LINE_THIN)
    face += DRAW[category](i)[1]
    svg.add(L.circle(cx, cy + 2.5 * k, r, L.SHADOW, None, opacity=0.22),
            L.circle(cx, cy, r, L.WHITE, L.OUTLINE, 3.5 * k),
            L.group(face, extra='clip-path="url(#%s)"' % clip),
            L.circle(cx, cy, r - 3 * k, None, L.OUTLINE, 2.5 * k),
            L.shine(cx - r * 0.45, cy - r * 0.5, r * 0.16, r * 0.07, -35, 0.6))
    return svg
