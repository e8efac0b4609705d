"""The game's look: the palette, the outline, and the SVG shape helpers every picture uses.

Every picture is an `Svg` built from these helpers so that the whole game shares one soft,
rounded, flat style: pastel fills, a dark plum outline, a white highlight on round things.
"""

import math
import subprocess

# --- palette -------------------------------------------------------------------------------

PINK = "#f7a8c4"
PINK_LIGHT = "#fcd5e3"
ROSE = "#e9739b"
ROSE_DEEP = "#c9507a"
PEACH = "#ffc9a8"
PEACH_LIGHT = "#ffe3d1"
CORAL = "#ff9f8a"
LILAC = "#c9b3f0"
LILAC_LIGHT = "#e6dafb"
LILAC_DEEP = "#9e86d8"
MINT = "#a8e6cf"
MINT_LIGHT = "#d6f5e9"
MINT_DEEP = "#6cc4a1"
BUTTER = "#ffe8a3"
GOLD = "#f5c451"
SKY = "#bfe3f7"
SKY_DEEP = "#8cc8ec"
CREAM = "#fff7ef"
WHITE = "#ffffff"
OUTLINE = "#6b3e5e"        # every outline: a dark plum rather than black
SHADOW = "#6b3e5e"         # used at low opacity for soft shadows

SKIN = "#ffdcc5"
SKIN_SHADE = "#f5bfa0"
SKIN_TAN = "#e8b08a"
SKIN_TAN_SHADE = "#d4956c"
CHEEK = "#ff9fb2"

HAIR_BROWN = "#8a5a44"
HAIR_DARK = "#4a3046"
HAIR_BLONDE = "#f2c46d"
HAIR_AUBURN = "#c66a4a"
HAIR_BLACK = "#3a2a35"

LINE = 4.0                 # outline width of big shapes (buttons, props) at design size
LINE_THIN = 3.0            # characters and small parts

FONT = "DejaVu Sans"       # fonts-dejavu-core and -extra (its oblique faces); see build.FONT_DIRS


def shade(colour, amount):
    """`colour` darkened (amount > 0) or lightened (amount < 0), amount in 0..1."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if amount >= 0:
        r, g, b = (round(c * (1 - amount)) for c in (r, g, b))
    else:
        r, g, b = (round(c + (255 - c) * -amount) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def rgb(colour):
    """'#rrggbb' as three ints."""
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def rgba01(colour, alpha=1.0):
    """'#rrggbb' as four reals 0..1 (particle colours)."""
    return [round(c / 255, 3) for c in rgb(colour)] + [alpha]


# --- numbers ------------------------------------------------------------------------------

def num(v):
    """A short, stable text for a coordinate (no float noise in the files)."""
    v = round(float(v), 2)
    if v == int(v):
        return str(int(v))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def _attrs(fill=None, stroke=None, width=None, opacity=None, extra=None):
    out = []
    out.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        out.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                   % (stroke, num(width if width is not None else LINE)))
    if opacity is not None:
        out.append('opacity="%s"' % num(opacity))
    if extra:
        out.append(extra)
    return " ".join(out)


# --- shapes (each returns one SVG element as text) ------------------------------------------

def circle(cx, cy, r, fill=None, stroke=OUTLINE, width=None, opacity=None, extra=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (
        num(cx), num(cy), num(r), _attrs(fill, stroke, width, opacity, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=OUTLINE, width=None, opacity=None, extra=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), _attrs(fill, stroke, width, opacity, extra))


def rect(x, y, w, h, r=0, fill=None, stroke=OUTLINE, width=None, opacity=None, extra=None):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        num(x), num(y), num(w), num(h), num(r), _attrs(fill, stroke, width, opacity, extra))


def path(d, fill=None, stroke=OUTLINE, width=None, opacity=None, extra=None):
    return '<path d="%s" %s/>' % (d, _attrs(fill, stroke, width, opacity, extra))


def polygon_d(points, closed=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """A smooth curve through `points` (Catmull-Rom turned into cubic Béziers)."""
    n = len(points)
    if n < 3:
        return polygon_d(points, closed)
    pts = list(points)
    d = ["M%s %s" % (num(pts[0][0]), num(pts[0][1]))]
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d.append("C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]),
                                        num(p2[0]), num(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def blob(points, fill=None, stroke=OUTLINE, width=None, opacity=None, extra=None):
    """A closed smooth shape through `points`."""
    return path(smooth_d(points), fill, stroke, width, opacity, extra)


def capsule(x1, y1, x2, y2, thickness, fill=None, stroke=OUTLINE, width=None):
    """A rounded bar from (x1, y1) to (x2, y2): limbs, handles, bars."""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (num(x1), num(y1), num(x2), num(y2), stroke,
                                         num(thickness + 2 * (width or LINE_THIN)))
            + '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (num(x1), num(y1), num(x2), num(y2), fill,
                                         num(thickness)))


def heart_d(cx, cy, size):
    """A heart `size` wide centred on (cx, cy)."""
    s = size / 2.0
    top = cy - s * 0.45
    return ("M{cx} {bottom} C{a} {b} {l} {c} {l} {top2} C{l} {d} {e} {f} {cx} {notch} "
            "C{g} {f} {r} {d} {r} {top2} C{r} {c} {h} {b} {cx} {bottom} Z").format(
        cx=num(cx), bottom=num(cy + s * 0.95), a=num(cx - s * 0.35), b=num(cy + s * 0.62),
        l=num(cx - s), c=num(cy + s * 0.2), top2=num(top), d=num(cy - s * 1.05),
        e=num(cx - s * 0.2), f=num(cy - s * 1.05), notch=num(cy - s * 0.55),
        g=num(cx + s * 0.2), r=num(cx + s), h=num(cx + s * 0.35))


def heart(cx, cy, size, fill=ROSE, stroke=OUTLINE, width=None, opacity=None, shine=True):
    out = path(heart_d(cx, cy, size), fill, stroke, width, opacity)
    if shine:
        out += ellipse(cx - size * 0.24, cy - size * 0.2, size * 0.1, size * 0.06, WHITE, None,
                       opacity=0.75 if opacity is None else 0.75 * opacity,
                       extra='transform="rotate(-35 %s %s)"' % (num(cx - size * 0.24),
                                                               num(cy - size * 0.2)))
    return out


def star_points(cx, cy, r, points=5, inner=0.5, turn=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, fill=BUTTER, stroke=OUTLINE, width=None, points=5, inner=0.5, opacity=None):
    return path(polygon_d(star_points(cx, cy, r, points, inner)), fill, stroke, width, opacity)


def sparkle(cx, cy, r, fill=WHITE, stroke=None, width=None, opacity=None):
    """A four-pointed twinkle with concave sides."""
    k = r * 0.22
    d = ("M{x} {t} Q{x1} {y1} {r_} {y} Q{x1} {y2} {x} {b} Q{x0} {y2} {l} {y} Q{x0} {y1} {x} {t} Z"
         .format(x=num(cx), y=num(cy), t=num(cy - r), b=num(cy + r), l=num(cx - r),
                 r_=num(cx + r), x0=num(cx - k), x1=num(cx + k), y1=num(cy - k),
                 y2=num(cy + k)))
    return path(d, fill, stroke, width, opacity)


def cloud(cx, cy, w, fill=WHITE, stroke=None, width=None, opacity=None):
    """A puffy cloud `w` wide."""
    s = w / 100.0
    bumps = [(-30, 8, 22), (-8, -6, 28), (20, 0, 24), (38, 12, 16), (-44, 16, 14)]
    parts = [ellipse(cx, cy + 14 * s, 50 * s, 16 * s, fill, stroke, width, opacity)]
    for bx, by, br in bumps:
        parts.append(circle(cx + bx * s, cy + by * s, br * s, fill, stroke, width, opacity))
    return group("".join(parts), opacity=opacity)


_text_widths = {}


def text_width(content, size, stroke=0):
    """How wide `content` is in DejaVu Sans Bold at `size`, its outline (`stroke`) included,
    as the font lays it out (measured once per text)."""
    key = (content, size)
    if key not in _text_widths:
        out = subprocess.run(["convert", "-font", "DejaVu-Sans-Bold", "-pointsize", str(size),
                              # ImageMagick reads "%" as an escape and a leading "@" as a file
                              "label:" + ("\\" if content.startswith("@") else "")
                              + content.replace("%", "%%"), "-trim", "-format", "%w", "info:"],
                             check=True, capture_output=True, text=True).stdout
        _text_widths[key] = int(out.strip())
    return _text_widths[key] + stroke


def text_between(x0, x1, y, content, size, fill=WHITE, stroke=OUTLINE, width=None):
    """`text` centred between x0 and x1; stops the build if it does not fit there."""
    wide = text_width(content, size, (width or size * 0.16) if stroke else 0)
    if wide > x1 - x0:
        from .build import BuildError
        raise BuildError("%r is %d px wide at %s px, its room %d" % (content, wide, size, x1 - x0))
    return text((x0 + x1) / 2.0, y, content, size, fill, stroke, width)


def text(x, y, content, size, fill=WHITE, stroke=OUTLINE, width=None, weight="bold",
         anchor="middle", family=FONT, extra=None):
    """Text drawn with a thick outline under the fill, so it reads on any background."""
    common = ('x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s"'
              % (num(x), num(y), family, num(size), weight, anchor))
    if extra:
        common += " " + extra
    out = ""
    if stroke:
        out += ('<text %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s'
                '</text>' % (common, stroke, stroke, num(width or size * 0.16), content))
    out += '<text %s fill="%s">%s</text>' % (common, fill, content)
    return out


def group(content, transform=None, opacity=None, extra=None):
    attrs = []
    if transform:
        attrs.append('transform="%s"' % transform)
    if opacity is not None:
        attrs.append('opacity="%s"' % num(opacity))
    if extra:
        attrs.append(extra)
    return "<g %s>%s</g>" % (" ".join(attrs), content)


def soft_shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, SHADOW, None, opacity=opacity)


def shine(cx, cy, rx, ry, angle=-30, opacity=0.7):
    """The white highlight that every round thing carries at its upper left."""
    return ellipse(cx, cy, rx, ry, WHITE, None, opacity=opacity,
                   extra='transform="rotate(%s %s %s)"' % (num(angle), num(cx), num(cy)))


# --- documents ----------------------------------------------------------------------------

class Svg:
    """One picture: a canvas of `width` x `height` pixels whose user space is `view`
    (x, y, w, h; the canvas by default). Elements are added in drawing order."""

    def __init__(self, width, height, view=None):
        self.width = int(round(width))
        self.height = int(round(height))
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.items = []

    def add(self, *elements):
        self.items.extend(elements)
        return self

    def define(self, element):
        self.defs.append(element)
        return self

    def render(self):
        vx, vy, vw, vh = self.view
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="%s %s %s %s">' % (self.width, self.height, num(vx), num(vy),
                                            num(vw), num(vh)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.items) + "</svg>\n"


def linear_gradient(ident, stops, x1=0, y1=0, x2=0, y2=1):
    """Gradient stops as (offset 0..1, colour); used sparingly, for skies and floors."""
    body = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (ident, num(x1), num(y1), num(x2), num(y2), body))


def round_button(icon, size=84, fill=PINK, ring=WHITE):
    """A round button: pastel disc, white ring, dark outline, soft drop shadow, highlight,
    with `icon` (SVG drawn in a 100 x 100 box centred on 50, 50) on top."""
    svg = Svg(size, size, (0, 0, 100, 100))
    svg.add(circle(50, 53, 44, SHADOW, None, opacity=0.22),
            circle(50, 49, 44, ring, OUTLINE, 4),
            circle(50, 49, 36, fill, OUTLINE, 3),
            shine(36, 32, 12, 6, -35, 0.55),
            icon)
    return svg
