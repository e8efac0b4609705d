"""The main menu: its backdrop with drifting clouds and rising hearts, the title, the play and
more-fun buttons (each its own file, whose timeline the game runs on the embedded copy), and the
girl and her friend waving."""

from .. import cards as K
from .. import characters as C
from .. import figure as F
from .. import look as L
from .. import motion as M
from ..look import Svg
from ..screen import Screen, embed, sprite

PLAY = (480, 270)
MORE_FUN = (480, 92)
TITLE = (480, 548)
GIRL1 = (176, 56)
GIRL2 = (784, 56)
GIRL_SCALE = 0.82


# --- pictures -----------------------------------------------------------------------------

def backdrop():
    svg = Svg(960, 640)
    defs, sky = K.sky(960, 640, "sky", L.LILAC_LIGHT, L.PINK_LIGHT)
    svg.define(defs)
    svg.define('<radialGradient id="sun"><stop offset="0" stop-color="#fff6d8"/>'
               '<stop offset="1" stop-color="#fff6d8" stop-opacity="0"/></radialGradient>')
    svg.add(sky, L.circle(480, 330, 300, "url(#sun)", None))
    # a row of far, pale hearts like hills, then two bands of meadow
    svg.add(K.hills(960, 500, [(70, "#efd9f3"), (40, L.PINK)]))
    svg.add(K.hills(960, 560, [(60, L.MINT), (30, L.MINT_DEEP)]))
    flowers = [(60, 600, L.ROSE), (140, 575, L.BUTTER), (300, 610, L.WHITE), (420, 590, L.PINK),
               (560, 612, L.BUTTER), (650, 585, L.WHITE), (820, 603, L.ROSE), (910, 580, L.PINK),
               (240, 560, L.LILAC), (720, 560, L.LILAC)]
    for x, y, c in flowers:
        for i in range(5):
            import math
            a = math.radians(i * 72)
            svg.add(L.circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5.5, c, L.OUTLINE, 1.5))
        svg.add(L.circle(x, y, 4, L.GOLD, L.OUTLINE, 1.5))
    return svg


def title_picture():
    """"Heartmend" in round letters with a big heart tucked behind the first letters."""
    w, h = 580, 190
    svg = Svg(w, h)
    svg.define(L.linear_gradient("letters", [(0, "#ff8fb5"), (1, L.ROSE_DEEP)]))
    # the tip ends behind the H's left stem, not in the gap between its legs
    svg.add(L.heart(64, 80, 116, L.PINK, L.OUTLINE, 5, opacity=None),
            L.star(520, 40, 20, L.BUTTER, L.OUTLINE, 3), L.sparkle(40, 150, 16, L.WHITE,
                                                                  L.OUTLINE, 2),
            L.sparkle(548, 132, 12, L.WHITE, L.OUTLINE, 2))
    common = ('x="%d" y="138" font-family="%s" font-size="84" font-weight="bold" '
              'text-anchor="middle"' % (w // 2 + 4, L.FONT))
    svg.add('<text %s fill="%s" stroke="%s" stroke-width="22" stroke-linejoin="round">'
            'Heartmend</text>' % (common, L.OUTLINE, L.OUTLINE),
            '<text %s fill="%s" stroke="%s" stroke-width="10" stroke-linejoin="round">'
            'Heartmend</text>' % (common, L.WHITE, L.WHITE),
            '<text %s fill="url(#letters)">Heartmend</text>' % common,
            L.heart(388, 44, 30, L.ROSE, L.OUTLINE, 3))
    return svg


def play_picture():
    size = 200
    svg = Svg(size, size, (0, 0, 100, 100))
    tri = L.polygon_d([(41, 31), (71, 49), (41, 67)])
    svg.add(L.circle(50, 53, 46, L.SHADOW, None, opacity=0.25),
            L.circle(50, 49, 46, L.WHITE, L.OUTLINE, 2.6),
            L.circle(50, 49, 38, L.ROSE, L.OUTLINE, 2),
            L.circle(50, 49, 31, L.PINK, None, opacity=0.55),
            L.shine(35, 30, 12, 5, -35, 0.6),
            L.path(tri, L.WHITE, L.OUTLINE, 2.6))
    return svg


def more_fun_picture():
    icon = L.star(44, 46, 17, L.BUTTER, L.OUTLINE, 3)
    return K.pill(240, 84, L.LILAC, "More Fun", 30, icon)


def eyes_shut(k):
    """Closed eyes: lids in skin colour over the eyes, with a curved lash line."""
    out = ""
    for x in (-F.EYE_DX, F.EYE_DX):
        y = F.EYES_Y
        out += L.ellipse(x, y, 17, 20, k.skin, None)
        out += L.path("M%s %s Q%s %s %s %s" % (x - 15, y + 2, x, y + 12, x + 15, y + 2), None,
                      L.OUTLINE, 4)
    return [], out


EYES_SHUT = F.Part((-50, -400, 50, -350), eyes_shut)


# --- files --------------------------------------------------------------------------------

def girl(build, look, name, arm, raise_to):
    """A menu girl: the library's idle plus "MainAni0", a wave of the outer arm and a blink."""
    g = C.Character(build, look, name)
    g.add_part("WhiteBone", "eyesShut", draw=EYES_SHUT, visible=False)
    # the waving arm goes over the hair, which is drawn with the face after the arms
    g.set(arm + "1", z=1)
    a = g.animation("MainAni0", 300)
    upper, lower = g.at(arm + "1"), g.at(arm + "2")
    a.keys(upper, "rotation", [(0, 0, "sineInOut"), (30, raise_to, "sineInOut"),
                               (150, raise_to, "sineInOut"), (180, 0), (300, 0)])
    sway = 22 if raise_to > 0 else -22
    a.keys(lower, "rotation", [(0, 0, "sineInOut"), (30, sway * 0.5, "sineInOut")]
           + [(30 + 15 * i, sway if i % 2 else -sway * 0.3, "sineInOut") for i in range(1, 8)]
           + [(150, 0, "sineInOut"), (300, 0)])
    for f in (210, 250):
        a.toggle(g.at("eyes"), [(f, False), (f + 7, True)])
        a.toggle(g.at("eyesShut"), [(f, True), (f + 7, False)])
    a.toggle(g.at("eyes"), [(0, True), (300, True)])
    a.toggle(g.at("eyesShut"), [(0, False), (300, False)])
    return g.write("Armatures/Main%s.csb" % name)


def button_file(build, file, name, picture, size, come_in, ani, out=None):
    """A button (or the title) as its own file: a plain root box the size of the picture, so
    the game's hit test covers what shows, and a sprite "face" inside it that the moves act on.
    The root starts at scale 0: nothing shows before "inComing"."""
    s = Screen(build, file, "mainMenu", name, size=size)
    pic = s.picture(name, picture)
    s.tree["anchor"] = [0.5, 0.5]
    s.tree["scale"] = [0, 0]
    s.add(sprite("face", pic, (size[0] / 2, size[1] / 2)))
    come_in(s.animation("inComing", 90))
    ani(s.animation("ani", 120))
    if out:
        out(s.animation("outGoing", 30))
    s.write()


def play_in(a):
    a.keys("", "scale", [(0, [0, 0], "elasticOut"), (60, [1, 1]), (90, [1, 1])])
    a.keys("face", "rotation", [(0, -90, "backOut"), (45, 0), (90, 0)])


def play_ani(a):
    a.keys("face", "scale", [(0, [1, 1], "sineInOut"), (30, [1.07, 0.95], "sineInOut"),
                             (60, [1, 1], "sineInOut"), (90, [1.05, 1.05], "sineInOut"),
                             (120, [1, 1])])
    a.hold("", "scale", [1, 1])


def play_out(a):
    a.keys("", "scale", [(0, [1, 1], "sineOut"), (8, [1.18, 1.18], "backIn"), (30, [0, 0])])
    a.keys("face", "rotation", [(0, 0), (8, 0, "quadIn"), (30, 120)])


def more_in(a):
    a.keys("", "scale", [(0, [0, 0]), (24, [0, 0], "backOut"), (60, [1, 1]), (90, [1, 1])])
    a.keys("face", "rotation", [(0, 0), (24, -12, "sineInOut"), (48, 8, "sineInOut"),
                                (66, -4, "sineInOut"), (80, 0), (90, 0)])


def more_ani(a):
    a.keys("face", "rotation", [(0, 0, "sineInOut"), (30, 3, "sineInOut"), (90, -3, "sineInOut"),
                                (120, 0)])
    a.hold("", "scale", [1, 1])


def title_in(a):
    a.keys("", "scale", [(0, [1, 1]), (90, [1, 1])])
    a.keys("face", "position", [(0, [290, 460], "bounceOut"), (54, [290, 95]), (90, [290, 95])])
    a.keys("face", "scale", [(0, [1, 1]), (54, [1, 1], "sineOut"), (60, [1.1, 0.88], "sineOut"),
                             (72, [0.96, 1.04], "sineInOut"), (84, [1, 1]), (90, [1, 1])])


def title_ani(a):
    a.hold("", "scale", [1, 1])
    a.hold("face", "position", [290, 95])
    a.keys("face", "scale", [(0, [1, 1], "sineInOut"), (60, [1.04, 1.04], "sineInOut"),
                             (120, [1, 1])])
    a.keys("face", "rotation", [(0, 0, "sineInOut"), (30, 1.5, "sineInOut"),
                                (90, -1.5, "sineInOut"), (120, 0)])


def menu(build):
    s = Screen(build, "mainMenu.csb", "mainMenu")
    bg = s.picture("bg", backdrop())
    clouds = [s.picture("cloud%d" % i, K.cloud_picture(w)) for i, w in enumerate((190, 140, 230))]
    heart = s.picture("heart", K.heart_picture(34))
    heart2 = s.picture("heartLilac", K.heart_picture(26, L.LILAC))
    s.add(sprite("bg", bg, (480, 320)))
    cloud_rows = [(470, 0.1, 0.9), (395, 0.55, 0.8), (600, 0.8, 1)]
    for i, (y, _, scale) in enumerate(cloud_rows):
        s.add(sprite("cloud%d" % i, clouds[i], (480, y), scale=scale, opacity=235))
    hearts = [(250, heart, 0), (700, heart2, 110), (380, heart2, 220), (600, heart, 330),
              (90, heart2, 160), (880, heart, 40)]
    for i, (x, pic, _) in enumerate(hearts):
        s.add(sprite("heart%d" % i, pic, (x, 120), opacity=0))
    s.add(embed("Girl1", "MainGirl1.csb", GIRL1, scale=GIRL_SCALE),
          embed("Girl2", "MainGirl2.csb", GIRL2, scale=GIRL_SCALE),
          embed("title", "Maintitle.csb", TITLE, anchor=[0.5, 0.5], size=[580, 190],
                scale=0),
          embed("moreFun", "MainmoreFun.csb", MORE_FUN, anchor=[0.5, 0.5], size=[240, 92],
                scale=0),
          embed("playBtn", "MainplayBtn.csb", PLAY, anchor=[0.5, 0.5], size=[200, 200],
                scale=0))
    a = s.animation("mainAni", 1440)
    for i, (y, phase, _) in enumerate(cloud_rows):
        M.drift(a, "cloud%d" % i, y, -160 if i != 1 else 1120, 1120 if i != 1 else -160, phase)
    for i, (x, _, phase) in enumerate(hearts):
        rise = [(0, [x, 110]), (200, [x + 24, 330]), (400, [x - 10, 560]), (480, [x, 110])]
        M.periodic(a, "heart%d" % i, "position", 480, rise, phase)
        M.periodic(a, "heart%d" % i, "opacity", 480,
                   [(0, 0), (60, 230), (300, 200), (400, 0), (480, 0)], phase)
        M.periodic(a, "heart%d" % i, "rotation", 480,
                   [(0, -10), (120, 10), (240, -10), (360, 10), (480, -10)], phase)
    s.write()


def make(build):
    girl(build, C.GIRL, "Girl1", "LeftHandBone", 125)
    girl(build, C.SECOND_GIRL, "Girl2", "RightHandBone", -125)
    button_file(build, "MainplayBtn.csb", "playBtn", play_picture(), (200, 200), play_in,
                play_ani, play_out)
    button_file(build, "MainmoreFun.csb", "moreFun", more_fun_picture(), (240, 92), more_in,
                more_ani)
    button_file(build, "Maintitle.csb", "title", title_picture(), (580, 190), title_in,
                title_ani)
    menu(build)
