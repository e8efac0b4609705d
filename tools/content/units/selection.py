"""The story selection: a sky with drifting clouds and a pulsing heading ("selection.csb"), and
the boards, one per story scene, with locks and the where-next hint ("selectionButton.csb",
which the screen embeds as "ButtonBg" at the origin, so board boxes are screen boxes)."""

import math

from .. import cards as K
from .. import look as L
from .. import motion as M
from ..look import Svg
from ..screen import Screen, embed, sprite

# story order: name, board colour, where the board stands
BOARDS = [("Dress Up", L.LILAC, (120, 420)), ("Break Up", L.SKY_DEEP, (360, 420)),
          ("Spa Day", L.MINT_DEEP, (600, 420)), ("Make Up", L.CORAL, (840, 420)),
          ("Classroom", L.MINT_DEEP, (240, 188)), ("Hotel Dinner", L.LILAC_DEEP, (480, 188)),
          ("Coming Soon", L.GOLD, (720, 188))]
LOCKS = [("lock", 6), ("lock1", 5), ("lock2", 4)]   # drawn over these boards
BOARD_W, BOARD_H = 212, 204
WINDOW = (16, 16, 180, 128)                          # the picture inside a board
BOB = 180
# The hint hand points at a board's picture from the right, lying almost flat so that it
# stays above the board's name.
HAND_TIP = (56, 36)
HAND_TURN = -70


# --- the scene pictures (drawn in the board's window, 180 x 128) ----------------------------

def dress_up():
    out = L.rect(0, 0, 180, 128, 0, L.LILAC_LIGHT, None)
    out += L.path("M90 12 Q90 4 97 6 Q104 9 98 16 L90 22", None, L.OUTLINE, 3.5)
    out += L.path("M54 40 L90 22 L126 40", None, L.OUTLINE, 4)
    dress = L.smooth_d([(76, 34), (104, 34), (108, 60), (132, 114), (90, 120), (48, 114),
                        (72, 60)])
    out += L.path(dress, L.PINK, L.OUTLINE, 3.5)
    out += L.path("M70 66 Q90 74 110 66", None, L.ROSE, 4)
    out += L.heart(90, 90, 20, L.ROSE, L.OUTLINE, 2)
    out += L.sparkle(34, 30, 10, L.WHITE, L.OUTLINE, 1.5) + L.sparkle(150, 92, 8, L.WHITE,
                                                                      L.OUTLINE, 1.5)
    return out


def break_up():
    out = L.rect(0, 0, 180, 128, 0, L.SKY, None)
    left = "M88 108 C60 88 38 70 38 48 C38 30 54 22 66 24 C76 26 84 34 88 40 L80 56 L92 70 Z"
    right = ("M96 108 C124 88 146 70 146 48 C146 30 130 22 118 24 C108 26 100 34 96 40 "
             "L88 56 L100 70 Z")
    out += L.path(left, L.ROSE, L.OUTLINE, 3.5, extra='transform="rotate(-8 88 108)"')
    out += L.path(right, L.ROSE, L.OUTLINE, 3.5, extra='transform="rotate(8 96 108)"')
    out += L.path("M150 70 Q158 84 150 90 Q142 84 150 70 Z", L.SKY_DEEP, L.OUTLINE, 2)
    out += L.cloud(40, 100, 50, L.WHITE) + L.cloud(150, 20, 40, L.WHITE)
    return out


def spa_day():
    out = L.rect(0, 0, 180, 128, 0, L.MINT_LIGHT, None)
    for x, y, r in ((60, 40, 12), (82, 28, 9), (100, 42, 14), (120, 30, 8), (74, 52, 7)):
        out += L.circle(x, y, r, L.WHITE, L.OUTLINE, 2, opacity=0.9)
    out += L.path("M30 62 H150 Q146 112 90 112 Q34 112 30 62 Z", L.WHITE, L.OUTLINE, 3.5)
    out += L.path("M42 74 H138", None, L.SKY_DEEP, 4)
    for cx in (36, 150):
        out += (L.circle(cx, 108, 14, L.MINT, L.OUTLINE, 2.5)
                + L.circle(cx, 108, 9, L.MINT_LIGHT, None) + L.circle(cx, 108, 2, L.OUTLINE, None))
    out += L.rect(128, 16, 38, 22, 10, L.PINK_LIGHT, L.OUTLINE, 2.5)
    return out


def make_up():
    out = L.rect(0, 0, 180, 128, 0, L.PEACH_LIGHT, None)
    out += L.circle(60, 66, 40, L.LILAC, L.OUTLINE, 3.5) + L.circle(60, 66, 30, L.SKY, L.OUTLINE,
                                                                    2.5)
    out += L.shine(50, 54, 10, 5, -35, 0.8)
    out += L.rect(112, 70, 30, 44, 5, L.GOLD, L.OUTLINE, 3)
    out += L.path("M115 70 V44 Q127 26 139 38 V70 Z", L.ROSE, L.OUTLINE, 3)
    out += L.ellipse(152, 30, 12, 9, L.CHEEK, L.OUTLINE, 2)
    out += L.sparkle(160, 96, 9, L.WHITE, L.OUTLINE, 1.5)
    return out


def classroom():
    out = L.rect(0, 0, 180, 128, 0, L.BUTTER, None)
    out += L.rect(20, 14, 140, 78, 8, "#8a5a44", L.OUTLINE, 3)
    out += L.rect(28, 22, 124, 62, 4, "#5f9c7f", None)
    out += L.text(90, 66, "ABC", 30, L.WHITE, None)
    out += L.path("M46 76 H82", None, L.WHITE, 2.5, opacity=0.7)
    out += L.rect(40, 96, 44, 24, 4, L.ROSE, L.OUTLINE, 2.5)
    out += L.rect(86, 100, 44, 20, 4, L.SKY_DEEP, L.OUTLINE, 2.5)
    out += L.heart(150, 106, 22, L.ROSE, L.OUTLINE, 2)
    return out


def hotel_dinner():
    out = L.rect(0, 0, 180, 128, 0, "#5b4b8a", None)
    for x, y in ((20, 16), (60, 30), (120, 14), (160, 34), (96, 22)):
        out += L.sparkle(x, y, 5, L.BUTTER)
    out += L.circle(150, 22, 11, L.BUTTER, None)
    out += L.path("M10 92 H170 L160 128 H20 Z", L.WHITE, L.OUTLINE, 3)
    out += L.path("M10 92 H170", None, L.PINK, 5)
    out += L.ellipse(90, 90, 28, 7, L.CREAM, L.OUTLINE, 2.5)
    out += L.heart(90, 84, 14, L.ROSE, L.OUTLINE, 2)
    for x in (44, 136):
        out += L.rect(x - 5, 56, 10, 34, 3, L.CREAM, L.OUTLINE, 2.5)
        out += L.path("M%d 56 Q%d 40 %d 36 Q%d 44 %d 56 Z" % (x - 5, x - 5, x, x + 6, x + 5),
                      L.GOLD, L.OUTLINE, 2)
    return out


def coming_soon():
    out = L.rect(0, 0, 180, 128, 0, L.CREAM, None)
    out += L.rect(52, 50, 76, 64, 6, L.PINK, L.OUTLINE, 3.5)
    out += L.rect(46, 38, 88, 20, 5, L.ROSE, L.OUTLINE, 3.5)
    out += L.rect(84, 38, 12, 76, 0, L.BUTTER, L.OUTLINE, 2.5)
    out += L.path("M90 38 Q70 14 62 30 Q60 40 90 38 Q110 14 118 30 Q120 40 90 38 Z", L.BUTTER,
                  L.OUTLINE, 2.5)
    out += L.text(150, 56, "?", 40, L.LILAC, L.OUTLINE)
    out += L.text(30, 96, "?", 30, L.MINT_DEEP, L.OUTLINE)
    return out


SCENES = [dress_up, break_up, spa_day, make_up, classroom, hotel_dinner, coming_soon]


def board(index):
    name, colour, _ = BOARDS[index]
    svg = Svg(BOARD_W + 8, BOARD_H + 12)
    x, y, w, h = WINDOW
    svg.define('<clipPath id="win"><rect x="%d" y="%d" width="%d" height="%d" rx="14"/>'
               '</clipPath>' % (x, y, w, h))
    svg.add(L.rect(4, 10, BOARD_W, BOARD_H, 26, L.SHADOW, None, opacity=0.22),
            L.rect(0, 0, BOARD_W, BOARD_H, 26, colour, L.OUTLINE, 4.5),
            L.rect(8, 8, BOARD_W - 16, BOARD_H - 16, 20, L.CREAM, L.OUTLINE, 2.5),
            '<g clip-path="url(#win)"><g transform="translate(%d %d)">%s</g></g>'
            % (x, y, SCENES[index]()),
            L.rect(x, y, w, h, 14, None, L.OUTLINE, 3),
            L.rect(8, 152, BOARD_W - 16, 44, 16, colour, L.OUTLINE, 2.5),
            L.text(BOARD_W / 2, 182, name, 22 if len(name) < 11 else 20, L.WHITE, L.OUTLINE),
            L.circle(BOARD_W - 22, 22, 13, L.WHITE, L.OUTLINE, 2.5),
            L.text(BOARD_W - 22, 29, str(index + 1), 18, L.OUTLINE, None))
    return svg


def padlock():
    svg = Svg(120, 130, (0, 0, 120, 130))
    svg.add(L.path("M34 60 V40 Q34 14 60 14 Q86 14 86 40 V60", None, L.OUTLINE, 16),
            L.path("M34 60 V40 Q34 14 60 14 Q86 14 86 40 V60", None, "#c7c9d6", 9),
            L.rect(18, 56, 84, 62, 14, L.GOLD, L.OUTLINE, 4),
            L.shine(36, 68, 10, 4, -20, 0.7),
            L.circle(60, 82, 8, L.OUTLINE, None),
            L.rect(56, 84, 8, 18, 3, L.OUTLINE, None),
            # "watch a video" badge
            L.circle(96, 104, 21, L.ROSE, L.OUTLINE, 3.5),
            L.path(L.polygon_d([(90, 94), (106, 104), (90, 114)]), L.WHITE, L.OUTLINE, 2))
    return svg


def ring():
    svg = Svg(260, 260, (-130, -130, 260, 260))
    svg.define('<radialGradient id="glow"><stop offset="0.62" stop-color="#fff3a8" '
               'stop-opacity="0"/><stop offset="0.78" stop-color="#fff3a8" stop-opacity="0.9"/>'
               '<stop offset="1" stop-color="#fff3a8" stop-opacity="0"/></radialGradient>')
    svg.add(L.circle(0, 0, 128, "url(#glow)", None),
            L.circle(0, 0, 104, None, L.GOLD, 9), L.circle(0, 0, 104, None, L.WHITE, 3.5))
    for i in range(8):
        a = math.radians(i * 45)
        svg.add(L.sparkle(112 * math.cos(a), 112 * math.sin(a), 11, L.WHITE, L.GOLD, 1.5))
    return svg


def hand():
    """A pointing hand, finger up (the node turns it)."""
    svg = Svg(90, 120, (0, 0, 90, 120))
    svg.add(L.capsule(36, 14, 36, 60, 20, L.SKIN, L.OUTLINE, 3.5),
            L.rect(18, 50, 56, 56, 18, L.SKIN, L.OUTLINE, 3.5),
            L.path("M36 56 V60", None, L.SKIN, 18),
            L.path("M50 56 Q58 46 66 56", None, L.OUTLINE, 3),
            L.path("M22 66 Q8 70 14 84 L24 90", L.SKIN, L.OUTLINE, 3.5),
            L.rect(22, 100, 48, 16, 6, L.SKY_DEEP, L.OUTLINE, 3.5),
            L.shine(32, 24, 3, 6, 0, 0.6))
    return svg


def backdrop():
    svg = Svg(960, 640)
    defs, sky = K.sky(960, 640, "sky", L.SKY, L.PINK_LIGHT)
    svg.define(defs)
    svg.add(sky, K.hills(960, 600, [(80, L.MINT), (40, L.MINT_DEEP)]))
    return svg


def heading():
    svg = Svg(420, 84)
    svg.add(L.path("M20 22 L0 30 L14 46 L0 62 L40 62 Z", L.ROSE_DEEP, L.OUTLINE, 3),
            L.path("M400 22 L420 30 L406 46 L420 62 L380 62 Z", L.ROSE_DEEP, L.OUTLINE, 3),
            K.pill_shape(24, 4, 372, 66, L.ROSE, "Choose a story", 32))
    return svg


# --- files --------------------------------------------------------------------------------

def buttons(build):
    s = Screen(build, "selectionButton.csb", "selection")
    for i in range(7):
        s.add(sprite("board%d" % (i + 1), s.picture("board%d" % (i + 1), board(i)),
                     BOARDS[i][2]))
    lock = s.picture("lock", padlock())
    for name, n in LOCKS:
        x, y = BOARDS[n - 1][2]
        s.add(sprite(name, lock, (x, y + 26), scale=0.85))
    s.add(sprite("ring", s.picture("ring", ring()), BOARDS[0][2], opacity=0, scale=0),
          sprite("hand", s.picture("hand", hand()), BOARDS[0][2], anchor=[0.4, 0.92],
                 rotation=HAND_TURN, opacity=0))
    bob = s.animation("ButtonAni", BOB)
    for i, (_, _, (x, y)) in enumerate(BOARDS):
        curve = [(0, [x, y]), (BOB // 2, [x, y + 7]), (BOB, [x, y])]
        M.periodic(bob, "board%d" % (i + 1), "position", BOB, curve, phase=i * 26)
    for name, n in LOCKS:
        x, y = BOARDS[n - 1][2]
        curve = [(0, [x, y + 26]), (BOB // 2, [x, y + 33]), (BOB, [x, y + 26])]
        M.periodic(bob, name, "position", BOB, curve, phase=(n - 1) * 26)
    for n in range(6):
        x, y = BOARDS[n][2]
        a = s.animation("circle%d" % n, 100)
        a.hold("ring", "position", [x, y])
        a.keys("ring", "scale", [(0, [0, 0], "backOut"), (22, [1, 1], "sineInOut"),
                                 (46, [1.08, 1.08], "sineInOut"), (70, [1, 1], "sineInOut"),
                                 (100, [1.04, 1.04])])
        a.keys("ring", "opacity", [(0, 0), (14, 255), (100, 255)])
        tip = [x + HAND_TIP[0], y + HAND_TIP[1]]
        press = [tip[0] - 8, tip[1] + 3]
        a.keys("hand", "position", [(0, [x + 170, y - 10], "sineOut"), (32, tip, "sineInOut"),
                                    (42, press, "sineInOut"), (52, tip, "sineInOut"),
                                    (62, press, "sineInOut"), (72, tip), (100, tip)])
        a.keys("hand", "opacity", [(0, 0), (12, 255), (100, 255)])
        a.keys("hand", "scale", [(0, [1, 1]), (32, [1, 1]), (42, [0.9, 0.9]), (52, [1, 1]),
                                 (62, [0.9, 0.9]), (72, [1, 1]), (100, [1, 1])])
    s.write()


def screen(build):
    s = Screen(build, "selection.csb", "selection")
    s.add(sprite("bg", s.picture("bg", backdrop()), (480, 320)))
    clouds = [(150, 540, 160, 0.0), (230, 300, 120, 0.35), (190, 560, 110, 0.6),
              (260, 330, 140, 0.85)]
    for i, (w, y, _, _) in enumerate(clouds):
        s.add(sprite("cloud%d" % i, s.picture("cloud%d" % i, K.cloud_picture(w)), (480, y),
                     opacity=225))
    s.add(embed("ButtonBg", "selectionButton.csb"),
          sprite("heading", s.picture("heading", heading()), (480, 584)))
    move = s.animation("CloudMove", 1800)
    for i, (w, y, _, phase) in enumerate(clouds):
        if i % 2:
            M.drift(move, "cloud%d" % i, y, 1100, -140, phase)
        else:
            M.drift(move, "cloud%d" % i, y, -140, 1100, phase)
    text = s.animation("TextAnio", 90)
    text.swing("heading", "scale", [1, 1], [1.06, 1.06], 90)
    s.write()


def make(build):
    buttons(build)
    screen(build)
