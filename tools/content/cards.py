"""Pieces the menu-like screens share: cards, pill buttons, text labels, skies and hills.
Everything is drawn with the palette and shape helpers of `look`."""

from . import look as L
from .look import Svg


def label(text, size, fill=L.WHITE, stroke=L.OUTLINE, pad=10, width=None, weight="bold"):
    """A picture holding one line of outlined text, sized to fit it."""
    w = width or int(len(text) * size * 0.62 + 2 * pad + size * 0.3)
    h = int(size * 1.35 + 2 * pad)
    svg = Svg(w, h)
    return svg.add(L.text(w / 2, pad + size * 1.02, text, size, fill, stroke, weight=weight))


def paragraph(lines, size, width, fill=L.OUTLINE, leading=1.42, pad=8, weight="normal"):
    """Several lines of plain dark text (no outline), centred, for notices."""
    h = int(len(lines) * size * leading + 2 * pad)
    svg = Svg(width, h)
    for i, line in enumerate(lines):
        svg.add(L.text(width / 2, pad + size + i * size * leading, line, size, fill, None,
                       weight=weight))
    return svg


def card_shape(x, y, w, h, fill=L.CREAM, border=L.PINK, radius=34):
    """A soft card: shadow, coloured border band, cream middle, dark outline."""
    return (L.rect(x + 4, y + 10, w, h, radius, L.SHADOW, None, opacity=0.22)
            + L.rect(x, y, w, h, radius, border, L.OUTLINE, 5)
            + L.rect(x + 14, y + 14, w - 28, h - 28, radius - 12, fill, L.OUTLINE, 3)
            + L.shine(x + 40, y + 9, 20, 4, 0, 0.55))


def card(w, h, fill=L.CREAM, border=L.PINK, radius=34):
    svg = Svg(w + 8, h + 14)
    return svg.add(card_shape(0, 0, w, h, fill, border, radius))


def pill_shape(x, y, w, h, fill, text=None, size=None, icon=""):
    """A rounded button: shadow, white ring, coloured face, highlight, label."""
    r = h / 2
    out = (L.rect(x, y + 6, w, h, r, L.SHADOW, None, opacity=0.22)
           + L.rect(x, y, w, h, r, L.WHITE, L.OUTLINE, 4)
           + L.rect(x + 7, y + 7, w - 14, h - 14, r - 7, fill, L.OUTLINE, 3)
           + L.shine(x + r + 6, y + 16, r * 0.5, 5, -8, 0.6)
           + icon)
    if text:
        size = size or h * 0.42
        out += L.text(x + w / 2 + (h * 0.28 if icon else 0), y + h / 2 + size * 0.36, text, size,
                      L.WHITE, L.OUTLINE)
    return out


def pill(w, h, fill, text=None, size=None, icon=""):
    svg = Svg(w, h + 8)
    return svg.add(pill_shape(0, 0, w, h, fill, text, size, icon))


def sky(w, h, ident="sky", top=L.SKY, bottom=L.PINK_LIGHT):
    """Defs and a rectangle for a soft vertical sky."""
    return (L.linear_gradient(ident, [(0, top), (1, bottom)]),
            L.rect(0, 0, w, h, 0, "url(#%s)" % ident, None))


def hills(w, base, layers):
    """Rolling hills along the bottom: `layers` of (height, colour), back to front."""
    out = ""
    for i, (height, colour) in enumerate(layers):
        pts = []
        steps = 8
        for s in range(steps + 1):
            x = w * s / steps
            wave = ((s + i) % 2) * 0.5 + 0.5
            pts.append((x, base - height * wave))
        d = L.smooth_d(pts, closed=False)
        d += " L%s %s L0 %s Z" % (L.num(w), L.num(base + 400), L.num(base + 400))
        out += L.path(d, colour, L.OUTLINE, 3)
    return out


def cloud_picture(w):
    # The bumps reach past the base ellipse: room for all of them, shadow included.
    svg = Svg(w * 1.2 + 8, w * 0.74, (-w * 0.6 - 4, -w * 0.38, w * 1.2 + 8, w * 0.74))
    return svg.add(L.cloud(2, 4, w, L.SHADOW, None, opacity=0.12),
                   L.cloud(0, 0, w, L.WHITE, None))


def heart_picture(size, fill=L.ROSE):
    svg = Svg(size + 8, size + 8, (-size / 2 - 4, -size / 2 - 4, size + 8, size + 8))
    return svg.add(L.heart(0, 0, size, fill, L.OUTLINE, 3))


def close_cross(size=64, fill=L.ROSE):
    """A round X button."""
    svg = Svg(size, size, (0, 0, 100, 100))
    x = "M36 36 L64 64 M64 36 L36 64"
    return svg.add(L.circle(50, 54, 42, L.SHADOW, None, opacity=0.25),
                   L.circle(50, 50, 42, L.WHITE, L.OUTLINE, 5),
                   L.circle(50, 50, 33, fill, L.OUTLINE, 3.5),
                   L.shine(38, 34, 10, 5, -35, 0.55),
                   L.path(x, None, L.OUTLINE, 16), L.path(x, None, L.WHITE, 9))
