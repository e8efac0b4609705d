"""Pictures the desktop host shows where a phone would show the advertising partners' ads.
Each one says plainly that it is a sample, so nobody takes it for a real ad."""

from .. import cards as K
from .. import look as L
from ..look import Svg

SAMPLE = "#8a8fa8"      # a neutral slate: the samples must not look like game content


def sample_tag(x, y):
    return (L.rect(x, y, 120, 34, 17, L.BUTTER, L.OUTLINE, 3)
            + L.text(x + 60, y + 24, "SAMPLE", 19, L.OUTLINE, None))


def banner():
    svg = Svg(960, 100)
    svg.add(L.rect(0, 0, 960, 100, 0, "#eef0f6", None),
            L.rect(3, 3, 954, 94, 14, None, SAMPLE, 4, extra='stroke-dasharray="16 10"'),
            sample_tag(24, 33),
            L.text(548, 60, "Sample banner \u2014 on a phone, an ad shows here", 26,
                   "#4a4e63", None))
    return svg


def stripes(w, h):
    out = ""
    for x in range(-h, w, 56):
        out += L.path("M%d 0 L%d %d" % (x, x + h, h), None, "#ffffff", 18, opacity=0.35)
    return out


def interstitial():
    svg = Svg(960, 640)
    svg.add(L.rect(0, 0, 960, 640, 0, "#dfe3ee", None), stripes(960, 640),
            L.rect(150, 110, 660, 420, 36, L.WHITE, SAMPLE, 5),
            sample_tag(420, 140),
            L.text(480, 270, "Sample advertisement", 46, "#4a4e63", None),
            L.text(480, 330, "On a phone, a full-screen ad from an", 26, "#6a6e83", None,
                   weight="normal"),
            L.text(480, 366, "advertising partner shows here.", 26, "#6a6e83", None,
                   weight="normal"),
            L.text(480, 450, "Tap anywhere to close", 28, "#4a4e63", None))
    return svg


def video():
    """A friendly still for the rewarded-video sample: a sunny meadow with a heart balloon."""
    svg = Svg(960, 640)
    defs, back = K.sky(960, 640, "v", L.SKY, L.PEACH_LIGHT)
    svg.define(defs)
    svg.add(back, L.circle(800, 130, 60, L.BUTTER, L.OUTLINE, 4),
            L.cloud(220, 140, 180), L.cloud(560, 90, 130),
            K.hills(960, 560, [(90, L.MINT), (50, L.MINT_DEEP)]),
            L.path("M480 330 Q470 400 490 470", None, L.OUTLINE, 3),
            L.heart(480, 270, 140, L.ROSE, L.OUTLINE, 5),
            L.rect(220, 40, 520, 70, 35, L.WHITE, SAMPLE, 4, opacity=0.92),
            L.text(480, 88, "Sample rewarded video", 36, "#4a4e63", None),
            sample_tag(420, 500))
    for x, y in ((330, 300), (630, 250), (380, 190)):
        svg.add(L.sparkle(x, y, 18, L.WHITE, L.OUTLINE, 2))
    return svg


def digit(n):
    svg = Svg(64, 88)
    return svg.add(L.text(32, 76, str(n), 84, L.WHITE, L.OUTLINE, width=12))


def bar(fill, back=False):
    svg = Svg(600, 24)
    if back:
        return svg.add(L.rect(1.5, 1.5, 597, 21, 10.5, "#ffffff", L.OUTLINE, 3, opacity=0.85))
    return svg.add(L.rect(1.5, 1.5, 597, 21, 10.5, fill, L.OUTLINE, 3),
                   L.rect(10, 5, 580, 5, 2.5, L.WHITE, None, opacity=0.5))


def saved():
    # the text between the tick and the pill's round right end, clear of both
    svg = Svg(470, 80)
    tick = "M35 39 L43 47 L57 29"
    return svg.add(L.rect(2, 6, 466, 72, 36, L.SHADOW, None, opacity=0.25),
                   L.rect(2, 2, 466, 72, 36, L.WHITE, L.OUTLINE, 3.5),
                   L.circle(46, 38, 24, L.MINT, L.OUTLINE, 3),
                   L.path(tick, None, L.WHITE, 7),
                   L.text_between(82, 450, 45, "Photo saved to your Pictures folder", 16,
                                  L.OUTLINE, None))


def _warning(line):
    """A pill with a coral "!" and one line: something the player asked for did not happen."""
    svg = Svg(470, 80)
    return svg.add(L.rect(2, 6, 466, 72, 36, L.SHADOW, None, opacity=0.25),
                   L.rect(2, 2, 466, 72, 36, L.WHITE, L.OUTLINE, 3.5),
                   L.circle(46, 38, 24, L.CORAL, L.OUTLINE, 3),
                   L.text(46, 47, "!", 26, L.WHITE, None),
                   L.text_between(82, 458, 45, line, 16, L.OUTLINE, None))


def no_link():
    """Said when nothing on this computer opens a link (the store's, the privacy policy)."""
    return _warning("No program here opens this link")


def not_saved():
    """Said when the photo could not be kept (folder full, read-only, or not a folder)."""
    return _warning("Sorry, your photo could not be saved")


def make(build):
    build.picture("misc/host/banner.png", banner())
    build.picture("misc/host/interstitial.png", interstitial())
    build.picture("misc/host/video.png", video())
    build.picture("misc/host/close.png", K.close_cross(64, "#7d829c"))
    for n in range(10):
        build.picture("misc/host/digit%d.png" % n, digit(n))
    build.picture("misc/host/bar.png", bar(L.ROSE))
    build.picture("misc/host/barBack.png", bar(None, back=True))
    build.picture("misc/host/saved.png", saved())
    build.picture("misc/host/noLink.png", no_link())
    build.picture("misc/host/notSaved.png", not_saved())
