"""Fabric prints for the dress-up clothes: a garment shape filled with a base colour and a
print clipped to it, then outlined. Everything in body space (see figure.py)."""

from .. import look as L


def _marks(kind, accent, box, step):
    x0, y0, x1, y1 = box
    out = []
    if kind in ("dots", "hearts", "stars", "flowers", "strawberries"):
        row = 0
        y = y0 + step / 2.0
        while y < y1 + step:
            x = x0 + (step / 2.0 if row % 2 else 0)
            while x < x1 + step:
                if kind == "dots":
                    out.append(L.circle(x, y, step * 0.2, accent, None))
                elif kind == "hearts":
                    out.append(L.heart(x, y, step * 0.5, accent, None, shine=False))
                elif kind == "stars":
                    out.append(L.star(x, y, step * 0.27, accent, None))
                elif kind == "flowers":
                    for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81),
                                   (-0.95, -0.31)):
                        out.append(L.circle(x + dx * step * 0.16, y + dy * step * 0.16,
                                            step * 0.12, accent, None))
                    out.append(L.circle(x, y, step * 0.09, L.BUTTER, None))
                else:
                    s = step * 0.2
                    out.append(L.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                        L.num(x - s), L.num(y - s * 0.6), L.num(x - s), L.num(y + s * 1.6),
                        L.num(x), L.num(y + s * 1.6), L.num(x + s), L.num(y + s * 1.6),
                        L.num(x + s), L.num(y - s * 0.6)), accent, None))
                    out.append(L.ellipse(x, y - s * 0.7, s * 0.9, s * 0.4, L.MINT_DEEP, None))
                x += step
            y += step * 0.8
            row += 1
    elif kind == "stripes":
        y = y0
        while y < y1:
            out.append(L.rect(x0 - 10, y, x1 - x0 + 20, step * 0.45, 0, accent, None))
            y += step
    elif kind == "vstripes":
        x = x0
        while x < x1:
            out.append(L.rect(x, y0 - 10, step * 0.45, y1 - y0 + 20, 0, accent, None))
            x += step
    elif kind == "gingham":
        x = x0
        while x < x1:
            out.append(L.rect(x, y0 - 10, step * 0.5, y1 - y0 + 20, 0, accent, None, opacity=0.45))
            x += step
        y = y0
        while y < y1:
            out.append(L.rect(x0 - 10, y, x1 - x0 + 20, step * 0.5, 0, accent, None, opacity=0.45))
            y += step
    elif kind == "waves":
        y = y0 + step / 2.0
        while y < y1 + step:
            d = "M%s %s" % (L.num(x0 - 10), L.num(y))
            x = x0 - 10
            while x < x1 + 10:
                d += " q%s %s %s 0 t%s 0" % (L.num(step * 0.35), L.num(-step * 0.3),
                                             L.num(step * 0.7), L.num(step * 0.7))
                x += step * 1.4
            out.append(L.path(d, None, accent, step * 0.16))
            y += step
    elif kind == "diamonds":
        row = 0
        y = y0
        while y < y1 + step:
            x = x0 + (step / 2.0 if row % 2 else 0)
            while x < x1 + step:
                out.append(L.path(L.polygon_d([(x, y - step * 0.5), (x + step * 0.3, y),
                                               (x, y + step * 0.5), (x - step * 0.3, y)]),
                                  accent, None))
                x += step
            y += step * 0.5
            row += 1
    elif kind == "rainbow":
        colours = (L.ROSE, L.CORAL, L.BUTTER, L.MINT, L.SKY_DEEP, L.LILAC)
        y, i = y0, 0
        while y < y1:
            out.append(L.rect(x0 - 10, y, x1 - x0 + 20, step, 0, colours[i % len(colours)], None))
            y += step
            i += 1
    return "".join(out)


def fabric(ident, shape_d, base, kind=None, accent=L.WHITE, step=16, box=None,
           width=L.LINE_THIN):
    """`shape_d` filled with `base` and a print of `kind`, outlined. Returns (defs, svg)."""
    box = box or (-200, -600, 200, 100)
    defs = ['<clipPath id="%s"><path d="%s"/></clipPath>' % (ident, shape_d)]
    inside = L.path(shape_d, base, None)
    if kind:
        inside += _marks(kind, accent, box, step)
    body = L.group(inside, extra='clip-path="url(#%s)"' % ident)
    body += L.path(shape_d, None, L.OUTLINE, width)
    return defs, body
