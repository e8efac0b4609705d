"""Scene files from compact descriptions: node helpers, a timeline builder, and the checks that
keep every written file loadable (distinct sibling names, tracks that reach a node, known
eases, pictures and embedded files that exist)."""

import copy
import json

EASES = {"linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut",
         "cubicIn", "cubicOut", "cubicInOut", "backIn", "backOut", "backInOut", "bounceIn",
         "bounceOut", "bounceInOut", "elasticOut"}
PROPERTIES = {"position", "scale", "rotation", "opacity", "color", "visible", "picture"}
DESIGN = (960, 640)


def _clean(value):
    """Numbers as short as they can be: ints stay ints, floats get two decimals."""
    if isinstance(value, bool):
        return value
    if isinstance(value, float):
        value = round(value, 2)
        return int(value) if value == int(value) else value
    if isinstance(value, (list, tuple)):
        return [_clean(v) for v in value]
    return value


# --- nodes --------------------------------------------------------------------------------

_ORDER = ("type", "name", "tag", "file", "picture", "particle", "position", "anchor", "size",
          "scale", "rotation", "opacity", "color", "visible", "z", "blend", "active", "percent",
          "children")


def node(name, position=(0, 0), children=(), kind="node", **props):
    """A node dict; only members that differ from the format's defaults are written.
    `props`: tag, anchor, size, scale, rotation, opacity, color, visible, z, blend, active,
    percent, picture, particle, file."""
    out = {"type": kind, "name": name}
    if tuple(position) != (0, 0):
        out["position"] = list(position)
    for key, value in props.items():
        if key not in _ORDER:
            raise ValueError("unknown node member %r" % key)
        if value is None:
            continue
        if key == "scale" and isinstance(value, (int, float)):
            value = [value, value]
        out[key] = value
    kids = [c for c in children if c is not None]
    if kids:
        out["children"] = kids
    return {k: _clean(out[k]) for k in _ORDER if k in out}


def sprite(name, picture, position=(0, 0), children=(), **props):
    return node(name, position, children, "sprite", picture=picture, **props)


def particle(name, file, position=(0, 0), active=True, **props):
    return node(name, position, (), "particle", particle=file, active=None if active else False,
                **props)


def progress(name, picture, position=(0, 0), percent=100, **props):
    return node(name, position, (), "progress", picture=picture,
                percent=None if percent == 100 else percent, **props)


def embed(name, file, position=(0, 0), children=(), **props):
    """A `file` node: another scene file's tree stands here under this node's name."""
    return node(name, position, children, "file", file=file, **props)


def root(name, children=(), size=DESIGN, **props):
    return node(name, (0, 0), children, size=list(size), **props)


def find(tree, path):
    """The node at `path` (names joined by '/') under `tree`, or None. Does not enter
    embedded files."""
    here = tree
    for part in [p for p in path.split("/") if p]:
        here = next((c for c in here.get("children", []) if c.get("name") == part), None)
        if here is None:
            return None
    return here


def add(tree, path, *children):
    """Appends `children` under the node at `path`."""
    parent = find(tree, path)
    if parent is None:
        raise KeyError("no node %r" % path)
    parent.setdefault("children", []).extend(c for c in children if c is not None)
    return parent


def change(tree, path, **props):
    """Sets members of the node at `path` (None removes one)."""
    target = find(tree, path)
    if target is None:
        raise KeyError("no node %r" % path)
    for key, value in props.items():
        if key not in _ORDER:
            raise ValueError("unknown node member %r" % key)
        if value is None:
            target.pop(key, None)
        else:
            if key == "scale" and isinstance(value, (int, float)):
                value = [value, value]
            target[key] = _clean(value)
    return target


# --- timelines ----------------------------------------------------------------------------

class Animation:
    """Keys of one named animation; frames are relative to its start."""

    def __init__(self, timeline, name, start, length):
        self.timeline, self.name, self.start, self.length = timeline, name, start, length

    @property
    def end(self):
        return self.start + self.length

    def key(self, path, prop, frame, value, ease=None):
        if not 0 <= frame <= self.length:
            raise ValueError("%s: frame %s is outside 0..%s" % (self.name, frame, self.length))
        self.timeline._key(path, prop, self.start + int(round(frame)), value, ease)
        return self

    def keys(self, path, prop, frames, ease=None):
        """`frames`: (frame, value) pairs, or (frame, value, ease) triples."""
        for item in frames:
            f, v = item[0], item[1]
            self.key(path, prop, f, v, item[2] if len(item) > 2 else ease)
        return self

    def hold(self, path, prop, value):
        """The same value at both ends: pins a node for the length of this animation."""
        return self.key(path, prop, 0, value).key(path, prop, self.length, value)

    def swing(self, path, prop, rest, peak, period, ease="sineInOut"):
        """rest -> peak -> rest repeated over the animation (`period` frames a cycle);
        the animation should be a whole number of periods long to loop cleanly."""
        f = 0
        while f + period <= self.length:
            self.key(path, prop, f, rest, ease)
            self.key(path, prop, f + period // 2, peak, ease)
            f += period
        self.key(path, prop, f, rest)
        return self

    def toggle(self, path, frames_and_values):
        """Visibility switches: [(frame, bool), ...]."""
        for f, v in frames_and_values:
            self.key(path, "visible", f, bool(v))
        return self


class Timeline:
    GAP = 10  # frames left empty between animations, so that no key is shared

    def __init__(self, fps=60):
        self.fps = fps
        self.animations = []
        self.tracks = {}    # (path, prop) -> {frame: (value, ease)}
        self.cursor = 0

    def animation(self, name, length, start=None):
        if any(a.name == name for a in self.animations):
            raise ValueError("animation %r twice" % name)
        if start is None:
            start = self.cursor
        anim = Animation(self, name, int(start), int(length))
        self.animations.append(anim)
        self.cursor = max(self.cursor, anim.end + self.GAP)
        return anim

    def seconds(self, s):
        return int(round(s * self.fps))

    def _key(self, path, prop, frame, value, ease):
        if prop not in PROPERTIES:
            raise ValueError("unknown property %r" % prop)
        if ease is not None and ease not in EASES:
            raise ValueError("unknown ease %r" % ease)
        self.tracks.setdefault((path, prop), {})[frame] = (_clean(value), ease)

    def merge(self, other, offset=None):
        """Adds `other`'s animations and tracks after this timeline's own (or at `offset`)."""
        shift = self.cursor if offset is None else offset
        for a in other.animations:
            self.animation(a.name, a.length, a.start + shift)
        for (p, prop), frames in other.tracks.items():
            for f, (v, e) in frames.items():
                self._key(p, prop, f + shift, v, e)
        return self

    def document(self):
        tracks = []
        for (p, prop) in sorted(self.tracks):
            frames = []
            for f in sorted(self.tracks[(p, prop)]):
                v, e = self.tracks[(p, prop)][f]
                k = {"frame": f, "value": v}
                if e and e != "linear":
                    k["ease"] = e
                frames.append(k)
            tracks.append({"node": p, "property": prop, "frames": frames})
        return {"fps": self.fps,
                "animations": [{"name": a.name, "start": a.start, "end": a.end}
                               for a in self.animations],
                "tracks": tracks}


def document(tree, timeline=None):
    out = {"format": "heartmend-scene", "version": 1, "root": tree}
    if timeline is not None and (timeline.animations or timeline.tracks):
        out["timeline"] = timeline.document()
    return out


def dumps(doc, indent=1, width=96):
    """JSON text with short arrays and objects (positions, keyframes) kept on one line, so a
    change to content reads as a small diff."""
    def enc(v, depth):
        flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
        if not isinstance(v, (dict, list)) or (len(flat) + depth * indent <= width
                                                and not (isinstance(v, dict) and "children" in v)):
            return flat
        pad, inner = " " * (indent * depth), " " * (indent * (depth + 1))
        if isinstance(v, list):
            items = [inner + enc(x, depth + 1) for x in v]
            return "[\n" + ",\n".join(items) + "\n" + pad + "]"
        items = [inner + json.dumps(k) + ": " + enc(x, depth + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return enc(doc, 0) + "\n"


def copy_tree(tree):
    return copy.deepcopy(tree)


# --- checks -------------------------------------------------------------------------------

def _expanded(tree, build, seen=()):
    """`tree` with every embedded file's tree put in, for resolving track paths."""
    out = dict(tree)
    kids = [_expanded(c, build, seen) for c in tree.get("children", [])]
    if tree.get("type") == "file":
        rel = build.resolve(tree["file"]) if build else None
        inner = build.scenes.get(rel) if rel else None
        if inner is not None and rel not in seen:
            base = _expanded(inner["root"], build, seen + (rel,))
            kids = base.get("children", []) + kids
    out["children"] = kids
    return out


def check(doc, where, build=None):
    problems = []

    def walk(n, path):
        names = [c.get("name", "") for c in n.get("children", [])]
        for name in set(names):
            if name and names.count(name) > 1:
                problems.append("%s: two children named %r" % (path or "root", name))
        kind = n.get("type", "node")
        for key in ("picture",) if kind in ("sprite", "progress") else ():
            if build and not build.resolve(n.get(key, "")):
                problems.append("%s: picture %r not made" % (path, n.get(key)))
        if kind == "particle" and build and not build.resolve(n.get("particle", "")):
            problems.append("%s: particle file %r not made" % (path, n.get("particle")))
        if kind == "file" and build and not build.resolve(n.get("file", "")):
            problems.append("%s: embedded file %r not made (make it first)" % (path, n.get("file")))
        for c in n.get("children", []):
            walk(c, (path + "/" if path else "") + c.get("name", ""))

    walk(doc["root"], "")
    tl = doc.get("timeline")
    if tl:
        full = _expanded(doc["root"], build)
        for t in tl["tracks"]:
            if t["node"] and find(full, t["node"]) is None:
                problems.append("track for missing node %r" % t["node"])
            if t["property"] == "picture" and build:
                for k in t["frames"]:
                    if not build.resolve(k["value"]):
                        problems.append("track picture %r not made" % k["value"])
        for a in tl["animations"]:
            if a["start"] > a["end"]:
                problems.append("animation %r ends before it starts" % a["name"])
    if problems:
        raise ValueError("%s:\n  %s" % (where, "\n  ".join(problems)))
