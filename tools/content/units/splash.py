"""The splash screen, "loadingSc.csb": a pastel sky, the title with its heart, and the loading
bar the game fills (its track behind it)."""

import random

from .. import look as L
from .. import scene as S
from ..look import Svg

FOLDER = "scenes/loading"
BAR = (520, 46)
TITLE_AT = (480, 426)      # the title particle is put here by the game
BAR_AT = (480, 150)


def background():
    w, h = S.DESIGN
    svg = Svg(w, h)
    svg.define(L.linear_gradient("sky", [(0, L.PINK_LIGHT), (0.55, L.PEACH_LIGHT),
                                         (1, L.CREAM)]))
    svg.add(L.rect(0, 0, w, h, 0, "url(#sky)", None))
    rnd = random.Random(7)
    for _ in range(26):
        x, y, s = rnd.uniform(0, w), rnd.uniform(0, h * 0.75), rnd.uniform(18, 46)
        svg.add(L.path(L.heart_d(x, y, s), L.WHITE, None, opacity=rnd.uniform(0.25, 0.5)))
    for x, y, s in ((150, 120, 190), (800, 90, 230), (560, 200, 130), (60, 300, 120),
                    (900, 330, 140)):
        svg.add(L.cloud(x, y, s, L.WHITE, None, opacity=0.85))
    # rolling hills
    svg.add(L.path("M0 520 Q160 450 340 505 Q520 560 700 490 Q850 440 960 480 V640 H0 Z",
                   L.MINT_LIGHT, L.OUTLINE, 3),
            L.path("M0 575 Q200 520 420 570 Q640 615 800 560 Q900 530 960 545 V640 H0 Z",
                   L.MINT, L.OUTLINE, 3))
    for x, y, c in ((90, 560, L.PINK), (250, 590, L.BUTTER), (640, 600, L.LILAC),
                    (860, 585, L.PINK), (470, 610, L.PEACH)):
        svg.add(_flower(x, y, c))
    return svg


def _flower(x, y, colour):
    out = L.path("M%s %s v26" % (x, y), None, L.MINT_DEEP, 4)
    for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8)):
        out += L.circle(x + dx, y + dy, 7, colour, L.OUTLINE, 2)
    return out + L.circle(x, y, 5, L.BUTTER, L.OUTLINE, 2)


def title():
    w, h = 800, 240
    svg = Svg(w, h)
    word, size = "Heartmend", 112
    # the same letters as the main menu's title: pink from light to deep, a white rim, plum
    svg.define(L.linear_gradient("letters", [(0, "#ff8fb5"), (1, L.ROSE_DEEP)]))
    common = ('x="%s" y="164" font-family="%s" font-size="%d" font-weight="bold" '
              'text-anchor="middle"' % (L.num(w / 2), L.FONT, size))
    svg.add(L.text(w / 2 + 4, 170, word, size, L.OUTLINE, L.OUTLINE, 30),  # drop shadow
            '<text %s fill="%s" stroke="%s" stroke-width="29" stroke-linejoin="round">%s'
            '</text>' % (common, L.OUTLINE, L.OUTLINE, word),
            '<text %s fill="%s" stroke="%s" stroke-width="13" stroke-linejoin="round">%s'
            '</text>' % (common, L.WHITE, L.WHITE, word),
            '<text %s fill="url(#letters)">%s</text>' % (common, word))
    svg.add(_mended_heart(w / 2, 52, 78))
    for x, y, r in ((70, 46, 16), (730, 60, 20), (36, 200, 11), (766, 206, 13)):
        svg.add(L.sparkle(x, y, r, L.BUTTER, L.OUTLINE, 2.5))
    return svg


def _mended_heart(x, y, size):
    """A heart with a plaster across it: what the game is about."""
    plaster = L.group(L.rect(x - size * 0.42, y - 9, size * 0.84, 18, 8, L.PEACH_LIGHT,
                             L.OUTLINE, 3)
                      + L.rect(x - 10, y - 9, 20, 18, 3, L.PEACH, L.OUTLINE, 2.5)
                      + "".join(L.circle(x + dx, y + dy, 1.6, L.SKIN_SHADE, None)
                                for dx in (-24, -18, 18, 24) for dy in (-3, 3)),
                      transform="rotate(-28 %s %s)" % (L.num(x), L.num(y)))
    return L.heart(x, y, size, L.ROSE, L.OUTLINE, 5) + plaster


def tagline():
    svg = Svg(600, 48)
    return svg.add(L.text(300, 34, "mend a broken heart, one smile at a time", 22, L.ROSE_DEEP,
                          L.WHITE, 7))


def bar_track():
    w, h = BAR
    svg = Svg(w, h)
    return svg.add(L.rect(3, 3, w - 6, h - 6, (h - 6) / 2, L.WHITE, L.OUTLINE, 4),
                   L.rect(10, 10, w - 20, h - 20, (h - 20) / 2, L.LILAC_LIGHT, None))


def bar_fill():
    w, h = BAR
    svg = Svg(w, h)
    svg.define('<clipPath id="c"><rect x="10" y="10" width="%d" height="%d" rx="%s"/></clipPath>'
               % (w - 20, h - 20, L.num((h - 20) / 2)))
    stripes = "".join(L.path("M%d 10 l18 0 l-16 %d l-18 0 Z" % (x, h - 20), L.PINK_LIGHT, None,
                             opacity=0.7) for x in range(0, w, 34))
    svg.add(L.group(L.rect(10, 10, w - 20, h - 20, 0, L.PINK, None) + stripes
                    + L.rect(10, 12, w - 20, 8, 4, L.WHITE, None, opacity=0.5),
                    extra='clip-path="url(#c)"'))
    return svg


def loading_label():
    svg = Svg(200, 44)
    return svg.add(L.text(100, 32, "Loading...", 26, L.WHITE, L.OUTLINE, 7))


def big_heart(fill):
    svg = Svg(120, 110, (0, 0, 120, 110))
    return svg.add(L.heart(60, 58, 104, fill, L.OUTLINE, 5))


def make(build):
    pics = {}
    for name, svg in (("bg", background()), ("title", title()), ("tagline", tagline()),
                      ("barTrack", bar_track()), ("barFill", bar_fill()),
                      ("loading", loading_label()), ("heartPink", big_heart(L.PINK)),
                      ("heartLilac", big_heart(L.LILAC))):
        pics[name] = build.picture("%s/%s.png" % (FOLDER, name), svg)[len("scenes/"):]

    tree = S.root("loadingSc", [
        S.sprite("bg", pics["bg"], (480, 320)),
        S.sprite("heartLeft", pics["heartLilac"], (110, 290), rotation=-14, scale=0.8),
        S.sprite("heartRight", pics["heartPink"], (860, 300), rotation=12, scale=0.9),
        S.sprite("title", pics["title"], TITLE_AT, z=1),
        S.sprite("tagline", pics["tagline"], (480, 300), z=1),
        S.progress("LoadingBar", pics["barTrack"], BAR_AT, z=2),
        S.progress("LoadingBar_0", pics["barFill"], BAR_AT, percent=0, z=3),
        S.sprite("loading", pics["loading"], (480, 100), z=2),
    ])
    tl = S.Timeline(60)
    idle = tl.animation("idle", 240)
    idle.swing("title", "scale", [1, 1], [1.04, 1.04], 120)
    idle.swing("heartLeft", "position", [110, 290], [110, 306], 120)
    idle.swing("heartRight", "position", [860, 300], [860, 284], 120)
    idle.swing("heartLeft", "rotation", -14, -6, 240)
    idle.swing("heartRight", "rotation", 12, 4, 240)
    idle.swing("loading", "opacity", 255, 140, 60)
    build.scene("scenes/loadingSc.csb", S.document(tree, tl))
