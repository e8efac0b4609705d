"""The six new hair styles in the girl's own brown and in six dye colours, and the round
swatches of the two hair grids. Hair pictures share one body-space box, so "Hair" and "Hair_0"
line up whatever style they show."""

from .. import figure as F
from .. import look as L
from ..look import Svg

STYLES = ("waves", "ponytail", "pigtails", "pixie", "braid", "updo")
COLOURS = ("#f2c46d", "#e0674f", "#f48fb8", "#b49ae8", "#58c9b9", "#4f6fd8")
BOX = (-140, -560, 140, -200)


def part(style, colour):
    def draw(k):
        return F.draw_hair(k.variant(k.name, hair=colour, hair_style=style))
    return F.Part(BOX, draw)


SWATCH = 96
VIEW = (0, -392, 300)      # centre and width of the swatch's view, body space


def swatch(look, style, colour, ring=L.PINK):
    """A little portrait: her face under the style in that colour, in a round tile."""
    cx, cy, w = VIEW
    k = w / float(SWATCH)
    size = w + 4 * k
    x0, y0 = cx - size / 2.0, cy - size / 2.0
    svg = Svg(SWATCH, SWATCH, (x0, y0, size, size))
    r = w / 2.0
    dressed = look.variant(look.name, hair=colour, hair_style=style)
    defs, hair = F.draw_hair(dressed)
    for d in defs:
        svg.define(d)
    svg.define('<clipPath id="tile"><circle cx="%s" cy="%s" r="%s"/></clipPath>'
               % (L.num(cx), L.num(cy), L.num(r - 3 * k)))
    face = (L.rect(x0, y0, size, size, 0, L.shade(ring, -0.55), None)
            + F.draw_head(look)[1] + F.draw_eyes(look)[1] + F.draw_brows(look)[1]
            + F.draw_mouth(look)[1] + hair)
    svg.add(L.circle(cx, cy + 2.5 * k, r, L.SHADOW, None, opacity=0.22),
            L.circle(cx, cy, r, L.WHITE, L.OUTLINE, 3.5 * k),
            L.group(face, extra='clip-path="url(#tile)"'),
            L.circle(cx, cy, r - 3 * k, None, ring, 3 * k),
            L.circle(cx, cy, r - 1.5 * k, None, L.OUTLINE, 1.5 * k),
            L.shine(cx - r * 0.45, cy - r * 0.52, r * 0.16, r * 0.07, -35, 0.6))
    return svg
