"""The browser page's own pictures: the home-screen icons of the installed web app (192 and 512
pixels, the mended heart on the page's plum), kept apart from the game's search paths' use under
"promotion/web" and left out of the game's data."""

from .. import look as L
from ..look import Svg
from . import splash

FOLDER = "promotion/web"
PLUM = "#2b1830"           # the page's background and theme colour


def icon(size):
    svg = Svg(size, size)
    k = size / 192.0
    svg.add(L.rect(0, 0, size, size, 0, PLUM, None))
    svg.add(L.circle(size / 2, size / 2, 84 * k, L.PINK_LIGHT, None))
    # An installed icon may be cut to a circle: everything that matters is inside 80 %.
    svg.add('<g transform="scale(%s)">%s</g>' % (L.num(k), splash._mended_heart(96, 100, 92)))
    return svg


def make(build):
    for size in (192, 512):
        build.picture("%s/icon-%d.png" % (FOLDER, size), icon(size))
