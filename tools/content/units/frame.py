"""The frame's shared pictures: the banner strip, the round buttons and the photo frame."""

from .. import look as L
from .. import story as ST
from ..look import Svg
from . import selection

ICON = dict(fill=L.WHITE, stroke=L.OUTLINE, width=3.5)


def icon_home():
    roof = L.polygon_d([(50, 22), (76, 46), (24, 46)])
    return (L.path(roof, **ICON)
            + L.rect(31, 43, 38, 30, 5, **ICON)
            + L.path(L.heart_d(50, 58, 15), L.ROSE, None)
            + L.rect(65, 25, 7, 14, 2, **ICON))


def icon_next():
    arrow = L.polygon_d([(28, 41), (52, 41), (52, 28), (76, 49), (52, 70), (52, 57), (28, 57)])
    return L.path(arrow, **ICON)


def icon_camera():
    return (L.rect(24, 36, 52, 34, 8, **ICON)
            + L.rect(38, 29, 18, 10, 3, **ICON)
            + L.circle(50, 53, 12, L.LILAC, L.OUTLINE, 3.5)
            + L.circle(50, 53, 5, L.LILAC_DEEP, None)
            + L.circle(47, 50, 2.5, L.WHITE, None)
            + L.circle(68, 42, 3, L.ROSE, None))


def speaker():
    body = L.polygon_d([(24, 42), (35, 42), (49, 30), (49, 68), (35, 56), (24, 56)])
    return L.path(body, **ICON)


def icon_sound_on():
    waves = (L.path("M57 40 Q63 49 57 58", None, L.OUTLINE, 8)
             + L.path("M57 40 Q63 49 57 58", None, L.WHITE, 4)
             + L.path("M64 33 Q75 49 64 65", None, L.OUTLINE, 8)
             + L.path("M64 33 Q75 49 64 65", None, L.WHITE, 4))
    return speaker() + waves


def icon_sound_off():
    cross = (L.path("M58 40 L74 58 M74 40 L58 58", None, L.OUTLINE, 9)
             + L.path("M58 40 L74 58 M74 40 L58 58", None, L.ROSE, 4.5))
    return speaker() + cross


def photo_frame():
    """A full-screen frame: a pink band with a scalloped white inner edge, hearts in the
    corners and small stars along the sides; the middle stays clear."""
    w, h, band = 960, 640, 34
    svg = Svg(w, h)
    outer = "M0 0 H%d V%d H0 Z" % (w, h)
    inner = ("M{a} {b} H{c} Q{d} {b} {d} {e} V{f} Q{d} {g} {c} {g} H{a} Q{i} {g} {i} {f} "
             "V{e} Q{i} {b} {a} {b} Z").format(a=band + 20, b=band, c=w - band - 20, d=w - band,
                                             e=band + 20, f=h - band - 20, g=h - band, i=band)
    svg.add(L.path(outer + " " + inner, L.PINK, None, extra='fill-rule="evenodd"'))
    svg.add(L.path(inner, None, L.OUTLINE, 4))
    svg.add(L.rect(6, 6, w - 12, h - 12, 18, None, L.ROSE, 3, opacity=0.7))
    # scallops along the inner edge
    step = 26
    for x in range(band + 26, w - band - 20, step):
        svg.add(L.circle(x, band, 6, L.WHITE, L.OUTLINE, 2), L.circle(x, h - band, 6, L.WHITE,
                                                                      L.OUTLINE, 2))
    for y in range(band + 26, h - band - 20, step):
        svg.add(L.circle(band, y, 6, L.WHITE, L.OUTLINE, 2), L.circle(w - band, y, 6, L.WHITE,
                                                                      L.OUTLINE, 2))
    for x in range(120, w - 100, 120):
        svg.add(L.star(x, band / 2, 8, L.BUTTER, L.OUTLINE, 2),
                L.star(x + 60, h - band / 2, 8, L.MINT_LIGHT, L.OUTLINE, 2))
    for y in range(110, h - 90, 110):
        svg.add(L.star(band / 2, y, 8, L.LILAC_LIGHT, L.OUTLINE, 2),
                L.star(w - band / 2, y + 55, 8, L.BUTTER, L.OUTLINE, 2))
    for cx, cy in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        svg.add(L.heart(cx, cy + 3, 58, L.ROSE, L.OUTLINE, 3.5))
    return svg


def make(build):
    black = Svg(100, 64)
    black.add(L.rect(0, 0, 100, 64, 0, "#000000", None))
    build.picture("misc/black.png", black)
    build.picture("misc/home.png", L.round_button(icon_home(), 84, L.PINK))
    build.picture("misc/next.png", L.round_button(icon_next(), 84, L.MINT))
    build.picture("misc/camera.png", L.round_button(icon_camera(), 84, L.LILAC))
    build.picture("misc/soundOn.png", L.round_button(icon_sound_on(), 76, L.PEACH))
    build.picture("misc/soundOff.png", L.round_button(icon_sound_off(), 76, L.PEACH_LIGHT))
    build.picture("misc/frame.png", photo_frame())
    # the story scenes' step hints: the selection's pointing hand and ring (over a carried
    # item's target), and a soft glow under a tool that waits
    build.picture("misc/hintHand.png", selection.hand())
    build.picture("misc/hintTarget.png", selection.ring())
    build.picture("misc/hintItem.png", ST.glow_ring(128))
    build.keep("promotion/.gitkeep")
