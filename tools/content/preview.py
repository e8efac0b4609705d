"""A still picture of a scene file as the game would first draw it (timeline not applied, or
at one frame of one animation), for looking at content without running the game."""

import base64
import json
import os

from . import look as L
from .build import SEARCH_PATHS


def _resolve(root, name):
    for candidate in [name] + ["%s/%s" % (p, name) for p in SEARCH_PATHS]:
        full = os.path.join(root, candidate)
        if os.path.isfile(full):
            return full
    return None


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def _value_at(frames, frame):
    """The keyed value at `frame`, linear between keys (eases ignored: a preview)."""
    prev = frames[0]
    if frame <= prev["frame"]:
        return prev["value"]
    for k in frames[1:]:
        if frame <= k["frame"]:
            a, b = prev["value"], k["value"]
            if isinstance(a, bool) or isinstance(a, str):
                return a if frame < k["frame"] else b
            t = (frame - prev["frame"]) / float(k["frame"] - prev["frame"])
            if isinstance(a, list):
                return [x + (y - x) * t for x, y in zip(a, b)]
            return a + (b - a) * t
        prev = k
    return prev["value"]


class Preview:
    def __init__(self, root):
        self.root = root

    def load(self, name):
        path = _resolve(self.root, name)
        if path is None:
            raise FileNotFoundError(name)
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    def expand(self, n):
        n = dict(n)
        kids = [self.expand(c) for c in n.get("children", [])]
        if n.get("type") == "file":
            inner = self.expand(self.load(n["file"])["root"])
            merged = dict(inner)
            merged.update({k: v for k, v in n.items() if k not in ("type", "file", "children")})
            merged["children"] = inner.get("children", []) + kids
            return merged
        n["children"] = kids
        return n

    def apply(self, tree, timeline, animation, frame):
        anim = next(a for a in timeline["animations"] if a["name"] == animation)
        at = anim["start"] + frame
        for t in timeline["tracks"]:
            inside = [k for k in t["frames"] if anim["start"] <= k["frame"] <= anim["end"]]
            if not inside:
                continue
            target = tree
            for part in [p for p in t["node"].split("/") if p]:
                target = next(c for c in target["children"] if c.get("name") == part)
            target[t["property"]] = _value_at(t["frames"], at)

    def svg(self, n, inherited=255):
        if n.get("visible", True) is False:
            return ""
        x, y = n.get("position", [0, 0])
        s = n.get("scale", [1, 1])
        opacity = inherited * n.get("opacity", 255) / 255.0
        parts = ['<g transform="translate(%s %s) rotate(%s) scale(%s %s)">' % (
            L.num(x), L.num(-y), L.num(n.get("rotation", 0)), L.num(s[0]), L.num(s[1]))]
        kind = n.get("type", "node")
        if kind in ("sprite", "progress") and n.get("picture"):
            path = _resolve(self.root, n["picture"])
            if path:
                w, h = _png_size(path)
                ax, ay = n.get("anchor", [0.5, 0.5])
                shown = w
                if kind == "progress":
                    shown = w * n.get("percent", 100) / 100.0
                if path and shown > 0:
                    data = base64.b64encode(open(path, "rb").read()).decode()
                    # a nested viewport clips the bar to its percentage
                    parts.append('<svg x="%s" y="%s" width="%s" height="%d" overflow="hidden">'
                                 '<image width="%d" height="%d" opacity="%s" '
                                 'href="data:image/png;base64,%s"/></svg>' % (
                                     L.num(-ax * w), L.num(-(1 - ay) * h), L.num(shown), h,
                                     w, h, L.num(opacity / 255.0), data))
        elif kind == "particle":
            parts.append(L.circle(0, 0, 10, None, "#ff00ff", 2, opacity=0.6))
        kids = sorted(enumerate(n.get("children", [])), key=lambda c: (c[1].get("z", 0), c[0]))
        for _, c in kids:
            parts.append(self.svg(c, opacity))
        parts.append("</g>")
        return "".join(parts)

    def render(self, name, size=(960, 640), origin=(0, 0), animation=None, frame=0,
               background="#d8d8d8"):
        doc = self.load(name)
        tree = self.expand(doc["root"])
        if animation:
            self.apply(tree, doc["timeline"], animation, frame)
        w, h = size
        ox, oy = origin
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
                '<rect width="%d" height="%d" fill="%s"/><g transform="translate(%s %s)">%s'
                '</g></svg>' % (w, h, w, h, background, L.num(ox), L.num(h - oy),
                                self.svg(tree)))
