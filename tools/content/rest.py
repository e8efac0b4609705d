"""A timeline's rest pose: an animation that holds every keyed property at the value the file's
tree gives it. Put first in a file's timeline, it makes "paused at frame 0" show the tree as
written, whatever the later animations key first."""

DEFAULTS = {"position": [0, 0], "scale": [1, 1], "rotation": 0, "opacity": 255,
            "color": [255, 255, 255], "visible": True}


def _children(n, build):
    kids = list(n.get("children", []))
    if n.get("type") == "file" and build is not None:
        inner = build.scenes.get(build.resolve(n["file"]) or "")
        if inner:
            kids = inner["root"].get("children", []) + kids
    return kids


def _member(n, prop, build):
    if prop in n:
        return n[prop]
    if n.get("type") == "file" and build is not None:
        inner = build.scenes.get(build.resolve(n["file"]) or "")
        if inner and prop in inner["root"]:
            return inner["root"][prop]
    if prop == "picture":
        return n.get("picture")
    return DEFAULTS[prop]


def value(tree, path, prop, build=None):
    """The value of `prop` of the node at `path` as loaded (through embedded files)."""
    here = tree
    for part in [p for p in path.split("/") if p]:
        here = next((c for c in _children(here, build) if c.get("name") == part), None)
        if here is None:
            raise KeyError("no node %r" % path)
    return _member(here, prop, build)


def fill(anim, timeline, tree, build=None, skip=()):
    """Keys the rest value of every track of `timeline` (but those in `skip`) into `anim`."""
    for (path, prop) in sorted(timeline.tracks):
        if (path, prop) in skip or any(anim.start <= f <= anim.end
                                       for f in timeline.tracks[(path, prop)]):
            continue
        anim.hold(path, prop, value(tree, path, prop, build))
    return anim


def tracks_of(timeline, name):
    """The (path, property) pairs keyed inside the named animation."""
    a = next(a for a in timeline.animations if a.name == name)
    return {k for k, frames in timeline.tracks.items() if any(a.start <= f <= a.end
                                                               for f in frames)}


def mismatches(timeline, tree, build=None):
    """Tracks whose first keyframe differs from the tree: what frame 0 would change."""
    out = []
    for (path, prop), frames in sorted(timeline.tracks.items()):
        first = frames[min(frames)][0]
        if _round(value(tree, path, prop, build)) != _round(first):
            out.append("%s %s: %r, tree %r" % (path, prop, first, value(tree, path, prop, build)))
    return out


def _round(v):
    if isinstance(v, bool) or not isinstance(v, (int, float, list, tuple)):
        return v
    if isinstance(v, (list, tuple)):
        return [_round(x) for x in v]
    return round(float(v), 2)
