"""The wardrobe's pictures: for every piece its large picture (what flies onto the girl), its
further pictures (skirt and sleeves, the other sock, the other shoe) and its small grid
picture, which draws all of them together on a round swatch."""

from .. import characters as C
from .. import look as L
from . import clothes

# The category folders the game builds its picture names from (number = position in the grid).
FOLDERS = ["Dressup/Applieditem%d/" % (c + 1) for c in range(5)]
# Where each category's further pictures go: folder + number + "/" + role + ".png".
EXTRA = {0: "Dressup/otherDress/", 3: "Dressup/Socks/", 4: "Dressup/LeftShoes/"}
SMALL = 88
SWATCHES = (L.PINK_LIGHT, L.LILAC_LIGHT, L.MINT_LIGHT, L.PEACH_LIGHT, L.BUTTER)


def _prefixed(text, prefix):
    return text.replace('id="', 'id="%s' % prefix).replace("url(#", "url(#%s" % prefix)


def _union(piece):
    boxes = [piece.pictures[r].box for r in piece.order]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
            max(b[3] for b in boxes))


def drawing(piece, x, y, size):
    """The whole piece as an SVG element filling a `size` square at (x, y)."""
    x0, y0, x1, y1 = _union(piece)
    side = max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    inner = ""
    for role in piece.order:
        defs, body = piece.pictures[role].draw(C.GIRL)
        tag = "%sr%s" % (piece.name, role)
        if defs:
            inner += "<defs>%s</defs>" % "".join(_prefixed(d, tag) for d in defs)
        inner += _prefixed(body, tag)
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s">%s</svg>' % (
        L.num(x), L.num(y), L.num(size), L.num(size), L.num(cx - side / 2.0),
        L.num(cy - side / 2.0), L.num(side), L.num(side), inner)


def small(piece, category):
    """The grid picture: the whole piece drawn from the same parts, on a round swatch."""
    svg = L.Svg(SMALL, SMALL, (0, 0, 100, 100))
    svg.add(L.circle(50, 53, 45, L.SHADOW, None, opacity=0.2),
            L.circle(50, 50, 45, L.WHITE, L.OUTLINE, 3.5),
            L.circle(50, 50, 38, SWATCHES[category], None),
            L.shine(32, 28, 10, 5, -35, 0.6))
    svg.add(drawing(piece, 14, 14, 72))
    return svg


def make(build):
    """Writes every picture; returns {category: [large picture name of item 1..12]}."""
    large = {}
    for c, piece_of in enumerate(clothes.CATEGORIES):
        large[c] = []
        for i in range(clothes.COUNT):
            n = i + 1
            piece = piece_of(i)
            rel = "scenes/%s%d.png" % (FOLDERS[c], n)
            build.picture(rel, piece.pictures["large"].svg(C.GIRL))
            large[c].append(rel[len("scenes/"):])
            build.picture("scenes/%sSmall/%d.png" % (FOLDERS[c], n), small(piece, c))
            for role, part in sorted(piece.pictures.items()):
                if role != "large":
                    build.picture("scenes/%s%d/%s.png" % (EXTRA[c], n, role), part.svg(C.GIRL))
    return large
