"""A screen (or a task panel) as a compact description: its pictures, its node tree and its
timeline, written as one scene file under "scenes" with its pictures in a folder beside it.

    s = Screen(build, "BreakUp.csb", "BreakUp")
    bg = s.picture("bg", room_svg)
    s.add(sprite("BackBg", bg, (480, 320)),
          embed("Girl", "BreakUpGirl.csb", (300, 60)),
          sprite("btn0", s.picture("btn0", L.round_button(icon)), (80, 560)))
    hint = s.animation("btnAni0", 40)
    pulse(hint, "btn0")
    s.write()

The animation helpers below are the moves every screen uses: a looping pulse for hints, a pop
in and out, fades, slides.
"""

from . import look as L
from . import scene as S
from .scene import embed, node, particle, progress, sprite  # noqa: F401  (re-exported)


class Screen:
    def __init__(self, build, file, folder=None, name=None, size=S.DESIGN, fps=60):
        self.build = build
        self.file = file
        self.folder = folder or file.rsplit(".", 1)[0]
        self.tree = S.root(name or file.rsplit(".", 1)[0], size=size)
        self.timeline = S.Timeline(fps)

    def picture(self, name, svg):
        """Rasterises `svg` into this screen's folder; returns the name nodes refer to it by."""
        rel = "scenes/%s/%s.png" % (self.folder, name)
        if rel not in self.build.made:
            self.build.picture(rel, svg)
        return rel[len("scenes/"):]

    def add(self, *nodes, under=""):
        S.add(self.tree, under, *nodes)
        return self

    def find(self, path):
        return S.find(self.tree, path)

    def animation(self, name, length):
        return self.timeline.animation(name, length)

    def write(self):
        return self.build.scene("scenes/" + self.file, S.document(self.tree, self.timeline))


# --- moves --------------------------------------------------------------------------------

def pulse(anim, path, scale=1.0, amount=0.12, period=None):
    """A looping hint: the node grows a little and back, over the whole animation."""
    period = period or anim.length
    s = [scale, scale]
    big = [scale * (1 + amount), scale * (1 + amount)]
    anim.swing(path, "scale", s, big, period)
    return anim


def wobble(anim, path, degrees=8, period=None):
    period = period or anim.length
    q = period // 4
    f = 0
    while f + period <= anim.length:
        anim.keys(path, "rotation", [(f, 0, "sineInOut"), (f + q, degrees, "sineInOut"),
                                     (f + 3 * q, -degrees, "sineInOut")])
        f += period
    anim.key(path, "rotation", f, 0)
    return anim


def pop_in(anim, path, scale=1.0, at=0, length=20):
    """From nothing to full size with a little overshoot (and visible from the start)."""
    anim.key(path, "visible", at, True)
    anim.keys(path, "scale", [(at, [0, 0], "backOut"), (at + length, [scale, scale])])
    return anim


def pop_out(anim, path, scale=1.0, at=0, length=16):
    anim.keys(path, "scale", [(at, [scale, scale], "backIn"), (at + length, [0, 0])])
    anim.key(path, "visible", at + length, False)
    return anim


def fade(anim, path, start, end, at=0, length=20, ease="sineInOut"):
    anim.keys(path, "opacity", [(at, start, ease), (at + length, end)])
    if end > 0:
        anim.key(path, "visible", at, True)
    return anim


def slide(anim, path, frm, to, at=0, length=24, ease="backOut"):
    anim.keys(path, "position", [(at, list(frm), ease), (at + length, list(to))])
    return anim


# --- pictures most screens want ------------------------------------------------------------

def tile_button(icon, size=96, fill=L.PINK):
    """A rounded-square task button with `icon` (drawn in a 100 x 100 box)."""
    svg = L.Svg(size, size, (0, 0, 100, 100))
    return svg.add(L.rect(8, 12, 84, 84, 22, L.SHADOW, None, opacity=0.22),
                   L.rect(8, 6, 84, 84, 22, L.WHITE, L.OUTLINE, 4),
                   L.rect(15, 13, 70, 70, 16, fill, L.OUTLINE, 3),
                   L.shine(32, 26, 12, 5, -25, 0.55), icon)


def bubble(width, height, lines=(), tail="left", fill=L.WHITE, size=26):
    """A speech bubble with a tail at the bottom `tail` side and optional text lines."""
    svg = L.Svg(width, height + 30)
    tx = width * (0.22 if tail == "left" else 0.78)
    d = ("M{a} {h} L{t} {tip} L{b} {h}".format(a=L.num(tx - 16), b=L.num(tx + 16),
                                               t=L.num(tx - 22 if tail == "left" else tx + 22),
                                               h=L.num(height - 6), tip=L.num(height + 24)))
    svg.add(L.rect(8, 10, width - 16, height - 14, 28, L.SHADOW, None, opacity=0.18),
            L.path(d + " Z", fill, L.OUTLINE, 4),
            L.rect(6, 4, width - 12, height - 12, 28, fill, L.OUTLINE, 4),
            L.path(d, fill, None))
    top = (height - 12) / 2.0 + 4 - (len(lines) - 1) * size * 0.6 + size * 0.35
    for i, line in enumerate(lines):
        svg.add(L.text(width / 2.0, top + i * size * 1.2, line, size, L.OUTLINE, None))
    return svg
